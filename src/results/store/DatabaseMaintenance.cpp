/*
 * Rebuilds the secondary indexes of Namen, Dat and Tasks, rewrites those tables and then checks
 * all tables, on SQLite files or a PostgreSQL session. RestructureDatabase drives the run: it
 * takes the exclusive lock, calls IndexCreate per table, then TablePack, then checkIntegrity.
 * IndexCreate falls back on discardIndexes when a build fails, and the two share the try counter
 * and the discard counts kept in the object. Packing has to follow the index work, since on SQLite
 * a discarded index leaves its pages behind until the file is rewritten. Scope guards undo the
 * lock and the longer server timeout on every way out.
 */
#include "results/store/DatabaseMaintenance.h"

#include "platform/EngineError.h"
#include "results/store/DatabaseConnection.h"
#include "results/store/ResultsDatabase.h"

#include <QScopeGuard>
#include <algorithm>

namespace {
// SQLite's own code for a damaged file, raised here by hand because integrity_check returns damage
// as rows and not as a failed statement.
constexpr int SqliteCorrupt = 11;

// Gives the control file back to the shared lock however the run ends.
class ExclusiveUse {
public:
    explicit ExclusiveUse(ResultsDatabase& database)
        : m_database(database) {
        // If this throws, the object was never constructed and its destructor does not run, so a
        // lock that was not obtained is not released.
        m_database.tryExclusive();
    }
    ~ExclusiveUse() { m_database.releaseExclusive(); }
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;

private:
    ResultsDatabase& m_database;
};
} // namespace

DatabaseMaintenance::DatabaseMaintenance(ResultsDatabase& database, StepReport onStep)
    : m_database(database)
    , m_onStep(std::move(onStep)) {}

// IndexCreate reindexes by these names and the server branch of discardIndexes drops by them, so
// an index added to the schema must be listed here too. A table without secondary indexes gives an
// empty list, which makes those loops do nothing.
QStringList DatabaseMaintenance::indexNames(ResultsTable::Id table) {
    if (table == ResultsTable::Namen)
        return {QStringLiteral("Name"), QStringLiteral("Datei"), QStringLiteral("DateiName")};
    if (table == ResultsTable::Dat)
        return {QStringLiteral("Score"), QStringLiteral("Datum"), QStringLiteral("NameNr")};
    if (table == ResultsTable::Tasks)
        return {QStringLiteral("TasksNameNrDatum")};
    return {};
}

namespace {
// The place of a table with indexes in the counts of discarded index sets; -1 for a counter.
int indexedPlace(ResultsTable::Id table) {
    switch (table) {
    case ResultsTable::Namen:
        return 0;
    case ResultsTable::Dat:
        return 1;
    case ResultsTable::Tasks:
        return 2;
    default:
        return -1;
    }
}
} // namespace

int DatabaseMaintenance::discardedIndexSets(ResultsTable::Id table) const {
    const int place = indexedPlace(table);
    return place < 0 ? 0 : m_discarded[place];
}

DatabaseMaintenance::Outcome DatabaseMaintenance::RestructureDatabase() {
    m_discarded[0] = m_discarded[1] = m_discarded[2] = 0;
    DatabaseConnection& connection = m_database.connection();
    const bool server = connection.engine() == Engine::PostgreSQL;
    try {
        // Taken before any statement that changes something, so a database in use is left as it
        // was.
        const ExclusiveUse exclusive(m_database);
        // No other instance uses the server database now, but the server's own autovacuum or an
        // administrator's session may hold a table for a moment: the rebuild waits for them.
        if (server)
            connection.execute(QStringLiteral("SET lock_timeout = %1").arg(ServerLockWaitMs));
        // Declared after the exclusive lock and therefore run before its release: the short
        // timeout is back while the lock is still held. The error is caught inside because an
        // exception leaving a guard's destructor would end the program.
        const auto patience = qScopeGuard([&] {
            if (server)
                try {
                    connection.execute(QStringLiteral("SET lock_timeout = %1").arg(connection.busyTimeoutMs()));
                } catch (const EngineError&) {
                    // a lost session; the next one starts with the short timeout anyway
                }
        });
        for (const ResultsTable::Id table : {ResultsTable::Namen, ResultsTable::Dat, ResultsTable::Tasks}) {
            if (table != ResultsTable::Tasks)
                report(table == ResultsTable::Namen ? Step::NamenIndexes : Step::DatIndexes);
            // The tries count per table, so failures on Namen leave Dat its full number.
            m_rebuildAttempt = 0;
            // Giving up skips the remaining tables, the packing and the integrity check; indexes
            // already rebuilt stay rebuilt.
            if (!IndexCreate(connection, table))
                return Outcome::GaveUp;
        }
        report(Step::NamenPack);
        TablePack(connection, ResultsTable::Namen);
        report(Step::DatPack);
        TablePack(connection, ResultsTable::Dat);
        TablePack(connection, ResultsTable::Tasks);
        report(Step::IntegrityCheck);
        checkIntegrity(connection);
    } catch (const EngineError& error) {
        // Both guards have already run here, as the stack is unwound before the handler starts.
        // Only the in-use code becomes an outcome; other errors go on to the caller.
        if (error.hasCode(EngineError::DatabaseInUse))
            return Outcome::DatabaseInUse;
        throw;
    }
    return Outcome::Restructured;
}

