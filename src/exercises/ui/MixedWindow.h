#pragma once

#include "WholeNumberDrillWindow.h"

// The window of the mixed drill.
class MixedWindow : public WholeNumberDrillWindow {
    Q_OBJECT

public:
    MixedWindow(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : WholeNumberDrillWindow(host, round, ExerciseType::Mixed, ClientWidth, parent) {}
};
