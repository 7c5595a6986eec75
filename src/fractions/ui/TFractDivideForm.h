#pragma once

#include "TFractionForm.h"

// The window of the fraction division drill.
class TFractDivideForm : public TFractionForm {
    Q_OBJECT

public:
    TFractDivideForm(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : TFractionForm(host, round, ExerciseType::FractDivide, parent) {}
};
