#pragma once

#include "AnsweredTask.h"
#include "RoundResults.h"
#include "SessionSettings.h"
#include "platform/Wave.h"

#include <QString>
#include <QStringList>

class Clock;
class Messages;
class RandomSource;
class SoundSystem;
class TextSlots;
class WavePlayer;

// What the drills need of the main window. The main window implements it once; the exercise
// sessions and the launcher read settings and switches through it at the moment they need them,
// so a change made between two events takes effect at the next read.
class ExerciseHost {
public:
    virtual ~ExerciseHost() = default;

    // The program-wide drill settings: number range, task count, time limit, player count,
    // exercise type and the player number of the window being created.
    virtual SessionSettings& settings() = 0;

    // The switches of the Options menu, as their check marks stand now.
    virtual bool enterName() const = 0;
    virtual bool timeLimit() const = 0;
    virtual bool stress() const = 0;
    virtual bool soundOn() const = 0;
    virtual bool locked() const = 0; // the cheat-prevention lock
    virtual bool noResultsTable() const = 0;

    virtual const TextSlots& texts() const = 0;
    virtual WavePlayer& wavePlayer(Wave wave) = 0;
    // Alert beeps and playing a file by name ("three.wav").
    virtual SoundSystem& sound() = 0;
    // Message boxes with their beeps, and through dialogs() the name prompt.
    virtual Messages& messages() = 0;
    // The one random source of all exercise windows.
    virtual RandomSource& random() = 0;
    virtual RoundResults& round() = 0;
    // The program folder with a trailing "/".
    virtual QString programFolder() const = 0;
    // The local time, which times each task from being shown to its first judgement.
    virtual const Clock& clock() const = 0;

    // The player names stored in the results database, which the name prompt offers; empty when
    // there are none or the database cannot be read.
    virtual QStringList knownNames() = 0;
    // Stores a finished drill of a named player under the exercise key that the main window builds
    // from exerciseName and the settings, together with its tasks, and remembers that key as the
    // last exercise name.
    virtual void recordResult(const QString& name, const QString& exerciseName, int percentage,
                              const AnsweredTasks& tasks) = 0;
    // The exercise key recorded last since the previous round ended; empty when none.
    virtual QString lastExerciseName() const = 0;
    virtual void clearLastExerciseName() = 0;
    // The end of a round: puts key into the exercise choice of the results table (even when empty)
    // and, when showTable is set, shows the results table modally, returning when it is closed.
    virtual void showResultsTableAfterRound(const QString& key, bool showTable) = 0;
};
