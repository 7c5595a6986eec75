#pragma once

#include "platform/EngineError.h"
#include "results/store/PgStatement.h"
#include "results/store/ResultsTable.h"
#include "results/store/SqlDialect.h"
#include "results/store/SqliteRowReader.h"
#include "results/store/StandInTable.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QSqlQuery;
class ServerAddress;

// One connection to a results database, on either engine.
//
// SQLite: the four table files of a results-database folder: Namen.DB is the main database, the
// others are attached, so a join of names and results is plain SQL and one BEGIN IMMEDIATE locks
// every file for a write. Every statement is prepared with its values bound, read to its end and
// finished at once: a half-read statement would hold a read lock that blocks the COMMIT of every
// other program instance.
//
// PostgreSQL: one session on the server, opened by Qt's driver (QPSQL), its search path set to the
// schema of the four tables, every lock wait cut short after BusyTimeoutMs (lock_timeout), so that a
// row lock held by another instance is reported busy (SQLSTATE 55P03, code 10241) as SQLite's lock
// is. Every statement, BEGIN, COMMIT and ROLLBACK included, runs through PgStatement on the session's
// libpq connection: its values are sent as parameters apart from the text (one round trip, nothing
// left prepared), and its rows are read straight from libpq's answer, a date and time as the stored
// text form. A session that the server lost (the server stopped or restarted) is opened again before
// the next statement outside a write; inside a write the loss is reported and the write is not
// repeated, since its COMMIT may or may not have arrived.
class DatabaseConnection {
public:
    using Bindings = QList<std::pair<QString, QVariant>>;
    using Rows = QList<QVariantList>;

    // How long one statement waits for a lock held by another instance before it reports busy,
    // unless the connection is opened with another wait.
    static constexpr int BusyTimeoutMs = 30;
    // Statements outside a write transaction retry a busy database this many times quietly.
    static constexpr int QuietAttempts = 100;

    enum class Access { ReadWrite, ReadOnly };

    // Opens the table files at the given paths (a missing file is created empty by SQLite; read-only,
    // a missing file is an error). Refuses a file in write-ahead-log mode. Throws EngineError.
    explicit DatabaseConnection(const QHash<ResultsTable::Id, QString>& paths, Access access = Access::ReadWrite,
                                int busyTimeoutMs = BusyTimeoutMs);
    // Opens a session on the results server. Throws EngineError 20007 (naming the host and the
    // server's or libpq's reason) when it cannot be reached or refuses the login, 20008 when the
    // address is malformed or holds a password.
    explicit DatabaseConnection(const ServerAddress& address, int busyTimeoutMs = BusyTimeoutMs);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    // Runs a statement and returns all of its rows. Throws EngineError.
    Rows select(const QString& sql, const Bindings& values = {});
    // Runs a statement and hands each row to `visit` as it is read, without gathering the rows: for
    // exports of a whole table. The statement keeps its read lock until its last row, so `visit`
    // should do little per row and must not keep the query. Throws EngineError.
    class Row {
    public:
        explicit Row(const QSqlQuery& query)
            : m_query(&query) {}
        explicit Row(const SqliteRowReader::Row& row)
            : m_direct(&row) {}
        explicit Row(const PgStatement::Row& row)
            : m_server(&row) {}
        // A value as select() gives it: a server's date and time as the stored text form.
        QVariant value(int column) const;
        int count() const;
        // The same without a QVariant, for exports of many rows: an integer as value() reads it, or
        // nothing when the value is of another kind (or read through QSqlQuery), value() then
        // telling what it is; a text (a server's date and time in its stored form) as the UTF-8
        // bytes of value()'s text, valid until the next row, or nothing likewise.
        bool isNull(int column) const;
        std::optional<qint64> wholeNumber(int column) const;
        std::optional<QByteArrayView> storedText(int column) const;
        // A value's text, as value().toString() gives it, without a QVariant for a text.
        QString text(int column) const;

    private:
        const QSqlQuery* m_query = nullptr;
        const SqliteRowReader::Row* m_direct = nullptr;
        const PgStatement::Row* m_server = nullptr;
    };
    using RowVisitor = std::function<void(const Row& row)>;
    void selectEach(const QString& sql, const Bindings& values, const RowVisitor& visit);
    // Runs a statement that returns no rows; the result is the number of rows it changed. Throws EngineError.
    int execute(const QString& sql, const Bindings& values = {});

    // BEGIN IMMEDIATE: takes the write lock of every file, waiting at most BusyTimeoutMs. Throws
    // EngineError, with code 10241 when another instance holds the lock.
    void begin();
    // COMMIT, waiting at most BusyTimeoutMs for the readers of other instances; on failure the
    // transaction is rolled back and EngineError thrown, with code 10241 when it was busy.
    void commit();
    // ROLLBACK; never throws (SQLite may already have ended the transaction after an I/O error).
    void rollback() noexcept;
    bool inTransaction() const { return m_inTransaction; }

