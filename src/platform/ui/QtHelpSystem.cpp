#include "QtHelpSystem.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QtHelpSystem::~QtHelpSystem() {
    delete m_window;
    delete m_popup;
}

QString QtHelpSystem::readDocument(const QString& helpFile, QString* error) {
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot open the help file \"%1\": %2").arg(helpFile, file.errorString());
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

QTextBrowser* QtHelpSystem::window(const QString& helpFile) {
    if (!m_window) {
        m_window = new QTextBrowser;
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setObjectName(QStringLiteral("HelpWindow"));
        m_window->setOpenExternalLinks(false);
        m_window->resize(640, 560);
    }
    QString error;
    const QString html = readDocument(helpFile, &error);
    m_window->setWindowTitle(QStringLiteral("Quentara - %1").arg(QFileInfo(helpFile).fileName()));
    if (html.isEmpty() && !error.isEmpty())
        m_window->setPlainText(error);
    else
        m_window->setHtml(html);
    return m_window;
}

void QtHelpSystem::showContents(const QString& helpFile) {
    QTextBrowser* browser = window(helpFile);
    browser->show();
    browser->raise();
    browser->activateWindow();
}

void QtHelpSystem::showTopic(const QString& helpFile, int topic) {
    QTextBrowser* browser = window(helpFile);
    browser->show();
    browser->raise();
    browser->activateWindow();
    if (topic != 0)
        browser->scrollToAnchor(QStringLiteral("topic-%1").arg(topic));
}

QString QtHelpSystem::topicHtml(const QString& documentHtml, int topic) {
    const QRegularExpression anchor(QStringLiteral("<a\\s+name=\"topic-(\\d+)\"\\s*>\\s*</a>"),
                                    QRegularExpression::CaseInsensitiveOption);
    auto it = anchor.globalMatch(documentHtml);
    qsizetype start = -1;
    while (it.hasNext()) {
        const auto match = it.next();
        if (start >= 0)
            return documentHtml.mid(start, match.capturedStart() - start);
        if (match.captured(1).toInt() == topic)
            start = match.capturedEnd();
    }
    if (start < 0)
        return QString();
    static const QRegularExpression bodyEnd(QStringLiteral("</body>"), QRegularExpression::CaseInsensitiveOption);
    const qsizetype end = documentHtml.indexOf(bodyEnd, start);
    return documentHtml.mid(start, end < 0 ? -1 : end - start);
}

void QtHelpSystem::showPopup(const QString& helpFile, int topic, const QPoint& globalPos) {
    QString error;
    const QString html = readDocument(helpFile, &error);
    QString text = html.isEmpty() ? error.toHtmlEscaped() : topicHtml(html, topic);
    if (text.isEmpty())
        text = QStringLiteral("No help is available here.");
    delete m_popup;
    auto* popup = new QFrame(nullptr, Qt::Popup);
    popup->setObjectName(QStringLiteral("HelpPopup"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(popup);
    auto* label = new QLabel(text, popup);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setMaximumWidth(420);
    layout->addWidget(label);
    popup->adjustSize();
    QPoint pos = globalPos;
    if (const QScreen* screen = QApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        pos.setX(qMin(pos.x(), area.right() - popup->width()));
        pos.setY(qMin(pos.y(), area.bottom() - popup->height()));
    }
    popup->move(pos);
    popup->show();
    m_popup = popup;
}
