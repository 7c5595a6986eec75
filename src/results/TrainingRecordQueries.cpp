#include "TrainingRecordQueries.h"

#include "RecordNumbers.h"

namespace TrainingRecordQueries {

namespace {
QString pairsQuery(PairOrder order) {
    switch (order) {
    case PairOrder::ByName:
        return QStringLiteral("SELECT NameNr, Name, Datei FROM Namen INDEXED BY Name ORDER BY Name");
    case PairOrder::ByKey:
        return QStringLiteral("SELECT NameNr, Name, Datei FROM Namen INDEXED BY Datei ORDER BY Datei");
    case PairOrder::ByNumber:
        break;
    }
    return QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr");
}
} // namespace

DatabaseConnection::Rows pairs(DatabaseConnection& connection, PairOrder order) {
    return connection.select(pairsQuery(order));
}

void eachPair(DatabaseConnection& connection, PairOrder order, const DatabaseConnection::RowVisitor& visit) {
    connection.selectEach(pairsQuery(order), {}, visit);
}

DatabaseConnection::Rows resultsOf(DatabaseConnection& connection, int nameNr) {
    return connection.select(QStringLiteral("SELECT DatNr, NameNr, Datum, Score FROM Dat INDEXED BY NameNr "
                                            "WHERE NameNr = :nameNr ORDER BY NameNr, Datum, Score, DatNr"),
                             {{QStringLiteral(":nameNr"), nameNr}});
}

void eachResult(DatabaseConnection& connection, const DatabaseConnection::RowVisitor& visit) {
    connection.selectEach(
        QStringLiteral("SELECT DatNr, NameNr, Datum, Score FROM Dat ORDER BY NameNr, Datum, Score, DatNr"), {}, visit);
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
