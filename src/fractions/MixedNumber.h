#pragma once

#include <QtGlobal>

// A number written as a whole part and a fraction, whole + numerator / denominator. The expected
// answer of a fraction task is one in lowest terms; a typed answer may be any such triple.
struct MixedNumber {
    qint64 whole = 0;
    qint64 numerator = 0;
    qint64 denominator = 1;

    friend bool operator==(const MixedNumber&, const MixedNumber&) = default;
};

// Whether two mixed numbers have the same value, however they are written. Exact for every whole
// part and numerator of 64 bits and every denominator other than 0 of 64 bits, since the cross
// products are formed in 128 bits: 1 1/2, 0 3/2, 0 -3/-2 and 2 -2/4 all compare equal, and two
// values that differ, however little, never do. A denominator of 0 makes no value.
bool sameValue(const MixedNumber& a, const MixedNumber& b);
