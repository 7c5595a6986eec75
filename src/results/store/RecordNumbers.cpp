/*
 * Gives out new record numbers by advancing a counter row inside a write transaction, and waits
 * while another instance holds the lock. nextId advances the counter in a transaction already open
 * on the shared connection, or else lets writePatiently open one. beginWrite and writePatiently
 * each keep their own count of refusals and pass it to keepTrying, which decides whether another
 * attempt follows. Only a busy refusal is retried.
 */
#include "results/store/RecordNumbers.h"

#include "platform/EngineError.h"
#include "platform/RandomSource.h"
#include "results/store/ResultsDatabase.h"
#include "results/store/ResultsTable.h"
#include "results/store/SqlDialect.h"
#include "results/store/StoreReports.h"
#include "results/store/WriteTransaction.h"

#include <QCoreApplication>

RecordNumbers::RecordNumbers(ResultsDatabase& database, StoreReports& reports, RandomSource& random)
    : m_database(database)
    , m_reports(reports)
    , m_random(random) {}

bool RecordNumbers::keepTrying(int* refused) {
    // Nothing of ours is locked at this point, so other handlers of this program may run.
    const qint64 rounds = m_random.random(20);
    for (qint64 round = 0; round < rounds; ++round)
        QCoreApplication::processEvents();
    // With MaxAttempts at 100, refusals 1 to 99 lead straight to another attempt; the hundredth
    // sets the count back to 0 and asks, so a yes starts a full new round.
    if (++*refused < MaxAttempts)
        return true;
    *refused = 0;
    return m_reports.keepWaiting();
}

// Only the begin is repeated here; a busy refusal at a later statement or at COMMIT is left to the
// caller. False covers a reported error as well as a cancelled wait.
bool RecordNumbers::beginWrite(WriteTransaction& transaction) {
    int refused = 0;
    do {
        try {
            transaction.begin();
            return true;
        } catch (const EngineError& error) {
            if (!error.hasCode(EngineError::LockedByAnotherUser)) {
                m_reports.failed(error);
                return false;
            }
        }
    } while (keepTrying(&refused));
    return false;
}

// A busy COMMIT sends the loop back to the start, so `work` can run several times in one call and
// must set its results afresh on each run.
RecordNumbers::WriteOutcome RecordNumbers::writePatiently(const std::function<bool(DatabaseConnection&)>& work) {
    DatabaseConnection& connection = m_database.connection();
    // Must come before the transaction begins, because it does nothing inside one.
    m_database.reopenReplacedCounters();
    int refused = 0;
    do {
        try {
            // Declared inside the try, so that unwinding ends the transaction before keepTrying
            // lets other handlers run.
            WriteTransaction transaction(connection);
            transaction.begin();
            if (!work(connection))
                return WriteOutcome::GivenUp;
            transaction.commit();
            return WriteOutcome::Committed;
        } catch (const EngineError& error) {
            if (!error.hasCode(EngineError::LockedByAnotherUser))
                throw;
        }
    } while (keepTrying(&refused));
    return WriteOutcome::Cancelled;
}

int RecordNumbers::nextId(Counter counter, int increment) {
    // Asks isOpen first because connection() throws while the database is closed, and this line
    // stands outside the try.
    const bool inside = m_database.isOpen() && m_database.connection().inTransaction();
    try {
        if (inside)
            return advance(counter, increment);
        int value = 0;
        const WriteOutcome outcome = writePatiently([&](DatabaseConnection&) {
            value = advance(counter, increment);
            return true;
        });
        // After a refused COMMIT, value still holds the number of a rolled-back attempt, so it
        // counts only once committed.
        return outcome == WriteOutcome::Committed ? value : 0;
    } catch (const EngineError& error) {
        if (inside && error.hasCode(EngineError::LockedByAnotherUser))
            throw; // the enclosing write waits and makes it again
        m_reports.failed(error);
        return 0;
    }
}

bool RecordNumbers::catchUp() {
    try {
        return writePatiently([](DatabaseConnection& connection) {
                   for (const ResultsTable::Id counter : {ResultsTable::NamenId, ResultsTable::DatId}) {
                       const QString table = ResultsTable::tableName(counter);
                       const QString field =
                           counter == ResultsTable::NamenId ? QStringLiteral("ID1") : QStringLiteral("ID2");
                       const QString highest = SqlDialect::highestNumberInUse(connection.engine(), counter);
                       // A counter is only ever raised: at 7 with 12 in use it becomes 12, while
                       // at 15 it stays 15. Zero changed rows means the table is empty, and then
                       // the row is inserted.
                       if (connection.execute(
                               QStringLiteral("UPDATE %1 SET %2 = %4(COALESCE(%2, 0), %3)")
                                   .arg(table, field, highest, connection.sql(SqlDialect::Statement::Greatest))) == 0)
                           connection.execute(
                               QStringLiteral("INSERT INTO %1 (%2) SELECT %3").arg(table, field, highest));
                   }
                   return true;
               }) == WriteOutcome::Committed;
    } catch (const EngineError& error) {
        m_reports.failed(error);
        return false;
    }
}

void RecordNumbers::holdCounter(Counter counter) {
    DatabaseConnection& connection = m_database.connection();
    const QString hold = connection.sql(counter == Counter::NameNumbers ? SqlDialect::Statement::HoldNameCounter
                                                                        : SqlDialect::Statement::HoldResultCounter);
    if (!hold.isEmpty())
        connection.select(hold);
}

int RecordNumbers::advance(Counter counter, int increment) {
    DatabaseConnection& connection = m_database.connection();
    const bool names = counter == Counter::NameNumbers;
    // The counter row under its lock (SELECT ... FOR UPDATE on a server, where a lock held by
    // another instance ends this attempt after the lock timeout as busy), then advanced.
    holdCounter(counter);
    // The counter table holds one row; a file used as it is might hold none, and then the row is made.
    const QString update =
        connection.sql(names ? SqlDialect::Statement::AdvanceNameCounter : SqlDialect::Statement::AdvanceResultCounter);
    const DatabaseConnection::Bindings values{{QStringLiteral(":increment"), increment}};
    // Run as a select because the statement returns the advanced value as a row.
    const DatabaseConnection::Rows rows = connection.select(update, values);
    if (!rows.isEmpty())
        return rows.first().value(0).toInt();
    // The new row starts at the increment itself, as if the counter had stood at 0.
    connection.execute(names ? QStringLiteral("INSERT INTO NamenID (ID1) VALUES (:increment)")
                             : QStringLiteral("INSERT INTO DatId (ID2) VALUES (:increment)"),
                       values);
    return increment;
}
