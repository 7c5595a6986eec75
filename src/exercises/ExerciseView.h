#pragma once

#include "DrillColour.h"
#include "Operation.h"

#include <QString>

// The controls of an exercise window whose text the session sets.
enum class ViewText {
    FirstNumber,      // first number of the task
    OperationWord,    // operation word
    SecondNumber,     // second number of the task
    EqualsWord,       // "equals"
    TasksCaption,     // "number of calculations"
    TasksDone,        // tasks done
    Finished,         // "finished" at the end of the drill
    CorrectTasks,     // correct tasks
    CorrectCaption,   // "correct"
    TimeLimitCaption, // "time limit"
    TimeLimitSeconds, // the time limit in whole seconds
    SecondsCaption,   // "seconds"
    NewButton,        // caption of the New button
};

// A judgement the window announces to assistive technology.
enum class Verdict {
    Correct,
    Wrong,
    Unreduced, // a fraction with the right value that is not in lowest terms
    TimeOut,
};

// What an exercise session tells its window to show. The window carries it out and decides nothing.
class ExerciseView {
public:
    virtual ~ExerciseView() = default;

    virtual void setCaption(const QString& caption) = 0;
    virtual void setText(ViewText control, const QString& text) = 0;

    // The answer box Edit3; a fraction window applies these to all three of its answer boxes, the
    // focus going to the whole part Edit3.
    virtual void setAnswerColour(DrillColour colour) = 0;
    // The task now in FirstNumber and SecondNumber, which the answer box carries in words for assistive
    // technology; a new task also ends the wrong state of the answer before it.
    virtual void describeTask(Operation operation) = 0;
    // Announces a judgement; Wrong and Unreduced mark the answer as wrong until the next task.
    virtual void announceVerdict(Verdict verdict) = 0;
    // Empties the answer box; the window reports the change as any other change of its text.
    virtual void clearAnswer() = 0;
    virtual void focusAnswer() = 0;
    // Focuses the answer box and selects its whole text, so that the next keystroke replaces it.
    virtual void focusAndSelectAnswer() = 0;

    virtual void setNewButtonEnabled(bool enabled) = 0;
    virtual void setOkButtonEnabled(bool enabled) = 0;
    virtual void focusNewButton() = 0;

    // The pie gauge Gauge1: percentage of correct tasks in the colour of the judgement.
    virtual void setGauge(int percent, DrillColour colour) = 0;
    // The bar gauge ProgressGauge: elapsed part of the time limit.
    virtual void setProgress(int percent) = 0;
    // Timer1, which ticks every 100 ms while it runs.
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;

    // NameLabel: the player number of a multi-player round on the player's colour.
    virtual void showPlayerLabel(const QString& caption, DrillColour background) = 0;
    // RangLabel: the player's rank at the end of a multi-player round.
    virtual void showRank(const QString& caption) = 0;

    // Whether this window is the active exercise window of the main window.
    virtual bool isCurrentExerciseWindow() const = 0;
    // Stops the window from accepting input until the launcher enables it again.
    virtual void disableWindow() = 0;
};
