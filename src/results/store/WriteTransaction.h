#pragma once

class DatabaseConnection;

// One write transaction on a connection: begun with BEGIN IMMEDIATE, ended by commit(); whatever
// leaves the scope without a commit (an exception, a missing record number) is rolled back, so
// nothing half-done reaches the files.
class WriteTransaction {
public:
    explicit WriteTransaction(DatabaseConnection& connection);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // Throws EngineError; code 10241 when another instance holds the write lock.
    void begin();
    // Throws EngineError; the transaction is then rolled back.
    void commit();
    bool isActive() const { return m_active; }
    DatabaseConnection& connection() { return m_connection; }

private:
    DatabaseConnection& m_connection;
    bool m_active = false;
};
