#include "Fact.h"

#include <QRegularExpression>
#include <algorithm>

Fact makeFact(FactKind kind, qint64 first, qint64 second) {
    Fact fact;
    fact.kind = kind;
    fact.low = std::min(first, second);
    fact.high = std::max(first, second);
    const QChar sign = kind == FactKind::Addition ? QLatin1Char('+') : QLatin1Char('*');
    fact.text = QString::number(fact.low) + sign + QString::number(fact.high);
    return fact;
}

Fact fractionFact(const QString& task) {
    Fact fact;
    fact.kind = FactKind::Fraction;
    fact.text = task;
    return fact;
}

std::optional<Fact> wholeNumberFact(const QString& task) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,18})([-+*/])(\\d{1,18})$"));
    const QRegularExpressionMatch match = form.match(task);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 a = match.captured(1).toLongLong();
    const qint64 b = match.captured(3).toLongLong();
    switch (match.captured(2).at(0).toLatin1()) {
    case '+':
        return makeFact(FactKind::Addition, a, b);
    case '-':
        if (a < b)
            return std::nullopt;
        return makeFact(FactKind::Addition, b, a - b);
    case '*':
        return makeFact(FactKind::Multiplication, a, b);
    case '/':
        if (b == 0 || a % b != 0)
            return std::nullopt;
        return makeFact(FactKind::Multiplication, a / b, b);
    }
    return std::nullopt;
}
