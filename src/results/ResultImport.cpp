#include "ResultImport.h"

#include "DatabaseConnection.h"
#include "RecordNumbers.h"

namespace ResultImport {

int importResult(RecordNumbers& numbers, const Result& result) {
    int datNr = 0;
    const RecordNumbers::WriteOutcome outcome = numbers.writePatiently([&](DatabaseConnection& connection) {
        const auto findPair = [&] {
            return connection.select(
                QStringLiteral("SELECT NameNr FROM Namen WHERE Datei = :datei AND Name = :name "
                               "ORDER BY NameNr LIMIT 1"),
                {{QStringLiteral(":datei"), result.exerciseKey}, {QStringLiteral(":name"), result.name}});
        };
        DatabaseConnection::Rows pair = findPair();
        if (pair.isEmpty() && connection.engine() == Engine::PostgreSQL) {
            // Another instance may be adding the same pair: look again once the counter is held.
            numbers.holdCounter(RecordNumbers::Counter::NameNumbers);
            pair = findPair();
        }
        int nameNr = pair.isEmpty() ? 0 : pair.first().value(0).toInt();
        if (nameNr == 0) {
            nameNr = numbers.nextId(RecordNumbers::Counter::NameNumbers, 1);
            if (nameNr == 0)
                return false;
            connection.execute(
                QStringLiteral("INSERT INTO Namen (NameNr, Name, Datei) VALUES (:nameNr, :name, :datei)"),
                {{QStringLiteral(":nameNr"), nameNr},
                 {QStringLiteral(":name"), result.name},
                 {QStringLiteral(":datei"), result.exerciseKey}});
        }
        datNr = numbers.nextId(RecordNumbers::Counter::ResultNumbers, 1);
        if (datNr == 0)
            return false;
        connection.execute(QStringLiteral("INSERT INTO Dat (DatNr, NameNr, Datum, Score) "
                                          "VALUES (:datNr, :nameNr, :datum, :score)"),
                           {{QStringLiteral(":datNr"), datNr},
                            {QStringLiteral(":nameNr"), nameNr},
                            {QStringLiteral(":datum"), result.storedDate},
                            {QStringLiteral(":score"), result.score}});
        return true;
    });
    return outcome == RecordNumbers::WriteOutcome::Committed ? datNr : 0;
}

} // namespace ResultImport
