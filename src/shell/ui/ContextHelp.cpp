/*
 * Opens help for the control in use. As an event filter it catches F1 and the "What's this?"
 * events, looks up a topic through the widget's parents and passes it to showTopic(). The help
 * file's name is asked for at each request, so a change of the interface language takes effect at
 * the next one. If the help system reports failure, that same name goes into the error message.
 */
#include "ContextHelp.h"

#include "language/TextSlots.h"
#include "platform/HelpSystem.h"
#include "platform/Messages.h"
#include "platform/ui/Hints.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QWidget>

ContextHelp::ContextHelp(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {}

int ContextHelp::topicFor(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const int topic = Hints::helpTopic(w))
            return topic;
    }
    return 0;
}

void ContextHelp::reportMissing(const QString& file) {
    m_services.messages.error(m_services.texts.txtFileNotFound() + file);
}

void ContextHelp::showContents() {
    const QString file = m_services.helpFile();
    if (!m_services.help.showContents(file))
        reportMissing(file);
}

void ContextHelp::showTopic(int topic) {
    // 0 is what topicFor() returns when no widget up the chain has a topic, so F1 there opens the
    // contents.
    if (topic == 0) {
        showContents();
        return;
    }
    const QString file = m_services.helpFile();
    if (!m_services.help.showTopic(file, topic))
        reportMissing(file);
}

void ContextHelp::showPopup(int topic, const QPoint& globalPos) {
    const QString file = m_services.helpFile();
    if (!m_services.help.showPopup(file, topic, globalPos))
        reportMissing(file);
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // F1 with Shift, Ctrl or another modifier is left to its usual handling, as are objects
        // that are not widgets, which the cast below could not take.
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !watched->isWidgetType())
            break;
        // The key comes to the focused control first; its topic, or its nearest parent's, is asked for.
        showTopic(topicFor(static_cast<QWidget*>(watched)));
        // Consumes the key; otherwise it could travel on to the parent widgets and open the help
        // again.
        return true;
    }
    case QEvent::QueryWhatsThis:
        // In "What's this?" mode a control with a topic (its own or a parent's) can be clicked.
        if (watched->isWidgetType() && topicFor(static_cast<QWidget*>(watched)) != 0) {
            event->accept();
            return true;
        }
        break;
    case QEvent::WhatsThis:
        if (watched->isWidgetType()) {
            // Unlike F1, a click without a topic does not open the contents; the event goes on to
            // its normal handling.
            if (const int topic = topicFor(static_cast<QWidget*>(watched))) {
                showTopic(topic);
                event->accept();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
