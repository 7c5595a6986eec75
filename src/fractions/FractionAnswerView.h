#pragma once

#include "exercises/DrillColour.h"

#include <QString>

// The three answer boxes of a fraction window.
enum class AnswerBox {
    Whole,       // Edit3
    Numerator,   // Edit5
    Denominator, // Edit6
};

// What a fraction session tells its window about the answer boxes one by one. What it tells the
// answer as a whole (colour, clearing, focus) goes through the window's ExerciseView, which a
// fraction window applies to all three boxes, the focus going to the whole part.
class FractionAnswerView {
public:
    virtual ~FractionAnswerView() = default;

    virtual void setBoxColour(AnswerBox box, DrillColour colour) = 0;
    virtual void setBoxText(AnswerBox box, const QString& text) = 0;
};
