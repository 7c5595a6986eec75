/*
 * Stands in for the program around a drill, so that a test can run the drill without a window,
 * real sound or real dialogs. The test sets switches, settings and scripted draws on the public
 * members, and the overrides hand those same members to the drill. What the drill reports comes
 * back through recordResult and showResultsTableAfterRound, which append to lists the test reads
 * afterwards. The five wave players share one fake sound system, so its list of plays keeps their
 * order across players.
 */
#pragma once

#include "FakeClock.h"
#include "FakeRandomSource.h"
#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "exercises/ExerciseHost.h"
#include "language/TextSlots.h"
#include "platform/Messages.h"

#include <QList>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

// The main window as the drills see it: settings and switches set by the test, English texts, fake
// sound, dialogs and random source, and a record of results, hand-overs and chosen drills.
class FakeExerciseHost : public ExerciseHost {
public:
    struct Switches {
        bool enterName = false;
        bool timeLimit = false;
        bool stress = false;
        bool soundOn = true;
        bool locked = false;
        bool noResultsTable = false;
    };
    struct Recorded {
        QString name;
        QString exerciseName;
        int percentage;
        AnsweredTasks tasks;
    };
    struct HandOver {
        QString key;
        bool showTable;
    };

    FakeExerciseHost() {
        // The order matters: wavePlayer() finds a player by its wave value minus one, so value 1
        // gets NO.wav and value 5 gets ok.wav.
        const std::array<const char*, 5> files{"NO.wav", "great.wav", "Pfiff.wav", "cancel.wav", "ok.wav"};
        for (size_t i = 0; i < files.size(); ++i) {
            players[i] = soundSystem.createPlayer();
            players[i]->setFileName(QString::fromLatin1(files[i]));
            // With the fake's default settings every file loads here, and the error text is
            // dropped. Failures a test sets up later show only when a player is opened again or
            // the output is prepared.
            QString error;
            players[i]->open(&error);
        }
        textSlots.setText(Slot::txtYourName, QStringLiteral("Your name"));
        textSlots.setText(Slot::txtPleaseEnterName, QStringLiteral("Please enter your name!"));
        textSlots.setText(Slot::txtPlaceSuffix, QStringLiteral(". place"));
        textSlots.setText(Slot::txtPlayerWindowMismatch,
                          QStringLiteral("Mismatch between number of players and number of open forms!"));
        textSlots.setText(Slot::txtMixedTitle, QStringLiteral("MIXED"));
        textSlots.setText(Slot::txtDivided, QStringLiteral("divided"));
        textSlots.setText(Slot::txtDivideTitle, QStringLiteral("DIVIDE"));
        textSlots.setText(Slot::txtMultiplied, QStringLiteral("multiplied"));
        textSlots.setText(Slot::txtEquals, QStringLiteral("equals"));
        textSlots.setText(Slot::txtNumberOfCalculations, QStringLiteral("Number of calculations:"));
        textSlots.setText(Slot::txtMultiplyTitle, QStringLiteral("MULTIPLY"));
        textSlots.setText(Slot::txtFinished, QStringLiteral("Finished!"));
        textSlots.setText(Slot::txtPlayerSuffix, QStringLiteral(". player"));
        textSlots.setText(Slot::txtTimeLimit, QStringLiteral("Time limit:"));
        textSlots.setText(Slot::txtSeconds, QStringLiteral("sec"));
        textSlots.setText(Slot::txtCorrect, QStringLiteral("correct"));
        textSlots.setText(Slot::txtNewButton, QStringLiteral("&New"));
        textSlots.setText(Slot::txtAddTitle, QStringLiteral("ADD"));
        textSlots.setText(Slot::txtSubtractTitle, QStringLiteral("SUBTRACT"));
        textSlots.setText(Slot::txtNewPrefix, QStringLiteral("New: "));
        textSlots.setText(Slot::txtNoEarlyAbort,
                          QStringLiteral("You are not allowed to abort the exercise before it is finished!"));
        textSlots.setText(Slot::txtPlus, QStringLiteral("plus"));
        textSlots.setText(Slot::txtMinus, QStringLiteral("minus"));
        textSlots.setFractions(QStringLiteral("Fractions"));
    }

    // This hands out the member itself, not a copy, so a change made by the test or by the drill
    // is seen by both.
    SessionSettings& settings() override { return sessionSettings; }
    bool enterName() const override { return switches.enterName; }
    bool timeLimit() const override { return switches.timeLimit; }
    bool stress() const override { return switches.stress; }
    bool soundOn() const override { return switches.soundOn; }
    bool locked() const override { return switches.locked; }
    bool noResultsTable() const override { return switches.noResultsTable; }
    const TextSlots& texts() const override { return textSlots; }
    // Wave values start at 1 and the array at 0. A value outside 1 to 5 makes at() throw instead
    // of reading past the array.
    WavePlayer& wavePlayer(Wave wave) override { return *players.at(static_cast<size_t>(static_cast<int>(wave) - 1)); }
    SoundSystem& sound() override { return soundSystem; }
    Messages& messages() override { return messageBoxes; }
    RandomSource& random() override { return randomSource; }
    RoundResults& round() override { return roundResults; }
    QString programFolder() const override { return QStringLiteral("/program/"); }
    const Clock& clock() const override { return fakeClock; }

    QStringList knownNames() override { return storedNames; }

    // The key is the exercise name and the range, enough to tell drills apart in a test.
    void recordResult(const QString& name, const QString& exerciseName, int percentage,
                      const AnsweredTasks& tasks) override {
        recorded.append({name, exerciseName, percentage, tasks});
        // The callback sees the new record but still the previous key. The key is built
        // afterwards, so it overrides a clear made in the callback and uses the range as it stands
        // then: ADD with range 100 gives ADD-100.
        if (onRecord)
            onRecord();
        lastKey = exerciseName + QStringLiteral("-") + QString::number(sessionSettings.numberRange);
    }
    QString lastExerciseName() const override { return lastKey; }
    void clearLastExerciseName() override { lastKey.clear(); }
    void showResultsTableAfterRound(const QString& key, bool showTable) override {
        handOvers.append({key, showTable});
        // What had sounded when the results table took over.
        soundsAtHandOver = soundSystem.plays;
    }

    SessionSettings sessionSettings;
    Switches switches;
    TextSlots textSlots;
    FakeSoundSystem soundSystem;
    FakeUserDialogs userDialogs;
    // Declared after the sound system and the dialogs, because members are constructed in order of
    // declaration and this one receives both.
    Messages messageBoxes{soundSystem, userDialogs};
    FakeRandomSource randomSource;
    RoundResults roundResults;
    FakeClock fakeClock;
    // Declared after soundSystem and so destroyed before it, as each fake player keeps a reference
    // to it.
    std::array<std::unique_ptr<WavePlayer>, 5> players;

    // The names the name prompt is offered.
    QStringList storedNames;
    QList<Recorded> recorded;
    // Runs inside a recording, as the events handled while a record number is awaited would.
    std::function<void()> onRecord;
    // Empty until a result is recorded, and again after clearLastExerciseName().
    QString lastKey;
    QList<HandOver> handOvers;
    // Replaced at each hand-over, so it covers the last one only; plays beyond its length sounded
    // after the table took over.
    QStringList soundsAtHandOver;
};
