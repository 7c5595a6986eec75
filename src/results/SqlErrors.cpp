/*
 * Turns Qt's SQL errors into engine errors, putting a general "locked" entry ahead of the
 * database's own one when the cause is a busy or locked database.
 */
#include "SqlErrors.h"

#include <QSqlError>

namespace SqlErrors {

namespace {
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;

int nativeCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code : 0;
}
} // namespace

int primaryCode(const QSqlError& error) {
    // SQLite's extended codes carry the primary code in their low byte: 517 is 2 * 256 + 5, so it
    // gives 5 and counts as busy.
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
    // Keeps the full native code, not just its low byte; a code that is not a number becomes 0.
    EngineError::Entry engineEntry{nativeCode(error), text};
    if (isBusy(error))
        return EngineError(
            {EngineError::Entry{EngineError::LockedByAnotherUser, QStringLiteral("Record locked by another user.")},
             engineEntry});
    return EngineError({engineEntry});
}

} // namespace SqlErrors
