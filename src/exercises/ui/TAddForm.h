#pragma once

#include "TExerciseForm.h"

// The window of the addition drill.
class TAddForm : public TExerciseForm {
    Q_OBJECT

public:
    // The addition window is a little narrower than the others.
    static constexpr int Width = 339;
    TAddForm(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : TExerciseForm(host, round, ExerciseType::Add, Width, parent) {}
};
