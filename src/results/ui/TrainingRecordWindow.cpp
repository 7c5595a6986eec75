/*
 * Shows the pairs of player and exercise in an upper grid and the results of the current pair in a
 * lower one, read from either the local store or a browsed folder. The text of the folder field
 * drives everything: folderChanged decides which of the two is shown, openTables reads the pairs,
 * and selectPair leads to the results. Commands that read go through source(), which is null while
 * no tables are open. Deleting, renaming, merging and importing change only the local store and
 * then tell the other windows through the store's change signals.
 */
#include "TrainingRecordWindow.h"

#include "facts/ui/FactMapWindow.h"

#include "PlayerCommands.h"
#include "ProgressChartWindow.h"
#include "RecordGridDelegate.h"
#include "RecordNavigator.h"
#include "ScoreQenFolderDialog.h"
#include "TablePrintout.h"
#include "language/TextSlots.h"
#include "platform/Messages.h"
#include "platform/ui/ProgramPictures.h"
#include "platform/ui/StandardIcon.h"
#include "platform/ui/WindowPrinter.h"
#include "results/EngineErrorGuard.h"
#include "results/ProgressSeriesBuilder.h"
#include "results/RecordExport.h"
#include "results/RecordFolderText.h"
#include "results/ResultImport.h"
#include "results/ResultsStore.h"
#include "results/TaskRows.h"
#include "results/store/BrowsedDatabase.h"
#include "results/store/ResultsErrorCodes.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPagedPaintDevice>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// The design measures the outer window; Qt's geometry is the client area.
constexpr int DesignWidth = 586;
// 433 less 31 leaves a client height of 402.
constexpr int DesignHeight = 433 - 31;
constexpr int FolderWidth = 410;
constexpr int LowerGridHeight = 142;
// In column order: names, exercise types, numbers. Together they take 537 of the 586 pixels of the
// window's width. The loop that applies them counts to 3, so a new column needs a change in both
// places.
constexpr int PairColumnWidths[] = {236, 236, 65};
// The middle width is only a minimum, since the date column grows with the font.
constexpr int ResultColumnWidths[] = {76, 150, 70};

// Makes a read-only grid in which one whole row is selected at a time, so that the current index
// is enough to tell which record a command is meant for.
QTableView* grid(QWidget* parent, const char* name) {
    auto* view = new QTableView(parent);
    view->setObjectName(QLatin1String(name));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab must leave the grid instead of walking through its cells; otherwise the window's tab
    // order would be held up at each table.
    view->setTabKeyNavigation(false);
    view->verticalHeader()->hide();
    view->setWordWrap(false);
    QFont bold = view->horizontalHeader()->font();
    bold.setBold(true);
    view->horizontalHeader()->setFont(bold);
    return view;
}

// The label stays empty here; showFirstTime fills in the caption from the interface texts.
QLabel* boldLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The caption of the network dialog's "local" button, which the folder field's local button shares;
// the dialog's own caption until the interface language has given it one.
QString localButtonCaption(const TextSlots& texts) {
    if (texts.controlTexts().isEmpty())
        return QStringLiteral("&local");
    return texts.controlText(ControlSlot::NetworkLocalButton);
}

} // namespace

