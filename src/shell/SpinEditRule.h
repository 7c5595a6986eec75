#pragma once

#include <QString>
#include <optional>

// The change rule of the tool row's whole-number spin edits: the text is the value; a text that is
// not a whole number counts as 0; a value below 1 is replaced by 1, and a value above the edit's
// upper limit (if it has one) by that limit.
struct SpinEditRule {
    // The largest time limit in seconds whose tenths still fit a 32-bit whole number.
    static constexpr qint32 MaximumSeconds = 214748364;

    qint32 value = 0;
    // The text the edit must show instead of the current one, when the value had to be corrected.
    std::optional<QString> replacement;

    static SpinEditRule apply(const QString& text, std::optional<qint32> maximum = std::nullopt);
    // Whether a typed character may enter a spin edit at all.
    static bool isAllowedCharacter(QChar c);
};
