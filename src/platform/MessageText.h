#pragma once

#include <QString>

// The text of a message box cut to what fits on the screen. A message may carry outside text (a
// file name from the settings, an error of the system), and a box taller than the screen would hide
// its own buttons.
namespace MessageText {

// At most maxRows rows of at most rowLength characters each, a line longer than a row taking as many
// rows as a message box wraps it onto (lines end with "\n", a "\r" before it included). Whatever is
// cut off is replaced by "…"; a text that fits is returned unchanged.
QString fit(const QString& text, int rowLength, int maxRows);

} // namespace MessageText
