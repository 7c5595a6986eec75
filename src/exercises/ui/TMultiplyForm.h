#pragma once

#include "TExerciseForm.h"

// The window of the multiplication drill.
class TMultiplyForm : public TExerciseForm {
    Q_OBJECT

public:
    TMultiplyForm(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : TExerciseForm(host, round, ExerciseType::Multiply, ClientWidth, parent) {}
};
