#pragma once

#include "TFractionForm.h"

// The window of the fraction multiplication drill.
class TFractMultiplyForm : public TFractionForm {
    Q_OBJECT

public:
    TFractMultiplyForm(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : TFractionForm(host, round, ExerciseType::FractMultiply, parent) {}
};
