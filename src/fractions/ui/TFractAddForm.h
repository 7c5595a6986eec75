#pragma once

#include "TFractionForm.h"

// The window of the fraction addition drill.
class TFractAddForm : public TFractionForm {
    Q_OBJECT

public:
    TFractAddForm(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : TFractionForm(host, round, ExerciseType::FractAdd, parent) {}
};
