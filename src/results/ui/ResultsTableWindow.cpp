/*
 * Ranks the stored results of one exercise key within a date range in a grid, with printing,
 * export, a progress chart and a fact map on top. A set-up method puts the window into after-round
 * or menu mode, showing it fills the key list and runs the query, and hiding it empties everything
 * back to after-round mode. Changes of key or date pass through keepChoice into the shared choice,
 * then through openQuery into the model. The visibility of the print action doubles as the mode
 * flag that the layout reads, so it must be set before placeControls runs.
 */
#include "ResultsTableWindow.h"

#include "facts/ui/FactMapWindow.h"

#include "ProgressChartWindow.h"
#include "RankingGridDelegate.h"
#include "TablePrintout.h"
#include "language/TextSlots.h"
#include "platform/Clock.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/ui/ProgramPictures.h"
#include "platform/ui/StandardIcon.h"
#include "results/EngineErrorGuard.h"
#include "results/RankingExport.h"
#include "results/RankingQuery.h"
#include "results/store/ResultsDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

// The design measures the outer window, caption and borders included; Qt's geometry is the client
// area, this much lower.
constexpr int FrameHeight = 31;
// Outer size, so the client height is 388 - 31 = 357; placeControls adds FrameHeight back before
// it applies design offsets.
constexpr int DesignWidth = 616;
constexpr int DesignHeight = 388;
constexpr int ComboWidth = 197;
// One width per model column: the constructor indexes this array up to RankingModel::ColumnCount,
// so a new column needs an entry here.
constexpr int ColumnWidths[] = {42, 295, 75, 150};

// The busy cursor for the rest of a scope, also when it is left early or by an exception.
class BusyCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; copying is
    // deleted because a copy would restore twice.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QToolButton* toolButton(QWidget* parent, const char* name, const QIcon& icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(icon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// Builds all controls once; the set-up methods and the show and hide handlers only switch their
