/*
 * Turns the text of a spin edit into a value of at least 1 and, where needed, a corrected text.
 */
#include "SpinEditRule.h"

#include "SettingsLines.h"

SpinEditRule SpinEditRule::apply(const QString& text, std::optional<qint32> maximum) {
    SpinEditRule rule;
    if (!parseWholeNumber(text, &rule.value))
        rule.value = 0;
    // Empty text, "-5" and digits beyond 32 bits all end as 1. With a maximum of 100, "250"
    // becomes 100, while "007" gives 7 and keeps its text.
    if (rule.value < 1) {
        rule.value = 1;
        rule.replacement = QStringLiteral("1");
    } else if (maximum && rule.value > *maximum) {
        rule.value = *maximum;
        rule.replacement = QString::number(*maximum);
    }
    return rule;
}

bool SpinEditRule::isAllowedCharacter(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('-');
}