// Builds both kinds of window with the same widgets, so the other methods need not ask whether a
// control exists. The order matters in three places: models are set before their selection is
// connected, signals are connected before the folder text is set, and that text comes last because
// it loads the tables. The store, the messages and the texts are kept by reference and must
// outlive the window.
TrainingRecordWindow::TrainingRecordWindow(ResultsStore& store, Messages& messages, const TextSlots& texts,
                                           Instance instance, QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_messages(messages)
    , m_texts(texts)
    , m_instance(instance) {
    setObjectName(instance == Instance::Single ? QStringLiteral("ScDataForm") : QStringLiteral("ScDataFormExtra"));
    setProperty("helpTopic", 10);
    setAttribute(Qt::WA_DeleteOnClose, instance == Instance::Extra);
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                            Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint;
    // The single window stays above the others; an extra one takes its normal place among them.
    if (instance == Instance::Single)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_folder = new QLineEdit(m_toolBar);
    m_folder->setObjectName(QStringLiteral("ComboEdit1"));
    // The design's width where there is room; narrower rather than pushing the buttons beside it
    // into the tool bar's overflow menu.
    m_folder->setMaximumWidth(FolderWidth);
    m_folder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_browse = new QToolButton(m_toolBar);
    m_browse->setObjectName(QStringLiteral("ComboEdit1Button"));
    m_browse->setIcon(StandardIcon::lazy(QStyle::SP_DirOpenIcon));
    m_localButton = new QToolButton(m_toolBar);
    m_localButton->setObjectName(QStringLiteral("SpeedButton1"));
    m_import = new QToolButton(m_toolBar);
    m_import->setObjectName(QStringLiteral("ToolButton3"));
    m_import->setIcon(ProgramPictures::icon(QStringLiteral("import"), StandardIcon::lazy(QStyle::SP_ArrowDown)));
    m_importAll = new QToolButton(m_toolBar);
    m_importAll->setObjectName(QStringLiteral("ImportAllButton"));
    m_importAll->setIcon(ProgramPictures::icon(QStringLiteral("import"), StandardIcon::lazy(QStyle::SP_ArrowDown)));
    m_importAll->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_export = new QToolButton(m_toolBar);
    m_export->setObjectName(QStringLiteral("ToolButton6"));
    m_export->setIcon(ProgramPictures::icon(QStringLiteral("export"), StandardIcon::lazy(QStyle::SP_DialogSaveButton)));
    // StrongFocus accepts both Tab and a click, which the tab order set at the end of the
    // constructor depends on.
    for (QToolButton* button : {m_browse, m_localButton, m_import, m_importAll, m_export})
        button->setFocusPolicy(Qt::StrongFocus);
    m_toolBar->addWidget(m_folder);
    m_toolBar->addWidget(m_browse);
    m_toolBar->addWidget(m_localButton);
    m_toolBar->addWidget(m_import);
    m_toolBar->addWidget(m_importAll);
    m_toolBar->addWidget(m_export);
    // Without the tool bar, the single window gives the user no way to change the folder, so it
    // stays with the local database set at the end of the constructor.
    m_toolBar->setVisible(instance == Instance::Extra);
    layout->addWidget(m_toolBar);

    auto* upper = new QGroupBox(this);
    upper->setObjectName(QStringLiteral("GroupBox2"));
    auto* upperLayout = new QHBoxLayout(upper);
    upperLayout->setContentsMargins(6, 2, 6, 2);
    m_pairsCaption = boldLabel(upper, "Label1");
    m_pairsNavigator = new RecordNavigator(QStringLiteral("DBNavigator1"), upper);
    m_chartButton = new QToolButton(upper);
    m_chartButton->setObjectName(QStringLiteral("ChartButton"));
    m_chartButton->setIcon(ProgramPictures::icon(QStringLiteral("chart")));
    m_chartButton->setAutoRaise(true);
    m_chartButton->setFocusPolicy(Qt::StrongFocus);
    m_chartButton->setProperty("helpTopic", 17);
    m_renameButton = new QToolButton(upper);
    m_renameButton->setObjectName(QStringLiteral("RenameButton"));
    m_mergeButton = new QToolButton(upper);
    m_mergeButton->setObjectName(QStringLiteral("MergeButton"));
    for (QToolButton* button : {m_renameButton, m_mergeButton}) {
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setProperty("helpTopic", 27);
    }
    upperLayout->addWidget(m_pairsCaption);
    upperLayout->addStretch();
    m_factMapButton = new QToolButton(upper);
    m_factMapButton->setObjectName(QStringLiteral("FactMapButton"));
    m_factMapButton->setIcon(FactMapWindow::openerIcon());
    m_factMapButton->setAutoRaise(true);
    m_factMapButton->setFocusPolicy(Qt::StrongFocus);
    m_factMapButton->setProperty("helpTopic", 25);
    upperLayout->addWidget(m_renameButton);
    upperLayout->addWidget(m_mergeButton);
    upperLayout->addWidget(m_chartButton);
    upperLayout->addWidget(m_factMapButton);
    upperLayout->addWidget(m_pairsNavigator);
    layout->addWidget(upper);

    m_pairsGrid = grid(this, "DBGrid1");
    m_pairsGrid->setProperty("helpTopic", 13);
    // The view does not take ownership of its model or its delegate. The model is a member of the
    // window, and the delegate is deleted through its parent, the grid.
    m_pairsGrid->setModel(&m_pairs);
    m_pairsGrid->setItemDelegate(new RecordGridDelegate(RecordTableModel::PairNumber, -1, m_pairsGrid));
    for (int column = 0; column < 3; ++column)
        m_pairsGrid->setColumnWidth(column, PairColumnWidths[column]);
    m_pairsGrid->horizontalHeader()->setSectionsClickable(true);
    // The pair's commands also in its context menu; F2 renames, as in a file list.
    m_renameAction = new QAction(m_pairsGrid);
    m_renameAction->setObjectName(QStringLiteral("RenameAction"));
    m_renameAction->setShortcut(QKeySequence(Qt::Key_F2));
    // F2 works only while the pairs grid itself has the keyboard, so it does not start a rename
    // from the folder field or the lower grid.
    m_renameAction->setShortcutContext(Qt::WidgetShortcut);
    m_mergeAction = new QAction(m_pairsGrid);
    m_mergeAction->setObjectName(QStringLiteral("MergeAction"));
    m_pairsGrid->addAction(m_renameAction);
    m_pairsGrid->addAction(m_mergeAction);
    m_pairsGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_players = new PlayerCommands(m_store, m_messages, this);
    // The stretch factor gives extra window height to the pairs, while the results grid keeps its
    // fixed height.
    layout->addWidget(m_pairsGrid, 1);

    auto* bar = new QLabel(this);
    bar->setObjectName(QStringLiteral("Label3"));
    bar->setFixedHeight(5);
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Shadow);
    layout->addWidget(bar);

    auto* lower = new QGroupBox(this);
    lower->setObjectName(QStringLiteral("GroupBox1"));
    auto* lowerLayout = new QHBoxLayout(lower);
    lowerLayout->setContentsMargins(6, 2, 6, 2);
    m_resultsCaption = boldLabel(lower, "Label2");
    m_resultsNavigator = new RecordNavigator(QStringLiteral("DBNavigator2"), lower);
    lowerLayout->addWidget(m_resultsCaption);
    lowerLayout->addStretch();
    lowerLayout->addWidget(m_resultsNavigator);
    layout->addWidget(lower);

    m_resultsGrid = grid(this, "DBGrid3");
    m_resultsGrid->setModel(&m_results);
    m_resultsGrid->setItemDelegate(
        new RecordGridDelegate(RecordTableModel::ResultNameNumber, RecordTableModel::ResultScore, m_resultsGrid));
    for (int column = 0; column < 3; ++column)
        m_resultsGrid->setColumnWidth(column, ResultColumnWidths[column]);
    // The date column is as wide as its longest date in this font, never narrower than its design width.
    const int dateWidth =
        m_resultsGrid->fontMetrics().horizontalAdvance(QStringLiteral("Wed 28. Sep 2026, 22:58     ")) + 12;
    // If the sample date measures 178 pixels, dateWidth is 190 and replaces the design's 150; if
    // it measures 130, dateWidth is 142 and the 150 stays.
    m_resultsGrid->setColumnWidth(RecordTableModel::ResultDate, std::max(ResultColumnWidths[1], dateWidth));
    m_resultsGrid->setFixedHeight(LowerGridHeight);
    layout->addWidget(m_resultsGrid);

    connect(m_pairsGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TrainingRecordWindow::sortPairsByColumn);
    // This has to follow setModel, which gives the view a new selection model; a connection made
    // earlier would be tied to the old one. It covers moves by mouse and arrow keys, which do not
    // pass through selectPair.
    connect(m_pairsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TrainingRecordWindow::showResultsOfCurrentPair);
    // Delete changes the database and has its own confirmation, so it is kept apart from the
    // buttons that merely move the current row.
    connect(m_pairsNavigator, &RecordNavigator::clicked, this, [this](RecordNavigator::Button which) {
        if (which == RecordNavigator::Delete)
            deletePair();
        else
            navigate(m_pairsGrid, which);
    });
    connect(m_resultsNavigator, &RecordNavigator::clicked, this, [this](RecordNavigator::Button which) {
        if (which == RecordNavigator::Delete)
            deleteResult();
        else
            navigate(m_resultsGrid, which);
    });
    connect(m_browse, &QToolButton::clicked, this, &TrainingRecordWindow::browseForFolder);
    // Must be connected before the constructor sets the folder text, since the signal of that
    // change is what opens the tables for the first time.
    connect(m_folder, &QLineEdit::textChanged, this, &TrainingRecordWindow::folderChanged);
    connect(m_localButton, &QToolButton::clicked, this, &TrainingRecordWindow::chooseLocalFolder);
    connect(m_import, &QToolButton::clicked, this, &TrainingRecordWindow::importResults);
    connect(m_importAll, &QToolButton::clicked, this, &TrainingRecordWindow::importAllResults);
    connect(m_export, &QToolButton::clicked, this, &TrainingRecordWindow::exportTables);
    connect(m_chartButton, &QToolButton::clicked, this, &TrainingRecordWindow::showProgressChart);
    connect(m_factMapButton, &QToolButton::clicked, this, &TrainingRecordWindow::showFactMap);
    connect(m_renameButton, &QToolButton::clicked, this, &TrainingRecordWindow::renamePlayer);
    connect(m_mergeButton, &QToolButton::clicked, this, &TrainingRecordWindow::mergePlayer);
    connect(m_renameAction, &QAction::triggered, this, &TrainingRecordWindow::renamePlayer);
    connect(m_mergeAction, &QAction::triggered, this, &TrainingRecordWindow::mergePlayer);
    // A new result arrives with its numbers, so the single window can jump to it. Other changes
    // come through rowsChanged below, where the sender is left out because it has already
    // refreshed its own grids.
    connect(&m_store.changes(), &RecordChanges::resultRecorded, this, &TrainingRecordWindow::showRecordedResult);
    connect(&m_store.changes(), &RecordChanges::rowsChanged, this, [this](const QObject* source) {
        if (source != this)
            showChangedRows();
    });

    // Only while the keyboard is in this window: several record windows may share the workspace.
    auto* print =
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    // The focus is read before the printer is chosen, since a dialog taking the keyboard would
    // make hasFocus false and the upper table would be printed instead of the lower one.
    connect(print, &QShortcut::activated, this, [this] {
        const bool resultsGrid = m_resultsGrid->hasFocus();
        WindowPrinter printer;
        if (QPagedPaintDevice* page = printer.choose(*this, m_messages, true))
            printGrid(*page, resultsGrid);
    });

    // The keyboard reaches every control from top to bottom.
    QList<QWidget*> order{m_folder, m_browse,       m_localButton, m_import,      m_importAll,
                          m_export, m_renameButton, m_mergeButton, m_chartButton, m_factMapButton};
    // Goes through the navigator's buttons by their enum values, so First to Delete must stay
    // consecutive and each value must have a button.
    for (int button = RecordNavigator::First; button <= RecordNavigator::Delete; ++button)
        order.append(m_pairsNavigator->button(static_cast<RecordNavigator::Button>(button)));
    order.append(m_pairsGrid);
    for (int button = RecordNavigator::First; button <= RecordNavigator::Delete; ++button)
        order.append(m_resultsNavigator->button(static_cast<RecordNavigator::Button>(button)));
    order.append(m_resultsGrid);
    // setTabOrder links just two widgets, so the chain is built pair by pair in list order: the
    // first call links the folder field to the browse button, the next one the browse button to
    // the local button.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    resize(DesignWidth, DesignHeight);

    // FormCreate: the folder field shows the local database, which its change rule opens.
    m_folder->setText(RecordFolderText::localText(m_store.exeDir()));
}

