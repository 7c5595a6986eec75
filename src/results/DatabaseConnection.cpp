#include "DatabaseConnection.h"

#include "ResultsErrorCodes.h"
#include "SqlErrors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace {
QString uniqueConnectionName() {
    static std::atomic<int> serial{0};
    return QStringLiteral("quentara-results-%1").arg(++serial);
}
} // namespace

DatabaseConnection::DatabaseConnection(const QHash<ResultsTable::Id, QString>& paths)
    : m_name(uniqueConnectionName())
    , m_paths(paths) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(paths.value(ResultsTable::Namen));
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    try {
        if (!m_db.open())
            throw SqlErrors::toEngineError(m_db.lastError());
        for (const ResultsTable::Id table : ResultsTable::all()) {
            if (table != ResultsTable::Namen)
                runOrThrow(QStringLiteral("ATTACH DATABASE :path AS ") + ResultsTable::schemaName(table),
                           {{QStringLiteral(":path"), paths.value(table)}}, nullptr, nullptr);
        }
        // Reading the journal mode reads each file's header, so a file that is no database fails here.
        for (const ResultsTable::Id table : ResultsTable::all()) {
            const QString schema = ResultsTable::schemaName(table);
            Rows mode;
            runOrThrow(QStringLiteral("PRAGMA %1.journal_mode").arg(schema), {}, &mode, nullptr);
            if (!mode.isEmpty() &&
                mode.first().value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
                throw EngineError(ResultsErrorCodes::WriteAheadLogRefused,
                                  QStringLiteral("%1 uses a write-ahead log, which a shared database folder cannot "
                                                 "use; switch it back to journal_mode=DELETE.")
                                      .arg(paths.value(table)));
            runOrThrow(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(schema), {}, nullptr, nullptr);
        }
    } catch (...) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw;
    }
}

DatabaseConnection::~DatabaseConnection() {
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

int DatabaseConnection::execute(const QString& sql, const Bindings& values) {
    int changed = 0;
    runOrThrow(sql, values, nullptr, &changed);
    return changed;
}

void DatabaseConnection::begin() {
    const QSqlError error = run(QStringLiteral("BEGIN IMMEDIATE"), {}, nullptr, nullptr);
    if (error.isValid())
        throw SqlErrors::toEngineError(error);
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
    rollback();
    throw SqlErrors::toEngineError(error);
}

void DatabaseConnection::rollback() noexcept {
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    run(QStringLiteral("ROLLBACK"), {}, nullptr, nullptr);
}

void DatabaseConnection::runOrThrow(const QString& sql, const Bindings& values, Rows* rows, int* changed) {
    // Inside a write transaction every lock is already held; outside one a reader may meet a
    // writer's commit and waits a little longer.
    const int attempts = m_inTransaction ? 1 : QuietAttempts;
    QSqlError error;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (rows)
            rows->clear();
        error = run(sql, values, rows, changed);
        if (!error.isValid())
            return;
        if (!SqlErrors::isBusy(error))
            break;
    }
    throw SqlErrors::toEngineError(error);
}

QSqlError DatabaseConnection::run(const QString& sql, const Bindings& values, Rows* rows, int* changed) {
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
    const int columns = query.record().count();
    while (query.next()) {
        if (!rows)
            continue;
        QVariantList row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column)
            row.append(query.value(column));
        rows->append(row);
    }
    const QSqlError error = query.lastError();
    query.finish();
    return error;
}
