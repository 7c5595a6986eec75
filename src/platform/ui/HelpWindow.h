#pragma once

#include "platform/HelpDocument.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;

// The help window: a list of the document's topics with a search field above it, and the text of
// the document beside them. Typing words into the search field leaves only the topics that hold
// all of them in the list; choosing a topic shows it. Escape closes it, and the focus goes back to
// the control it was asked for from. It never keeps the program running on its own.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows this document; the search stays when it is the same file as before.
    void setDocument(const QString& fileName, const HelpDocument& document);
    void showContents();
    void showTopic(int topic);

    QString currentFile() const { return m_fileName; }
    // Where the focus goes when the window closes.
    void setReturnFocus(QWidget* widget) { m_returnFocus = widget; }
    // Makes the window one of this modal dialog's, or one of its own with none. A dialog blocks
    // every window but its own; when the dialog goes, an open help window stays on its own.
    void setOwner(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applySearch();
    void itemChosen(QListWidgetItem* item);

    QLineEdit* m_search = nullptr;
    QListWidget* m_topics = nullptr;
    QLabel* m_noMatch = nullptr;
    QTextBrowser* m_browser = nullptr;
    HelpDocument m_document;
    QString m_fileName;
    QPointer<QWidget> m_returnFocus;
};