// Defined here, where BrowsedDatabase is a complete type, as destroying the one held by m_browsed
// requires.
TrainingRecordWindow::~TrainingRecordWindow() = default;

// A spontaneous show comes from the window system, for example when a minimized window is
// restored. It must not reload the tables or move the focus, so only shows requested by the
// program lead to showFirstTime.
void TrainingRecordWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        showFirstTime();
}

// Renews the translated names and tool tips while the window is open. Captions and titles taken
// from m_texts are set in showFirstTime instead.
void TrainingRecordWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        nameControls();
}

// Sets the texts that go through tr(). It is called at each show by the program and at each
// language change, so it must stay repeatable: it only overwrites texts and creates nothing.
void TrainingRecordWindow::nameControls() {
    m_folder->setAccessibleName(tr("Results folder shown"));
    m_browse->setAccessibleName(tr("Browse for a ScoreQen folder"));
    m_localButton->setAccessibleName(tr("Show the local database"));
    m_import->setAccessibleName(tr("Import the selected result into the local database"));
    const QString importAll = tr("Import every result of this folder into the local database");
    m_importAll->setAccessibleName(importAll);
    m_importAll->setText(tr("All"));
    m_importAll->setToolTip(importAll);
    m_export->setAccessibleName(tr("Export both tables as CSV files"));
    m_chartButton->setAccessibleName(tr("Progress chart of the selected pair"));
    // The button shows only its picture; without the caption's mnemonic, Alt+M stays Merge into's.
    m_factMapButton->setText(QString(FactMapWindow::openerCaption()).remove(QLatin1Char('&')));
    m_factMapButton->setToolTip(FactMapWindow::openerHint());
    m_factMapButton->setAccessibleName(FactMapWindow::openerName());
    m_renameButton->setText(tr("&Rename…"));
    m_renameButton->setAccessibleName(tr("Rename the selected player"));
    m_renameButton->setToolTip(tr("Rename the selected player, in every exercise or in this one (F2)"));
    m_renameAction->setText(tr("Rename…"));
    m_mergeButton->setText(tr("&Merge into…"));
    m_mergeButton->setAccessibleName(tr("Merge the selected player into another player"));
    m_mergeButton->setToolTip(tr("Move the results of the selected player under another player's name"));
    m_mergeAction->setText(tr("Merge into…"));
    m_toolBar->setAccessibleName(tr("Training record tools"));
    // The button behind which a narrow window puts the bar's last tools.
    if (auto* more = m_toolBar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More tools"));
    m_pairsGrid->setAccessibleName(tr("Names and exercise types"));
    m_resultsGrid->setAccessibleName(tr("Dates and results of the selected name"));
    m_pairsNavigator->nameButtons(tr("name and exercise table"));
    m_resultsNavigator->nameButtons(tr("date and result table"));
}

void TrainingRecordWindow::keyPressEvent(QKeyEvent* event) {
    // Escape in a child window closes the child window; hiding only the form, as a dialog does,
    // would leave its empty frame in the workspace.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_instance == Instance::Extra)
        if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            child->close();
            return;
        }
    // Other keys end here, and so does Escape when the window does not sit in a QMdiSubWindow;
    // QDialog then answers Escape by rejecting the dialog.
    QDialog::keyPressEvent(event);
}

