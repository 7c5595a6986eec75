#pragma once

#include "MixedNumber.h"
#include "exercises/Operation.h"

#include <QString>

// One drawn fraction task: the two drawn fractions a/b and c/d, the operation, the texts of the two
// fraction boxes and the expected answer as a mixed number in lowest terms. All numbers are 64-bit,
// so that the sums and products of any range up to the largest 32-bit number stay exact.
struct FractionTask {
    qint64 firstNumerator = 0;    // a, 0 to the range
    qint64 firstDenominator = 1;  // b, 1 to the range
    qint64 secondNumerator = 1;   // c, 1 to the range
    qint64 secondDenominator = 1; // d, 1 to the range
    Operation operation = Operation::Add;
    QString firstText;
    QString secondText;
    // Whole part, and the fraction part in lowest terms; when the answer is a whole number its
    // numerator is 0 and its denominator the unreduced one.
    MixedNumber expected;
};
