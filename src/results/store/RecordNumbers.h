#pragma once

#include <functional>

class DatabaseConnection;
class RandomSource;
class ResultsDatabase;
class StoreReports;
class WriteTransaction;

// NextId: hands out record numbers from the counter tables while other instances use them too.
// The counter is advanced inside the caller's write transaction, so a number is used up only by a
// row that is committed with it; two instances never get the same number because a write needs
// the immediate write lock (SQLite) or the counter row's lock (a server) that the other instance
// holds until its COMMIT.
class RecordNumbers {
public:
    enum class Counter { NameNumbers, ResultNumbers }; // NamenID.DB (ID1), DatId.DB (ID2)
    enum class WriteOutcome {
        Committed,
        GivenUp,   // the work declined to go on and has told the user why; nothing was written
        Cancelled, // the user answered Cancel to txtDatabaseBusyRetry; nothing was written
    };

    // Attempts at the write lock before the user is asked whether to go on waiting; each attempt
    // waits at most DatabaseConnection::BusyTimeoutMs.
    static constexpr int MaxAttempts = 100;

    // `reports` asks whether to go on waiting and hears of the errors that end a step.
    RecordNumbers(ResultsDatabase& database, StoreReports& reports, RandomSource& random);

    // Begins the write transaction with the patience NextId shows another instance: up to
    // MaxAttempts tries, handling pending events a random 0 to 19 times after each refused one, then
    // StoreReports::keepWaiting (yes: another round; no: false). Any other engine error is reported
    // and gives false. True when the transaction has begun.
    bool beginWrite(WriteTransaction& transaction);

    // Runs `work` in one write transaction and commits it (a counter file deleted meanwhile opened
    // again first, see ResultsDatabase::reopenReplacedCounters), with the same patience at every step:
    // BEGIN IMMEDIATE, the work's statements and COMMIT (which waits for the readers of other
    // instances). A step refused as busy rolls the whole write back, so that nothing of this
    // instance stays locked while events are handled, and the write is made again. `work` returns
    // false to give up (after telling the user why). Other engine errors are thrown, after the
    // rollback.
    WriteOutcome writePatiently(const std::function<bool(DatabaseConnection&)>& work);

    // NextId(counter, increment): the counter advanced by `increment`, or 0 when no number could be
    // had (the user cancelled, or an error was reported). Inside a write transaction of the database's
    // connection the counter is advanced in it and goes to the files with its COMMIT, and a busy
    // refusal is left to the enclosing writePatiently(); outside one NextId writes patiently itself.
    int nextId(Counter counter, int increment);

    // Takes the counter's row for the rest of the caller's write transaction: on a server with
    // SELECT ... FOR UPDATE (busy after the lock timeout while another instance holds it); with
    // SQLite nothing, since BEGIN IMMEDIATE holds every file already. A lookup made after it sees
    // every row that an instance holding the counter before has committed.
    void holdCounter(Counter counter);

    // Moves both counters past the highest numbers their tables hold, for a counter that has fallen
    // behind its table (its file lost or put back from an old copy) and so hands out numbers in use.
    // Writes patiently; false when the user cancelled or an error was reported.
    bool catchUp();

    StoreReports& reports() { return m_reports; }

private:
    // After a refused attempt: handles pending events a random 0 to 19 times; after every
    // MaxAttempts refused attempts asks whether to go on. False when the user cancelled.
    bool keepTrying(int* refused);
    int advance(Counter counter, int increment);

    ResultsDatabase& m_database;
    StoreReports& m_reports;
    RandomSource& m_random;
};
