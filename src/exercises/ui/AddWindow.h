#pragma once

#include "WholeNumberDrillWindow.h"

// The window of the addition drill.
class AddWindow : public WholeNumberDrillWindow {
    Q_OBJECT

public:
    // The addition window is a little narrower than the others.
    static constexpr int Width = 339;
    AddWindow(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : WholeNumberDrillWindow(host, round, ExerciseType::Add, Width, parent) {}
};