void TrainingRecordWindow::closeEvent(QCloseEvent* event) {
    // An extra instance is destroyed when it is closed (WA_DeleteOnClose); the single one is hidden.
    QDialog::closeEvent(event);
}

// Runs at each show the program asks for, not just the first, and so brings captions, hints and
// local rows up to date when the hidden single window is shown again.
void TrainingRecordWindow::showFirstTime() {
    nameControls();
    setWindowTitle(m_texts.txtMemoryCaption());
    m_pairsCaption->setText(m_texts.txtNameExerciseTable());
    m_resultsCaption->setText(m_texts.txtDateResultTable());
    // Titles go by column position: the number is the last column of the pairs but the first of
    // the results. Their order has to agree with the column widths and with the RecordTableModel
    // column constants.
    m_pairs.setTitles({m_texts.txtTraineeNames(), m_texts.txtExerciseType(), QStringLiteral("NameNo")});
    m_results.setTitles({QStringLiteral("NameNo"), m_texts.txtDateColumn(), QStringLiteral("Score %")});
    // The hints are matched to the buttons by position. The empty fifth entry keeps the delete
    // hint in sixth place.
    const QStringList hints{
        m_texts.txtFirstRecord(), m_texts.txtPriorRecord(), m_texts.txtNextRecord(), m_texts.txtLastRecord(), QString(),
        m_texts.txtDeleteRecord()};
    m_pairsNavigator->setHints(hints);
    m_resultsNavigator->setHints(hints);
    m_localButton->setText(localButtonCaption(m_texts));
    m_import->setToolTip(m_texts.txtImportHint());
    m_folder->setToolTip(m_texts.txtSelectImportFolder());
    m_localButton->setToolTip(m_texts.txtResetSelection());
    m_pairsGrid->setToolTip(m_texts.txtExerciseTypeHelp());
    m_export->setToolTip(m_texts.txtExportCsv());
    m_chartButton->setToolTip(m_texts.txtProgressHint());
    // The tables follow the database the store holds, which may have been reopened meanwhile.
    if (m_local)
        openTables();
    // F1 at the start explains the pairs.
    m_pairsGrid->setFocus();
}

// Picks the database behind the grids: the store's when the folder is local, otherwise the browsed
// one. Null means that no tables are open or the database is not available, and callers must check
// for it. The pointer should not be kept, because the next change of the folder text destroys the
// browsed database.
DatabaseConnection* TrainingRecordWindow::source() {
    if (!m_tablesOpen)
        return nullptr;
    if (!m_local)
        return m_browsed ? &m_browsed->connection() : nullptr;
    return m_store.database().isOpen() ? &m_store.database().connection() : nullptr;
}

