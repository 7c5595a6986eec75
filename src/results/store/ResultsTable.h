#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables of a results-database folder. Each table is one SQLite file named like the table; the
// connection opens Namen.DB as its main database and attaches the others under the names below, so
// that a join or a write transaction spans all of them. Tasks holds every task of the stored
// results, one row per task under the result's DatNr; folders from before it have only the first
// four files.
class ResultsTable {
public:
    enum Id { Namen, Dat, NamenId, DatId, Tasks };

    static QList<Id> all() { return {Namen, Dat, NamenId, DatId, Tasks}; }
    // A table that folders written by earlier versions lack: read-only, such a folder reads as if
    // the table were there and empty.
    static bool addedLater(Id table) { return table == Tasks; }
    // The file name as the table is called; the file is found on disk without regard to case.
    static QString fileName(Id table);
    // The table's name inside its file.
    static QString tableName(Id table);
    // The name under which the file is attached ("main" for Namen.DB).
    static QString schemaName(Id table);
    // The statements that create the table and its indexes in a new, empty file.
    static QStringList createStatements(Id table);
    // An SQL expression for the highest number that the counter has handed out according to the
    // tables (0 when they are empty); the tables are created before the counters.
    static QString highestNumberInUse(Id counter);
    static bool isCounter(Id table) { return table == NamenId || table == DatId; }
};
