/*
 * Reads the rows of Namen, Dat and Tasks, and deletes a pair or a result together with the rows
 * that belong to it. Reads run on the connection passed in, either collected by select() or handed
 * to a visitor by selectEach(). Deletions go through RecordNumbers::writePatiently(), which gives
 * the connection to the lambda, and they count as done only when the outcome is Committed.
 */
#include "results/TrainingRecordQueries.h"

#include "results/TaskRows.h"
#include "results/store/RecordNumbers.h"

namespace TrainingRecordQueries {

namespace {
QString pairsQuery(const DatabaseConnection& connection, PairOrder order) {
    switch (order) {
    case PairOrder::ByName:
        return connection.sql(SqlDialect::Statement::PairsByName);
    case PairOrder::ByKey:
        return connection.sql(SqlDialect::Statement::PairsByKey);
    // Leaves the switch for the query below, which also serves a value outside the enum.
    case PairOrder::ByNumber:
        break;
    }
    return QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr");
}
} // namespace

DatabaseConnection::Rows pairs(DatabaseConnection& connection, PairOrder order) {
    return connection.select(pairsQuery(connection, order));
}

// An error can still be thrown after some rows have been visited, but no row is visited twice:
// selectEach() tries again only before the first row.
void eachPair(DatabaseConnection& connection, PairOrder order, const DatabaseConnection::RowVisitor& visit) {
    connection.selectEach(pairsQuery(connection, order), {}, visit);
}

DatabaseConnection::Rows resultsOf(DatabaseConnection& connection, int nameNr) {
    return connection.select(connection.sql(SqlDialect::Statement::ResultsOfPair),
                             {{QStringLiteral(":nameNr"), nameNr}});
}

void eachTask(DatabaseConnection& connection, const DatabaseConnection::RowVisitor& visit) {
    connection.selectEach(QStringLiteral("SELECT DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum FROM Tasks "
                                         "ORDER BY DatNr, Pos"),
                          {}, visit);
}

void eachResult(DatabaseConnection& connection, const DatabaseConnection::RowVisitor& visit) {
    // NameNr comes first to keep each pair's results together; DatNr comes last to settle the
    // order of results with equal date and score.
    connection.selectEach(
        QStringLiteral("SELECT DatNr, NameNr, Datum, Score FROM Dat ORDER BY NameNr, Datum, Score, DatNr"), {}, visit);
}

// Tasks holds NameNr itself, so a pair's tasks are deleted without looking up its results. The row
// counts are not checked: a number without any rows also returns true once the write is committed.
bool deletePair(RecordNumbers& numbers, int nameNr) {
    return numbers.writePatiently([&](DatabaseConnection& connection) {
        connection.execute(QStringLiteral("DELETE FROM Tasks WHERE NameNr = :nameNr"),
                           {{QStringLiteral(":nameNr"), nameNr}});
        connection.execute(QStringLiteral("DELETE FROM Dat WHERE NameNr = :nameNr"),
                           {{QStringLiteral(":nameNr"), nameNr}});
        connection.execute(QStringLiteral("DELETE FROM Namen WHERE NameNr = :nameNr"),
                           {{QStringLiteral(":nameNr"), nameNr}});
        return true;
    }) == RecordNumbers::WriteOutcome::Committed;
}

bool deleteResult(RecordNumbers& numbers, int datNr) {
    return numbers.writePatiently([&](DatabaseConnection& connection) {
        TaskRows::removeOfResult(connection, datNr);
        connection.execute(QStringLiteral("DELETE FROM Dat WHERE DatNr = :datNr"), {{QStringLiteral(":datNr"), datNr}});
        return true;
    }) == RecordNumbers::WriteOutcome::Committed;
}

} // namespace TrainingRecordQueries
