#include "MixedNumber.h"

namespace {

using Wide = __int128;

// The value as the single fraction (whole · denominator + numerator) / denominator; the numerator
// of it needs up to 128 bits.
Wide combinedNumerator(const MixedNumber& number) {
    return Wide(number.whole) * number.denominator + number.numerator;
}

} // namespace

bool sameValue(const MixedNumber& a, const MixedNumber& b) {
    if (a.denominator == 0 || b.denominator == 0)
        return false;
    // p/q = r/s exactly when p·s = r·q. Each side is a product of a number below 2^127 in size and
    // one below 2^63, which a 128-bit product cannot hold in general; so compare the quotients and
    // remainders of the two fractions instead, each of which fits.
    const Wide p = combinedNumerator(a);
    const Wide q = a.denominator;
    const Wide r = combinedNumerator(b);
    const Wide s = b.denominator;
    // Bring both denominators to positive sign; the value is unchanged.
    const Wide pn = q < 0 ? -p : p;
    const Wide qn = q < 0 ? -q : q;
    const Wide rn = s < 0 ? -r : r;
    const Wide sn = s < 0 ? -s : s;
    // Floor division, so that equal values give equal whole parts and equal remainders.
    auto floorDiv = [](Wide n, Wide d) {
        Wide quotient = n / d;
        if (n % d != 0 && n < 0)
            --quotient;
        return quotient;
    };
    const Wide wholeA = floorDiv(pn, qn);
    const Wide wholeB = floorDiv(rn, sn);
    if (wholeA != wholeB)
        return false;
    // Both remainders lie in [0, denominator) below 2^63, so their cross products fit 128 bits.
    const Wide restA = pn - wholeA * qn;
    const Wide restB = rn - wholeB * sn;
    return restA * sn == restB * qn;
}
