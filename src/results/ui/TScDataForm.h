#pragma once

#include "results/RecordNumbers.h"
#include "results/ResultRecorder.h"
#include "results/ResultsDatabase.h"

#include <QDialog>

class Clock;
class Messages;
class RandomSource;
class TextSlots;

// The training-record window. Its single instance owns the results database for the whole run:
// result recording works through it whether or not the window is ever shown.
class TScDataForm : public QDialog {
    Q_OBJECT

public:
    TScDataForm(Messages& messages, RandomSource& random, const TextSlots& texts, const Clock& clock,
                const QString& exeDir, QWidget* parent = nullptr);

    // Points the tables at a database folder (without a trailing "/"), creating missing tables. A
    // storage error is shown in the general error box and leaves the database closed.
    bool OpenResultsDatabase(const QString& folder);
    // Stores a named player's finished drill under the exercise key. Always returns normally: a
    // failure has been shown to the user and the end of the drill goes on.
    void RecordResult(const QString& name, const QString& exerciseKey, int percentage);
    QString LastExerciseName() const { return m_recorder.lastExerciseName(); }
    void clearLastExerciseName() { m_recorder.clearLastExerciseName(); }

    ResultsDatabase& database() { return m_database; }

private:
    Messages& m_messages;
    ResultsDatabase m_database;
    RecordNumbers m_numbers;
    ResultRecorder m_recorder;
};
