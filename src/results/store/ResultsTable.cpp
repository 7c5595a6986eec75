#include "results/store/ResultsTable.h"

#include "results/store/NameNrIndex.h"

QString ResultsTable::fileName(Id table) {
    switch (table) {
    case Namen:
        return QStringLiteral("Namen.DB");
    case Dat:
        return QStringLiteral("Dat.DB");
    case NamenId:
        return QStringLiteral("NamenID.DB");
    case DatId:
        return QStringLiteral("DatId.DB");
    case Tasks:
        return QStringLiteral("Tasks.DB");
    }
    return {};
}

QString ResultsTable::tableName(Id table) {
    switch (table) {
    case Namen:
        return QStringLiteral("Namen");
    case Dat:
        return QStringLiteral("Dat");
    case NamenId:
        return QStringLiteral("NamenID");
    case DatId:
        return QStringLiteral("DatId");
    case Tasks:
        return QStringLiteral("Tasks");
    }
    return {};
}

QString ResultsTable::schemaName(Id table) {
    switch (table) {
    case Namen:
        return QStringLiteral("main");
    case Dat:
        return QStringLiteral("DatFile");
    case NamenId:
        return QStringLiteral("NamenIdFile");
    case DatId:
        return QStringLiteral("DatIdFile");
    case Tasks:
        return QStringLiteral("TasksFile");
    }
    return {};
}

// Name numbers are in use in Namen and, for results whose pair was lost, in Dat as well.
QString ResultsTable::highestNumberInUse(Id counter) {
    if (counter == NamenId)
        return QStringLiteral("(SELECT COALESCE(MAX(n), 0) FROM (SELECT MAX(NameNr) AS n FROM main.Namen "
                              "UNION ALL SELECT MAX(NameNr) FROM DatFile.Dat))");
    return QStringLiteral("(SELECT COALESCE(MAX(DatNr), 0) FROM DatFile.Dat)");
}

// Numeric columns are INTEGER: Qt's SQLite driver hands other declared types back as text. The
// primary keys are INTEGER PRIMARY KEY, so the named primary index is the table's own b-tree and a
// lookup by number needs no second index. Text comparison stays BINARY, so "Anna" and "anna" differ.
// The NameNr index of Dat serves reads of a player's results by date, with their percentage (see
// NameNrIndex).
// A counter made next to a table that already has rows (its file was lost) starts after the highest
// number in use, so that its first number is free.
// Tasks is kept in the order of its key, result and place (WITHOUT ROWID), so that the tasks of one
// result lie together for their deletion and export; TasksNameNrDatum serves a player's history
// and holds every column of it that the fact map reads (the key's columns come with every entry of
// a WITHOUT ROWID table's index), so a history is read from the index alone.
QStringList ResultsTable::createStatements(Id table) {
    switch (table) {
    case Namen:
        return {
            QStringLiteral("CREATE TABLE IF NOT EXISTS main.Namen ("
                           "NameNr INTEGER NOT NULL CONSTRAINT NameNr PRIMARY KEY, "
                           "Name VARCHAR(50) NOT NULL, "
                           "Datei VARCHAR(50) NOT NULL)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS main.Name ON Namen (Name)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS main.Datei ON Namen (Datei)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS main.DateiName ON Namen (Datei, Name)"),
        };
    case Dat:
        return {
            QStringLiteral("CREATE TABLE IF NOT EXISTS DatFile.Dat ("
                           "DatNr INTEGER NOT NULL CONSTRAINT Table2Index1 PRIMARY KEY, "
                           "NameNr INTEGER NOT NULL, "
                           "Datum TEXT NOT NULL, "
                           "Score INTEGER)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS DatFile.Score ON Dat (Score)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS DatFile.Datum ON Dat (Datum)"),
            NameNrIndex::createStatement(),
        };
    case NamenId:
        return {
            QStringLiteral("CREATE TABLE IF NOT EXISTS NamenIdFile.NamenID (ID1 INTEGER)"),
            QStringLiteral("INSERT INTO NamenIdFile.NamenID (ID1) SELECT ") + highestNumberInUse(NamenId) +
                QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM NamenIdFile.NamenID)"),
        };
    case DatId:
        return {
            QStringLiteral("CREATE TABLE IF NOT EXISTS DatIdFile.DatId (ID2 INTEGER)"),
            QStringLiteral("INSERT INTO DatIdFile.DatId (ID2) SELECT ") + highestNumberInUse(DatId) +
                QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM DatIdFile.DatId)"),
        };
    case Tasks:
        return {
            QStringLiteral("CREATE TABLE IF NOT EXISTS TasksFile.Tasks ("
                           "DatNr INTEGER NOT NULL, "
                           "Pos INTEGER NOT NULL, "
                           "NameNr INTEGER NOT NULL, "
                           "Task VARCHAR(40) NOT NULL, "
                           "Answer VARCHAR(40) NOT NULL, "
                           "Verdict VARCHAR(10) NOT NULL, "
                           "Millis INTEGER NOT NULL, "
                           "Datum TEXT NOT NULL, "
                           "CONSTRAINT TasksKey PRIMARY KEY (DatNr, Pos)) WITHOUT ROWID"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS TasksFile.TasksNameNrDatum ON Tasks "
                           "(NameNr, Datum, Task, Verdict, Millis)"),
        };
    }
    return {};
}
