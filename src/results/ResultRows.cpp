#include "results/ResultRows.h"

#include "results/store/DatabaseConnection.h"
#include "results/store/RecordNumbers.h"

namespace ResultRows {

int pairNumber(DatabaseConnection& connection, RecordNumbers& numbers, const QString& name, const QString& key) {
    // Served by the DateiName index; BINARY comparison (COLLATE "C" on a server), so the match is
    // exact and case-sensitive.
    const auto findPair = [&] {
        return connection.select(
            QStringLiteral("SELECT NameNr FROM Namen WHERE Datei = :datei AND Name = :name ORDER BY NameNr LIMIT 1"),
            {{QStringLiteral(":datei"), key}, {QStringLiteral(":name"), name}});
    };
    DatabaseConnection::Rows pair = findPair();
    if (pair.isEmpty() && connection.engine() == Engine::PostgreSQL) {
        // A server locks rows, not the database: another instance may be adding the same pair right
        // now. Once this one holds the name counter, which that instance holds until its COMMIT, a
        // second look sees its pair.
        numbers.holdCounter(RecordNumbers::Counter::NameNumbers);
        pair = findPair();
    }
    if (!pair.isEmpty())
        return pair.first().value(0).toInt();
    const int nameNr = numbers.nextId(RecordNumbers::Counter::NameNumbers, 1);
    if (nameNr != 0)
        connection.execute(
            QStringLiteral("INSERT INTO Namen (NameNr, Name, Datei) VALUES (:nameNr, :name, :datei)"),
            {{QStringLiteral(":nameNr"), nameNr}, {QStringLiteral(":name"), name}, {QStringLiteral(":datei"), key}});
    return nameNr;
}

int append(DatabaseConnection& connection, RecordNumbers& numbers, int nameNr, const QString& storedDate,
           const QVariant& score) {
    const int datNr = numbers.nextId(RecordNumbers::Counter::ResultNumbers, 1);
    if (datNr != 0)
        insert(connection, datNr, nameNr, storedDate, score);
    return datNr;
}

void insert(DatabaseConnection& connection, int datNr, int nameNr, const QString& storedDate, const QVariant& score) {
    connection.execute(
        QStringLiteral("INSERT INTO Dat (DatNr, NameNr, Datum, Score) VALUES (:datNr, :nameNr, :datum, :score)"),
        {{QStringLiteral(":datNr"), datNr},
         {QStringLiteral(":nameNr"), nameNr},
         {QStringLiteral(":datum"), storedDate},
         {QStringLiteral(":score"), score.isNull() ? QVariant(QMetaType(QMetaType::Int)) : score}});
}

} // namespace ResultRows
