/*
 * Opens help files in one reused help window or in a small pop-up. Each request reads and parses
 * the file again before any window is touched, so a file that cannot be read returns false and
 * leaves what is on screen as it was. Both windows are held in QPointers, which turn null when the
 * window is destroyed elsewhere.
 */
#include "QtHelpSystem.h"

#include "HelpWindow.h"
#include "platform/HelpDocument.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

QtHelpSystem::~QtHelpSystem() {
    delete m_window;
    delete m_popup;
}

HelpWindow* QtHelpSystem::window() const {
    return m_window;
}

bool QtHelpSystem::readDocument(const QString& helpFile, HelpDocument* document) {
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *document = HelpDocument::parse(QString::fromUtf8(file.readAll()));
    // readAll() cannot report a failure itself, so the file's error state is checked afterwards.
    // The document has been overwritten by then even when the result is false.
    return file.error() == QFileDevice::NoError;
}

HelpWindow* QtHelpSystem::openWindow(const QString& helpFile) {
    HelpDocument document;
    if (!readDocument(helpFile, &document))
        return nullptr;
    // Read before the help window is shown and activated, because that moves the focus.
    QWidget* cameFrom = QApplication::focusWidget();
    if (!m_window)
        m_window = new HelpWindow;
    m_window->setDocument(helpFile, document);
    // Asked for from a modal dialog (the password dialog, a message box), the help window becomes a
    // window of that dialog: a modal dialog keeps every other window from taking input, but not its
    // own, and the help window leaves the dialog usable beside it.
    QWidget* modal = QApplication::activeModalWidget();
    // The owner is null when the modal widget is the help window itself or lies inside it, since a
    // window cannot belong to its own child.
    m_window->setOwner(modal && !m_window->isAncestorOf(modal) && modal != m_window ? modal : nullptr);
    // Help asked for from within the help window keeps the return focus set earlier.
    if (cameFrom && cameFrom->window() != m_window)
        m_window->setReturnFocus(cameFrom);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

bool QtHelpSystem::showContents(const QString& helpFile) {
    HelpWindow* window = openWindow(helpFile);
    if (!window)
        return false;
    window->showContents();
    return true;
}

bool QtHelpSystem::showTopic(const QString& helpFile, int topic) {
    HelpWindow* window = openWindow(helpFile);
    if (!window)
        return false;
    if (topic == 0)
        window->showContents();
    else
        window->showTopic(topic);
    return true;
}

bool QtHelpSystem::showPopup(const QString& helpFile, int topic, const QPoint& globalPos) {
    HelpDocument document;
    if (!readDocument(helpFile, &document))
        return false;
    const HelpDocument::Topic* found = document.topic(topic);
    const QString text =
        found ? found->html
              : document.viewerWord(QStringLiteral("help-no-topic"), QStringLiteral("No help is available here."))
                    .toHtmlEscaped();
    // The previous pop-up deletes itself on closing, so the pointer is null by now unless it is
    // still open.
    delete m_popup;
    auto* popup = new QFrame(nullptr, Qt::Popup);
    popup->setObjectName(QStringLiteral("HelpPopup"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(popup);
    auto* label = new QLabel(text, popup);
    label->setWordWrap(true);
    // The label reads its text as HTML, which is why the fallback sentence is escaped above.
    label->setTextFormat(Qt::RichText);
    label->setMaximumWidth(420);
    layout->addWidget(label);
    // The size must be settled before the position is worked out from width() and height().
    popup->adjustSize();
    QPoint pos = globalPos;
    if (const QScreen* screen = QApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        // With an available area ending at x 1919, a pop-up 440 wide asked for at 1700 moves left
        // to 1479; one asked for at 300 stays there.
        pos.setX(qMin(pos.x(), area.right() - popup->width()));
        pos.setY(qMin(pos.y(), area.bottom() - popup->height()));
    }
    popup->move(pos);
    popup->show();
    m_popup = popup;
    return true;
}
