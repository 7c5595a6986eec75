#pragma once

#include "results/store/DatabaseConnection.h"

#include <memory>

// Another results-database folder (a "ScoreQen" folder copied from another computer, or a server's)
// that is only looked through. It is opened read-only and takes no lock file, so that looking
// through it never changes a byte of it, and an instance recording into it is never blocked for
// longer than one read.
class BrowsedDatabase {
public:
    // Throws EngineError when a table file is missing or is no database.
    explicit BrowsedDatabase(const QString& folder);
    DatabaseConnection& connection() { return *m_connection; }
    QString folder() const { return m_connection->folder(); }

private:
    std::unique_ptr<DatabaseConnection> m_connection;
};
