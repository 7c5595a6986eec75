#pragma once

#include "FractionDrillWindow.h"

// The window of the fraction addition drill.
class FractionAddWindow : public FractionDrillWindow {
    Q_OBJECT

public:
    FractionAddWindow(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : FractionDrillWindow(host, round, ExerciseType::FractAdd, parent) {}
};
