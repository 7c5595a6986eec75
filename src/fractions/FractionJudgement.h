#pragma once

#include "MixedNumber.h"

#include <QString>

// The three ways a fraction answer can be judged.
enum class FractionJudgement {
    Correct,   // the expected mixed number in lowest terms, or the whole number without a fraction
    Unreduced, // the right value written otherwise
    Wrong,     // another value, or a box that holds no whole number, or a denominator of 0
};

// The texts of the three answer boxes: whole part, numerator, denominator.
struct FractionAnswerTexts {
    QString whole;
    QString numerator;
    QString denominator;
};

// Judges a confirmed answer against the expected one. The texts are compared exactly with the
// decimal forms of the expected parts first; when the expected numerator is 0 the denominator is
// not looked at. Otherwise the boxes are read as whole numbers and the two values compared exactly,
// so that only an equal value counts as unreduced.
FractionJudgement JudgeFractionAnswer(const FractionAnswerTexts& answer, const MixedNumber& expected);
