#pragma once

#include "results/store/ControlFolderLock.h"
#include "results/store/DatabaseConnection.h"

#include <QString>
#include <memory>

// The results database of one folder, open for the whole run: the connection to its four table
// files and the shared lock on its control file in NetDir/; or the same four tables on a results
// server, with a shared advisory lock in place of the control file. Every reader and writer of
// the results works through it.
class ResultsDatabase {
public:
    ResultsDatabase();
    ~ResultsDatabase();
    ResultsDatabase(const ResultsDatabase&) = delete;
    ResultsDatabase& operator=(const ResultsDatabase&) = delete;

    // OpenResultsDatabase: closes what is open, then opens the folder (written without a trailing
    // "/", found on disk without regard to case), creating each table that is not in its file (the
    // file missing, or empty) with its schema; a new counter holds one row with 0. An existing table
    // is used as it is. Stale super-journals are removed (see StaleJournals). Throws EngineError (a
    // missing folder, a damaged or foreign file, a file in WAL mode, a database held exclusively by
    // maintenance); the database is then closed.
    void openResultsDatabase(const QString& folder);
    // The same on a results server (a postgresql:// address): a session on it, the shared use lock
    // held for as long as it is open (the control file's part), the missing tables created in its
    // schema. Throws EngineError: 20007 unreachable or login refused, 20008 a malformed address,
    // 20010 no schema (the network settings create it after txtCreateDirectories), 10248 while
    // maintenance holds the server database.
    void openServer(const QString& address);
    // A results-database folder or a server address, whichever the text is.
    void openLocation(const QString& folderOrAddress);
    void close();
    // How long each statement waits for a lock that another instance holds before it reports busy
    // (DatabaseConnection::BusyTimeoutMs unless set here), from the next opening on. A patient write
    // makes RecordNumbers::MaxAttempts such waits before it asks whether to go on.
    void setBusyTimeout(int milliseconds) { m_busyTimeoutMs = milliseconds; }

    bool isOpen() const { return m_connection != nullptr; }
    // The folder (or one of its table files) may not be written by this user: it is open read-only,
    // so that its results can be shown, and nothing can be recorded there.
    bool isReadOnly() const { return m_readOnly; }
    // The database is on a results server rather than in a folder.
    bool isServer() const { return m_connection && m_connection->engine() == Engine::PostgreSQL; }
    // The folder as found on disk, without a trailing "/"; empty while closed.
    QString folder() const { return m_folder; }
    // The folder or server address last given to open, also while it is not open.
    QString location() const { return m_wanted; }
    // Throws EngineError 20002 while no folder is open.
    DatabaseConnection& connection();

    // A counter file deleted while the folder is open (or deleted and made again by another
    // instance): the stale file is let go and the one at its path opened, its table made as at a
    // start when missing, counting on after the highest number in use. Nothing to do on a server,
    // inside a transaction or read-only. Throws EngineError.
    void reopenReplacedCounters();

    // For maintenance: takes the control file exclusively and removes stale super-journals. Throws
    // EngineError 10248 when another instance has the database open (or when the folder has no
    // NetDir/ to coordinate through).
    void tryExclusive();
    void releaseExclusive();
    bool holdsControlLock() const { return m_controlLock.isHeld() || (m_connection && m_connection->holdsUseLock()); }

private:
    // The tables that are not in their files.
    QList<ResultsTable::Id> missingTables();
    void createMissingTables();
    // At a start and for maintenance: removes the super-journals nobody can need (see
    // StaleJournals), under a write transaction on every table file.
    void removeStaleSuperJournals();

    std::unique_ptr<DatabaseConnection> m_connection;
    ControlFolderLock m_controlLock;
    QString m_folder;
    bool m_readOnly = false;
    int m_busyTimeoutMs = DatabaseConnection::BusyTimeoutMs;
    // The folder last given to openResultsDatabase(), named when it could not be opened.
    QString m_wanted;
};
