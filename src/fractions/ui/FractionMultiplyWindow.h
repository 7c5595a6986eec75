#pragma once

#include "FractionDrillWindow.h"

// The window of the fraction multiplication drill.
class FractionMultiplyWindow : public FractionDrillWindow {
    Q_OBJECT

public:
    FractionMultiplyWindow(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : FractionDrillWindow(host, round, ExerciseType::FractMultiply, parent) {}
};
