/*
 * Reduces task texts to the fact they practise, so that different tasks can be counted together.
 * wholeNumberFact() parses a text strictly, turns subtraction and division into their reverse, and
 * leaves the ordering of operands to makeFact(). Text that does not parse yields nullopt rather
 * than an error.
 */
#include "Fact.h"

#include <algorithm>

Fact makeFact(FactKind kind, qint64 first, qint64 second) {
    Fact fact;
    fact.kind = kind;
    fact.low = std::min(first, second);
    fact.high = std::max(first, second);
    const QChar sign = kind == FactKind::Addition ? QLatin1Char('+') : QLatin1Char('*');
    // Facts are compared by this text, so it is built from the sorted operands: 8 and 7 give "7*8"
    // as well.
    fact.text = QString::number(fact.low) + sign + QString::number(fact.high);
    return fact;
}

Fact fractionFact(const QString& task) {
    Fact fact;
    fact.kind = FactKind::Fraction;
    fact.text = task;
    return fact;
}

namespace {

// The whole number of up to 18 ASCII digits that starts at `at`, which is moved past it; nullopt
// when there is none or it is longer.
std::optional<qint64> operandAt(const QString& task, qsizetype& at) {
    constexpr qsizetype MostDigits = 18;
    qint64 value = 0;
    const qsizetype start = at;
    while (at < task.size() && task.at(at) >= QLatin1Char('0') && task.at(at) <= QLatin1Char('9')) {
        // Checked before a 19th digit is added: 18 digits stay below 10^18, which fits in qint64,
        // so the multiplication cannot overflow.
        if (at - start == MostDigits)
            return std::nullopt;
        value = value * 10 + (task.at(at).unicode() - u'0');
        ++at;
    }
    if (at == start)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Fact> wholeNumberFact(const QString& task) {
    // "<digits><sign><digits>", read by hand: a player's map reads thousands of tasks.
    qsizetype at = 0;
    const std::optional<qint64> first = operandAt(task, at);
    if (!first || at >= task.size())
        return std::nullopt;
    const char16_t sign = task.at(at++).unicode();
    const std::optional<qint64> second = operandAt(task, at);
    // Anything left after the second operand rejects the text: "3/4+1/6" stops at the '+'.
    if (!second || at != task.size())
        return std::nullopt;
    const qint64 a = *first;
    const qint64 b = *second;
    switch (sign) {
    case u'+':
        return makeFact(FactKind::Addition, a, b);
    case u'-':
        if (a < b)
            return std::nullopt;
        // 13-5 becomes 5 and 8, the two parts that add up to 13.
        return makeFact(FactKind::Addition, b, a - b);
    case u'*':
        return makeFact(FactKind::Multiplication, a, b);
    case u'/':
        // The zero test must come first, as a % 0 is undefined. 56/8 leaves no remainder and
        // becomes 7 and 8.
        if (b == 0 || a % b != 0)
            return std::nullopt;
        return makeFact(FactKind::Multiplication, a / b, b);
    }
    return std::nullopt;
}
