#pragma once

#include "FractionDrillWindow.h"

// The window of the fraction division drill.
class FractionDivideWindow : public FractionDrillWindow {
    Q_OBJECT

public:
    FractionDivideWindow(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : FractionDrillWindow(host, round, ExerciseType::FractDivide, parent) {}
};
