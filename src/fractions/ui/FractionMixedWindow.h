#pragma once

#include "FractionDrillWindow.h"

// The window of the fraction mixed drill.
class FractionMixedWindow : public FractionDrillWindow {
    Q_OBJECT

public:
    FractionMixedWindow(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : FractionDrillWindow(host, round, ExerciseType::FractMixed, parent) {}
};