// Clearing the flag makes source() return null, so the commands that ask it stop early while the
// grids are empty.
void TrainingRecordWindow::closeTables() {
    m_tablesOpen = false;
    m_pairs.clear();
    m_results.clear();
}

// Reads the pairs again from the database the folder text names, then restores the selection. It
// serves as the refresh after changes as well as the first load. On a text that names no database
// folder, a closed store or a failed read it leaves both grids empty and the tables closed.
void TrainingRecordWindow::openTables() {
    // The place and the number of the current pair have to be taken before closeTables, which
    // empties the model they come from.
    const int keep = std::max(0, currentPair());
    const QVariant keepNumber = m_pairs.row(currentPair()).value(0);
    closeTables();
    const QString text = m_folder->text();
    if (!RecordFolderText::namesDatabaseFolder(text))
        return;
    // A browsed database is let go once the local one is shown. For a browsed folder, an existing
    // connection is used again, so sorting or refreshing does not reopen it; folderChanged has
    // already dropped the one of an earlier folder.
    if (m_local) {
        m_browsed.reset();
        if (!m_store.database().isOpen())
            return;
    } else if (!m_browsed) {
        if (!runGuarded(m_messages,
                        [&] { m_browsed = std::make_unique<BrowsedDatabase>(RecordFolderText::folderOf(text)); }))
            return;
    }
    // Must be set before the read, because source() returns null without it and its result is
    // dereferenced in the next statement. If the read fails, closeTables takes it back.
    m_tablesOpen = true;
    if (!runGuarded(m_messages, [&] { m_pairs.setRows(TrainingRecordQueries::pairs(*source(), m_order)); })) {
        closeTables();
        return;
    }
    // The current pair stays current where it still is; otherwise the row at its place.
    const int found = m_pairs.rowOf(keepNumber);
    // If the current pair was in row 7 and is gone, row 7 of the new list is taken. If only 5 rows
    // are left, it is row 4; with an empty list the result is -1, which selectPair treats as no
    // selection.
    selectPair(found >= 0 ? found : std::min(keep, m_pairs.rowsRead() - 1));
}

