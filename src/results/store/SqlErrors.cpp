/*
 * Sorts database errors into the cases a caller can act on (busy, session lost, key violation) and
 * turns them into EngineError entries. SQLite errors are judged by a numeric code, server errors
 * by the SQLSTATE text; both arrive in the native code of QSqlError, so the caller must choose the
 * functions that fit its engine. In both translations the entry for a lock comes before the
 * engine's own.
 */
#include "results/store/SqlErrors.h"

#include "results/store/ResultsErrorCodes.h"

#include <QRegularExpression>
#include <QSqlError>

namespace SqlErrors {

namespace {
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;

// A native code that is empty or not a number gives 0, which no test here takes for a lock.
int nativeCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code : 0;
}
} // namespace

// The low byte drops the extended part: 261 (256 + 5) becomes 5, so a special form of busy is
// still recognised as busy.
int primaryCode(const QSqlError& error) {
    return nativeCode(error) & 0xff;
}

bool isBusy(const QSqlError& error) {
    const int primary = primaryCode(error);
    return primary == SqliteBusy || primary == SqliteLocked;
}

EngineError toEngineError(const QSqlError& error, const QString& place) {
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (!place.isEmpty())
        text = place + QStringLiteral(": ") + text;
    // The full extended code is kept here, not the primary one; isKeyViolation() relies on that
    // when it looks for 1555.
    EngineError::Entry engineEntry{nativeCode(error), text};
    if (isBusy(error))
        return EngineError(
            {EngineError::Entry{EngineError::LockedByAnotherUser, QStringLiteral("Record locked by another user.")},
             engineEntry});
    return EngineError({engineEntry});
}

QString sqlState(const QSqlError& error) {
    return error.nativeErrorCode();
}

bool isServerBusy(const QSqlError& error) {
    const QString state = sqlState(error);
    return state == QLatin1String("55P03") || state == QLatin1String("40P01") || state == QLatin1String("40001") ||
           state == QLatin1String("57014");
}

bool isSessionLost(const QSqlError& error) {
    const QString state = sqlState(error);
    return state.isEmpty() || state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") ||
           state == QLatin1String("57P02") || state == QLatin1String("57P03");
}

QString serverMessage(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString simplified = line.simplified();
        if (!simplified.isEmpty())
            lines.append(simplified);
    }
    return lines.join(QLatin1Char(' '));
}

EngineError toServerEngineError(const QSqlError& error, const QString& place) {
    const QString state = sqlState(error);
    bool numeric = false;
    const int stateNumber = state.toInt(&numeric);
    // Only a state made of five digits can serve as the code: "23505" becomes 23505, while "40P01"
    // falls back to ServerError and stays readable only in the text.
    const int code = numeric && state.size() == 5 ? stateNumber : ResultsErrorCodes::ServerError;
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    // libpq's message: "ERROR:  primary text", then "DETAIL:  ...", "HINT:  ..." lines.
    QList<EngineError::Entry> entries;
    if (isServerBusy(error))
        entries.append({EngineError::LockedByAnotherUser, QStringLiteral("Record locked by another user.")});
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.simplified();
    // Blank lines must go before the first line is taken, or one of them could become the main
    // message.
    lines.removeAll(QString());
    static const QRegularExpression severity(QStringLiteral("^(ERROR|FATAL|PANIC):\\s*"));
    // takeFirst() also removes the line from the list, so the loop at the end adds just the
    // remaining ones, such as DETAIL and HINT.
    QString primary = lines.isEmpty() ? error.text() : lines.takeFirst();
    primary.remove(severity);
    if (!state.isEmpty())
        primary += QStringLiteral(" (SQLSTATE %1)").arg(state);
    entries.append({code, place.isEmpty() ? primary : place + QStringLiteral(": ") + primary});
    for (const QString& line : lines)
        entries.append({code, line});
    return EngineError(entries);
}

// SQLite's 1555 is 19 with an extended part (6 * 256 + 19), and entries hold the unmasked code, so
// both numbers are tested.
bool isKeyViolation(const EngineError& error) {
    constexpr int SqliteConstraint = 19;
    constexpr int SqliteConstraintPrimaryKey = 1555;
    constexpr int UniqueViolation = 23505;
    return error.hasCode(SqliteConstraint) || error.hasCode(SqliteConstraintPrimaryKey) ||
           error.hasCode(UniqueViolation);
}

} // namespace SqlErrors
