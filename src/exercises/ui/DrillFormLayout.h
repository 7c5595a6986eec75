#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a drill window puts the controls that every drill window has. Labels that size themselves
// to their text have only a top-left corner. The answer boxes belong to each kind of window.
struct DrillFormLayout {
    QSize client;
    int helpTopic = 0;
    QRect edit1;
    QRect label1;
    QRect edit2;
    QRect label2;
    QRect newButton;
    QRect okButton;
    QPoint label3;
    QPoint label8;
    QPoint label7;
    QRect rangLabel;
    QRect gauge1;
    QRect edit4;
    QPoint label9;
    QPoint label4;
    QRect progressGauge;
    QPoint label6;
    QPoint label5;
    // What the two task boxes hold, said to assistive technology: "First number", "First fraction".
    const char* edit1Name = "";
    const char* edit2Name = "";
};
