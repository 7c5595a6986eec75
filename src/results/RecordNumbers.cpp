/*
 * Gives out record numbers by advancing counter rows in the database under its write lock.
 * nextId() and catchUp() get that lock through beginWrite(), which retries while another user
 * holds it; when the connection already has a transaction, nextId() goes straight to advance().
 * Engine errors end here as a message plus 0 or false, so callers must test the result.
 */
#include "RecordNumbers.h"

#include "ResultsDatabase.h"
#include "ResultsTable.h"
#include "WriteTransaction.h"
#include "language/TextSlots.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "platform/RandomSource.h"

#include <QCoreApplication>

RecordNumbers::RecordNumbers(ResultsDatabase& database, Messages& messages, RandomSource& random,
                             const TextSlots& texts)
    : m_database(database)
    , m_messages(messages)
    , m_random(random)
    , m_texts(texts) {}

// On true the transaction is open, and committing it is left to the caller. The same object is
// begun again after each refusal.
bool RecordNumbers::beginWrite(WriteTransaction& transaction) {
    for (;;) {
        for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
            try {
                transaction.begin();
                return true;
            } catch (const EngineError& error) {
                if (!error.hasCode(EngineError::LockedByAnotherUser)) {
                    m_messages.failure(error);
                    return false;
                }
            }
            // Nothing of ours is locked at this point, so other handlers of this program may run.
            const qint64 rounds = m_random.random(20);
            for (qint64 round = 0; round < rounds; ++round)
                QCoreApplication::processEvents();
        }
        if (!m_messages.warningYesCancel(m_texts.txtDatabaseBusyRetry()))
            return false;
    }
}

int RecordNumbers::nextId(Counter counter, int increment) {
    try {
        DatabaseConnection& connection = m_database.connection();
        // The running transaction already holds the lock, and SQLite does not nest a second BEGIN
        // in it. The commit stays with the caller, who must not store a row under a returned 0.
        if (connection.inTransaction())
            return advance(counter, increment);
        WriteTransaction transaction(connection);
        if (!beginWrite(transaction))
            return 0;
        // An exception from advance() jumps past the commit to the handler below.
        const int value = advance(counter, increment);
        transaction.commit();
        return value;
    } catch (const EngineError& error) {
        m_messages.failure(error);
        return 0;
    }
}

bool RecordNumbers::catchUp() {
    try {
        DatabaseConnection& connection = m_database.connection();
        WriteTransaction transaction(connection);
        if (!beginWrite(transaction))
            return false;
        // The commit comes after both counters, so an error on the second never commits the first
        // alone.
        for (const ResultsTable::Id counter : {ResultsTable::NamenId, ResultsTable::DatId}) {
            const QString table = ResultsTable::tableName(counter);
            const QString field = counter == ResultsTable::NamenId ? QStringLiteral("ID1") : QStringLiteral("ID2");
            const QString highest = ResultsTable::highestNumberInUse(counter);
            // A counter at 7 with 12 as the highest number becomes 12; one at 15 stays. COALESCE
            // is needed because SQLite's two-argument MAX gives NULL as soon as one argument is
            // NULL. When the update finds no row, the counter's row is inserted instead.
            if (connection.execute(
                    QStringLiteral("UPDATE %1 SET %2 = MAX(COALESCE(%2, 0), %3)").arg(table, field, highest)) == 0)
                connection.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3").arg(table, field, highest));
        }
        transaction.commit();
        return true;
    } catch (const EngineError& error) {
        m_messages.failure(error);
        return false;
    }
}

int RecordNumbers::advance(Counter counter, int increment) {
    DatabaseConnection& connection = m_database.connection();
    const bool names = counter == Counter::NameNumbers;
    // The counter table holds one row; a file used as it is might hold none, and then the row is made.
    const QString update = names ? QStringLiteral("UPDATE NamenID SET ID1 = COALESCE(ID1, 0) + :increment "
                                                  "WHERE rowid = (SELECT MIN(rowid) FROM NamenID) RETURNING ID1")
                                 : QStringLiteral("UPDATE DatId SET ID2 = COALESCE(ID2, 0) + :increment "
                                                  "WHERE rowid = (SELECT MIN(rowid) FROM DatId) RETURNING ID2");
    const DatabaseConnection::Bindings values{{QStringLiteral(":increment"), increment}};
    // The UPDATE runs through select() because RETURNING hands back the new value in the same
    // statement. An increment of 5 on 40 returns 45, the last of the block 41 to 45.
    const DatabaseConnection::Rows rows = connection.select(update, values);
    if (!rows.isEmpty())
        return rows.first().value(0).toInt();
    // An empty table counts as 0: an increment of 5 stores and returns 5, for the numbers 1 to 5.
    connection.execute(names ? QStringLiteral("INSERT INTO NamenID (ID1) VALUES (:increment)")
                             : QStringLiteral("INSERT INTO DatId (ID2) VALUES (:increment)"),
                       values);
    return increment;
}
