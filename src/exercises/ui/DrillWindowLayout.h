#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a drill window puts the controls that every drill window has. Labels that size themselves
// to their text have only a top-left corner. The answer boxes belong to each kind of window.
struct DrillWindowLayout {
    QSize client;
    int helpTopic = 0;
    QRect firstNumber;
    QRect operationWord;
    QRect secondNumber;
    QRect equalsWord;
    QRect newButton;
    QRect okButton;
    QPoint tasksCaption;
    QPoint tasksDone;
    QPoint finishedNote;
    QRect rangLabel;
    QRect scoreGauge;
    QRect correctTasks;
    QPoint correctCaption;
    QPoint timeLimitCaption;
    QRect progressGauge;
    QPoint timeLimitSeconds;
    QPoint secondsCaption;
    // What the two task boxes hold, said to assistive technology: "First number", "First fraction".
    const char* firstNumberName = "";
    const char* secondNumberName = "";
};
