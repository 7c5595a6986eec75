/*
 * Supplies the divisor with which the task generator reduces its fractions.
 */
#include "GreatestCommonDivisor.h"

#include <algorithm>

qint64 GreatestCommonDivisor(qint64 a, qint64 b) {
    qint64 smaller = std::min(a, b);
    qint64 larger = std::max(a, b);
    if (smaller == 0)
        return 1;
    qint64 remainder = larger % smaller;
    // For 12 and 18 the remainders are 6, then 0, so 6 is returned.
    while (remainder != 0) {
        larger = smaller;
        smaller = remainder;
        remainder = larger % smaller;
    }
    return smaller;
}
