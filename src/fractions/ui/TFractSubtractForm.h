#pragma once

#include "TFractionForm.h"

// The window of the fraction subtraction drill.
class TFractSubtractForm : public TFractionForm {
    Q_OBJECT

public:
    TFractSubtractForm(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : TFractionForm(host, round, ExerciseType::FractSubtract, parent) {}
};
