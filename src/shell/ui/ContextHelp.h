#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class HelpSystem;
class Messages;
class QWidget;
class TextSlots;

// Help for what the user is working in. F1 and a click in "What's this?" mode (the help button of
// a window's title bar) open the help window at the topic of the control concerned, or of the
// nearest enclosing control or window that has a topic; without one, at the contents. A help file
// that is not there is named in an error box.
class ContextHelp : public QObject {
    Q_OBJECT

public:
    struct Services {
        HelpSystem& help;
        Messages& messages;
        const TextSlots& texts;
        std::function<QString()> helpFile; // the help file of the interface language
    };

    ContextHelp(Services services, QObject* parent = nullptr);

    // The topic of the widget or of its nearest parent that has one; 0 when none has.
    static int topicFor(const QWidget* widget);

    void showContents();
    void showTopic(int topic);
    void showPopup(int topic, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportMissing(const QString& file);

    Services m_services;
};
