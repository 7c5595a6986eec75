/*
 * Cuts a help file into numbered topics and searches them with regular expressions, not an HTML
 * parser. parse() collects the topic anchors first, since each topic ends where the next anchor
 * starts, then stores every topic as HTML and as plain text. Lookups and searches work on those
 * stored topics, while viewerWord() goes back to the whole HTML. plainText() serves them all, so
 * titles, texts and viewer words are decoded alike.
 */
#include "HelpDocument.h"

#include <QRegularExpression>
#include <algorithm>

namespace {
const QRegularExpression& topicAnchor() {
    static const QRegularExpression anchor(QStringLiteral("<a\\s+name=\"topic-(\\d+)\"\\s*>\\s*</a>"),
                                           QRegularExpression::CaseInsensitiveOption);
    return anchor;
}
} // namespace

HelpDocument HelpDocument::parse(const QString& html) {
    HelpDocument document;
    document.m_html = html;

    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    document.m_title = plainText(title.match(html).captured(1));

    static const QRegularExpression bodyEnd(QStringLiteral("</body>"), QRegularExpression::CaseInsensitiveOption);
    qsizetype end = html.indexOf(bodyEnd);
    // Without a closing body tag the last topic runs to the end of the document.
    if (end < 0)
        end = html.size();
    QList<QRegularExpressionMatch> anchors;
    for (auto it = topicAnchor().globalMatch(html); it.hasNext();)
        anchors.append(it.next());

    // The pattern is tied to the start of the topic, so a heading that follows other content does
    // not count and the title stays empty.
    static const QRegularExpression heading(QStringLiteral("^\\s*<h[1-6][^>]*>(.*?)</h[1-6]>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    for (qsizetype i = 0; i < anchors.size(); ++i) {
        Topic topic;
        topic.number = anchors[i].captured(1).toInt();
        const qsizetype start = anchors[i].capturedEnd();
        const qsizetype stop = i + 1 < anchors.size() ? anchors[i + 1].capturedStart() : end;
        // An anchor ending at 50 and the next starting at 120 give 70 characters from 50. The
        // lower bound of 0 covers a last anchor placed after the closing body tag.
        topic.html = html.mid(start, std::max<qsizetype>(0, stop - start));
        topic.title = plainText(heading.match(topic.html).captured(1));
        topic.text = plainText(topic.html);
        document.m_topics.append(topic);
    }
    return document;
}

const HelpDocument::Topic* HelpDocument::topic(int number) const {
    // With duplicate numbers the first topic wins. The pointer refers into m_topics, so it must
    // not outlive the document.
    for (const Topic& topic : m_topics) {
        if (topic.number == number)
            return &topic;
    }
    return nullptr;
}

QString HelpDocument::viewerWord(const QString& key, const QString& fallback) const {
    // The key is escaped to match literally, and name must come directly before content, both in
    // double quotes.
    const QRegularExpression meta(
        QStringLiteral("<meta\\s+name=\"%1\"\\s+content=\"([^\"]*)\"").arg(QRegularExpression::escape(key)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = meta.match(m_html);
    const QString word = match.hasMatch() ? plainText(match.captured(1)) : QString();
    // An element with empty content counts as missing.
    return word.isEmpty() ? fallback : word;
}

QList<int> HelpDocument::search(const QString& query) const {
    const QStringList words = query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<int> found;
    if (words.isEmpty())
        return found;
    for (const Topic& topic : m_topics) {
        // Words match as substrings and may lie apart: "temp bar" finds a topic with "Tempo" in
        // its title and "bars" in its text.
        const bool all = std::all_of(words.begin(), words.end(), [&topic](const QString& word) {
            return topic.text.contains(word, Qt::CaseInsensitive) || topic.title.contains(word, Qt::CaseInsensitive);
        });
        if (all)
            found.append(topic.number);
    }
    return found;
}

QString HelpDocument::plainText(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    // Tags go before references are decoded, so "&lt;b&gt;" survives as the text "<b>". The space
    // keeps "one<br>two" from becoming one word.
    text.replace(tag, QStringLiteral(" "));
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    QString decoded;
    qsizetype last = 0;
    for (auto it = numeric.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        decoded += text.mid(last, m.capturedStart() - last);
        bool ok = false;
        // "&#65;" is read in base 10 and "&#x41;" in base 16, both giving "A". A number that does
        // not parse or lies outside Unicode is dropped from the text.
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        if (ok && code > 0 && code <= 0x10ffff) {
            const char32_t c = code;
            decoded += QString::fromUcs4(&c, 1);
        }
        last = m.capturedEnd();
    }
    decoded += text.mid(last);
    decoded.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    decoded.replace(QStringLiteral("&times;"), QString(QChar(0x00d7)));
    decoded.replace(QStringLiteral("&laquo;"), QString(QChar(0x00ab)));
    decoded.replace(QStringLiteral("&raquo;"), QString(QChar(0x00bb)));
    decoded.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    decoded.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    decoded.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // Comes last so that "&amp;lt;" ends as "&lt;" and is not decoded a second time to "<".
    decoded.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return decoded.simplified();
}
