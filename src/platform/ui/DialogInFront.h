#pragma once

class QWidget;

// A dialog is never hidden behind a window of the program that stays on top: a dialog opened from
// such a window, or while one is on the screen, is lent the stay-on-top hint, and every dialog
// prepared here comes to the front and takes the keyboard when it is shown. Called once, after the
// dialog has its parent and before it is shown.
namespace DialogInFront {

void prepare(QWidget& dialog);

} // namespace DialogInFront
