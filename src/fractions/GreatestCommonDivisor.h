#pragma once

#include <QtGlobal>

// The greatest common divisor of two numbers that are 0 or more, by Euclid's algorithm. When the
// smaller of the two is 0 the result is 1, not the other number: the fraction generator divides a
// numerator of 0 and its denominator by it and must keep the denominator as it is.
qint64 GreatestCommonDivisor(qint64 a, qint64 b);
