#pragma once

#include "exercises/ExerciseHost.h"

#include <functional>

class ProgramSounds;
class RandomSource;
class ResultsStore;
class Switches;

// What the drills need of the program, answered from the switches, the drill settings, the
// program's sounds and texts, and the results store.
class DrillHost : public ExerciseHost {
public:
    struct Services {
        SessionSettings& settings;
        const Switches& switches;
        const TextSlots& texts;
        ProgramSounds& sounds;
        Messages& messages;
        RandomSource& random;
        ResultsStore& results;
        QString programFolder;
        const Clock& clock;
    };

    explicit DrillHost(Services services);

    // Shows the results table after a round: the key goes into its exercise choice, and the table
    // is shown modally when asked.
    void setResultsTable(std::function<void(const QString& key, bool show)> show) { m_showTable = std::move(show); }

    SessionSettings& settings() override;
    bool enterName() const override;
    bool timeLimit() const override;
    bool stress() const override;
    bool soundOn() const override;
    bool locked() const override;
    bool noResultsTable() const override;
    const TextSlots& texts() const override;
    WavePlayer& wavePlayer(Wave wave) override;
    SoundSystem& sound() override;
    Messages& messages() override;
    RandomSource& random() override;
    RoundResults& round() override { return m_round; }
    QString programFolder() const override;
    const Clock& clock() const override { return m_services.clock; }
    QStringList knownNames() override;
    void recordResult(const QString& name, const QString& exerciseName, int percentage,
                      const AnsweredTasks& tasks) override;
    QString lastExerciseName() const override;
    void clearLastExerciseName() override;
    void showResultsTableAfterRound(const QString& key, bool showTable) override;

    // The player whose drill was recorded last; empty until one was.
    QString lastPlayer() const { return m_lastPlayer; }

private:
    Services m_services;
    std::function<void(const QString&, bool)> m_showTable;
    RoundResults m_round;
    QString m_lastPlayer;
};
