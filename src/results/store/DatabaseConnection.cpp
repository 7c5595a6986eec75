#include "results/store/DatabaseConnection.h"

#include "results/store/ControlFolderLock.h"
#include "results/store/ResultsErrorCodes.h"
#include "results/store/ServerAddress.h"
#include "results/store/SqlErrors.h"
#include "results/store/SqliteMemory.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <atomic>
#include <sys/stat.h>

namespace {
QString uniqueConnectionName() {
    static std::atomic<int> serial{0};
    return QStringLiteral("quentara-results-%1").arg(++serial);
}
} // namespace

DatabaseConnection::DatabaseConnection(const QHash<ResultsTable::Id, QString>& paths, Access access, int busyTimeoutMs)
    : m_name(uniqueConnectionName())
    , m_folder(QFileInfo(paths.value(ResultsTable::Namen)).absolutePath())
    , m_paths(paths)
    , m_access(access)
    , m_busyTimeoutMs(busyTimeoutMs) {
    SqliteMemory::setUp();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(paths.value(ResultsTable::Namen));
    // The attached files are opened with the flags of the main one, read-only included.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs) +
                           (access == Access::ReadOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    try {
        if (!m_db.open())
            throw SqlErrors::toEngineError(m_db.lastError(), paths.value(ResultsTable::Namen));
        for (const ResultsTable::Id table : ResultsTable::all()) {
            if (table == ResultsTable::Namen)
                continue;
            // A read-only folder from before a table was added: an empty file of the table stands in
            // for the missing one, so that every reader finds the table.
            if (access == Access::ReadOnly && ResultsTable::addedLater(table) &&
                !QFileInfo::exists(m_paths.value(table))) {
                m_standIns.push_back(std::make_unique<StandInTable>(table));
                m_paths.insert(table, m_standIns.back()->path());
            }
            runOrThrow(QStringLiteral("ATTACH DATABASE :path AS ") + ResultsTable::schemaName(table),
                       {{QStringLiteral(":path"), m_paths.value(table)}}, nullptr, nullptr, m_paths.value(table));
        }
        for (const ResultsTable::Id table : ResultsTable::all())
            setUp(table);
    } catch (...) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw;
    }
}

// Reading the journal mode reads the file's header, so a file that is no database fails here.
void DatabaseConnection::setUp(ResultsTable::Id table) {
    const QString schema = ResultsTable::schemaName(table);
    Rows mode;
    runOrThrow(QStringLiteral("PRAGMA %1.journal_mode").arg(schema), {}, &mode, nullptr, m_paths.value(table));
    if (!mode.isEmpty() && mode.first().value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
        throw EngineError(ResultsErrorCodes::WriteAheadLogRefused,
                          QStringLiteral("%1 uses a write-ahead log, which a shared database folder cannot "
                                         "use; switch it back to journal_mode=DELETE.")
                              .arg(m_paths.value(table)));
    runOrThrow(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(schema), {}, nullptr, nullptr, m_paths.value(table));
    m_identities.insert(table, identityOf(m_paths.value(table)));
}

DatabaseConnection::Opener DatabaseConnection::sameDatabase() const {
    const int busyTimeoutMs = m_busyTimeoutMs;
    if (m_engine == Engine::PostgreSQL)
        return [address = m_address, busyTimeoutMs] {
            return std::make_unique<DatabaseConnection>(ServerAddress(address), busyTimeoutMs);
        };
    // A read-only connection's stand-ins for missing tables are among its paths, and are opened as
    // they are.
    return [paths = m_paths, access = m_access, busyTimeoutMs] {
        return std::make_unique<DatabaseConnection>(paths, access, busyTimeoutMs);
    };
}

DatabaseConnection::FileIdentity DatabaseConnection::identityOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino)};
}

QList<ResultsTable::Id> DatabaseConnection::replacedFiles() const {
    QList<ResultsTable::Id> replaced;
    if (m_engine != Engine::SQLite)
        return replaced;
    for (auto it = m_identities.cbegin(); it != m_identities.cend(); ++it) {
        const FileIdentity now = identityOf(m_paths.value(it.key()));
        if (now == FileIdentity{} || !(now == it.value()))
            replaced.append(it.key());
    }
    return replaced;
}

