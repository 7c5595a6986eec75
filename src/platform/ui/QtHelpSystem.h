#pragma once

#include "platform/HelpSystem.h"

#include <QPointer>

class HelpDocument;
class HelpWindow;
class QWidget;

// The program's help documents are HTML files whose topics are anchors "topic-N". The help window
// shows a document at its contents or at a topic, with a topic list and a search; the pop-up shows
// one topic near a control.
class QtHelpSystem : public HelpSystem {
public:
    QtHelpSystem() = default;
    ~QtHelpSystem() override;

    bool showContents(const QString& helpFile) override;
    bool showTopic(const QString& helpFile, int topic) override;
    bool showPopup(const QString& helpFile, int topic, const QPoint& globalPos) override;

    // The help window once it has been shown.
    HelpWindow* window() const;

private:
    HelpWindow* openWindow(const QString& helpFile);
    static bool readDocument(const QString& helpFile, HelpDocument* document);

    QPointer<HelpWindow> m_window;
    QPointer<QWidget> m_popup;
};
