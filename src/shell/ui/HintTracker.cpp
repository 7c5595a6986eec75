#include "HintTracker.h"

#include "platform/ui/Hints.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QStatusTipEvent>
#include <QWidget>

HintTracker::HintTracker(QObject* parent)
    : QObject(parent) {}

void HintTracker::update(QWidget* underMouse) {
    if (qobject_cast<QMenu*>(underMouse))
        return; // menus report the hint of their highlighted item themselves
    setHint(Hints::statusTextFor(underMouse));
}

bool HintTracker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
        if (watched->isWidgetType())
            update(QApplication::widgetAt(QCursor::pos()));
        break;
    case QEvent::StatusTip:
        // Qt's own status tips come from highlighted menu items; they take the place of a hint.
        if (qobject_cast<QMenu*>(watched))
            setHint(static_cast<QStatusTipEvent*>(event)->tip());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void HintTracker::setHint(const QString& hint) {
    if (hint == m_hint)
        return;
    m_hint = hint;
    emit hintChanged(hint);
}