void DatabaseConnection::reattach(ResultsTable::Id table) {
    const QString schema = ResultsTable::schemaName(table);
    runOrThrow(QStringLiteral("DETACH DATABASE %1").arg(schema), {}, nullptr, nullptr, m_paths.value(table));
    runOrThrow(QStringLiteral("ATTACH DATABASE :path AS %1").arg(schema),
               {{QStringLiteral(":path"), m_paths.value(table)}}, nullptr, nullptr, m_paths.value(table));
    setUp(table);
}

DatabaseConnection::DatabaseConnection(const ServerAddress& address, int busyTimeoutMs)
    : m_name(uniqueConnectionName())
    , m_folder(address.text())
    , m_busyTimeoutMs(busyTimeoutMs)
    , m_engine(Engine::PostgreSQL)
    , m_address(address.text())
    , m_serverText(QStringLiteral("%1 (database \"%2\")")
                       .arg(address.hostText(), address.database().isEmpty() ? address.user() : address.database())) {
    if (!address.valid())
        throw EngineError(ResultsErrorCodes::AddressRefused, address.problem());
    for (const ResultsTable::Id table : ResultsTable::all())
        m_paths.insert(table, m_folder + QLatin1Char('#') + ResultsTable::tableName(table));
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw EngineError(ResultsErrorCodes::ServerUnavailable,
                          QStringLiteral("Qt's PostgreSQL driver (QPSQL, Debian package libqt6sql6-psql) is not "
                                         "installed, so the results server %1 cannot be used.")
                              .arg(m_serverText));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    // No password is set: libpq takes it from ~/.pgpass, PGPASSFILE or PGPASSWORD.
    m_db.setDatabaseName(address.database());
    m_db.setUserName(address.user());
    m_db.setConnectOptions(address.connectOptions());
    try {
        connectToServer();
    } catch (...) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw;
    }
}

void DatabaseConnection::connectToServer() {
    m_connecting = true;
    const auto done = qScopeGuard([&] { m_connecting = false; });
    if (!m_db.open()) {
        const QString reason = SqlErrors::serverMessage(m_db.lastError());
        m_db.close();
        throw EngineError(ResultsErrorCodes::ServerUnavailable,
                          QStringLiteral("The results server %1 could not be reached: %2").arg(m_serverText, reason));
    }
    if (!PgStatement::canRun(m_db)) {
        m_db.close();
        throw EngineError(ResultsErrorCodes::ServerUnavailable,
                          QStringLiteral("Qt's PostgreSQL driver gives no libpq connection to run statements on, so "
                                         "the results server %1 cannot be used.")
                              .arg(m_serverText));
    }
    m_lost = false;
    for (const QString& setting : PgStatement::missingSessionSettings(m_db))
        runOrThrow(setting, {}, nullptr, nullptr);
    // Every lock wait of this session ends after the busy timeout with 55P03, which is the busy case;
    // notices ("already exists, skipping") are not for the user.
    runOrThrow(QStringLiteral("SET lock_timeout = %1").arg(m_busyTimeoutMs), {}, nullptr, nullptr);
    runOrThrow(QStringLiteral("SET client_min_messages = warning"), {}, nullptr, nullptr);
    runOrThrow(QStringLiteral("SET search_path = %1").arg(QLatin1String(SqlDialect::ServerSchema)), {}, nullptr,
               nullptr);
    if (m_useLock != UseLock::None) {
        m_useLock = UseLock::None;
        holdSharedUseLock();
    }
}

void DatabaseConnection::reconnect() {
    m_inTransaction = false;
    m_db.close();
    m_lost = true;
    connectToServer();
}

EngineError DatabaseConnection::lostError(const QSqlError& error) const {
    return EngineError(ResultsErrorCodes::ServerUnavailable,
                       QStringLiteral("The connection to the results server %1 was lost: %2")
                           .arg(m_serverText, SqlErrors::serverMessage(error)));
}