    QString path(ResultsTable::Id table) const { return m_paths.value(table); }
    // How long a statement waits for a lock held by another instance (BusyTimeoutMs unless opened
    // with another wait).
    int busyTimeoutMs() const { return m_busyTimeoutMs; }

    // SQLite: the table files that are no longer the files this connection opened (deleted, or
    // deleted and made again by another instance). SQLite refuses every write to such a file as
    // "attempt to write a readonly database" (SQLITE_READONLY_DBMOVED).
    QList<ResultsTable::Id> replacedFiles() const;
    // SQLite: an attached table file opened again at its path (created empty when missing), outside
    // a transaction. Throws EngineError.
    void reattach(ResultsTable::Id table);

    // The folder of the table files, without a trailing "/"; on a server its address.
    QString folder() const { return m_folder; }

    // How to open another connection to the same files or server, as this one was opened: for a
    // read on a worker thread while this connection stays with its own. The function may be called
    // on any thread; the connection it opens belongs to that thread, and is used and destroyed there.
    // It throws EngineError as the constructors do.
    using Opener = std::function<std::unique_ptr<DatabaseConnection>()>;
    Opener sameDatabase() const;

    Engine engine() const { return m_engine; }
    // The statement of the dialect table in this connection's engine.
    QString sql(SqlDialect::Statement statement) const { return SqlDialect::sql(m_engine, statement); }

    // PostgreSQL: the advisory lock by which running instances see each other (the control file's
    // part for a folder). Shared while the database is open; held again after a new session.
    // Throws EngineError 10248 when maintenance holds it exclusively for longer than
    // ControlFolderLock::ExclusiveWaitMs.
    void holdSharedUseLock();
    // Takes the lock exclusively besides the shared one: only when no other session holds it.
    // Throws EngineError 10248 when another instance has the database open.
    void tryExclusiveUseLock();
    void releaseExclusiveUseLock();
    bool holdsUseLock() const { return m_useLock != UseLock::None; }

private:
    enum class UseLock { None, Shared, Exclusive };
    // Tries, 50 ms apart, before another session's use lock counts as held.
    static constexpr int ClosingSessionWaits = 20;

    // PostgreSQL: connects and sets the session up (schema, lock timeout, the use lock when held).
    void connectToServer();
    // PostgreSQL: a new session in place of a lost one. Throws EngineError 20007 while the server
    // cannot be reached.
    void reconnect();
    // The error of a lost session, naming the server and the reason.
    EngineError lostError(const QSqlError& error) const;
    // One advisory-lock call that answers true or false.
    bool lockCall(const QString& sql);

    // SQLite: checks a table file just opened (no write-ahead log), makes its writes durable and
    // remembers which file it is. Throws EngineError.
    void setUp(ResultsTable::Id table);
    // SQLite: which file on disk a table file is (device and inode), for replacedFiles().
    struct FileIdentity {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    static FileIdentity identityOf(const QString& path);

    QSqlError run(const QString& sql, const Bindings& values, Rows* rows, int* changed);
    QSqlError runVisiting(const QString& sql, const Bindings& values, const RowVisitor& visit, int* changed);
    // `file` is the file the statement concerns, when it concerns one.
    void runOrThrow(const QString& sql, const Bindings& values, Rows* rows, int* changed,
                    const QString& file = QString());
    // The engine error of a failed statement, naming the file concerned (or at least the folder).
    EngineError engineError(const QSqlError& error, const QString& file = QString());
    // The file a failed statement concerns: the table its message names, the file that is damaged
    // or not writable; the folder when no single file can be told.
    QString placeOf(const QSqlError& error);

    QString m_name;
    QString m_folder;
    QSqlDatabase m_db;
    QHash<ResultsTable::Id, QString> m_paths;
    QHash<ResultsTable::Id, FileIdentity> m_identities;
    // SQLite, read-only: the empty files in place of tables the folder lacks (see StandInTable).
    std::vector<std::unique_ptr<StandInTable>> m_standIns;
    bool m_inTransaction = false;
    Access m_access = Access::ReadWrite;
    int m_busyTimeoutMs = BusyTimeoutMs;
    Engine m_engine = Engine::SQLite;
    // PostgreSQL: the address to connect to again, where the server is (for messages), the lock.
    QString m_address;
    QString m_serverText;
    UseLock m_useLock = UseLock::None;
    bool m_lost = false;
    bool m_connecting = false;
};