// state. A `kept` choice is used through its pointer and written to as the user changes key or
// dates, so it must outlive the window.
ResultsTableWindow::ResultsTableWindow(ResultsDatabase& database, Messages& messages, const TextSlots& texts,
                                       const Clock& clock, QWidget* parent, RankingChoice* kept)
    : QDialog(parent)
    , m_database(database)
    , m_messages(messages)
    , m_texts(texts)
    , m_clock(clock)
    , m_ownChoice(RankingChoice::startingOn(clock.now().date()))
    , m_choice(kept ? kept : &m_ownChoice) {
    setObjectName(QStringLiteral("ScoreForm"));
    setProperty("helpTopic", 9);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);

    m_printButton = toolButton(
        m_toolBar, "PrintButton",
        ProgramPictures::icon(QStringLiteral("print"), StandardIcon::lazy(QStyle::SP_FileDialogDetailedView)));
    m_exportButton =
        toolButton(m_toolBar, "ExportButton",
                   ProgramPictures::icon(QStringLiteral("export"), StandardIcon::lazy(QStyle::SP_DialogSaveButton)));
    m_chartButton = toolButton(m_toolBar, "ChartButton", ProgramPictures::icon(QStringLiteral("chart")));
    m_chartButton->setProperty("helpTopic", 17);
    m_chartButton->setEnabled(false);
    m_reportButton =
        toolButton(m_toolBar, "ReportButton",
                   ProgramPictures::icon(QStringLiteral("report"), StandardIcon::lazy(QStyle::SP_FileDialogListView)));
    m_reportButton->setProperty("helpTopic", 20);
    m_comboBox = new QComboBox(m_toolBar);
    m_comboBox->setObjectName(QStringLiteral("ComboBox1"));
    m_comboBox->setProperty("helpTopic", 13);
    m_comboBox->setFixedWidth(ComboWidth);
    m_comboBox->setEditable(true);
    // Text typed by the user is ranked but not added to the list, which holds only what fillOnShow
    // read from the database.
    m_comboBox->setInsertPolicy(QComboBox::NoInsert);
    m_fromLabel = new QLabel(m_toolBar);
    m_fromLabel->setObjectName(QStringLiteral("Label2"));
    m_fromDate = new QDateEdit(m_toolBar);
    m_fromDate->setObjectName(QStringLiteral("DateEdit1"));
    m_fromDate->setCalendarPopup(true);
    m_toLabel = new QLabel(m_toolBar);
    m_toLabel->setObjectName(QStringLiteral("Label3"));
    m_toDate = new QDateEdit(m_toolBar);
    m_toDate->setObjectName(QStringLiteral("DateEdit2"));
    m_toDate->setCalendarPopup(true);
    // ToolButton1 is the stretching separator that keeps CloseButton at the right end of the bar.
    m_stretch = new QWidget(m_toolBar);
    m_stretch->setObjectName(QStringLiteral("ToolButton1"));
    m_stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_closeButton =
        toolButton(m_toolBar, "CloseButton",
                   ProgramPictures::icon(QStringLiteral("close"), StandardIcon::lazy(QStyle::SP_DialogCloseButton)));

    // A widget placed in a QToolBar is shown and hidden through the action that addWidget returns,
    // not through the widget itself, hence the actions kept for the print and report buttons.
    m_printAction = m_toolBar->addWidget(m_printButton);
    m_toolBar->addWidget(m_exportButton);
    m_toolBar->addWidget(m_chartButton);
    m_reportAction = m_toolBar->addWidget(m_reportButton);
    m_reportAction->setVisible(false);
    m_toolBar->addWidget(m_comboBox);
    m_toolBar->addWidget(m_fromLabel);
    m_toolBar->addWidget(m_fromDate);
    m_toolBar->addWidget(m_toLabel);
    m_toolBar->addWidget(m_toDate);
    m_toolBar->addWidget(m_stretch);
    m_toolBar->addWidget(m_closeButton);
    // Hidden means after-round mode, the state the window starts in and returns to in emptyOnHide.
    m_printAction->setVisible(false);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setModel(&m_model);
    m_grid->setItemDelegate(new RankingGridDelegate(m_grid));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->setWordWrap(false);
    // Tab leaves the grid for the next control; the arrow keys move within it.
    m_grid->setTabKeyNavigation(false);
    for (int column = 0; column < RankingModel::ColumnCount; ++column)
        m_grid->setColumnWidth(column, ColumnWidths[column]);
    // The date column is as wide as its longest date in this font, never narrower than its design width.
    const int dateWidth = m_grid->fontMetrics().horizontalAdvance(QStringLiteral("Wed, 28. Sep. 2026  22:58")) +
                          2 * m_grid->frameWidth() + 12;
    // ColumnCount - 1 is the date column; with a small font the 150 from ColumnWidths stands, with
    // a larger one the measured text width takes over.
    m_grid->setColumnWidth(RankingModel::ColumnCount - 1,
                           std::max(ColumnWidths[RankingModel::ColumnCount - 1], dateWidth));

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    // As the default button it reacts to Enter from other controls too, which is why acceptOk
    // checks m_okArmed.
    m_ok->setDefault(true);
    m_ok->resize(75, 25);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    // Fires once, a second after fillOnShow starts it, and so arms OK a single time per showing.
    m_timer->setSingleShot(true);

    connect(m_printButton, &QToolButton::clicked, this, &ResultsTableWindow::printTable);
    // Ctrl+P prints while the print button is offered.
    auto* printShortcut = new QShortcut(QKeySequence::Print, this);
    // The shortcut belongs to the window, not to the button, so it stays active in after-round
    // mode and has to test the mode itself.
    connect(printShortcut, &QShortcut::activated, this, [this] {
        if (m_printAction->isVisible())
            printTable();
    });
    connect(m_exportButton, &QToolButton::clicked, this, &ResultsTableWindow::exportTable);
    connect(m_chartButton, &QToolButton::clicked, this, &ResultsTableWindow::showProgressChart);
    // The fact map of the selected player: from the grid's context menu or with Ctrl+M (the tool bar
    // has no room left at the window's designed width).
    m_factMapAction = new QAction(FactMapWindow::openerIcon(), FactMapWindow::openerCaption(), m_grid);
    m_factMapAction->setObjectName(QStringLiteral("FactMapAction"));
    m_factMapAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    // The action belongs to the grid, so Ctrl+M works only while the grid or one of its children
    // has the focus.
    m_factMapAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_factMapAction->setEnabled(false);
    m_grid->addAction(m_factMapAction);
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_factMapAction, &QAction::triggered, this, &ResultsTableWindow::showFactMap);
    connect(m_reportButton, &QToolButton::clicked, this, &ResultsTableWindow::showClassReport);
    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would stay on the old one.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ResultsTableWindow::updateChartButton);
    // A model reset drops the current row without emitting currentRowChanged, so the buttons would
    // stay enabled over an emptied table without this second connection.
    connect(&m_model, &QAbstractItemModel::modelReset, this, &ResultsTableWindow::updateChartButton);
    connect(m_closeButton, &QToolButton::clicked, this, &ResultsTableWindow::closeWindow);
    // In the editable box this signal comes with each edit of the text, so typing a key ranks
    // again at every character.
    connect(m_comboBox, &QComboBox::currentTextChanged, this, &ResultsTableWindow::exerciseChosen);
    connect(m_fromDate, &QDateEdit::dateChanged, this, &ResultsTableWindow::periodChanged);
    connect(m_toDate, &QDateEdit::dateChanged, this, &ResultsTableWindow::periodChanged);
    connect(m_timer, &QTimer::timeout, this, &ResultsTableWindow::armOk);
    connect(m_ok, &QPushButton::clicked, this, &ResultsTableWindow::acceptOk);

    // The key and period kept since the start of the run (which begins 60 days back and ends tomorrow).
    {
        // Without the blockers the first setDate would reach keepChoice through periodChanged and
        // overwrite the kept end date and key with the controls' initial values before the next
        // two lines read them.
        const QSignalBlocker block1(m_fromDate);
        const QSignalBlocker block2(m_toDate);
        const QSignalBlocker block3(m_comboBox);
        m_fromDate->setDate(m_choice->from);
        m_toDate->setDate(m_choice->to);
        m_comboBox->setEditText(m_choice->exerciseKey);
    }
    // Qt holds back the resize event of a window not yet shown, so the controls are placed by hand
    // once here.
    resize(DesignWidth, DesignHeight - FrameHeight);
    placeControls();
}

