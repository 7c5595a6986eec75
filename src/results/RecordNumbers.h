#pragma once

class Messages;
class RandomSource;
class ResultsDatabase;
class TextSlots;
class WriteTransaction;

// NextId: hands out record numbers from the counter tables while other instances use them too.
// The counter is advanced inside the caller's write transaction, so a number is used up only by a
// row that is committed with it; two instances never get the same number because a write needs
// the immediate write lock that the other instance holds until its COMMIT.
class RecordNumbers {
public:
    enum class Counter { NameNumbers, ResultNumbers }; // NamenID.DB (ID1), DatId.DB (ID2)

    // Attempts at the write lock before the user is asked whether to go on waiting; each attempt
    // waits at most DatabaseConnection::BusyTimeoutMs.
    static constexpr int MaxAttempts = 100;

    RecordNumbers(ResultsDatabase& database, Messages& messages, RandomSource& random, const TextSlots& texts);

    // Begins the write transaction with the patience NextId shows another instance: up to
    // MaxAttempts tries, handling pending events a random 0 to 19 times after each refused one, then
    // the question txtDatabaseBusyRetry (Yes: another round; Cancel: false). Any other engine error
    // is shown with all its entries and gives false. True when the transaction has begun.
    bool beginWrite(WriteTransaction& transaction);

    // NextId(counter, increment): the counter advanced by `increment`, or 0 when no number could be
    // had (the user cancelled, or an error was shown). Inside a write transaction of the database's
    // connection the counter is advanced in it and goes to the files with its COMMIT; outside one
    // NextId takes the lock itself as beginWrite() does and commits at once.
    int nextId(Counter counter, int increment);

    // Moves both counters past the highest numbers their tables hold, for a counter that has fallen
    // behind its table (its file lost or put back from an old copy) and so hands out numbers in use.
    // Takes the write lock as beginWrite() does; false when the user cancelled or an error was shown.
    bool catchUp();

private:
    int advance(Counter counter, int increment);

    ResultsDatabase& m_database;
    Messages& m_messages;
    RandomSource& m_random;
    const TextSlots& m_texts;
};
