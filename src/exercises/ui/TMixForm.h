#pragma once

#include "TExerciseForm.h"

// The window of the mixed drill.
class TMixForm : public TExerciseForm {
    Q_OBJECT

public:
    TMixForm(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : TExerciseForm(host, round, ExerciseType::Mixed, ClientWidth, parent) {}
};