ResultsTableWindow::~ResultsTableWindow() = default;

// The set-up must come before exec, because showing the window is what reads the database, using
// the key and failure flag set here. Returns the dialog's result code.
int ResultsTableWindow::showAfterRound(const QString& exerciseKey, bool failureTold) {
    setUpAfterRound(exerciseKey, failureTold);
    return exec();
}

int ResultsTableWindow::showFromMenu() {
    setUpFromMenu();
    return exec();
}

// Relies on the box being editable, since setEditText has no effect on a pick-only one;
// emptyOnHide restores that after a showing from the menu. The failure flag carries over into
// fillOnShow, so with `failureTold` neither the key list nor the ranking reports a storage error
// again.
void ResultsTableWindow::setUpAfterRound(const QString& exerciseKey, bool failureTold) {
    m_failureShown = failureTold;
    // Ranked when the window is shown; a window that is not shown reads nothing.
    {
        const QSignalBlocker block(m_comboBox);
        m_comboBox->setEditText(exerciseKey);
    }
    keepChoice();
}

// Leaves the box without a current item, so the key is empty, hasKey is false and fillOnShow ranks
// nothing until the user picks one. The kept key becomes empty as well, while the kept dates stay.
// The print action is shown before the last two calls because both the bar's size hint and the
// grid height depend on it.
void ResultsTableWindow::setUpFromMenu() {
    m_failureShown = false;
    {
        const QSignalBlocker block(m_comboBox);
        m_comboBox->setEditable(false);
        m_comboBox->setCurrentIndex(-1);
    }
    keepChoice();
    m_printAction->setVisible(true);
    widenForToolBar();
    placeControls();
}

