/*
 * Sorts a confirmed answer in two passes: the raw texts are matched with the expected parts first,
 * and only when they differ are they parsed and compared by value.
 */
#include "FractionJudgement.h"

#include "ReadWholeNumber.h"

FractionJudgement JudgeFractionAnswer(const FractionAnswerTexts& answer, const MixedNumber& expected) {
    const bool wholeMatches = answer.whole == QString::number(expected.whole);
    const bool numeratorMatches = answer.numerator == QString::number(expected.numerator);
    if (wholeMatches && numeratorMatches && answer.denominator == QString::number(expected.denominator))
        return FractionJudgement::Correct;
    // For an expected 3 the boxes "3" and "0" pass here even with an empty denominator, which the
    // parsing below would reject.
    if (expected.numerator == 0 && answer.numerator == QStringLiteral("0") && wholeMatches)
        return FractionJudgement::Correct;

    const auto whole = ReadWholeNumber(answer.whole);
    const auto numerator = ReadWholeNumber(answer.numerator);
    const auto denominator = ReadWholeNumber(answer.denominator);
    if (!whole || !numerator || !denominator || *denominator == 0)
        return FractionJudgement::Wrong;
    // A leading zero also ends up here: "01" 1/2 for an expected 1 1/2 differs as text but not in
    // value, so it is Unreduced.
    return sameValue(MixedNumber{*whole, *numerator, *denominator}, expected) ? FractionJudgement::Unreduced
                                                                              : FractionJudgement::Wrong;
}
