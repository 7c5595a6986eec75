#pragma once

#include "results/store/ResultsTable.h"

#include <QString>
#include <QStringList>

// The two storage engines behind the results store: SQLite files in a database folder (the default,
// embedded, no set-up) and a PostgreSQL server (QPSQL) that a classroom shares.
enum class Engine { SQLite, PostgreSQL };

// Where the SQL of the two engines differs: one table of statements, each in both forms, and the
// table definitions. Everything else runs the same SQL on both.
namespace SqlDialect {

enum class Statement {
    // Begins a write. SQLite takes the write lock of every file here; PostgreSQL takes row locks
    // as the write goes on (the counter rows under SELECT ... FOR UPDATE).
    BeginWrite,
    // Takes the counter row for the rest of the write; empty where BeginWrite holds it already.
    HoldNameCounter,
    HoldResultCounter,
    // Advances the counter (its first row) by :increment and returns the new value.
    AdvanceNameCounter,
    AdvanceResultCounter,
    // The larger of two values.
    Greatest,
    // Pairs by name or by key and the results of a pair, each through the index named after its field where the engine
    // lets a statement name one.
    PairsByName,
    PairsByKey,
    ResultsOfPair,
    // How many tables of the given name (:name) the database holds (a server; SQLite asks the
    // sqlite_master of each attached file).
    CountTable,
    // Maintenance: rebuilds the index %1 (qualifiedIndex), rewrites the table %1 without the room
    // of deleted rows.
    ReindexIndex,
    PackTable,
};

QString sql(Engine engine, Statement statement);

// The statements that create a table with its named indexes, where it is missing. A counter made
// next to a table that already has rows starts after its highest number in use.
QStringList createStatements(Engine engine, ResultsTable::Id table);
// An SQL expression for the highest number that the counter has handed out according to the tables.
QString highestNumberInUse(Engine engine, ResultsTable::Id counter);
// The table as statements name it (SQLite: in its attached file).
QString qualifiedTable(Engine engine, ResultsTable::Id table);
// The name under which a secondary or primary index is created. PostgreSQL keeps index names in one
// name space per schema, where Namen's primary key and Dat's NameNr index would both be "NameNr";
// the primary key of Namen is therefore "Namen_NameNr" there. Every other name is the same.
QString indexName(Engine engine, ResultsTable::Id table, const QString& name);
// The index as a statement names it: in its file (SQLite), in quotes that keep its case (a server).
QString qualifiedIndex(Engine engine, ResultsTable::Id table, const QString& name);

// The schema that holds the four tables on a server, and the key of the advisory lock that every
// running instance holds shared while it has the server database open.
inline constexpr const char* ServerSchema = "scoreqen";
inline constexpr qint64 InUseLockKey = 0x5175656e74617261; // "Quentara"
// Serialises the creation of missing tables by instances that start at the same moment.
inline constexpr qint64 CreateLockKey = 0x5175656e74617262;

} // namespace SqlDialect
