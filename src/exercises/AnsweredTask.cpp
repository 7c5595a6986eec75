/*
 * Turns a judged task into the short texts kept with the results, and reads a stored verdict word
 * back. verdictOf compares against the words verdictText writes, so the two directions cannot
 * drift apart. The text builders trim their parts, then cut the joined text to TextLength.
 */
#include "AnsweredTask.h"

QString AnsweredTask::verdictText(TaskVerdict verdict) {
    switch (verdict) {
    case TaskVerdict::Correct:
        return QStringLiteral("correct");
    case TaskVerdict::Wrong:
        return QStringLiteral("wrong");
    case TaskVerdict::Unreduced:
        return QStringLiteral("unreduced");
    case TaskVerdict::Late:
        return QStringLiteral("late");
    case TaskVerdict::Skipped:
        return QStringLiteral("skipped");
    }
    return {};
}

// The match is exact, case included: "Correct" gives nothing. A new verdict has to join this list
// too, or its word is written but not read back.
std::optional<TaskVerdict> AnsweredTask::verdictOf(QAnyStringView stored) {
    for (const TaskVerdict verdict :
         {TaskVerdict::Correct, TaskVerdict::Wrong, TaskVerdict::Unreduced, TaskVerdict::Late, TaskVerdict::Skipped})
        if (QAnyStringView::equal(stored, verdictText(verdict)))
            return verdict;
    return std::nullopt;
}

QString AnsweredTask::taskText(const QString& first, Operation operation, const QString& second, bool fractions) {
    QChar sign = QLatin1Char('+');
    switch (operation) {
    case Operation::Add:
        sign = QLatin1Char('+');
        break;
    case Operation::Subtract:
        sign = QLatin1Char('-');
        break;
    case Operation::Multiply:
        sign = QLatin1Char('*');
        break;
    case Operation::Divide:
        sign = fractions ? QLatin1Char(':') : QLatin1Char('/');
        break;
    }
    // The cut comes after joining, so overlong operands lose the end of the second one.
    return (first.trimmed() + sign + second.trimmed()).left(TextLength);
}

// Empty boxes read as 0, as the drill reads them.
QString AnsweredTask::mixedNumberText(const QString& whole, const QString& numerator, const QString& denominator) {
    const QString w = whole.trimmed().isEmpty() ? QStringLiteral("0") : whole.trimmed();
    const QString n = numerator.trimmed().isEmpty() ? QStringLiteral("0") : numerator.trimmed();
    const QString d = denominator.trimmed();
    // Without a numerator the denominator is ignored, so three empty boxes give "0" and a lone 2
    // in the first gives "2".
    if (n == QLatin1String("0"))
        return w.left(TextLength);
    const QString fraction = n + QLatin1Char('/') + d;
    if (w == QLatin1String("0"))
        return fraction.left(TextLength);
    return (w + QLatin1Char('_') + fraction).left(TextLength);
}
