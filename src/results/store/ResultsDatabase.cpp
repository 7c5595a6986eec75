#include "results/store/ResultsDatabase.h"

#include "platform/EngineError.h"
#include "platform/FileNames.h"
#include "results/store/NameNrIndex.h"
#include "results/store/ResultsErrorCodes.h"
#include "results/store/ServerAddress.h"
#include "results/store/StaleJournals.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {
// Whether this user may write the file or folder (the permissions, and a read-only file system).
bool mayWrite(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}
} // namespace

ResultsDatabase::ResultsDatabase() = default;

ResultsDatabase::~ResultsDatabase() {
    close();
}

void ResultsDatabase::openResultsDatabase(const QString& folder) {
    close();
    m_wanted = folder;
    const QString resolved = FileNames::resolve(folder);
    const QString prefix = FileNames::withTrailingSlash(resolved);
    if (!QFileInfo(resolved).isDir())
        throw EngineError(ResultsErrorCodes::FolderMissing,
                          QStringLiteral("The database folder \"%1\" does not exist.").arg(folder));
    try {
        m_controlLock.acquireShared(prefix + QStringLiteral("NetDir"));

        QHash<ResultsTable::Id, QString> paths;
        bool readOnly = !mayWrite(resolved);
        for (const ResultsTable::Id table : ResultsTable::all()) {
            const QString found = FileNames::resolve(prefix + ResultsTable::fileName(table));
            const bool exists = QFileInfo::exists(found);
            paths.insert(table, exists ? found : prefix + ResultsTable::fileName(table));
            readOnly = readOnly || (exists && !mayWrite(found));
        }
        m_connection = std::make_unique<DatabaseConnection>(
            paths, readOnly ? DatabaseConnection::Access::ReadOnly : DatabaseConnection::Access::ReadWrite,
            m_busyTimeoutMs);
        m_readOnly = readOnly;
        if (!readOnly) {
            createMissingTables();
            NameNrIndex::upgrade(*m_connection);
            removeStaleSuperJournals();
        }
        m_folder = resolved.endsWith(QLatin1Char('/')) ? resolved.chopped(1) : resolved;
    } catch (...) {
        close();
        throw;
    }
}

void ResultsDatabase::openServer(const QString& address) {
    close();
    m_wanted = address;
    try {
        m_connection = std::make_unique<DatabaseConnection>(ServerAddress(address), m_busyTimeoutMs);
        const bool schema =
            m_connection
                ->select(QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_namespace WHERE nspname = :schema"),
                         {{QStringLiteral(":schema"), QLatin1String(SqlDialect::ServerSchema)}})
                .value(0)
                .value(0)
                .toInt() > 0;
        if (!schema)
            throw EngineError(ResultsErrorCodes::ServerSchemaMissing,
                              QStringLiteral("The results server %1 holds no results database (schema \"%2\"); "
                                             "choose it in the network settings to create one.")
                                  .arg(address, QLatin1String(SqlDialect::ServerSchema)));
        m_connection->holdSharedUseLock();
        createMissingTables();
        m_folder = address;
    } catch (...) {
        close();
        throw;
    }
}

void ResultsDatabase::openLocation(const QString& folderOrAddress) {
    if (ServerAddress::isAddress(folderOrAddress))
        openServer(folderOrAddress);
    else
        openResultsDatabase(folderOrAddress);
}

void ResultsDatabase::close() {
    m_connection.reset();
    m_readOnly = false;
    m_controlLock.release();
    m_folder.clear();
}

DatabaseConnection& ResultsDatabase::connection() {
    if (!m_connection)
        throw EngineError(ResultsErrorCodes::DatabaseNotOpen,
                          m_wanted.isEmpty()
                              ? QStringLiteral("The results database is not open.")
                              : QStringLiteral("The results database in \"%1\" is not open.").arg(m_wanted));
    return *m_connection;
}

void ResultsDatabase::reopenReplacedCounters() {
    if (!m_connection || isServer() || m_readOnly || m_connection->inTransaction())
        return;
    bool reopened = false;
    for (const ResultsTable::Id table : m_connection->replacedFiles()) {
        if (!ResultsTable::isCounter(table))
            continue;
        m_connection->reattach(table);
        reopened = true;
    }
    if (reopened)
        createMissingTables();
}

void ResultsDatabase::tryExclusive() {
    if (isServer()) {
        m_connection->tryExclusiveUseLock();
        return;
    }
    if (!m_controlLock.isHeld())
        throw EngineError(
            EngineError::DatabaseInUse,
            QStringLiteral("The database folder \"%1\" has no NetDir control folder to coordinate through.")
                .arg(m_folder));
    m_controlLock.tryExclusive();
    if (m_connection && !m_readOnly)
        removeStaleSuperJournals();
}

// The write lock of every table file keeps out any other writer, of this program or not, for the
// moment of the clean-up; while one holds it, the clean-up waits for the next start.
void ResultsDatabase::removeStaleSuperJournals() {
    if (m_connection->inTransaction())
        return;
    try {
        m_connection->begin();
    } catch (const EngineError&) {
        return;
    }
    StaleJournals::removeUnnamedSuperJournals(m_connection->folder());
    m_connection->rollback();
}

void ResultsDatabase::releaseExclusive() {
    if (isServer())
        m_connection->releaseExclusiveUseLock();
    else
        m_controlLock.releaseExclusive();
}

QList<ResultsTable::Id> ResultsDatabase::missingTables() {
    QList<ResultsTable::Id> missing;
    const bool server = isServer();
    for (const ResultsTable::Id table : ResultsTable::all()) {
        const DatabaseConnection::Rows found = m_connection->select(
            server ? m_connection->sql(SqlDialect::Statement::CountTable)
                   : QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'table' AND name = :name")
                         .arg(ResultsTable::schemaName(table)),
            {{QStringLiteral(":name"), ResultsTable::tableName(table)}});
        if (found.value(0).value(0).toInt() == 0)
            missing.append(table);
    }
    return missing;
}

// SQLite creates a file empty the moment it is opened, so a file is a table only when the table is
// in it: an instance killed before its tables were committed leaves empty files behind, and another
// instance may be creating the same tables at this moment. Hence one write transaction for all of
// them, the tables looked for again once it holds the lock, IF NOT EXISTS in every statement, and
// quiet retries while another instance holds the write lock. On a server, instances that start at
// the same moment take turns through a transaction-level advisory lock, since two sessions creating
// the same table at once collide in the server's catalogue rather than wait for each other.
void ResultsDatabase::createMissingTables() {
    if (missingTables().isEmpty())
        return;
    const Engine engine = m_connection->engine();
    for (int attempt = 1;; ++attempt) {
        try {
            m_connection->begin();
            if (engine == Engine::PostgreSQL)
                m_connection->select(QStringLiteral("SELECT pg_advisory_xact_lock(:key)"),
                                     {{QStringLiteral(":key"), SqlDialect::CreateLockKey}});
            for (const ResultsTable::Id table : missingTables())
                for (const QString& statement : SqlDialect::createStatements(engine, table))
                    m_connection->execute(statement);
            m_connection->commit();
            return;
        } catch (const EngineError& error) {
            m_connection->rollback();
            if (!error.hasCode(EngineError::LockedByAnotherUser) || attempt >= DatabaseConnection::QuietAttempts)
                throw;
        }
    }
}
