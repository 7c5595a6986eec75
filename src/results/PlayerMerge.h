#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DatabaseConnection;
class RecordNumbers;

// Renaming a player and merging one player into another in the training record. A pair (name and
// exercise key in Namen) is renamed, or, when the new name already has a pair of the same key, its
// results move under that pair (Dat.NameNr, and the task record's NameNr where it exists) and the
// emptied pair is removed. Results keep their DatNr and the counters are not touched. One move is
// one write transaction on either engine.
namespace PlayerMerge {

// A name as the program stores it: exact and case-sensitive, not blank, at most
// ResultRecorder::FieldLength characters.
enum class NameCheck { Fine, Blank, TooLong };
NameCheck checkName(const QString& name);

// What the move does to one pair of the player.
struct Step {
    int from = 0;    // the pair moved
    QString key;     // its exercise key
    int results = 0; // its results
    int into = 0;    // the pair of the new name with this key its results join; 0: the pair is renamed
    bool operator==(const Step& other) const { return from == other.from && into == other.into; }
};

// The pair nameNr, or with everyExercise every pair of its name, moved under newName.
struct Plan {
    int nameNr = 0;
    bool everyExercise = false;
    QString fromName;
    QString toName;
    QList<Step> steps;

    bool isEmpty() const { return steps.isEmpty(); }
    int merges() const;
    int results() const;
    int exercises() const { return static_cast<int>(steps.size()); }
};

// Reads what the move would change. A pair already under newName is left out, so moving a name onto
// itself plans nothing. Throws EngineError.
Plan plan(DatabaseConnection& connection, int nameNr, bool everyExercise, const QString& newName);

enum class Outcome {
    Done,
    // Another instance changed the player's pairs since the plan was read (a pair added, moved or
    // removed): nothing was written, the user should look at the rows again.
    Changed,
    // The user gave up waiting for the database; nothing was written.
    Cancelled,
};

// Carries out the plan the user agreed to, in one write transaction that holds both counters' rows
// (a server's lock against other instances' recordings and moves) and reads the plan again under
// it; `done` (when given) receives what was done, with the result counts of that moment. Storage
// errors are thrown, after the rollback.
Outcome carryOut(RecordNumbers& numbers, const Plan& agreed, Plan* done = nullptr);

// The names a player named `name` can be merged into: those with a pair of the exercise key, or with
// an empty key every stored name; `name` itself is left out. In the order of the Name index.
QStringList otherNames(DatabaseConnection& connection, const QString& name, const QString& key);

// Whether the database holds the task record (table Tasks; with SQLite in its attached file).
bool hasTaskTable(DatabaseConnection& connection);

} // namespace PlayerMerge