// Returns -1 when nothing is current, the value that the commands and selectPair take as no pair.
int TrainingRecordWindow::currentPair() const {
    const QModelIndex current = m_pairsGrid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

int TrainingRecordWindow::currentResult() const {
    const QModelIndex current = m_resultsGrid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Makes a pair current and fills the lower grid with its results. A row out of range clears the
// selection and the results, so callers may pass the -1 of a failed search or of an empty table.
void TrainingRecordWindow::selectPair(int row) {
    if (row < 0 || row >= m_pairs.rowsRead()) {
        m_pairsGrid->setCurrentIndex(QModelIndex());
        showResultsOfCurrentPair();
        return;
    }
    // The row must be revealed first, so that the model has it when the index is asked for.
    m_pairs.reveal(row);
    const int column = std::max(0, m_pairsGrid->currentIndex().column());
    m_pairsGrid->setCurrentIndex(m_pairs.index(row, column));
    // Called directly because currentRowChanged is not emitted when the row number stays the same,
    // although the pair in that row or its results may have changed.
    showResultsOfCurrentPair();
}

// Unlike selectPair, this leaves the selection as it is when the row is out of range, so an empty
// results table needs no special care from callers.
void TrainingRecordWindow::selectResult(int row) {
    if (row < 0 || row >= m_results.rowsRead())
        return;
    m_results.reveal(row);
    m_resultsGrid->setCurrentIndex(m_results.index(row, std::max(0, m_resultsGrid->currentIndex().column())));
}

// Reads the results of the current pair by its NameNr and makes the first one current. With no
// pair, no database or a failed read the lower grid is emptied, so it cannot go on showing another
// pair's results. The chart and fact map buttons follow the same condition, and both also work on
// a browsed folder.
void TrainingRecordWindow::showResultsOfCurrentPair() {
    const int row = currentPair();
    DatabaseConnection* connection = source();
    m_chartButton->setEnabled(row >= 0 && connection);
    m_factMapButton->setEnabled(row >= 0 && connection);
    if (row < 0 || !connection) {
        m_results.clear();
        return;
    }
    const int nameNr = m_pairs.row(row).value(0).toInt();
    if (!runGuarded(m_messages, [&] { m_results.setRows(TrainingRecordQueries::resultsOf(*connection, nameNr)); }))
        m_results.clear();
    selectResult(0);
}

// The single window jumps to the new result, while an extra window refreshes and keeps its own
// selection, so that a user looking at another player is not interrupted. Windows showing a
// browsed folder ignore the signal, since results are recorded in the local store.
void TrainingRecordWindow::showRecordedResult(int nameNr, int datNr) {
    if (!m_local || !m_tablesOpen)
        return;
    if (m_instance == Instance::Extra) {
        showChangedRows();
        return;
    }
    openTables();
    // The pair has to be selected first: this loads the results in which datNr is then looked up.
    selectPair(m_pairs.rowOf(nameNr));
    selectResult(m_results.rowOf(datNr));
}

// Refreshes after a change made elsewhere. openTables restores the pair but ends on its first
// result, so the current result is noted beforehand and selected again by its DatNr. If it is
// gone, the row at its place is taken: with row 4 current and 3 results left, that is row 2.
void TrainingRecordWindow::showChangedRows() {
    if (!m_local || !m_tablesOpen)
        return;
    const int keep = std::max(0, currentResult());
    const QVariant keepNumber = m_results.row(currentResult()).value(0);
    openTables();
    const int found = m_results.rowOf(keepNumber);
    selectResult(found >= 0 ? found : std::min(keep, m_results.rowsRead() - 1));
}

// The window passes itself as the source, by which its own handler recognizes the signal and skips
// a second reload.
void TrainingRecordWindow::tellOtherWindows() {
    emit m_store.changes().rowsChanged(this);
}

// Moves the current row of either grid and stops at both ends: in a table of 5 rows, Next on row 4
// gives min(4, 5) = 4. Without a current row, counting starts from row 0. A button with no case of
// its own selects the current row again, which for the pairs also rereads the results.
void TrainingRecordWindow::navigate(QTableView* view, int button) {
    const int count = (view == m_pairsGrid ? m_pairs : m_results).rowsRead();
    if (count == 0)
        return;
    const int current = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
    int row = current;
    switch (button) {
    case RecordNavigator::First:
        row = 0;
        break;
    case RecordNavigator::Prior:
        row = std::max(0, current - 1);
        break;
    case RecordNavigator::Next:
        row = std::min(count - 1, current + 1);
        break;
    case RecordNavigator::Last:
        row = count - 1;
        break;
    default:
        break;
    }
    if (view == m_pairsGrid)
        selectPair(row);
    else
        selectResult(row);
}

// Table1BeforeDelete: the pair's results go first, in the same transaction as the pair.
void TrainingRecordWindow::deletePair() {
    const int row = currentPair();
    if (!m_local || row < 0 || !source())
        return;
    // Row fields: NameNr, Name, Datei; the results shown below are this pair's.
    const QVariantList pair = m_pairs.row(row);
    // Passing the values in one arg call fills the places in a single pass. With chained calls, a
    // player named "%2" would have that text replaced by the exercise.
    const QString details =
        tr("Player: %1\nExercise: %2\nResults deleted with it: %3\n\nThis cannot be undone.")
            .arg(pair.value(1).toString(), pair.value(2).toString(), QString::number(m_results.rowsRead()));
    if (!m_messages.question(m_texts.txtDeleteRecord() + QStringLiteral("?\n\n") + details, true))
        return;
    const int nameNr = pair.value(0).toInt();
    runGuarded(m_messages, [&] { TrainingRecordQueries::deletePair(m_store.numbers(), nameNr); });
    // Reloads even if the delete failed, so the grid shows what the database really holds. The
    // pair that moved up into the deleted row becomes current, or the new last one: after deleting
    // row 9 of 10, that is min(9, 8) = 8.
    openTables();
    selectPair(std::min(row, m_pairs.rowsRead() - 1));
    tellOtherWindows();
}

// Works like deletePair for a single result. Only the lower grid is read again, as the rows of the
// upper one are left untouched, and the pair stays current even when its last result is gone.
void TrainingRecordWindow::deleteResult() {
    const int row = currentResult();
    if (!m_local || row < 0 || !source())
        return;
    // Result fields: DatNr, NameNr, Datum, Score.
    const QVariantList result = m_results.row(row);
    const QVariantList pair = m_pairs.row(currentPair());
    // The date is taken from the model's display data, so the question shows it just as the grid
    // does, while the score is the stored value.
    const QString details = tr("Player: %1\nExercise: %2\nResult: %3 %4 %\n\nThis cannot be undone.")
                                .arg(pair.value(1).toString(), pair.value(2).toString(),
                                     m_results.data(m_results.index(row, RecordTableModel::ResultDate)).toString(),
                                     result.value(3).toString());
    if (!m_messages.question(m_texts.txtDeleteRecord() + QStringLiteral("?\n\n") + details, true))
        return;
    const int datNr = result.value(0).toInt();
    runGuarded(m_messages, [&] { TrainingRecordQueries::deleteResult(m_store.numbers(), datNr); });
    showResultsOfCurrentPair();
    selectResult(std::min(row, m_results.rowsRead() - 1));
    tellOtherWindows();
}

void TrainingRecordWindow::renamePlayer() {
    movePlayer(PlayerNameDialog::Command::Rename);
}

void TrainingRecordWindow::mergePlayer() {
    movePlayer(PlayerNameDialog::Command::Merge);
}

// Runs both rename and merge through PlayerCommands. The number it returns is that of the pair to
// show afterwards, which may differ from the one that was selected; 0 ends the command without a
// reload or a signal to other windows.
void TrainingRecordWindow::movePlayer(PlayerNameDialog::Command command) {
    const int row = currentPair();
    if (!m_local || row < 0 || !source())
        return;
    // Row fields: NameNr, Name, Datei.
    const QVariantList pair = m_pairs.row(row);
    const int shown =
        m_players->run(command, pair.value(0).toInt(), pair.value(1).toString(), pair.value(2).toString());
    if (shown == 0)
        return;
    openTables();
    const int found = m_pairs.rowOf(shown);
    // If the returned pair is not in the list, the selection stays at the same height, limited to
    // the last row.
    selectPair(found >= 0 ? found : std::min(row, m_pairs.rowsRead() - 1));
    tellOtherWindows();
}

// Prints one of the grids under a heading of three lines: window title, table name and the time of
// printing. For the results, the second line also names the player and the exercise, since the
// rows themselves show only numbers, dates and scores.
void TrainingRecordWindow::printGrid(QPagedPaintDevice& printer, bool resultsGrid) {
    QStringList heading{windowTitle()};
    if (resultsGrid) {
        const QVariantList pair = m_pairs.row(currentPair());
        heading.append(m_texts.txtDateResultTable() + QStringLiteral(": ") + pair.value(1).toString() +
                       QStringLiteral(" - ") + pair.value(2).toString());
    } else {
        heading.append(m_texts.txtNameExerciseTable());
    }
    heading.append(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    RecordTableModel& model = resultsGrid ? m_results : m_pairs;
    // The printout has every row, also those not scrolled to yet.
    model.reveal(model.rowsRead() - 1);
    if (!TablePrintout(model, heading).print(printer))
        m_messages.failure(tr("The printer could not be started."));
}

void TrainingRecordWindow::sortPairsByColumn(int column) {
    using TrainingRecordQueries::PairOrder;
    // The order is kept in m_order because later reloads and the export of the names table use it
    // too. A column other than name or key sorts by number.
    m_order = column == RecordTableModel::PairName  ? PairOrder::ByName
              : column == RecordTableModel::PairKey ? PairOrder::ByKey
                                                    : PairOrder::ByNumber;
    openTables();
    // openTables has kept the earlier pair current, but after sorting the list is to start from
    // the top.
    selectPair(0);
}

// Setting the text is enough, as folderChanged then opens the folder. The slash is added only
// where it is missing: C:/data becomes C:/data/, while C:/ stays. An empty choice leaves the
// present folder in place.
void TrainingRecordWindow::browseForFolder() {
    const QString chosen = ScoreQenFolderDialog::choose(this, m_texts.txtSelectImportFolder(), true);
    if (!chosen.isEmpty())
        m_folder->setText(chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/'));
}

// If the field already holds this text, QLineEdit emits no textChanged and the tables are not read
// again.
void TrainingRecordWindow::chooseLocalFolder() {
    m_folder->setText(RecordFolderText::localText(m_store.exeDir()));
}

// Runs at each change of the text, so also at each key typed; the grids stay empty until the text
// names a database folder. Import is offered only for a browsed folder, and the commands that
// alter rows only for the local one.
void TrainingRecordWindow::folderChanged() {
    const QString text = m_folder->text();
    // m_local must be settled before openTables, because both openTables and source() choose the
    // database by it.
    m_local = RecordFolderText::isLocal(text, m_store.exeDir());
    m_import->setEnabled(!m_local);
    m_importAll->setEnabled(!m_local);
    m_pairsNavigator->setDeleteOffered(m_local);
    m_resultsNavigator->setDeleteOffered(m_local);
    // Like deleting, renaming and merging change only the local database.
    m_renameButton->setVisible(m_local);
    m_mergeButton->setVisible(m_local);
    m_renameAction->setEnabled(m_local);
    // The action is disabled as well as hidden, so that neither the context menu nor F2 can reach
    // it while a browsed folder is shown.
    m_renameAction->setVisible(m_local);
    m_mergeAction->setEnabled(m_local);
    m_mergeAction->setVisible(m_local);
    // The connection belongs to the previous text. Left in place, openTables would take it as
    // already open and show the old folder's rows under the new name.
    m_browsed.reset();
    openTables();
}

// Copies the one selected result from the browsed folder into the local store, together with its
// task rows. It is checked before anything is written, and both refusals are explained to the
// user.
void TrainingRecordWindow::importResults() {
    const int pairRow = currentPair();
    const int resultRow = currentResult();
    if (m_local || !source())
        return;
    if (pairRow < 0 || resultRow < 0) {
        // A pair without a result has no date to copy, and a result needs one.
        m_messages.error(tr("Select a result in the lower table to import it into the local database."));
        return;
    }
    const QVariantList pair = m_pairs.row(pairRow);
    const QVariantList result = m_results.row(resultRow);
    // Taken from pair fields 1 and 2, the name and the exercise, and from result fields 2 and 3,
    // the date and the score. The numbers of the browsed database are left out, as they have no
    // meaning in the local one.
    const ResultImport::Result imported{pair.value(1).toString(), pair.value(2).toString(), result.value(2).toString(),
                                        result.value(3)};
    if (!ResultImport::isValid(imported)) {
        m_messages.error(tr("This row cannot be a result (a score outside 0 to 100, a date that cannot be read, or "
                            "no name), so it is not imported."));
        return;
    }
    // Stays 0 when the import throws, so the other windows are told only after a result has
    // received a number.
    int datNr = 0;
    runGuarded(m_messages, [&] {
        // The task rows are looked up in the browsed database by its own DatNr, but written along
        // with the result to the store.
        datNr = ResultImport::importResult(m_store.numbers(), imported,
                                           TaskRows::ofResult(*source(), result.value(0).toInt()));
    });
    if (datNr > 0)
        tellOtherWindows();
}

// An extra window opens wider than the design by the import-all button and one gap, so that the
// button does not push the others into the overflow menu. The height stays the same. The hint
// depends on the button's text, which nameControls sets.
QSize TrainingRecordWindow::openingSize() const {
    if (!isExtra())
        return designSize();
    const int spacing = m_toolBar->layout() ? m_toolBar->layout()->spacing() : 0;
    return designSize() + QSize(m_importAll->sizeHint().width() + spacing, 0);
}

void TrainingRecordWindow::importAllResults() {
    DatabaseConnection* shown = source();
    if (m_local || !shown)
        return;
    // The rows are counted first, because the progress display needs its total before the import
    // starts.
    qint64 total = 0;
    if (!runGuarded(m_messages, [&] { total = ResultImport::sourceRows(*shown); }))
        return;
    // Stays empty when the import throws, which tells that case apart from a summary with no
    // imported results.
    std::optional<ResultImport::Summary> summary;
    {
        // The inner block ends the progress indicator's life before one of the messages below is
        // shown.
        const std::unique_ptr<ProgressIndicator> progress = m_messages.dialogs().showProgress(
            tr("Importing every result of \"%1\" into the local database ...").arg(shown->folder()), total);
        runGuarded(m_messages, [&] { summary = ResultImport::importAll(*shown, m_store.numbers(), *progress); });
    }
    if (!summary || summary->gaveUp)
        return; // the user has been told why
    if (summary->cancelled) {
        m_messages.notice(tr("The import was cancelled. Nothing was imported."));
        return;
    }
    // An import that skipped every row has changed nothing, so the other windows need not reload;
    // the notice with the counts appears in either case.
    if (summary->imported > 0)
        tellOtherWindows();
    m_messages.notice(tr("%1 results were imported. %2 rows were skipped because they cannot be results (a "
                         "score outside 0 to 100, a date that cannot be read, or no name).")
                          .arg(summary->imported)
                          .arg(summary->skipped));
}

// Opens the chart for the selected pair, from the local store or a browsed folder. The names of
// the players with results for the same exercise key are read first, and if that fails, no window
// is opened.
void TrainingRecordWindow::showProgressChart() {
    const int row = currentPair();
    if (row < 0 || !source())
        return;
    const QVariantList pair = m_pairs.row(row);
    const QString key = pair.value(2).toString();
    // The window asks for the database each time it reads, since the folder shown may change.
    const auto connection = [this]() -> DatabaseConnection& {
        if (DatabaseConnection* shown = source())
            return *shown;
        // The chart can ask after the folder was changed to one without a database. An exception
        // fits there because a reference cannot be null; in this method the call is made inside
        // runGuarded.
        throw EngineError(ResultsErrorCodes::DatabaseNotOpen, QStringLiteral("The results database is not open."));
    };
    QStringList others;
    if (!runGuarded(m_messages, [&] { others = ProgressSeriesBuilder::playersOf(connection(), key); }))
        return;
    ProgressChartWindow::open(this, connection, pair.value(1).toString(), key, others, m_messages, m_texts);
}

// Needs only the player's name, not the exercise key the chart takes. The database is again asked
// for at each read, so the map follows a change of folder.
void TrainingRecordWindow::showFactMap() {
    const int row = currentPair();
    if (row < 0 || !source())
        return;
    const auto connection = [this]() -> DatabaseConnection& {
        if (DatabaseConnection* shown = source())
            return *shown;
        throw EngineError(ResultsErrorCodes::DatabaseNotOpen, QStringLiteral("The results database is not open."));
    };
    FactMapWindow::open(this, connection, m_pairs.row(row).value(1).toString(), m_messages, m_texts);
}

// Offers the three tables one after another, each with its own file name. Cancelling or failing on
// one does not stop the next, and the closing message lists only the files that were written, or
// is left out if there are none.
void TrainingRecordWindow::exportTables() {
    const int keep = currentPair();
    QStringList written;
    for (const ResultsTable::Id table : {ResultsTable::Namen, ResultsTable::Dat, ResultsTable::Tasks})
        if (const QString path = ExportTable(table); !path.isEmpty())
            written.append(QDir::toNativeSeparators(path));
    openTables();
    // Without a current pair, keep is -1: openTables selects a row of its own accord, and this
    // call clears the selection again.
    selectPair(keep);
    if (!written.isEmpty())
        m_messages.dialogs().showMessage(MessageKind::Information,
                                         tr("Written:\n%1").arg(written.join(QLatin1Char('\n'))));
}

// Returns the path of the written file, or an empty string when there is no database, the user
// cancels or the writing fails. The caller can treat these alike, because failures have been
// reported by then.
QString TrainingRecordWindow::ExportTable(ResultsTable::Id table) {
    DatabaseConnection* connection = source();
    if (!connection)
        return QString();
    const QString path = m_messages.dialogs().askSaveFileName(
        ResultsTable::tableName(table),
        QStringLiteral("CSV Files (comma separated values) (*.csv);;Text Files (*.TXT) (*.txt);;All Files (*)"),
        QStringLiteral("csv"));
    if (path.isEmpty())
        return QString();
    QString error;
    bool saved = false;
    UserDialogs& dialogs = m_messages.dialogs();
    dialogs.showSteps(tr("Writing %1").arg(QDir::toNativeSeparators(path)), 0, 0);
    const bool ran = runGuarded(m_messages, [&] {
        // Only the names table has a selectable order; it is written as the upper grid is sorted.
        if (table == ResultsTable::Namen)
            saved = RecordExport::saveNamen(*connection, m_order, path, &error);
        else if (table == ResultsTable::Dat)
            saved = RecordExport::saveDat(*connection, path, &error);
        else
            saved = RecordExport::saveTasks(*connection, path, &error);
    });
    // Comes before the checks, so the step display is closed on failure too and does not stay up
    // behind the message.
    dialogs.endSteps();
    if (!ran)
        return QString();
    // A save that returns false gives its reason in error, which has not been shown yet. An
    // exception caught by runGuarded takes the return above instead, so the user does not get two
    // messages for one failure.
    if (!saved) {
        m_messages.failure(path + QStringLiteral(": ") + error);
        return QString();
    }
    return path;
}
