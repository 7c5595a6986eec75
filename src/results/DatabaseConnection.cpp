/*
 * Opens the table files of a results folder as one SQLite connection and turns each failed
 * statement into an EngineError that names a file or, failing that, the folder. Statements end up
 * in runVisiting(), which hands rows on and returns its error as a value; run() gathers the rows,
 * and runOrThrow() adds the retries and the throw. begin(), commit() and rollback() call run()
 * directly, without retries, and keep m_inTransaction, which cuts the other statements to a single
 * attempt while it is set.
 */
#include "DatabaseConnection.h"

#include "ResultsErrorCodes.h"
#include "SqlErrors.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace {
// Qt registers connections by name, and a second one under the same name would replace the first.
// The first object gets quentara-results-1, the next quentara-results-2.
QString uniqueConnectionName() {
    static std::atomic<int> serial{0};
    return QStringLiteral("quentara-results-%1").arg(++serial);
}
} // namespace

DatabaseConnection::DatabaseConnection(const QHash<ResultsTable::Id, QString>& paths, Access access)
    : m_name(uniqueConnectionName())
    , m_folder(QFileInfo(paths.value(ResultsTable::Namen)).absolutePath())
    , m_paths(paths) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(paths.value(ResultsTable::Namen));
    // The attached files are opened with the flags of the main one, read-only included.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs) +
                           (access == Access::ReadOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    // The destructor does not run for an object whose constructor throws, so the catch block has
    // to close and unregister the connection itself.
    try {
        if (!m_db.open())
            throw SqlErrors::toEngineError(m_db.lastError(), paths.value(ResultsTable::Namen));
        for (const ResultsTable::Id table : ResultsTable::all()) {
            // Namen is already open as the main database. The path is bound as a value, so a quote
            // in a folder name cannot break the statement.
            if (table != ResultsTable::Namen)
                runOrThrow(QStringLiteral("ATTACH DATABASE :path AS ") + ResultsTable::schemaName(table),
                           {{QStringLiteral(":path"), paths.value(table)}}, nullptr, nullptr, paths.value(table));
        }
        // Reading the journal mode reads each file's header, so a file that is no database fails here.
        for (const ResultsTable::Id table : ResultsTable::all()) {
            const QString schema = ResultsTable::schemaName(table);
            Rows mode;
            runOrThrow(QStringLiteral("PRAGMA %1.journal_mode").arg(schema), {}, &mode, nullptr, paths.value(table));
            if (!mode.isEmpty() &&
                mode.first().value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
                throw EngineError(ResultsErrorCodes::WriteAheadLogRefused,
                                  QStringLiteral("%1 uses a write-ahead log, which a shared database folder cannot "
                                                 "use; switch it back to journal_mode=DELETE.")
                                      .arg(paths.value(table)));
            runOrThrow(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(schema), {}, nullptr, nullptr,
                       paths.value(table));
        }
    } catch (...) {
        m_db.close();
        // The handle must let go of the connection before removeDatabase(), which otherwise finds
        // it still in use.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw;
    }
}

DatabaseConnection::~DatabaseConnection() {
    // A transaction begun but not committed is undone here, for example when an exception ends the
    // scope in the middle of a write.
    rollback();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

DatabaseConnection::Rows DatabaseConnection::select(const QString& sql, const Bindings& values) {
    Rows rows;
    runOrThrow(sql, values, &rows, nullptr);
    return rows;
}

void DatabaseConnection::selectEach(const QString& sql, const Bindings& values, const RowVisitor& visit) {
    // A busy database is met before the first row; once rows have been handed on, a retry would
    // hand them on twice.
    const int attempts = m_inTransaction ? 1 : QuietAttempts;
    QSqlError error;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        bool visited = false;
        error = runVisiting(
            sql, values,
            [&](const QSqlQuery& row) {
                visited = true;
                visit(row);
            },
            nullptr);
        if (!error.isValid())
            return;
        if (visited || !SqlErrors::isBusy(error))
            break;
    }
    throw engineError(error);
}

int DatabaseConnection::execute(const QString& sql, const Bindings& values) {
    int changed = 0;
    runOrThrow(sql, values, nullptr, &changed);
    return changed;
}

void DatabaseConnection::begin() {
    // run() makes one attempt only, so a lock held elsewhere is reported at once after the busy
    // timeout. The flag is set on success alone, so a failed begin() leaves nothing to roll back.
    const QSqlError error = run(QStringLiteral("BEGIN IMMEDIATE"), {}, nullptr, nullptr);
    if (error.isValid())
        throw engineError(error);
    m_inTransaction = true;
}

void DatabaseConnection::commit() {
    const QSqlError error = run(QStringLiteral("COMMIT"), {}, nullptr, nullptr);
    if (!error.isValid()) {
        m_inTransaction = false;
        return;
    }
    // A COMMIT refused as busy would leave the transaction open and this instance's locks held;
    // the caller makes the whole write again instead.
    const EngineError failed = engineError(error);
    // The flag must still be set at this point, as rollback() returns without doing anything once
    // it is cleared.
    rollback();
    throw failed;
}

void DatabaseConnection::rollback() noexcept {
    if (!m_inTransaction)
        return;
    // Cleared before the statement runs, and the result of ROLLBACK is ignored: whatever it
    // reports, later statements count as outside a transaction and may retry again.
    m_inTransaction = false;
    run(QStringLiteral("ROLLBACK"), {}, nullptr, nullptr);
}

void DatabaseConnection::runOrThrow(const QString& sql, const Bindings& values, Rows* rows, int* changed,
                                    const QString& file) {
    // Inside a write transaction every lock is already held; outside one a reader may meet a
    // writer's commit and waits a little longer.
    const int attempts = m_inTransaction ? 1 : QuietAttempts;
    QSqlError error;
    // Outside a transaction, 100 attempts of up to 30 ms each add up to about 3 seconds before a
    // busy error is thrown.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // A failed attempt may already have delivered rows, which the next one would otherwise
        // deliver a second time.
        if (rows)
            rows->clear();
        error = run(sql, values, rows, changed);
        if (!error.isValid())
            return;
        if (!SqlErrors::isBusy(error))
            break;
    }
    throw engineError(error, file);
}

