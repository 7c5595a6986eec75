/*
 * Opens the shared whole-number drill window for division at the width ClientWidth, adding no
 * behaviour of its own.
 */
#pragma once

#include "WholeNumberDrillWindow.h"

// The window of the division drill.
class DivideWindow : public WholeNumberDrillWindow {
    Q_OBJECT

public:
    DivideWindow(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : WholeNumberDrillWindow(host, round, ExerciseType::Divide, ClientWidth, parent) {}
};