void DatabaseMaintenance::report(Step step) const {
    // Calling an empty std::function would throw, and the callback is optional.
    if (m_onStep)
        m_onStep(step);
}

// Each failed try discards the index set, so the next one builds from nothing. With three tries
// the counter goes 0, 1, 2; the third failure discards once more and returns false, leaving a
// discard count of 3.
bool DatabaseMaintenance::IndexCreate(DatabaseConnection& connection, ResultsTable::Id table) {
    const Engine engine = connection.engine();
    for (;;) {
        try {
            // A discarded index is created anew from the schema; an existing one is rebuilt.
            for (const QString& statement : SqlDialect::createStatements(engine, table))
                connection.execute(statement);
            for (const QString& index : indexNames(table))
                connection.execute(connection.sql(SqlDialect::Statement::ReindexIndex)
                                       .arg(SqlDialect::qualifiedIndex(engine, table, index)));
            return true;
        } catch (const EngineError& error) {
            // An in-use error says nothing about the indexes, so it must not lead to discarding
            // them.
            if (error.hasCode(EngineError::DatabaseInUse))
                throw;
        }
        // Outside the try block: an error while discarding ends the run and is not counted as
        // another try.
        discardIndexes(connection, table);
        if (m_rebuildAttempt >= MaxRebuildAttempts - 1)
            return false;
        ++m_rebuildAttempt;
    }
}

void DatabaseMaintenance::discardIndexes(DatabaseConnection& connection, ResultsTable::Id table) {
    ++m_discarded[std::max(indexedPlace(table), 0)];
    if (connection.engine() == Engine::PostgreSQL) {
        // The server drops an index without reading it.
        for (const QString& index : indexNames(table))
            connection.execute(QStringLiteral("DROP INDEX IF EXISTS %1")
                                   .arg(SqlDialect::qualifiedIndex(Engine::PostgreSQL, table, index)));
        return;
    }
    const QString schema = ResultsTable::schemaName(table);
    const int version =
        connection.select(QStringLiteral("PRAGMA %1.schema_version").arg(schema)).value(0).value(0).toInt();
    // SQLite refuses a direct DELETE on sqlite_master without this setting.
    connection.execute(QStringLiteral("PRAGMA writable_schema = ON"));
    try {
        // Indexes that SQLite makes itself for PRIMARY KEY or UNIQUE constraints have a NULL sql
        // and must stay, since the table definition depends on them.
        connection.execute(QStringLiteral("DELETE FROM %1.sqlite_master WHERE type = 'index' AND tbl_name = :table "
                                          "AND sql IS NOT NULL")
                               .arg(schema),
                           {{QStringLiteral(":table"), ResultsTable::tableName(table)}});
        // A new schema version makes every connection read the schema again.
        connection.execute(QStringLiteral("PRAGMA %1.schema_version = %2").arg(schema).arg(version + 1));
    } catch (...) {
        // Switched off on the failure path too, or the connection would go on accepting direct
        // edits of the schema table.
        connection.execute(QStringLiteral("PRAGMA writable_schema = OFF"));
        throw;
    }
    connection.execute(QStringLiteral("PRAGMA writable_schema = OFF"));
}

void DatabaseMaintenance::TablePack(DatabaseConnection& connection, ResultsTable::Id table) {
    const Engine engine = connection.engine();
    // VACUUM in SQLite works on a whole attached file and so takes the schema name; the server's
    // works on one table.
    connection.execute(connection.sql(SqlDialect::Statement::PackTable)
                           .arg(engine == Engine::SQLite ? ResultsTable::schemaName(table)
                                                         : SqlDialect::qualifiedTable(engine, table)));
}

void DatabaseMaintenance::checkIntegrity(DatabaseConnection& connection) {
    if (connection.engine() == Engine::PostgreSQL) {
        // The server checks its own pages as it reads them (there is no integrity_check; amcheck is
        // an extension not every server has): every table is read through once.
        for (const ResultsTable::Id table : ResultsTable::all())
            connection.select(QStringLiteral("SELECT COUNT(*) FROM %1").arg(ResultsTable::tableName(table)));
        return;
    }
    for (const ResultsTable::Id table : ResultsTable::all()) {
        const DatabaseConnection::Rows report =
            connection.select(QStringLiteral("PRAGMA %1.integrity_check").arg(ResultsTable::schemaName(table)));
        // A sound file gives exactly one row, "ok". Otherwise each row is one finding, and
        // findings "a" and "b" end up as "path: a b" in the error; the first damaged file ends the
        // check.
        if (report.size() == 1 && report.first().value(0).toString() == QLatin1String("ok"))
            continue;
        QStringList lines;
        for (const QVariantList& line : report)
            lines.append(line.value(0).toString());
        throw EngineError(SqliteCorrupt, connection.path(table) + QStringLiteral(": ") + lines.join(QLatin1Char(' ')));
    }
}