void ResultsTableWindow::widenForToolBar() {
    // The class report button makes the bar longer than the design's width: the window grows so
    // that every control stays on the bar rather than in its overflow.
    const int needed = m_toolBar->sizeHint().width();
    // Only ever grows the window; a size the user has already made large enough is left alone.
    if (width() < needed)
        resize(needed, height());
}

bool ResultsTableWindow::hasKey() const {
    return !m_comboBox->currentText().isEmpty();
}

// Rows are cleared before reading, so a failed read cannot leave the previous key's ranking under
// the new caption. m_queryOpen becomes true only when the load succeeded, and exportTable uses it
// to choose between the ranking and an empty file. The caption is set in either case.
void ResultsTableWindow::openQuery() {
    m_model.clear();
    m_queryOpen = false;
    const QString key = m_comboBox->currentText();
    // Without a database there is nothing to rank; the window then stays empty without a message.
    if (m_database.isOpen())
        m_queryOpen =
            readGuarded([&] { m_model.load(m_database.connection(), key, m_fromDate->date(), m_toDate->date()); });
    setWindowTitle(m_texts.txtResultsTable() + QStringLiteral(": ") + key + QStringLiteral(" - ") +
                   QLatin1String(ApplicationTitle));
}

// Has to be called by hand wherever the controls are changed under a signal blocker, as the change
// handlers do not run there.
void ResultsTableWindow::keepChoice() {
    *m_choice = {m_comboBox->currentText(), m_fromDate->date(), m_toDate->date()};
}

// A new key is a new user action, so a storage failure may be reported again. Unlike periodChanged
// it does not ask hasKey: emptying the box must still drop the old rows and renew the caption.
void ResultsTableWindow::exerciseChosen() {
    m_failureShown = false;
    keepChoice();
    openQuery();
}

// With no key chosen the new dates are only remembered; the next key picked is ranked with them.
void ResultsTableWindow::periodChanged() {
    m_failureShown = false;
    keepChoice();
    if (hasKey())
        openQuery();
}

// Returns whether the read succeeded. When the first read of an action fails, runGuarded returns
// false and the flag is set; later reads then take the second branch and fail quietly. So if both
// the key list and the ranking fail in fillOnShow, the user sees one message. That branch swallows
// EngineError alone; other exceptions pass on to the caller.
bool ResultsTableWindow::readGuarded(const std::function<void()>& read) {
    if (!m_failureShown) {
        m_failureShown = !runGuarded(m_messages, read);
        return !m_failureShown;
    }
    try {
        read();
        return true;
    } catch (const EngineError&) {
        return false; // told already in this action
    }
}

// Stopping the timer matters when this slot is called before the timeout: no second timeout
// follows.
void ResultsTableWindow::armOk() {
    m_timer->stop();
    m_okArmed = true;
}

void ResultsTableWindow::acceptOk() {
    // Enter in the first second after the window appears is most likely the last answer of the
    // drill typed a moment too late; only an armed OK closes the window.
    if (m_okArmed)
        accept();
}

// An empty function hides the button again.
void ResultsTableWindow::setClassReportOpener(std::function<void()> open) {
    m_openClassReport = std::move(open);
    m_reportAction->setVisible(bool(m_openClassReport));
}

void ResultsTableWindow::showClassReport() {
    if (m_openClassReport)
        m_openClassReport();
}

// The row is compared with the row count as well as tested for validity, because showProgressChart
// and showFactMap use it as an index into the model's rows.
void ResultsTableWindow::updateChartButton() {
    const QModelIndex current = m_grid->currentIndex();
    const bool selected = current.isValid() && current.row() < m_model.rowCount();
    m_chartButton->setEnabled(selected);
    m_factMapAction->setEnabled(selected);
}