bool DatabaseConnection::lockCall(const QString& sql) {
    Rows rows;
    runOrThrow(sql, {{QStringLiteral(":key"), SqlDialect::InUseLockKey}}, &rows, nullptr);
    return rows.value(0).value(0).toBool();
}

void DatabaseConnection::holdSharedUseLock() {
    if (m_engine != Engine::PostgreSQL || m_useLock != UseLock::None)
        return;
    // Maintenance elsewhere holds it exclusively for a moment: wait a little, as for the control file.
    QElapsedTimer waited;
    waited.start();
    while (!lockCall(QStringLiteral("SELECT pg_try_advisory_lock_shared(:key)"))) {
        if (waited.elapsed() >= ControlFolderLock::ExclusiveWaitMs)
            throw EngineError(
                EngineError::DatabaseInUse,
                QStringLiteral("The results server %1 is being maintained by another program.").arg(m_serverText));
        QThread::msleep(50);
    }
    m_useLock = UseLock::Shared;
}

void DatabaseConnection::tryExclusiveUseLock() {
    if (m_useLock == UseLock::Exclusive)
        return;
    // A session never conflicts with its own shared lock: this succeeds only when no other session
    // holds the lock in any mode. An instance that has just closed the database keeps its lock until
    // its server process has ended, a moment after: that moment is waited for.
    bool taken = lockCall(QStringLiteral("SELECT pg_try_advisory_lock(:key)"));
    for (int attempt = 0; !taken && attempt < ClosingSessionWaits; ++attempt) {
        QThread::msleep(50);
        taken = lockCall(QStringLiteral("SELECT pg_try_advisory_lock(:key)"));
    }
    if (!taken)
        throw EngineError(
            EngineError::DatabaseInUse,
            QStringLiteral("The results database on the server %1 is in use by another program.").arg(m_serverText));
    m_useLock = UseLock::Exclusive;
}

