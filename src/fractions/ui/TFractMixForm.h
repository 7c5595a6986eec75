#pragma once

#include "TFractionForm.h"

// The window of the fraction mixed drill.
class TFractMixForm : public TFractionForm {
    Q_OBJECT

public:
    TFractMixForm(ExerciseHost& host, RoundControl& round, QWidget* parent = nullptr)
        : TFractionForm(host, round, ExerciseType::FractMixed, parent) {}
};
