/*
 * Picks the SQL text for the engine in use: single statements come from a fixed table, names and
 * table definitions from the functions after it. SQLite's names and definitions are taken from
 * ResultsTable, while PostgreSQL's are written out here. Index names tie the functions together,
 * since what createStatements() creates must be what indexName() returns and qualifiedIndex()
 * quotes. Nothing is kept between calls, but the statements of a table must run in list order, and
 * those of a counter only once Namen and Dat exist, because they read both or one of them.
 */
#include "results/store/SqlDialect.h"

#include "results/store/NameNrIndex.h"

namespace SqlDialect {

namespace {

// One statement in its two forms. An empty text means that the engine has nothing to run at that
// step: SQLite needs no HoldNameCounter because BEGIN IMMEDIATE has already taken the write lock.
struct Row {
    Statement statement;
    const char* sqlite;
    const char* postgresql;
};

// clang-format off
constexpr Row Table[] = {
    {Statement::BeginWrite, "BEGIN IMMEDIATE", "BEGIN"},
    {Statement::HoldNameCounter, "", "SELECT ID1 FROM NamenID FOR UPDATE"},
    {Statement::HoldResultCounter, "", "SELECT ID2 FROM DatId FOR UPDATE"},
    {Statement::AdvanceNameCounter,
     "UPDATE NamenID SET ID1 = COALESCE(ID1, 0) + :increment WHERE rowid = (SELECT MIN(rowid) FROM NamenID) "
     "RETURNING ID1",
     "UPDATE NamenID SET ID1 = COALESCE(ID1, 0) + :increment RETURNING ID1"},
    {Statement::AdvanceResultCounter,
     "UPDATE DatId SET ID2 = COALESCE(ID2, 0) + :increment WHERE rowid = (SELECT MIN(rowid) FROM DatId) "
     "RETURNING ID2",
     "UPDATE DatId SET ID2 = COALESCE(ID2, 0) + :increment RETURNING ID2"},
    {Statement::Greatest, "MAX", "GREATEST"},
    {Statement::PairsByName, "SELECT NameNr, Name, Datei FROM Namen INDEXED BY Name ORDER BY Name",
     "SELECT NameNr, Name, Datei FROM Namen ORDER BY Name"},
    {Statement::PairsByKey, "SELECT NameNr, Name, Datei FROM Namen INDEXED BY Datei ORDER BY Datei",
     "SELECT NameNr, Name, Datei FROM Namen ORDER BY Datei"},
    {Statement::ResultsOfPair,
     "SELECT DatNr, NameNr, Datum, Score FROM Dat INDEXED BY NameNr WHERE NameNr = :nameNr "
     "ORDER BY NameNr, Datum, Score, DatNr",
     "SELECT DatNr, NameNr, Datum, Score FROM Dat WHERE NameNr = :nameNr ORDER BY NameNr, Datum, Score, DatNr"},
    {Statement::CountTable, "", "SELECT COUNT(*) FROM pg_catalog.pg_tables "
                                "WHERE schemaname = current_schema() AND tablename = lower(:name)"},
    {Statement::ReindexIndex, "REINDEX %1", "REINDEX INDEX %1"},
    {Statement::PackTable, "VACUUM %1", "VACUUM (FULL, ANALYZE) %1"},
};
// clang-format on

} // namespace

// Takes the first row that matches, so the order of the table does not matter as long as a
// statement has a single row. Placeholders such as :increment and %1 are still in the result for
// the caller to fill.
QString sql(Engine engine, Statement statement) {
    for (const Row& row : Table)
        if (row.statement == statement)
            return QString::fromLatin1(engine == Engine::SQLite ? row.sqlite : row.postgresql);
    // A statement without a row ends here. Its result is as empty as a text left blank on purpose,
    // so a new enumerator needs its row or the step looks like one with nothing to run.
    return {};
}

// PostgreSQL finds the bare name through the session's search path, so the connection must have
// the results schema there before such a statement runs.
QString qualifiedTable(Engine engine, ResultsTable::Id table) {
    if (engine == Engine::PostgreSQL)
        return ResultsTable::tableName(table);
    return ResultsTable::schemaName(table) + QLatin1Char('.') + ResultsTable::tableName(table);
}

// On PostgreSQL, Namen with "NameNr" gives "Namen_NameNr", while Dat with "NameNr" stays "NameNr".
// The changed name must equal the constraint name in createStatements(), because PostgreSQL names
// the index of a primary key after its constraint.
QString indexName(Engine engine, ResultsTable::Id table, const QString& name) {
    if (engine == Engine::PostgreSQL && table == ResultsTable::Namen && name == QLatin1String("NameNr"))
        return QStringLiteral("Namen_NameNr");
    return name;
}

// Callers pass the name common to both engines; the renaming is applied here before the quotes are
// added. Without the quotes PostgreSQL would look for datei instead of "Datei" and find no index.
QString qualifiedIndex(Engine engine, ResultsTable::Id table, const QString& name) {
    if (engine == Engine::PostgreSQL)
        return QLatin1Char('"') + indexName(engine, table, name) + QLatin1Char('"');
    return ResultsTable::schemaName(table) + QLatin1Char('.') + name;
}

// The expression is a subquery in parentheses, so that it can stand as a value inside a larger
// statement. On empty tables MAX gives NULL, which COALESCE turns into 0.
QString highestNumberInUse(Engine engine, ResultsTable::Id counter) {
    if (engine == Engine::SQLite)
        return ResultsTable::highestNumberInUse(counter);
    // Both tables count, since Dat may refer to a number that Namen no longer has: with 12 as the
    // highest in Namen and 15 in Dat, the result is 15, and 15 is not handed out again.
    if (counter == ResultsTable::NamenId)
        return QStringLiteral("(SELECT COALESCE(MAX(n), 0) FROM (SELECT MAX(NameNr) AS n FROM Namen "
                              "UNION ALL SELECT MAX(NameNr) FROM Dat) AS highest)");
    return QStringLiteral("(SELECT COALESCE(MAX(DatNr), 0) FROM Dat)");
}

// On the server the fields have their own types: 32-bit numbers, text of at most 50
// characters, a date and time, a 16-bit percentage. Names and keys compare by their bytes (COLLATE
// "C"), as SQLite's BINARY does, so that "Anna" and "anna" differ and every order is the same on
// both engines whatever the server's locale. Tables and fields are written without quotes (the
// server folds them to lower case), so the same SQL finds them; index names keep their case.
QStringList createStatements(Engine engine, ResultsTable::Id table) {
    if (engine == Engine::SQLite)
        return ResultsTable::createStatements(table);
    switch (table) {
    // IF NOT EXISTS looks at the name alone, so a changed field here does not reach a table that
    // already exists.
    case ResultsTable::Namen:
        return {
            QStringLiteral("CREATE TABLE IF NOT EXISTS Namen ("
                           "NameNr INTEGER NOT NULL CONSTRAINT \"Namen_NameNr\" PRIMARY KEY, "
                           "Name VARCHAR(50) COLLATE \"C\" NOT NULL, "
                           "Datei VARCHAR(50) COLLATE \"C\" NOT NULL)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS \"Name\" ON Namen (Name)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS \"Datei\" ON Namen (Datei)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS \"DateiName\" ON Namen (Datei, Name)"),
        };
    case ResultsTable::Dat:
        return {
            QStringLiteral("CREATE TABLE IF NOT EXISTS Dat ("
                           "DatNr INTEGER NOT NULL CONSTRAINT \"Table2Index1\" PRIMARY KEY, "
                           "NameNr INTEGER NOT NULL, "
                           "Datum TIMESTAMP(0) WITHOUT TIME ZONE NOT NULL, "
                           "Score SMALLINT)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS \"Score\" ON Dat (Score)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS \"Datum\" ON Dat (Datum)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS \"NameNr\" ON Dat (%1)")
                .arg(NameNrIndex::fields().join(QStringLiteral(", "))),
        };
    // The row is inserted only into an empty counter table, so running this again never sets a
    // counter back. With 15 as the highest number in use the row starts at 15, and an advance by 1
    // returns 16.
    case ResultsTable::NamenId:
        return {
            QStringLiteral("CREATE TABLE IF NOT EXISTS NamenID (ID1 INTEGER)"),
            QStringLiteral("INSERT INTO NamenID (ID1) SELECT ") + highestNumberInUse(engine, ResultsTable::NamenId) +
                QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM NamenID)"),
        };
    case ResultsTable::DatId:
        return {
            QStringLiteral("CREATE TABLE IF NOT EXISTS DatId (ID2 INTEGER)"),
            QStringLiteral("INSERT INTO DatId (ID2) SELECT ") + highestNumberInUse(engine, ResultsTable::DatId) +
                QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM DatId)"),
        };
    // The key allows one row per position within a result, and as DatNr comes first in it, it also
    // serves a search by DatNr alone.
    case ResultsTable::Tasks:
        return {
            QStringLiteral("CREATE TABLE IF NOT EXISTS Tasks ("
                           "DatNr INTEGER NOT NULL, "
                           "Pos INTEGER NOT NULL, "
                           "NameNr INTEGER NOT NULL, "
                           "Task VARCHAR(40) COLLATE \"C\" NOT NULL, "
                           "Answer VARCHAR(40) COLLATE \"C\" NOT NULL, "
                           "Verdict VARCHAR(10) COLLATE \"C\" NOT NULL, "
                           "Millis INTEGER NOT NULL, "
                           "Datum TIMESTAMP(0) WITHOUT TIME ZONE NOT NULL, "
                           "CONSTRAINT \"TasksKey\" PRIMARY KEY (DatNr, Pos))"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS \"TasksNameNrDatum\" ON Tasks (NameNr, Datum)"),
        };
    }
    return {};
}

} // namespace SqlDialect