EngineError DatabaseConnection::engineError(const QSqlError& error, const QString& file) {
    // A damaged main file makes every statement fail, the attaching of another file included: which
    // file is damaged only a check of each one tells.
    constexpr int SqliteCorrupt = 11;
    constexpr int SqliteNotADatabase = 26;
    const int code = SqlErrors::primaryCode(error);
    const bool damaged = code == SqliteCorrupt || code == SqliteNotADatabase;
    // placeOf() must keep to run() for its own checks: runOrThrow() would come back here on a
    // further failure.
    return SqlErrors::toEngineError(error, file.isEmpty() || damaged ? placeOf(error) : file);
}

QString DatabaseConnection::placeOf(const QSqlError& error) {
    constexpr int SqliteReadOnly = 8;
    constexpr int SqliteCorrupt = 11;
    constexpr int SqliteNotADatabase = 26;
    // "no such table: DatId", "table Namen has no column named ...", "UNIQUE constraint failed: Dat.DatNr"
    const QString text = error.databaseText();
    for (const ResultsTable::Id table : ResultsTable::all()) {
        const QString name = ResultsTable::tableName(table);
        // The \b keeps a table Dat from matching "no such table: DatId", while "failed: Dat.DatNr"
        // still matches it because the dot ends the word. The optional group before the name skips
        // a schema prefix.
        const QRegularExpression mention(QStringLiteral("(?:table:? |failed: )(?:\\w+\\.)?%1\\b").arg(name),
                                         QRegularExpression::CaseInsensitiveOption);
        if (mention.match(text).hasMatch())
            return m_paths.value(table);
    }
    const int code = SqlErrors::primaryCode(error);
    if (code == SqliteCorrupt || code == SqliteNotADatabase) {
        // SQLite does not say which attached file is damaged; a quick check of each one tells.
        for (const ResultsTable::Id table : ResultsTable::all()) {
            Rows check;
            // A file that could not be attached has no schema, so its check fails and it is named
            // just the same. This relies on the constructor attaching the files in the order of
            // all(), too.
            const QSqlError failed = run(
                QStringLiteral("PRAGMA %1.quick_check(1)").arg(ResultsTable::schemaName(table)), {}, &check, nullptr);
            if (failed.isValid() || check.value(0).value(0).toString() != QLatin1String("ok"))
                return m_paths.value(table);
        }
    }
    if (code == SqliteReadOnly)
        for (const ResultsTable::Id table : ResultsTable::all())
            if (!QFileInfo(m_paths.value(table)).isWritable())
                return m_paths.value(table);
    return m_folder;
}

QSqlError DatabaseConnection::run(const QString& sql, const Bindings& values, Rows* rows, int* changed) {
    if (!rows)
        return runVisiting(sql, values, {}, changed);
    return runVisiting(
        sql, values,
        [rows, columns = -1](const QSqlQuery& query) mutable {
            // Counted on the first row only, since record() fills a whole record with the row's
            // values at each call.
            if (columns < 0)
                columns = query.record().count();
            QVariantList row;
            row.reserve(columns);
            for (int column = 0; column < columns; ++column)
                row.append(query.value(column));
            rows->append(row);
        },
        changed);
}

QSqlError DatabaseConnection::runVisiting(const QString& sql, const Bindings& values, const RowVisitor& visit,
                                          int* changed) {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return query.lastError();
    for (const auto& [name, value] : values)
        query.bindValue(name, value);
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        query.finish();
        return error;
    }
    if (changed)
        *changed = query.numRowsAffected();
    while (query.next()) {
        if (visit)
            visit(query);
    }
    // next() returns false at the end of the rows and on an error alike, so only lastError() tells
    // them apart. It is copied before finish() resets the statement.
    const QSqlError error = query.lastError();
    query.finish();
    return error;
}
