#pragma once

#include "TExerciseForm.h"

// The window of the division drill.
class TDivideForm : public TExerciseForm {
    Q_OBJECT

public:
    TDivideForm(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : TExerciseForm(host, round, ExerciseType::Divide, ClientWidth, parent) {}
};
