#pragma once

#include "TExerciseForm.h"

// The window of the subtraction drill.
class TSubtractForm : public TExerciseForm {
    Q_OBJECT

public:
    TSubtractForm(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : TExerciseForm(host, round, ExerciseType::Subtract, ClientWidth, parent) {}
};
