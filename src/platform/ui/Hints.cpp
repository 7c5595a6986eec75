/*
 * Keeps a control's hint text and help topic number as dynamic properties on the QObject itself,
 * so no table has to be kept in step with the objects' lifetimes. Setting a hint also splits it at
 * the bar and fills the tool tip and longer texts. Reading the status text climbs from a widget
 * through its parents until a hint turns up.
 */
#include "Hints.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace Hints {

namespace {
constexpr const char* HintProperty = "quentaraHint";
constexpr const char* HelpTopicProperty = "helpTopic";
} // namespace

QString shortPart(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

// Splits at the first bar, so "Print|Pages 1|2" gives "Print" as the short part and "Pages 1|2"
// here.
QString longPart(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void set(QObject* target, const QString& hint) {
    if (!target)
        return;
    target->setProperty(HintProperty, hint);
    const QString tip = shortPart(hint);
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setToolTip(tip.isEmpty() ? action->text() : tip);
        action->setStatusTip(longPart(hint));
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        // The hint describes the control; its accessible name, which says what it is, comes with
        // the interface language's names.
        widget->setToolTip(tip);
        widget->setAccessibleDescription(longPart(hint));
    }
}

QString get(const QObject* target) {
    return target ? target->property(HintProperty).toString() : QString();
}

QString statusTextFor(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString hint = get(w);
        // A hint such as "Print|" is not empty, so it ends the climb with an empty text.
        if (!hint.isEmpty())
            return longPart(hint);
    }
    return QString();
}

void setHelpTopic(QObject* target, int topic) {
    if (target)
        target->setProperty(HelpTopicProperty, topic);
}

int helpTopic(const QObject* target) {
    // A property that was not set converts to 0, the number for no topic.
    return target ? target->property(HelpTopicProperty).toInt() : 0;
}

} // namespace Hints
