#pragma once

#include "platform/HelpSystem.h"

#include <QPointer>

class QTextBrowser;
class QWidget;

// The program's help documents are HTML files whose topics are anchors "topic-N". The help window
// shows a whole document at its contents or at a topic; the pop-up shows one topic near a control.
class QtHelpSystem : public HelpSystem {
public:
    QtHelpSystem() = default;
    ~QtHelpSystem() override;

    void showContents(const QString& helpFile) override;
    void showTopic(const QString& helpFile, int topic) override;
    void showPopup(const QString& helpFile, int topic, const QPoint& globalPos) override;

    // The HTML of one topic: from its anchor to the next topic's anchor. Empty when not found.
    static QString topicHtml(const QString& documentHtml, int topic);

private:
    QTextBrowser* window(const QString& helpFile);
    static QString readDocument(const QString& helpFile, QString* error);

    QPointer<QTextBrowser> m_window;
    QPointer<QWidget> m_popup;
};
