#pragma once

#include <QList>
#include <QString>

// One help file: an HTML document whose topics begin with an anchor "topic-N" and a heading and
// run to the next topic's anchor. The document may name the words its viewer shows (the title of
// the contents, the search prompt) in meta elements, so that the viewer speaks the document's
// language.
class HelpDocument {
public:
    struct Topic {
        int number = 0;
        QString title; // the text of the topic's heading
        QString html;  // from just after its anchor to the next topic's anchor
        QString text;  // the html as plain text, for the search
    };

    static HelpDocument parse(const QString& html);

    const QString& html() const { return m_html; }
    // The text of the document's title element.
    QString title() const { return m_title; }
    const QList<Topic>& topics() const { return m_topics; }
    // Nullptr when the document has no such topic.
    const Topic* topic(int number) const;
    // The content of <meta name="key" content="...">, or the fallback.
    QString viewerWord(const QString& key, const QString& fallback) const;

    // The topics whose title or text holds every word of the query, ignoring case, in the order
    // of the document. An empty query finds nothing.
    QList<int> search(const QString& query) const;

    // HTML without its tags, character references decoded and white space collapsed.
    static QString plainText(const QString& html);

private:
    QString m_html;
    QString m_title;
    QList<Topic> m_topics;
};