// Repeats the test of updateChartButton, as a public slot can be called while the button is
// disabled. The list of players includes the selected one. The connection is passed as a function,
// so it is fetched from the database object when the chart asks for it; the lambda captures this
// window, which is also passed as the first argument.
void ResultsTableWindow::showProgressChart() {
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || current.row() >= m_model.rowCount())
        return;
    QStringList players;
    for (const RankingRow& row : m_model.rows())
        players.append(row.name);
    ProgressChartWindow::open(
        this, [this]() -> DatabaseConnection& { return m_database.connection(); },
        m_model.rows().at(current.row()).name, m_comboBox->currentText(), players, m_messages, m_texts);
}

void ResultsTableWindow::showFactMap() {
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || current.row() >= m_model.rowCount())
        return;
    FactMapWindow::open(
        this, [this]() -> DatabaseConnection& { return m_database.connection(); },
        m_model.rows().at(current.row()).name, m_messages, m_texts);
}

void ResultsTableWindow::closeWindow() {
    close();
}

void ResultsTableWindow::printTable() {
    m_grid->setFocus();
    // A null result from the print dialog means that nothing is printed.
    if (QPagedPaintDevice* page = m_printer.choose(*this, m_messages, true))
        printRanking(*page);
}

// Three lines in order: caption with key, period, and time of printing. Dates follow the default
// locale's short format.
QStringList ResultsTableWindow::printHeading() const {
    const QLocale locale;
    return {m_texts.txtResultsTable() + QStringLiteral(": ") + m_comboBox->currentText(),
            locale.toString(m_fromDate->date(), QLocale::ShortFormat) + QStringLiteral(" \u2013 ") +
                locale.toString(m_toDate->date(), QLocale::ShortFormat),
            locale.toString(m_clock.now(), QLocale::ShortFormat)};
}

void ResultsTableWindow::printRanking(QPagedPaintDevice& printer) {
    const BusyCursor busy;
    if (!TablePrintout(m_model, printHeading()).print(printer))
        m_messages.failure(tr("The printer could not be started."));
}

// Writes the rows as they stand in the model, without querying again.
void ResultsTableWindow::exportTable() {
    const QString key = m_comboBox->currentText();
    // The suggested name drops the key's last four characters and appends R: "ABCDEFGH" gives
    // "ABCDR". A key of three characters gives 3 - 4 = -1, raised to 0, so the name is just "R";
    // left(-1) would have returned the whole key.
    const QString defaultName = key.left(std::max<qsizetype>(0, key.size() - 4)) + QLatin1Char('R');
    const QString path = m_messages.dialogs().askSaveFileName(
        defaultName, QStringLiteral("CSV Files (comma separated values) (*.csv);;Text Files (*.txt);;All Files (*)"),
        QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    QString error;
    UserDialogs& dialogs = m_messages.dialogs();
    dialogs.showSteps(tr("Writing %1").arg(QDir::toNativeSeparators(path)), 0, 0);
    // Without a successful query there is no ranking to write, so the empty variant is saved
    // instead. `error` is read only when saving fails.
    const bool saved = m_queryOpen ? RankingExport::save(path, m_model.titles(), m_model.rows(), &error)
                                   : RankingExport::saveEmpty(path, &error);
    // Ends the progress display before either message appears, on success and failure alike.
    dialogs.endSteps();
    if (!saved)
        m_messages.failure(path + QStringLiteral(": ") + error);
    else
        dialogs.showMessage(MessageKind::Information,
                            tr("The ranking was written to:\n%1").arg(QDir::toNativeSeparators(path)));
}

void ResultsTableWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The interface language may have changed since the window was last shown.
    m_factMapAction->setText(FactMapWindow::openerCaption());
    m_factMapAction->setToolTip(FactMapWindow::openerHint());
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; refilling then would disarm OK and read the database again.
    if (!event->spontaneous())
        fillOnShow();
}

void ResultsTableWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Minimising also hides the window, but spontaneously; the table and key must survive that.
    if (!event->spontaneous())
        emptyOnHide();
}

void ResultsTableWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeControls();
}

// The rows go before QDialog handles the close; the hide that follows clears them once more, which
// does no harm.
void ResultsTableWindow::closeEvent(QCloseEvent* event) {
    closeQuery();
    QDialog::closeEvent(event);
}

// The timer starts ahead of the early return, so OK becomes usable even when there is no database
// to read. A database that is not on a server must also have its Namen.DB in the folder; otherwise
// the list and table stay empty without a message.
void ResultsTableWindow::fillOnShow() {
    const BusyCursor busy;
    m_okArmed = false;
    m_timer->start();
    if (!m_database.isOpen() ||
        (!m_database.isServer() && !FileNames::exists(m_database.folder() + QStringLiteral("/Namen.DB"))))
        return;
    {
        const QSignalBlocker block(m_toDate);
        // Each showing moves the end of the period to tomorrow, whatever end was kept: shown on
        // the 5th, it becomes the 6th. The start date is untouched. The blocker keeps
        // periodChanged from ranking here, ahead of the query further down.
        m_toDate->setDate(m_clock.now().date().addDays(1));
    }
    QStringList keys;
    // On failure `keys` stays empty and the method goes on, so a key from the round is still
    // tried.
    readGuarded([&] { keys = RankingQuery::exerciseList(m_database.connection()); });
    {
        // Filling the list must not change the key that the round has put in.
        const QSignalBlocker block(m_comboBox);
        // Read before clear(), which also wipes the edit text. Qt makes the first item added to an
        // empty box current, so afterwards the editable box gets its key back and the pick-only
        // box is set to no item.
        const QString key = m_comboBox->currentText();
        m_comboBox->clear();
        m_comboBox->addItems(keys);
        if (m_comboBox->isEditable())
            m_comboBox->setEditText(key);
        else
            m_comboBox->setCurrentIndex(-1);
    }
    // Both blocked changes, the end date and the box, reach the kept choice here.
    keepChoice();
    if (hasKey())
        openQuery();
    placeControls();
}

// Undoes setUpFromMenu, so the next showing can be of either kind. The blocker stops the clearing
// from starting a query for an empty key. keepChoice then stores that empty key with the current
// dates: the period lasts from one showing to the next, the key does not. The print action is
// hidden before placeControls so that the grid leaves room for OK again.
void ResultsTableWindow::emptyOnHide() {
    {
        const QSignalBlocker block(m_comboBox);
        m_comboBox->clear();
        m_comboBox->setEditable(true);
        m_comboBox->setInsertPolicy(QComboBox::NoInsert);
        m_comboBox->clearEditText();
    }
    keepChoice();
    m_printAction->setVisible(false);
    m_model.clear();
    m_queryOpen = false;
    placeControls();
}

// Drops the result only; key, dates and mode remain as they are.
void ResultsTableWindow::closeQuery() {
    m_model.clear();
    m_queryOpen = false;
}

// Works in outer-window coordinates where the design does. At the design size the client height is
// 357 and outerHeight 388, so OK sits at y = 310 and x = (616 - 75) / 2 = 270, and the after-round
// grid is 388 - 132 = 256 high.
void ResultsTableWindow::placeControls() {
    const int outerHeight = height() + FrameHeight;
    const int top = m_toolBar->sizeHint().height();
    m_toolBar->setGeometry(0, 0, width(), top);
    m_ok->move((width() - m_ok->width()) / 2, outerHeight - 78);
    // From the menu the grid fills the window below the tool bar; after a round it leaves room for OK.
    const int gridHeight = m_printAction->isVisible() ? height() - top : outerHeight - 132;
    // In a very low window the height turns negative, below a client height of 101 after a round,
    // and is held at 0.
    m_grid->setGeometry(0, top, width(), std::max(0, gridHeight));
}
