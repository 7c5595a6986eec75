#include "ResultRecorder.h"

#include "RecordNumbers.h"
#include "ResultsDatabase.h"
#include "StoredDateTime.h"
#include "WriteTransaction.h"
#include "platform/Clock.h"
#include "platform/EngineError.h"

ResultRecorder::ResultRecorder(ResultsDatabase& database, RecordNumbers& numbers, const Clock& clock)
    : m_database(database)
    , m_numbers(numbers)
    , m_clock(clock) {}

int ResultRecorder::recordResult(const QString& playerName, const QString& exerciseKey, int percentage) {
    m_lastExerciseName = exerciseKey;
    bool inserting = false;
    try {
        return record(playerName, exerciseKey, percentage, &inserting);
    } catch (const EngineError& error) {
        if (!inserting || !(error.hasCode(SqliteConstraintPrimaryKey) || error.hasCode(SqliteConstraint)))
            throw;
    }
    // A counter behind its table handed out a number that a row already has; nothing was written.
    // Moved past the highest numbers in use, the counters hand out free numbers again, and the same
    // recording is made once more, so the player's result is stored.
    if (!m_numbers.catchUp())
        return 0;
    return record(playerName, exerciseKey, percentage, &inserting);
}

int ResultRecorder::record(const QString& playerName, const QString& exerciseKey, int percentage, bool* inserting) {
    // A longer text would not fit its field; the lookup uses the same shortened text, so the next
    // drill of the same player finds the pair again.
    const QString name = playerName.left(FieldLength);
    const QString key = exerciseKey.left(FieldLength);

    DatabaseConnection& connection = m_database.connection();
    WriteTransaction transaction(connection);
    if (!m_numbers.beginWrite(transaction))
        return 0;

    // Served by the DateiName index; BINARY comparison, so the match is exact and case-sensitive.
    const DatabaseConnection::Rows pair =
        connection.select(QStringLiteral("SELECT NameNr FROM Namen WHERE Datei = :datei AND Name = :name "
                                         "ORDER BY NameNr LIMIT 1"),
                          {{QStringLiteral(":datei"), key}, {QStringLiteral(":name"), name}});
    int nameNr = 0;
    if (!pair.isEmpty()) {
        nameNr = pair.first().value(0).toInt();
    } else {
        nameNr = m_numbers.nextId(RecordNumbers::Counter::NameNumbers, 1);
        if (nameNr == 0)
            return 0;
        *inserting = true;
        connection.execute(
            QStringLiteral("INSERT INTO Namen (NameNr, Name, Datei) VALUES (:nameNr, :name, :datei)"),
            {{QStringLiteral(":nameNr"), nameNr}, {QStringLiteral(":name"), name}, {QStringLiteral(":datei"), key}});
    }

    const int datNr = m_numbers.nextId(RecordNumbers::Counter::ResultNumbers, 1);
    if (datNr == 0)
        return 0;
    *inserting = true;
    connection.execute(QStringLiteral("INSERT INTO Dat (DatNr, NameNr, Datum, Score) "
                                      "VALUES (:datNr, :nameNr, :datum, :score)"),
                       {{QStringLiteral(":datNr"), datNr},
                        {QStringLiteral(":nameNr"), nameNr},
                        {QStringLiteral(":datum"), StoredDateTime::toText(m_clock.now())},
                        {QStringLiteral(":score"), percentage}});
    transaction.commit();
    *inserting = false;
    return datNr;
}
