/*
 * Shows a help document as a list of topics beside its text and ties the two together by topic
 * number. Each row of the list carries its number, 0 for the contents; the same number names the
 * anchor to scroll to and is looked up in the results of a search. setDocument() fills both sides,
 * while a search only hides and shows rows. The window can be handed to a modal dialog with
 * setOwner(), and it then watches that dialog so as to leave it when it hides.
 */
#include "HelpWindow.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
constexpr int TopicRole = Qt::UserRole;
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing the main window ends the program, whether or not help is still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(900, 600);

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    m_search = new QLineEdit(side);
    m_search->setObjectName(QStringLiteral("SearchEdit"));
    m_search->setClearButtonEnabled(true);
    sideLayout->addWidget(m_search);
    m_topics = new QListWidget(side);
    m_topics->setObjectName(QStringLiteral("TopicList"));
    // Long titles wrap instead of hiding behind a horizontal scroll bar.
    m_topics->setWordWrap(true);
    m_topics->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_topics->setSpacing(1);
    sideLayout->addWidget(m_topics, 1);
    m_noMatch = new QLabel(side);
    m_noMatch->setObjectName(QStringLiteral("NoMatchLabel"));
    m_noMatch->setWordWrap(true);
    m_noMatch->hide();
    sideLayout->addWidget(m_noMatch);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(false);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(m_browser);
    // Only the text has a stretch factor, so it takes the extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 620});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::applySearch);
    // Enter chooses the first row still shown: the contents when the field is empty, the first
    // topic found during a search. With no row left nothing happens.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        for (int i = 0; i < m_topics->count(); ++i) {
            if (!m_topics->item(i)->isHidden()) {
                m_topics->setCurrentRow(i);
                itemChosen(m_topics->item(i));
                return;
            }
        }
    });
    // itemActivated brings Enter in the list, itemClicked a single click. Where the desktop's
    // style also activates on a click both arrive, and the same topic is just shown twice.
    connect(m_topics, &QListWidget::itemActivated, this, &HelpWindow::itemChosen);
    connect(m_topics, &QListWidget::itemClicked, this, &HelpWindow::itemChosen);
    setTabOrder(m_search, m_topics);
    setTabOrder(m_topics, m_browser);
}

void HelpWindow::setDocument(const QString& fileName, const HelpDocument& document) {
    // Compared before m_fileName is overwritten, as the answer decides further down whether the
    // search is kept.
    const bool sameFile = fileName == m_fileName;
    m_fileName = fileName;
    m_document = document;
    const QString title = document.title().isEmpty() ? QFileInfo(fileName).fileName() : document.title();
    setWindowTitle(title);

    const QString contents = document.viewerWord(QStringLiteral("help-contents"), QStringLiteral("Contents"));
    const QString search = document.viewerWord(QStringLiteral("help-search"), QStringLiteral("Search the topics"));
    m_search->setPlaceholderText(search);
    m_search->setAccessibleName(search);
    m_topics->setAccessibleName(contents);
    m_browser->setAccessibleName(title);
    m_noMatch->setText(
        document.viewerWord(QStringLiteral("help-no-match"), QStringLiteral("No topic holds all of these words.")));

    m_topics->clear();
    auto* first = new QListWidgetItem(contents, m_topics);
    // The contents must stay the first row and keep the number 0: showContents() selects it by its
    // row, while applySearch() and itemChosen() know it by its number.
    first->setData(TopicRole, 0);
    for (const HelpDocument::Topic& topic : document.topics()) {
        auto* item = new QListWidgetItem(topic.title, m_topics);
        item->setData(TopicRole, topic.number);
    }
    m_browser->setHtml(document.html());
    if (!sameFile)
        m_search->clear();
    // Needed for the same file, whose new rows all start visible and must be filtered again by the
    // words still in the field. For another file clear() sends textChanged only if there was text,
    // so this call also covers a field that was already empty.
    applySearch();
}

void HelpWindow::showContents() {
    m_browser->scrollToAnchor(QStringLiteral("contents"));
    m_topics->setCurrentRow(0);
}

// Selecting the row here sends neither itemActivated nor itemClicked, so it does not lead back
// into itemChosen(). A number that no row carries leaves the selection as it was.
void HelpWindow::showTopic(int topic) {
    m_browser->scrollToAnchor(QStringLiteral("topic-%1").arg(topic));
    for (int i = 0; i < m_topics->count(); ++i) {
        if (m_topics->item(i)->data(TopicRole).toInt() == topic)
            m_topics->setCurrentRow(i);
    }
}

void HelpWindow::applySearch() {
    // Blanks at the ends go and runs of them shrink to one, so a field with nothing but spaces
    // counts as no search and brings every row back.
    const QString query = m_search->text().simplified();
    if (query.isEmpty()) {
        for (int i = 0; i < m_topics->count(); ++i)
            m_topics->item(i)->setHidden(false);
        m_noMatch->hide();
        return;
    }
    const QList<int> found = m_document.search(query);
    for (int i = 0; i < m_topics->count(); ++i) {
        const int topic = m_topics->item(i)->data(TopicRole).toInt();
        // The contents row is no topic and is hidden during a search. If found holds 3 and 7, just
        // the rows with these numbers stay.
        m_topics->item(i)->setHidden(topic == 0 || !found.contains(topic));
    }
    m_noMatch->setVisible(found.isEmpty());
}

void HelpWindow::itemChosen(QListWidgetItem* item) {
    if (!item)
        return;
    const int topic = item->data(TopicRole).toInt();
    if (topic == 0) {
        showContents();
        return;
    }
    // A topic found by a search shows the first of the words looked for selected.
    const QStringList words = m_search->text().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const HelpDocument::Topic* found = m_document.topic(topic);
    if (!words.isEmpty() && found) {
        const QTextCursor heading = m_browser->document()->find(found->title);
        // The search for the word starts at the end of the title found, or at the start of the
        // text when the title is not found. Only the first word typed is looked for.
        const QTextCursor hit = m_browser->document()->find(words.first(), heading.isNull() ? 0 : heading.position());
        if (!hit.isNull())
            m_browser->setTextCursor(hit);
    }
    // Comes after the selection, because setTextCursor() can scroll the text to the word; the view
    // should end at the topic's start.
    showTopic(topic);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The QPointer is null once its widget has been deleted. A widget that is hidden, or that lies
    // in this window itself, does not get the focus either.
    QWidget* back = m_returnFocus;
    if (!back || !back->isVisible() || back->window() == this)
        return;
    back->window()->activateWindow();
    back->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::setOwner(QWidget* owner) {
    if (parentWidget() == owner)
        return;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // Cleared before hide(), which runs hideEvent(): that would otherwise activate the former
    // window in the middle of the move.
    m_returnFocus = nullptr;
    hide();
    // Qt leaves a window hidden after a change of parent, so whoever calls setOwner() has to show
    // it again, as eventFilter() does.
    setParent(owner, Qt::Window);
    if (owner)
        owner->installEventFilter(this);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Hide && isVisible()) {
        // The dialog closes (a message box is then deleted): the help stays open where it is.
        const QRect place = geometry();
        // Qt deletes children together with their parent, so the window leaves the dialog while
        // that is only hiding. setOwner() takes this filter off the dialog and hides the window,
        // which is why the place is saved before and set again ahead of show().
        setOwner(nullptr);
        setGeometry(place);
        show();
    }
    return QWidget::eventFilter(watched, event);
}
