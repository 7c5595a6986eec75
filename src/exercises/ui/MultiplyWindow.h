/*
 * Passes the multiplication type and the shared client width to the base window, which does the
 * rest.
 */
#pragma once

#include "WholeNumberDrillWindow.h"

// The window of the multiplication drill.
class MultiplyWindow : public WholeNumberDrillWindow {
    Q_OBJECT

public:
    MultiplyWindow(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : WholeNumberDrillWindow(host, round, ExerciseType::Multiply, ClientWidth, parent) {}
};
