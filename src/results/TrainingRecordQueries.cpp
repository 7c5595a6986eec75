#include "TrainingRecordQueries.h"

#include "RecordNumbers.h"

namespace TrainingRecordQueries {

DatabaseConnection::Rows pairs(DatabaseConnection& connection, PairOrder order) {
    switch (order) {
    case PairOrder::ByName:
        return connection.select(connection.sql(SqlDialect::Statement::PairsByName));
    case PairOrder::ByKey:
        return connection.select(connection.sql(SqlDialect::Statement::PairsByKey));
    case PairOrder::ByNumber:
        break;
    }
    return connection.select(QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr"));
}

DatabaseConnection::Rows resultsOf(DatabaseConnection& connection, int nameNr) {
    return connection.select(connection.sql(SqlDialect::Statement::ResultsOfPair),
                             {{QStringLiteral(":nameNr"), nameNr}});
}

DatabaseConnection::Rows allResults(DatabaseConnection& connection) {
    return connection.select(
        QStringLiteral("SELECT DatNr, NameNr, Datum, Score FROM Dat ORDER BY NameNr, Datum, DatNr"));
}

bool deletePair(RecordNumbers& numbers, int nameNr) {
    return numbers.writePatiently([&](DatabaseConnection& connection) {
        connection.execute(QStringLiteral("DELETE FROM Dat WHERE NameNr = :nameNr"),
                           {{QStringLiteral(":nameNr"), nameNr}});
        connection.execute(QStringLiteral("DELETE FROM Namen WHERE NameNr = :nameNr"),
                           {{QStringLiteral(":nameNr"), nameNr}});
        return true;
    }) == RecordNumbers::WriteOutcome::Committed;
}

bool deleteResult(RecordNumbers& numbers, int datNr) {
    return numbers.writePatiently([&](DatabaseConnection& connection) {
        connection.execute(QStringLiteral("DELETE FROM Dat WHERE DatNr = :datNr"), {{QStringLiteral(":datNr"), datNr}});
        return true;
    }) == RecordNumbers::WriteOutcome::Committed;
}

} // namespace TrainingRecordQueries