void DatabaseConnection::releaseExclusiveUseLock() {
    if (m_useLock != UseLock::Exclusive)
        return;
    m_useLock = UseLock::Shared;
    try {
        lockCall(QStringLiteral("SELECT pg_advisory_unlock(:key)"));
    } catch (const EngineError&) {
        // A lost session has lost its locks with it; the next session takes the shared one again.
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

void DatabaseConnection::selectEach(const QString& sql, const Bindings& values, const RowVisitor& visit) {
    // A busy database is met before the first row; once rows have been handed on, a retry would
    // hand them on twice.
    const int attempts = m_inTransaction ? 1 : QuietAttempts;
    QSqlError error;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        bool visited = false;
        // SQLite's rows are read straight from its handle; they are the exports' millions.
        if (m_engine == Engine::SQLite && SqliteRowReader::canRead(m_db))
            error = SqliteRowReader::run(m_db, sql, values, [&](const SqliteRowReader::Row& row) {
                visited = true;
                visit(Row(row));
            });
        else
            error = runVisiting(
                sql, values,
                [&](const Row& row) {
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
    if (m_engine == Engine::PostgreSQL && m_lost)
        reconnect();
    QSqlError error = run(sql(SqlDialect::Statement::BeginWrite), {}, nullptr, nullptr);
    // A session that the server dropped while it was idle (a restart): nothing of this write has
    // reached it yet, so a new session may begin it.
    if (error.isValid() && m_engine == Engine::PostgreSQL && SqlErrors::isSessionLost(error)) {
        reconnect();
        error = run(sql(SqlDialect::Statement::BeginWrite), {}, nullptr, nullptr);
    }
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
    rollback();
    throw failed;
}

// Outside a write, a lost session is opened again and the statement made once more; inside one,
// the loss ends the write.

void DatabaseConnection::rollback() noexcept {
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    if (m_engine == Engine::PostgreSQL && m_lost)
        return; // the server has rolled the write back with the session
    run(QStringLiteral("ROLLBACK"), {}, nullptr, nullptr);
}

void DatabaseConnection::runOrThrow(const QString& sql, const Bindings& values, Rows* rows, int* changed,
                                    const QString& file) {
    // Inside a write transaction every lock is already held; outside one a reader may meet a
    // writer's commit and waits a little longer.
    const int attempts = m_inTransaction ? 1 : QuietAttempts;
    const bool server = m_engine == Engine::PostgreSQL;
    if (server && m_lost && !m_inTransaction && !m_connecting)
        reconnect();
    bool reconnected = m_connecting;
    QSqlError error;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (rows)
            rows->clear();
        error = run(sql, values, rows, changed);
        if (!error.isValid())
            return;
        if (server && SqlErrors::isSessionLost(error) && !m_inTransaction && !reconnected) {
            reconnect();
            reconnected = true;
            continue;
        }
        if (!(server ? SqlErrors::isServerBusy(error) : SqlErrors::isBusy(error)))
            break;
    }
    throw engineError(error, file);
}

EngineError DatabaseConnection::engineError(const QSqlError& error, const QString& file) {
    if (m_engine == Engine::PostgreSQL) {
        if (SqlErrors::isSessionLost(error)) {
            m_lost = true;
            m_inTransaction = false;
            return lostError(error);
        }
        return SqlErrors::toServerEngineError(error, m_serverText);
    }
    // A damaged main file makes every statement fail, the attaching of another file included: which
    // file is damaged only a check of each one tells.
    constexpr int SqliteCorrupt = 11;
    constexpr int SqliteNotADatabase = 26;
    const int code = SqlErrors::primaryCode(error);
    const bool damaged = code == SqliteCorrupt || code == SqliteNotADatabase;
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

QVariant DatabaseConnection::Row::value(int column) const {
    if (m_direct)
        return m_direct->value(column);
    if (m_server)
        return m_server->value(column);
    return m_query->value(column);
}

bool DatabaseConnection::Row::isNull(int column) const {
    if (m_direct)
        return m_direct->isNull(column);
    if (m_server)
        return m_server->isNull(column);
    return m_query->isNull(column);
}

std::optional<qint64> DatabaseConnection::Row::wholeNumber(int column) const {
    if (m_direct)
        return m_direct->wholeNumber(column);
    if (m_server)
        return m_server->wholeNumber(column);
    return std::nullopt;
}

std::optional<QByteArrayView> DatabaseConnection::Row::storedText(int column) const {
    if (m_direct)
        return m_direct->storedText(column);
    if (m_server)
        return m_server->storedText(column);
    return std::nullopt;
}

QString DatabaseConnection::Row::text(int column) const {
    if (const std::optional<QByteArrayView> stored = storedText(column))
        return QString::fromUtf8(*stored);
    return value(column).toString();
}

int DatabaseConnection::Row::count() const {
    if (m_direct)
        return m_direct->count();
    if (m_server)
        return m_server->count();
    return m_query->record().count();
}

QSqlError DatabaseConnection::run(const QString& sql, const Bindings& values, Rows* rows, int* changed) {
    if (!rows)
        return runVisiting(sql, values, {}, changed);
    return runVisiting(
        sql, values,
        [rows, columns = -1](const Row& row) mutable {
            if (columns < 0)
                columns = row.count();
            QVariantList fields;
            fields.reserve(columns);
            for (int column = 0; column < columns; ++column)
                fields.append(row.value(column));
            rows->append(fields);
        },
        changed);
}

QSqlError DatabaseConnection::runVisiting(const QString& sql, const Bindings& values, const RowVisitor& visit,
                                          int* changed) {
    if (m_engine == Engine::PostgreSQL) {
        if (!m_db.isOpen())
            return QSqlError(QStringLiteral("no connection to the server"),
                             QStringLiteral("no connection to the server"), QSqlError::ConnectionError);
        if (!visit)
            return PgStatement::run(m_db, sql, values, {}, changed);
        return PgStatement::run(
            m_db, sql, values, [&visit](const PgStatement::Row& row) { visit(Row(row)); }, changed);
    }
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
            visit(Row(query));
    }
    const QSqlError error = query.lastError();
    query.finish();
    return error;
}
