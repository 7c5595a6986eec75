/*
 * Takes the place of a drill's window: calls overwrite plain fields with the latest value, while
 * verdicts pile up in a list and answer selections in a counter. A test runs the drill against it
 * and then reads the fields. Only clearAnswer calls back out, through a handler that the test
 * connects.
 */
#pragma once

#include "exercises/ExerciseView.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>
#include <optional>

// Keeps what a drill told its window, as the window's controls would show it.
class FakeExerciseView : public ExerciseView {
public:
    void setCaption(const QString& text) override { caption = text; }
    void setText(ViewText control, const QString& text) override { texts[control] = text; }
    void setAnswerColour(DrillColour colour) override { answerColour = colour; }
    void describeTask(Operation operation) override { describedOperation = operation; }
    void announceVerdict(Verdict verdict) override { verdicts.append(verdict); }
    void clearAnswer() override {
        answer.clear();
        // Runs after the text is emptied, and also when it was empty already, so a handler sees
        // the cleared box each time.
        if (onAnswerChanged)
            onAnswerChanged(answer);
    }
    void focusAnswer() override { focus = QStringLiteral("Edit3"); }
    void focusAndSelectAnswer() override {
        focus = QStringLiteral("Edit3");
        ++selections;
    }
    void setNewButtonEnabled(bool enabled) override { newEnabled = enabled; }
    void setOkButtonEnabled(bool enabled) override { okEnabled = enabled; }
    void focusNewButton() override { focus = QStringLiteral("newButton"); }
    void setGauge(int percent, DrillColour colour) override {
        gauge = percent;
        gaugeColour = colour;
    }
    void setProgress(int percent) override { progress = percent; }
    // Nothing ticks here: the flag only shows whether the timer would run, and the test has to
    // deliver the ticks itself.
    void startTimer() override { timerRunning = true; }
    void stopTimer() override { timerRunning = false; }
    void showPlayerLabel(const QString& text, DrillColour background) override {
        playerLabel = text;
        playerColour = background;
    }
    void showRank(const QString& text) override { rank = text; }
    bool isCurrentExerciseWindow() const override { return current; }
    // No method of this class switches the window on again.
    void disableWindow() override { windowEnabled = false; }

    // A control that was never set gives an empty text, the same as one set to empty; look in
    // texts to tell them apart.
    QString text(ViewText control) const { return texts.value(control); }

    QString caption;
    QMap<ViewText, QString> texts;
    QString answer;
    DrillColour answerColour = DrillColour::Neutral;
    // Holds no value until a task is described, so a missing call differs from any real operation.
    std::optional<Operation> describedOperation;
    QList<Verdict> verdicts;
    QString focus;
    int selections = 0; // how often the answer was focused and selected after a wrong judgement
    bool newEnabled = true;
    bool okEnabled = false;
    int gauge = 0;
    DrillColour gaugeColour = DrillColour::Green;
    int progress = 0;
    bool timerRunning = false;
    QString playerLabel; // empty while NameLabel is hidden
    DrillColour playerColour = DrillColour::Neutral;
    QString rank; // empty while RangLabel is hidden
    bool current = true;
    bool windowEnabled = true;
    // Called like the window's text-changed event when the answer box is cleared.
    std::function<void(const QString&)> onAnswerChanged;
};
