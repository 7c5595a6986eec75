/*
 * Binds the shared whole-number drill window to ExerciseType::Subtract at the default width and
 * adds no behaviour.
 */
#pragma once

#include "WholeNumberDrillWindow.h"

// The window of the subtraction drill.
class SubtractWindow : public WholeNumberDrillWindow {
    Q_OBJECT

public:
    SubtractWindow(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : WholeNumberDrillWindow(host, round, ExerciseType::Subtract, ClientWidth, parent) {}
};
