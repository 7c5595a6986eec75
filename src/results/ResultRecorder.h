#pragma once

#include "exercises/AnsweredTask.h"
#include "results/store/RecordNumbers.h"

#include <QString>

class Clock;
class EngineError;
class ResultsDatabase;

// RecordResult: stores a named player's finished drill as one dated row of Dat.DB under the pair of
// name and exercise key in Namen.DB, adding the pair when it is new, and the drill's tasks as rows
// of Tasks.DB under the new result. The lookup, the new pair, the result, its tasks and both
// counters are one write transaction: a crash or a refusal leaves no pair without
// its result and no counter ahead of its table, and two instances recording the same new pair at
// the same moment cannot both add it, since the second one looks it up only after the first has
// committed.
class ResultRecorder {
public:
    // Name and key are stored in fields of at most this many characters.
    static constexpr int FieldLength = 50;

    ResultRecorder(ResultsDatabase& database, RecordNumbers& numbers, const Clock& clock);

    // Sets lastExerciseName() first, then records; a database that is not open is the error 20002
    // saying that this result was not stored. The whole recording waits for other instances
    // as NextId does, at any of its steps (COMMIT included). Returns the DatNr of the stored row, or
    // 0 when nothing was written: the user cancelled the wait or the folder is read-only (the user
    // is then told plainly that this result was not stored), or an error was shown; the end of the
    // drill simply goes on. A number that a row already has (a counter behind its table) moves the
    // counters past the numbers in use and the recording is made once more. Other storage errors (a
    // damaged file, a second key violation) are thrown as EngineError; nothing is written then either.
    // The tasks are stored in their order, Pos 1 to n, with the result's NameNr and Datum.
    int recordResult(const QString& playerName, const QString& exerciseKey, int percentage,
                     const AnsweredTasks& tasks = {});

    // The exercise key of the last recording, also of one that failed; empty at start.
    QString lastExerciseName() const { return m_lastExerciseName; }
    void clearLastExerciseName() { m_lastExerciseName.clear(); }
    // The NameNr of the pair under which the last result was stored.
    int lastPairNumber() const { return m_lastPairNumber; }

    // The messages of a result that was not stored (codes 20006 and 20005), in the interface language.
    static EngineError readOnlyFolder(const QString& folder);
    static EngineError stayedBusy(const QString& folder);

private:
    // *inserting tells whether a refusal came from adding a row with a new number.
    int record(const QString& playerName, const QString& exerciseKey, int percentage, const AnsweredTasks& tasks,
               bool* inserting);

    ResultsDatabase& m_database;
    RecordNumbers& m_numbers;
    const Clock& m_clock;
    QString m_lastExerciseName;
    int m_lastPairNumber = 0;
};
