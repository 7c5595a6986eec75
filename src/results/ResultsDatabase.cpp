/*
 * Opens the table files of one folder as a single connection and keeps a shared hold on the
 * folder's NetDir lock while they are open. Opening first drops whatever was open, then takes the
 * lock, gives each table a path, connects and creates the tables whose files were missing. The
 * folder name is recorded last, and a failure after the folder check closes everything again.
 * Exclusive use builds on the shared hold taken here.
 */
#include "ResultsDatabase.h"

#include "ResultsErrorCodes.h"
#include "platform/EngineError.h"
#include "platform/FileNames.h"

#include <QFileInfo>

ResultsDatabase::ResultsDatabase() = default;

ResultsDatabase::~ResultsDatabase() {
    close();
}

void ResultsDatabase::openResultsDatabase(const QString& folder) {
    close();
    const QString resolved = FileNames::resolve(folder);
    const QString prefix = FileNames::withTrailingSlash(resolved);
    if (!QFileInfo(resolved).isDir())
        throw EngineError(ResultsErrorCodes::FolderMissing,
                          QStringLiteral("The database folder \"%1\" does not exist.").arg(folder));
    try {
        // Taken before the first look at the table files, so that no other instance can hold the
        // folder exclusively while they are looked up, opened or created.
        m_controlLock.acquireShared(prefix + QStringLiteral("NetDir"));

        QHash<ResultsTable::Id, QString> paths;
        QList<ResultsTable::Id> missing;
        for (const ResultsTable::Id table : ResultsTable::all()) {
            const QString found = FileNames::resolve(prefix + ResultsTable::fileName(table));
            if (QFileInfo::exists(found)) {
                paths.insert(table, found);
            } else {
                paths.insert(table, prefix + ResultsTable::fileName(table));
                missing.append(table);
            }
        }
        m_connection = std::make_unique<DatabaseConnection>(paths);
        createMissingTables(missing);
        m_folder = resolved.endsWith(QLatin1Char('/')) ? resolved.chopped(1) : resolved;
    } catch (...) {
        close();
        throw;
    }
}

void ResultsDatabase::close() {
    // The connection goes first: in the other order, another instance could take the folder
    // exclusively while the files are still open here.
    m_connection.reset();
    m_controlLock.release();
    m_folder.clear();
}

DatabaseConnection& ResultsDatabase::connection() {
    if (!m_connection)
        throw EngineError(ResultsErrorCodes::DatabaseNotOpen, QStringLiteral("The results database is not open."));
    return *m_connection;
}

void ResultsDatabase::tryExclusive() {
    if (!m_controlLock.isHeld())
        throw EngineError(EngineError::DatabaseInUse,
                          QStringLiteral("The database folder has no NetDir control folder to coordinate through."));
    m_controlLock.tryExclusive();
}

void ResultsDatabase::releaseExclusive() {
    m_controlLock.releaseExclusive();
}

// Another instance may be creating the same files at this moment, hence IF NOT EXISTS in the
// statements, one transaction for all of them, and quiet retries while it holds the write lock.
void ResultsDatabase::createMissingTables(const QList<ResultsTable::Id>& missing) {
    if (missing.isEmpty())
        return;
    // Only a lock held by another instance is worth another try, and the attempt numbered
    // QuietAttempts is the last. BEGIN stands outside the block below, so a transaction that never
    // started is not rolled back.
    for (int attempt = 1;; ++attempt) {
        try {
            m_connection->begin();
            break;
        } catch (const EngineError& error) {
            if (!error.hasCode(EngineError::LockedByAnotherUser) || attempt >= DatabaseConnection::QuietAttempts)
                throw;
        }
    }
    try {
        for (const ResultsTable::Id table : missing)
            for (const QString& statement : ResultsTable::createStatements(table))
                m_connection->execute(statement);
        m_connection->commit();
    } catch (...) {
        m_connection->rollback();
        throw;
    }
}
