#include "DialogInFront.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace {

bool staysOnTop(const QWidget* window) {
    return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// A window of the program on the screen that stays on top, which would otherwise cover the dialog
// (the stay-on-top training record covers a dialog of a workspace window, too).
bool windowOnTopShown(const QWidget& dialog) {
    if (dialog.parentWidget() && staysOnTop(dialog.parentWidget()->window()))
        return true;
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [&dialog](const QWidget* window) {
        return window != &dialog && window->isVisible() && staysOnTop(window);
    });
}

// Raises and activates the dialog each time it is shown, so that it has the keyboard at once.
class FrontOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QWidget*>(watched)) {
                dialog->raise();
                dialog->activateWindow();
            }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace DialogInFront {

void prepare(QWidget& dialog) {
    if (windowOnTopShown(dialog))
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.installEventFilter(new FrontOnShow(&dialog));
}

} // namespace DialogInFront
