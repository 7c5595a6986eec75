#pragma once

#include "results/store/ResultsTable.h"

#include <QStringList>
#include <functional>

class DatabaseConnection;
class ResultsDatabase;

// RestructureDatabase: repairs and compacts the open results database while no other instance uses
// it. The secondary indexes of Namen.DB, Dat.DB and Tasks.DB are rebuilt in schema order (the primary
// index is the table's own b-tree); an index set that cannot be rebuilt is discarded and built anew
// from the schema, at most three tries per table, after which the run ends silently. Tasks goes with
// Dat's steps. Then the three table files are rewritten without the room of deleted rows (VACUUM) and every file's
// integrity is checked. The control file is held exclusively for the whole run, so that no other instance opens the
// database meanwhile; a run that cannot take it changes nothing. On a results server the same runs
// as REINDEX and VACUUM (FULL, ANALYZE) under the advisory lock taken exclusively, a discarded index
// set is dropped and created anew, and each table is read through in place of the integrity check.
class DatabaseMaintenance {
public:
    enum class Outcome {
        Restructured,
        DatabaseInUse, // another instance has the database open (10248): nothing was changed
        GaveUp,        // an index set could not be built in three tries: the silent end
    };

    // Tries per table before the run ends silently.
    static constexpr int MaxRebuildAttempts = 3;
    // On a server: how long a statement of the run waits for a table that a session other than the
    // program's (autovacuum, an administrator) holds.
    static constexpr int ServerLockWaitMs = 10000;

    // The steps of a run, in order, for a caller that shows how far it has come.
    enum class Step { NamenIndexes, DatIndexes, NamenPack, DatPack, IntegrityCheck };
    static constexpr int StepCount = 5;
    using StepReport = std::function<void(Step)>;

    explicit DatabaseMaintenance(ResultsDatabase& database, StepReport onStep = {});

    // Other storage errors (a damaged table, a failed integrity check naming its file) are thrown as
    // EngineError; the exclusive lock is given back in every case.
    Outcome RestructureDatabase();

    // The secondary indexes of a table in schema order.
    static QStringList indexNames(ResultsTable::Id table);
    // How many times the last run discarded an index set, per table (Namen, Dat, Tasks).
    int discardedIndexSets(ResultsTable::Id table) const;

private:
    // IndexCreate: false when the table's indexes could not be built in MaxRebuildAttempts tries.
    bool IndexCreate(DatabaseConnection& connection, ResultsTable::Id table);
    // The index set of a table removed from its file's schema without reading its pages, which may
    // be damaged; the pages left over go with the VACUUM of TablePack.
    void discardIndexes(DatabaseConnection& connection, ResultsTable::Id table);
    void TablePack(DatabaseConnection& connection, ResultsTable::Id table);
    void checkIntegrity(DatabaseConnection& connection);

    void report(Step step) const;

    ResultsDatabase& m_database;
    StepReport m_onStep;
    int m_rebuildAttempt = 0;
    int m_discarded[3] = {0, 0, 0};
};
