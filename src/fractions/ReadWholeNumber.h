#pragma once

#include <QString>
#include <optional>

// Reads a typed whole number: leading blanks and one sign are allowed, then decimal digits and
// nothing after them, not even a blank. Nothing is returned for any other text, or for a number
// outside the 32-bit signed range.
std::optional<qint32> ReadWholeNumber(const QString& text);
