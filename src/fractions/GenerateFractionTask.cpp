/*
 * Turns random draws into a task with two displayed fractions and a reduced mixed-number answer.
 * Each operation supplies the first text and the raw answer as one fraction; the reduction at the
 * end is common to all four.
 */
#include "GenerateFractionTask.h"

#include "GreatestCommonDivisor.h"
#include "platform/RandomSource.h"

#include <algorithm>

namespace {

// Numerator, "/", denominator in plain decimal; never written as a mixed number.
QString written(qint64 numerator, qint64 denominator) {
    return QString::number(numerator) + QLatin1Char('/') + QString::number(denominator);
}

// The fraction divided by the divisor routine; a numerator of 0 keeps its denominator.
QString inLowestTerms(qint64 numerator, qint64 denominator) {
    const qint64 divisor = GreatestCommonDivisor(numerator, denominator);
    return written(numerator / divisor, denominator / divisor);
}

// Splits off the whole part, then reduces the rest: 6/4 gives whole 1 and rest 2, the divisor of 2
// and 4 is 2, so the result is 1 1/2. For 8/4 the rest is 0 and the divisor 1, giving 2 0/4. The
// denominator must not be 0.
MixedNumber mixedInLowestTerms(qint64 numerator, qint64 denominator) {
    const qint64 rest = numerator % denominator;
    const qint64 divisor = GreatestCommonDivisor(rest, denominator);
    return MixedNumber{numerator / denominator, rest / divisor, denominator / divisor};
}

} // namespace

FractionTask GenerateFractionTask(RandomSource& random, qint64 numberRange, std::optional<Operation> fixedOperation) {
    FractionTask task;
    // The cast relies on the four operations being numbered 0 to 3.
    task.operation = fixedOperation ? *fixedOperation : static_cast<Operation>(random.random(4));
    const qint64 nr = std::max<qint64>(numberRange, 1);
    const qint64 a = random.random(nr + 1);
    const qint64 b = random.random(nr) + 1;
    const qint64 c = random.random(nr) + 1;
    const qint64 d = random.random(nr) + 1;
    task.firstNumerator = a;
    task.firstDenominator = b;
    task.secondNumerator = c;
    task.secondDenominator = d;

    // With a range up to 2^31 - 1, a·d + c·b stays below 2^63 - 2^33 + 2: every sum and product
    // here fits 64 bits.
    qint64 numerator = 0;
    qint64 denominator = 1;
    // The second fraction is shown as drawn, so it can be unreduced, such as 2/4.
    task.secondText = written(c, d);
    switch (task.operation) {
    case Operation::Add:
        task.firstText = written(a, b);
        numerator = a * d + c * b;
        denominator = b * d;
        break;
    case Operation::Subtract:
        // The first fraction is the sum of both draws: with 1/2 and 1/4 it is (1·4 + 1·2) / 8 =
        // 6/8, shown as 3/4, and 3/4 - 1/4 gives back 1/2.
        task.firstText = inLowestTerms(a * d + c * b, b * d);
        numerator = a;
        denominator = b;
        break;
    case Operation::Multiply:
        task.firstText = written(a, b);
        numerator = a * c;
        denominator = b * d;
        break;
    case Operation::Divide:
        // Here it is the product: 1/2 and 3/4 give 3/8, and 3/8 divided by 3/4 is 1/2 again.
        task.firstText = inLowestTerms(a * c, b * d);
        numerator = a;
        denominator = b;
        break;
    }
    task.expected = mixedInLowestTerms(numerator, denominator);
    return task;
}
