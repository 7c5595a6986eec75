#include "results/ResultRows.h"

#include "results/store/DatabaseConnection.h"
#include "results/store/RecordNumbers.h"

namespace ResultRows {

int pairNumber(DatabaseConnection& connection, RecordNumbers& numbers, const QString& name, const QString& key) {
    // A server locks rows, not the database. Holding the name counter first, in the order every
    // writer of pairs takes the counters (names, then results), keeps out another instance that is
    // adding this pair, or merging or renaming pairs, until its COMMIT; the look that follows sees
    // what it did, never a pair that it is about to remove.
    if (connection.engine() == Engine::PostgreSQL)
        numbers.holdCounter(RecordNumbers::Counter::NameNumbers);
    // Served by the DateiName index; BINARY comparison (COLLATE "C" on a server), so the match is
    // exact and case-sensitive.
    const DatabaseConnection::Rows pair = connection.select(
        QStringLiteral("SELECT NameNr FROM Namen WHERE Datei = :datei AND Name = :name ORDER BY NameNr LIMIT 1"),
        {{QStringLiteral(":datei"), key}, {QStringLiteral(":name"), name}});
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
