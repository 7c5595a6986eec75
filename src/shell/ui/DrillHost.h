#pragma once

#include "exercises/ExerciseHost.h"

#include <functional>

class TMainForm;
class TScDataForm;

// What the drills need of the main window, answered from the main window's switches, settings,
// sounds and texts, and from the results database of the training-record window.
class DrillHost : public ExerciseHost {
public:
    explicit DrillHost(TMainForm& form);

    void setResults(TScDataForm* scData) { m_scData = scData; }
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
    WavePlayer& wavePlayer(int number) override;
    SoundSystem& sound() override;
    Messages& messages() override;
    RandomSource& random() override;
    RoundResults& round() override { return m_round; }
    QString programFolder() const override;
    void recordResult(const QString& name, const QString& exerciseName, int percentage) override;
    QString lastExerciseName() const override;
    void clearLastExerciseName() override;
    void showResultsTableAfterRound(const QString& key, bool showTable) override;
    void drillChosen(int exerciseType) override;

private:
    TMainForm& m_form;
    TScDataForm* m_scData = nullptr;
    std::function<void(const QString&, bool)> m_showTable;
    RoundResults m_round;
};
