#pragma once

#include "ResultsTable.h"
#include "platform/EngineError.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>

class QSqlQuery;

// One SQLite connection to the four table files of a results-database folder: Namen.DB is the main
// database, the others are attached, so the ranking join is plain SQL and one BEGIN IMMEDIATE locks
// every file for a write. Every statement is prepared with its values bound, read to its end and
// finished at once: a half-read statement would hold a read lock that blocks the COMMIT of every
// other program instance.
class DatabaseConnection {
public:
    using Bindings = QList<std::pair<QString, QVariant>>;
    using Rows = QList<QVariantList>;

    // How long one statement waits for a lock held by another instance before it reports busy.
    static constexpr int BusyTimeoutMs = 30;
    // Statements outside a write transaction retry a busy database this many times quietly.
    static constexpr int QuietAttempts = 100;

    enum class Access { ReadWrite, ReadOnly };

    // Opens the table files at the given paths (a missing file is created empty by SQLite; read-only,
    // a missing file is an error). Refuses a file in write-ahead-log mode. Throws EngineError.
    explicit DatabaseConnection(const QHash<ResultsTable::Id, QString>& paths, Access access = Access::ReadWrite);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    // Runs a statement and returns all of its rows. Throws EngineError.
    Rows select(const QString& sql, const Bindings& values = {});
    // Runs a statement and hands each row to `visit` as it is read, without gathering the rows: for
    // exports of a whole table. The statement keeps its read lock until its last row, so `visit`
    // should do little per row and must not keep the query. Throws EngineError.
    using RowVisitor = std::function<void(const QSqlQuery& row)>;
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

    // The folder of the table files, without a trailing "/".
    QString folder() const { return m_folder; }

private:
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
    bool m_inTransaction = false;
};
