#pragma once

#include "platform/HelpDocument.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;

// The help window: a list of the document's topics with a search field above it, and the text of
// the document beside them. Typing words into the search field leaves only the topics that hold
// all of them in the list; choosing a topic shows it.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows this document; the search stays when it is the same file as before.
    void setDocument(const QString& fileName, const HelpDocument& document);
    void showContents();
    void showTopic(int topic);

    QString currentFile() const { return m_fileName; }

private:
    void applySearch();
    void itemChosen(QListWidgetItem* item);

    QLineEdit* m_search = nullptr;
    QListWidget* m_topics = nullptr;
    QLabel* m_noMatch = nullptr;
    QTextBrowser* m_browser = nullptr;
    HelpDocument m_document;
    QString m_fileName;
};
