#pragma once

#include "FractionDrillWindow.h"

// The window of the fraction subtraction drill.
class FractionSubtractWindow : public FractionDrillWindow {
    Q_OBJECT

public:
    FractionSubtractWindow(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : FractionDrillWindow(host, round, ExerciseType::FractSubtract, parent) {}
};
