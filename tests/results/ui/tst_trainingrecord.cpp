/*
 * Exercises the training record window, its child windows and the commands around them on a
 * results database in a temporary folder, with sound, user dialogs, clock and random source
 * replaced by fakes. Before each test, init() records the same four results, so pair and result
 * numbers can be written out as constants. A test then acts through widgets found by object name,
 * or through the store behind the windows' backs, and compares the grid models, the SQL tables and
 * the log of the fake dialogs. Answers to questions and file dialogs must be queued in the fake
 * before the action that asks. Real modal dialogs block their caller, so a timer that handles them
 * is started before the click or key that opens them.
 */
#include "CsvReader.h"
#include "FakeClock.h"
#include "FakeRandomSource.h"
#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "TestFolder.h"
#include "language/TextSlots.h"
#include "platform/Messages.h"
#include "platform/ui/QtUserDialogs.h"
#include "results/RecordExport.h"
#include "results/ResultsStore.h"
#include "results/ui/PlayerNameDialog.h"
#include "results/ui/ProgressChartWindow.h"
#include "results/ui/RecordNavigator.h"
#include "results/ui/ResultsCommands.h"
#include "results/ui/TrainingRecordWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The results store of one program folder, with its database open, wired to fakes.
struct Program {
    // The folder and the texts are in place before the store is settled and opened. folder.path()
    // is used as ending in a slash, so names are simply appended to it.
    Program() {
        QDir().mkpath(folder.path() + QStringLiteral("ScoreQen/NetDir"));
        texts.setText(Slot::txtLocalOnly, QStringLiteral("local only"));
        texts.setText(Slot::txtDeleteRecord, QStringLiteral("Delete record"));
        texts.setText(Slot::txtDatabaseBusyRetry, QStringLiteral("busy"));
        store.settle(QString());
        store.open();
    }
    // Reads the first field of the first row as a number. A query without rows gives 0, because
    // value() on an empty list returns a default, so an expected 0 from a plain column cannot be
    // told from a missing row; COUNT(*) has no such doubt.
    int scalar(const QString& sql) { return store.database().connection().select(sql).value(0).value(0).toInt(); }
    void record(const QString& name, const QString& key, int score, const QDateTime& at,
                const AnsweredTasks& tasks = {}) {
        // The clock is set first because the stored date is read from it, not passed to
        // RecordResult(). It stays at this time until the next call, so recordings with meaningful
        // dates need their own time.
        clock.current = at;
        store.RecordResult(name, key, score, tasks);
    }

    // Declaration order matters here: messages is built from sound and dialogs, and store from
    // messages, random, texts, clock and the folder's path. Members are destroyed in reverse, so
    // the store goes before what it was built on, and the folder goes last, when the database in
    // it is no longer used.
    TestFolder folder;
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    Messages messages{sound, dialogs};
    FakeRandomSource random;
    FakeClock clock;
    TextSlots texts;
    ResultsStore store{messages, random, texts, clock, folder.path()};
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each one, and again for each data row. No test therefore sees rows, windows or queued
// answers left by another.
class TestTrainingRecord : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondClickOpensChildWindowWithToolBar();
    void extraWindowHasEveryToolAtHandAndEscapeClosesIt();
    void refusedWhileTheDatabaseIsNotLocal();
    void titleClickOrdersThePairsUntilTheNextClick_data();
    void titleClickOrdersThePairsUntilTheNextClick();
    void lowerGridShowsTheResultsOfTheSelectedPair();
    void chartButtonOpensTheSelectedPair();
    void deletingAPairDeletesItsResultsAndKeepsTheCounters();
    void anotherFolderOffersImportInsteadOfDelete();
    void largeFolderFillsTheGridAsItIsScrolled();
    void importAddsUnderTheNextLocalNumbersEveryTime();
    void importWithoutAResultRowIsRefused();
    void typedFolderOpensOnlyWhenItEndsInScoreQen();
    void exportReadsBackIntoTheSameRowsAndColumns();
    void exportOfACancelledTableStillOffersTheOther();
    void maintenanceShowsTheRowsAgainBeforeItsMessage();
    void maintenanceRefusedWhileInUseOrNotLocal();
    void maintenanceAsksBeforeItStarts();
    void printsEitherGridAsText();
    void windowsShowTheirTextsWhole();
    void recordedResultBecomesTheCurrentRows_data();
    void recordedResultBecomesTheCurrentRows();
    void rowsDeletedInOneWindowLeaveTheOthers();
    void extraWindowOpensAtItsDesignedSize();
    void focusStartsInTheUpperGrid();
    void dialogsComeInFrontOfTheStayOnTopWindow();
    void renameOntoAnExistingPairMergesOnlyAfterYes_data();
    void renameOntoAnExistingPairMergesOnlyAfterYes();
    void mergeIntoOnePairFromTheKeyboard();
    void namesTheProgramCannotStoreAreRefused_data();
    void namesTheProgramCannotStoreAreRefused();
    void playerCommandsAreNamedAndOnlyForTheLocalDatabase();

private:
    // Runs `answer` on the player-name dialog as soon as it is open; fails when another or none opens.
    static void whenNameDialogOpens(const std::function<void(QDialog&)>& answer);
    // Shows the single window, active, with the keyboard in the pairs grid on the pair nameNr.
    QTableView* focusPair(int nameNr);
    // "anna" beside "Anna": pairs 4 anna/Sub and 5 anna/Add, results 5 and 6.
    void recordAnna();
    // Gives one string per row of the local database, its fields joined by blanks, so whole tables
    // can be compared as short lists.
    QStringList rows(const QString& sql);

    TrainingRecordWindow* openExtra(Program& program);
    static QStringList column(const RecordTableModel& model, int column);

    std::unique_ptr<Program> m_local;
    // Empty unless a test creates a second program folder to look into or import from.
    std::unique_ptr<Program> m_other;
    std::unique_ptr<QMdiArea> m_workspace;
    // Owned here; the commands object gets only a plain pointer to it.
    std::unique_ptr<TrainingRecordWindow> m_single;
    std::unique_ptr<ResultsCommands> m_commands;
};

// Builds the common starting point. The recordings are numbered as they come: pairs 1 Cleo/Add, 2
// Anna/Sub, 3 Ben/Add, and results 1 to 4. Changing their order or adding one shifts the constants
// used throughout the tests.
void TestTrainingRecord::init() {
    m_local = std::make_unique<Program>();
    const QDate day(2026, 3, 5);
    const auto task = [](const char* text, const char* answer, TaskVerdict verdict, qint64 millis) {
        return AnsweredTask{QLatin1String(text), QLatin1String(answer), verdict, millis};
    };
    m_local->record(QStringLiteral("Cleo"), QStringLiteral("Add-12 No10"), 90, QDateTime(day, QTime(9, 0)),
                    {task("7+8", "15", TaskVerdict::Correct, 1000)});
    m_local->record(QStringLiteral("Anna"), QStringLiteral("Sub-12 No10"), 70, QDateTime(day, QTime(10, 0)),
                    {task("13-5", "9", TaskVerdict::Wrong, 4200)});
    // Ben's result is the one with two tasks, the second unanswered and late. The different task
    // counts let the tests tell whose tasks were deleted.
    m_local->record(QStringLiteral("Ben"), QStringLiteral("Add-12 No10"), 80, QDateTime(day, QTime(11, 0)),
                    {task("12+5", "17", TaskVerdict::Correct, 900), task("6+6", "", TaskVerdict::Late, 10000)});
    // Cleo plays the same exercise again: the pair is found, not added, so result 4 belongs to
    // pair 1 and the pair counter stays at 3 while the result counter reaches 4.
    m_local->record(QStringLiteral("Cleo"), QStringLiteral("Add-12 No10"), 95, QDateTime(day, QTime(12, 0)),
                    {task("9+9", "18", TaskVerdict::Correct, 1500)});
    m_workspace = std::make_unique<QMdiArea>();
    m_single = std::make_unique<TrainingRecordWindow>(m_local->store, m_local->messages, m_local->texts,
                                                      TrainingRecordWindow::Instance::Single);
    m_commands = std::make_unique<ResultsCommands>(ResultsCommands::Services{
        m_local->store, m_local->messages, m_local->sound, m_local->texts, *m_workspace, m_workspace.get(), {}, {}});
    // From here on the commands can show this window on the first click; without it they would
    // have no single window to open.
    m_commands->setSingleRecordWindow(m_single.get());
}

// Users go before what they use: first the commands, which hold pointers to the window and the
// workspace, then the windows, and last the programs whose stores and messages the windows refer
// to. The workspace takes the child windows with it, so none is still showing the other folder
// when m_other goes.
void TestTrainingRecord::cleanup() {
    m_commands.reset();
    m_single.reset();
    m_workspace.reset();
    m_other.reset();
    m_local.reset();
}

// Opens a child window directly, without the command, so that a test can choose the program it
// belongs to. The workspace wraps the widget in a sub-window and owns it from then on; callers
// must not delete the pointer, and it is valid only while that sub-window lives.
TrainingRecordWindow* TestTrainingRecord::openExtra(Program& program) {
    m_single->show();
    auto* extra =
        new TrainingRecordWindow(program.store, program.messages, program.texts, TrainingRecordWindow::Instance::Extra);
    m_workspace->addSubWindow(extra)->show();
    return extra;
}

// Collects the displayed text of one column, top to bottom. It covers only the rows the model
// holds at the moment, which for a large folder can be fewer than the database has.
QStringList TestTrainingRecord::column(const RecordTableModel& model, int columnIndex) {
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.index(row, columnIndex).data().toString());
    return values;
}

void TestTrainingRecord::secondClickOpensChildWindowWithToolBar() {
    // A null return here means that no child window was made: the first call shows the single
    // window instead.
    QCOMPARE(m_commands->openTrainingRecord(), nullptr);
    QVERIFY(m_single->isVisible());
    // isVisibleTo() asks whether the bar would show together with the given window, so it tells a
    // bar hidden on purpose from one whose surroundings are not on the screen. The child below is
    // checked the same way because this test does not show the workspace.
    QVERIFY(!m_single->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->isVisibleTo(m_single.get()));
    QVERIFY(m_single->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(m_single->pairs().rowCount(), 3);

    TrainingRecordWindow* extra = m_commands->openTrainingRecord();
    QVERIFY(extra);
    QCOMPARE(m_workspace->subWindowList().size(), 1);
    QVERIFY(extra->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->isVisibleTo(extra));
    // The field spells the folder in capitals, although it was created on disk as ScoreQen.
    QCOMPARE(extra->findChild<QLineEdit*>(QStringLiteral("ComboEdit1"))->text(),
             m_local->folder.path() + QStringLiteral("SCOREQEN/"));
    // On the local database there is nothing to import from, so this button is off while both
    // navigators offer deleting; another folder turns this round.
    QVERIFY(!extra->findChild<QToolButton*>(QStringLiteral("ToolButton3"))->isEnabled());
    QVERIFY(extra->findChild<RecordNavigator*>(QStringLiteral("DBNavigator1"))->deleteOffered());
    QVERIFY(extra->findChild<RecordNavigator*>(QStringLiteral("DBNavigator2"))->deleteOffered());
    QCOMPARE(extra->pairs().rowCount(), 3);

    // Each further call adds a child window instead of raising the one already open.
    QVERIFY(m_commands->openTrainingRecord());
    QCOMPARE(m_workspace->subWindowList().size(), 2);
    QVERIFY(m_local->dialogs.messages.isEmpty());
}

// The child window as the command opens it: every control of its tool bar is on the bar (none
// pushed into the bar's overflow menu), and Escape closes the child window, not only the form
// inside it, which would leave an empty frame in the workspace.
void TestTrainingRecord::extraWindowHasEveryToolAtHandAndEscapeClosesIt() {
    m_workspace->resize(900, 700);
    m_workspace->show();
    // The first call only uses up the single window; the child under test comes from the second.
    QCOMPARE(m_commands->openTrainingRecord(), nullptr);
    TrainingRecordWindow* extra = m_commands->openTrainingRecord();
    QVERIFY(extra);
    QVERIFY(QTest::qWaitForWindowExposed(m_workspace.get()));
    for (const char* name : {"ComboEdit1", "ComboEdit1Button", "SpeedButton1", "ToolButton3", "ToolButton6"}) {
        auto* control = extra->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(control && control->isVisible(), name);
        // Being visible is not enough, since a control can be cut off at the edge. Its rectangle
        // is therefore mapped into the child window's coordinates and must lie wholly inside.
        QVERIFY2(extra->rect().contains(QRect(control->mapTo(extra, QPoint(0, 0)), control->size())), name);
    }
    // The key goes to the grid, where the keyboard normally is, so the test also fails if the grid
    // swallows Escape.
    QTest::keyClick(extra->findChild<QTableView*>(QStringLiteral("DBGrid1")), Qt::Key_Escape);
    // The sub-window may be removed only when events are processed, so the count is retried. The
    // pointer extra must not be used after this.
    QTRY_COMPARE(m_workspace->subWindowList().size(), 0);
    QVERIFY(m_single->isVisible());
}

void TestTrainingRecord::refusedWhileTheDatabaseIsNotLocal() {
    TestFolder server;
    // Pointing the store at a different data folder is what makes its database not local; the
    // windows and the commands keep the same store.
    m_local->store.setDataRoot(server.path());
    QCOMPARE(m_commands->openTrainingRecord(), nullptr);
    QVERIFY(!m_single->isVisible());
    QCOMPARE(m_workspace->subWindowList().size(), 0);
    // The refusal is one message of the information kind, though it sounds the error beep. Its
    // text is the one the Program constructor put into the local-only slot.
    QCOMPARE(m_local->dialogs.messages.size(), 1);
    QCOMPARE(m_local->dialogs.messages.first().kind, MessageKind::Information);
    QCOMPARE(m_local->dialogs.messages.first().text, QStringLiteral("local only"));
    QCOMPARE(m_local->sound.beeps, QList<BeepKind>{BeepKind::Error});
}

// Three titles, three different orders of the same pairs, so a click that sorts by the wrong
// column cannot pass by chance.
void TestTrainingRecord::titleClickOrdersThePairsUntilTheNextClick_data() {
    QTest::addColumn<int>("title");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Name") << int(RecordTableModel::PairName) << QStringList{"Anna", "Ben", "Cleo"};
    // Cleo and Ben share Add-12 No10, which sorts before Anna's Sub-12 No10; between the two equal
    // keys the lower pair number comes first.
    QTest::newRow("Datei") << int(RecordTableModel::PairKey) << QStringList{"Cleo", "Ben", "Anna"};
    QTest::newRow("NameNr") << int(RecordTableModel::PairNumber) << QStringList{"Cleo", "Anna", "Ben"};
}

void TestTrainingRecord::titleClickOrdersThePairsUntilTheNextClick() {
    QFETCH(int, title);
    QFETCH(QStringList, names);
    m_single->show();
    // Emits the header's signal directly, so the test depends neither on mouse positions nor on
    // column widths.
    m_single->findChild<QTableView*>(QStringLiteral("DBGrid1"))->horizontalHeader()->sectionClicked(title);
    QCOMPARE(column(m_single->pairs(), RecordTableModel::PairName), names);
    // Closed and opened again (as maintenance does), the order stays.
    m_single->closeTables();
    QCOMPARE(m_single->pairs().rowCount(), 0);
    m_single->openTables();
    QCOMPARE(column(m_single->pairs(), RecordTableModel::PairName), names);
}

void TestTrainingRecord::lowerGridShowsTheResultsOfTheSelectedPair() {
    m_single->show();
    // Before any sorting the rows follow the pair numbers, so row 0 is pair 1 with results 1 and
    // 4.
    m_single->selectPair(0); // Cleo, NameNr 1
    QCOMPARE(column(m_single->results(), RecordTableModel::ResultScore), (QStringList{"90", "95"}));
    QCOMPARE(column(m_single->results(), RecordTableModel::ResultNameNumber), (QStringList{"1", "1"}));
    // Only the end of the cell is compared, with the date in its fixed format and the five blanks
    // that follow the time.
    QVERIFY(m_single->results()
                .index(0, RecordTableModel::ResultDate)
                .data()
                .toString()
                .endsWith(QStringLiteral("05. Mar 2026, 09:00     ")));
    // Moving with the navigator must refill the lower grid just as selectPair() does: row 2 is
    // Ben, who has the single score 80.
    m_single->findChild<RecordNavigator*>(QStringLiteral("DBNavigator1"))->button(RecordNavigator::Last)->click();
    QCOMPARE(m_single->currentPair(), 2);
    QCOMPARE(column(m_single->results(), RecordTableModel::ResultScore), QStringList{"80"});
}

void TestTrainingRecord::chartButtonOpensTheSelectedPair() {
    m_local->texts.setText(Slot::txtProgress, QStringLiteral("Progress"));
    m_local->texts.setText(Slot::txtNoComparison, QStringLiteral("(nobody)"));
    m_single->show();
    auto* button = m_single->findChild<QToolButton*>(QStringLiteral("ChartButton"));
    // Row -1 stands for no selected pair, and without one there is nothing to chart.
    m_single->selectPair(-1);
    QVERIFY(!button->isEnabled());
    m_single->selectPair(0); // Cleo, Add-12 No10
    QVERIFY(button->isEnabled());
    button->click();
    // The chart is looked up among the children of the window it was opened from, so it also goes
    // when that window does.
    auto* progress = m_single->findChild<ProgressChartWindow*>();
    QVERIFY(progress);
    QCOMPARE(progress->windowTitle(), QStringLiteral("Progress: Cleo - Add-12 No10"));
    // Opened from the window that stays on top, it is not hidden behind it.
    QVERIFY(progress->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Both of Cleo's results are in the series in the order they were recorded, 90 and then 95.
    QCOMPARE(progress->series().points().size(), 2);
    QCOMPARE(progress->series().points().last().score, 95);
    // The other players of the key, not those of other keys.
    auto* combo = progress->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    // One entry stands before the players, and Ben is the only other one with Add-12 No10. Cleo is
    // not offered against herself, and Anna has played only Sub-12 No10.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("Ben"));
    progress->close();
}

void TestTrainingRecord::deletingAPairDeletesItsResultsAndKeepsTheCounters() {
    m_single->show();
    m_single->selectPair(0); // Cleo with two results
    // One answer is taken per question, in this order: the first click is declined, the second
    // goes through.
    m_local->dialogs.answers = {false, true};
    auto* navigator = m_single->findChild<RecordNavigator*>(QStringLiteral("DBNavigator1"));
    navigator->button(RecordNavigator::Delete)->click(); // No: nothing happens
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Namen")), 3);
    navigator->button(RecordNavigator::Delete)->click();
    // The question names what goes, and Enter keeps it.
    QCOMPARE(m_local->dialogs.questions.size(), 2);
    for (const QString& question : m_local->dialogs.questions) {
        QVERIFY2(question.startsWith(QStringLiteral("Delete record?")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("Player: Cleo")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("Exercise: Add-12 No10")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("Results deleted with it: 2")), qPrintable(question));
    }
    // The fake notes for each question whether No was the preselected button, which is what keeps
    // a hasty Enter from deleting.
    QCOMPARE(m_local->dialogs.noIsDefaultOf, (QList<bool>{true, true}));
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Namen WHERE NameNr = 1")), 0);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Dat WHERE NameNr = 1")), 0);
    // Of the four results 1 and 4 were Cleo's, so 2 and 3 are left.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 2);
    // The tasks of the deleted results go with them.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE NameNr = 1")), 0);
    // Five tasks were recorded and Cleo's two results had one each: 5 - 2 = 3.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 3);
    // The counters stay at 3 and 4 even though rows are gone. They hold the highest number given
    // out, not the number of rows, so a deleted number is not used for something else later.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT ID1 FROM NamenID")), 3);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT ID2 FROM DatId")), 4);
    QCOMPARE(m_single->pairs().rowCount(), 2);

    // A single result goes alone.
    m_local->dialogs.answers = {true};
    m_single->findChild<RecordNavigator*>(QStringLiteral("DBNavigator2"))->button(RecordNavigator::Delete)->click();
    QVERIFY2(m_local->dialogs.questions.last().contains(QStringLiteral("Player: ") +
                                                        m_single->pairs().row(0).value(1).toString()),
             qPrintable(m_local->dialogs.questions.last()));
    QCOMPARE(m_local->dialogs.noIsDefaultOf.last(), true);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 1);
    // Deleting the last result of a pair leaves the pair itself, now without results.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Namen")), 2);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE DatNr NOT IN (SELECT DatNr FROM Dat)")),
             0);
    // Tells which result was deleted: Ben's has two tasks and Anna's one. With Ben's left the
    // sides are 2 and 1 * 2; had his gone instead, they would be 1 and 0.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Tasks")),
             m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Dat WHERE NameNr = 3")) * 2);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT ID2 FROM DatId")), 4);
    // The next recording gets new numbers.
    m_local->record(QStringLiteral("Cleo"), QStringLiteral("Add-12 No10"), 50, QDateTime(QDate(2026, 3, 6), QTime()));
    // Cleo's old pair 1 is gone, so she is entered anew as counter 3 + 1 = 4, and her result
    // becomes 4 + 1 = 5.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT NameNr FROM Namen WHERE Name = 'Cleo'")), 4);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT MAX(DatNr) FROM Dat")), 5);
}

void TestTrainingRecord::anotherFolderOffersImportInsteadOfDelete() {
    // A second complete program with its own folder, store and counters, standing for a results
    // folder brought from elsewhere.
    m_other = std::make_unique<Program>();
    m_other->record(QStringLiteral("Dora"), QStringLiteral("Mul-12 No10"), 60,
                    QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    TrainingRecordWindow* extra = openExtra(*m_local);
    // Setting the field's text opens the folder, with no button needed. The lower-case spelling
    // differs from the name on disk, and the folder must be found all the same.
    extra->findChild<QLineEdit*>(QStringLiteral("ComboEdit1"))->setText(m_other->folder.path() + "scoreqen/");
    QVERIFY(extra->tablesOpen());
    QVERIFY(!extra->showsLocalDatabase());
    // Import is now on and both delete buttons are off: rows of another folder may be copied from
    // but not removed.
    QVERIFY(extra->findChild<QToolButton*>(QStringLiteral("ToolButton3"))->isEnabled());
    QVERIFY(!extra->findChild<RecordNavigator*>(QStringLiteral("DBNavigator1"))->deleteOffered());
    QVERIFY(!extra->findChild<RecordNavigator*>(QStringLiteral("DBNavigator2"))->deleteOffered());
    QCOMPARE(column(extra->pairs(), RecordTableModel::PairName), QStringList{"Dora"});

    // This button leads back to the local database, and with it deleting is offered again and the
    // three local pairs return.
    extra->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
    QVERIFY(extra->showsLocalDatabase());
    QVERIFY(extra->findChild<RecordNavigator*>(QStringLiteral("DBNavigator1"))->deleteOffered());
    QCOMPARE(extra->pairs().rowCount(), 3);
}

// A folder of many pairs gives the grid (and assistive technology) the rows near the top first; the
// rest follow as the grid is scrolled down or a row further down is selected.
void TestTrainingRecord::largeFolderFillsTheGridAsItIsScrolled() {
    constexpr int Pairs = 2500;
    m_other = std::make_unique<Program>();
    // The pairs are written straight into the table by a query that counts from 1 to 2500, which
    // is much quicker than recording them. There are no results, and the counters are not touched,
    // so nothing may be recorded into this folder afterwards as if they were.
    m_other->store.database().connection().execute(
        QStringLiteral("WITH RECURSIVE p(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM p WHERE i < :pairs) "
                       "INSERT INTO Namen (NameNr, Name, Datei) SELECT i, 'Player ' || i, 'Add-12 No10' FROM p"),
        {{QStringLiteral(":pairs"), Pairs}});
    TrainingRecordWindow* extra = openExtra(*m_local);
    extra->findChild<QLineEdit*>(QStringLiteral("ComboEdit1"))->setText(m_other->folder.path() + "ScoreQen/");
    QVERIFY(extra->tablesOpen());
    const int first = extra->pairs().rowCount();
    // Both bounds matter: an empty grid would be as wrong as one that read all 2500 rows at once.
    QVERIFY2(first > 0 && first < Pairs, qPrintable(QString::number(first)));

    auto* grid = extra->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    grid->scrollToBottom();
    // Further rows are fetched in response to the scrolling, so pending events have to run before
    // the count is taken.
    QCoreApplication::processEvents();
    QVERIFY(extra->pairs().rowCount() > first);

    // Going to the last pair needs every row in between, so the model must be complete afterwards
    // and the current row must carry number 2500.
    extra->findChild<RecordNavigator*>(QStringLiteral("DBNavigator1"))->button(RecordNavigator::Last)->click();
    QCOMPARE(extra->pairs().row(extra->currentPair()).value(0).toInt(), Pairs);
    QCOMPARE(extra->pairs().rowCount(), Pairs);

    // Read again from the first pair, the grid starts over at the top; the printout still has every pair.
    extra->findChild<RecordNavigator*>(QStringLiteral("DBNavigator1"))->button(RecordNavigator::First)->click();
    // Sorting reads the table again around the current pair. Pair 1 is \"Player 1\", which also
    // comes early by name, so few rows are needed; with the last pair still current the reading
    // could go much further down.
    extra->sortPairsByColumn(RecordTableModel::PairName);
    QVERIFY(extra->pairs().rowCount() < Pairs);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_other->folder.file(QStringLiteral("pairs.pdf")));
    // The flag false picks the pairs grid. Printing fetches the rows not yet read, which is why
    // the model is complete afterwards. The PDF output keeps a real printer out of the test.
    extra->printGrid(printer, false);
    QCOMPARE(extra->pairs().rowCount(), Pairs);
}

void TestTrainingRecord::importAddsUnderTheNextLocalNumbersEveryTime() {
    m_other = std::make_unique<Program>();
    // Numbers in the other folder that clash with the local ones.
    m_other->record(QStringLiteral("Ben"), QStringLiteral("Add-12 No10"), 66,
                    QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    m_other->record(QStringLiteral("Dora"), QStringLiteral("Mul-12 No10"), 60,
                    QDateTime(QDate(2025, 1, 3), QTime(9, 30)));
    TrainingRecordWindow* extra = openExtra(*m_local);
    // The child window belongs to m_local but shows the other folder, so m_local is where the
    // import writes and where its messages appear.
    extra->findChild<QLineEdit*>(QStringLiteral("ComboEdit1"))->setText(m_other->folder.path() + "ScoreQen/");
    auto* import = extra->findChild<QToolButton*>(QStringLiteral("ToolButton3"));

    // The other folder numbers Ben 1 and Dora 2, which locally are Cleo and Anna. Copying the
    // numbers unchanged would attach Dora's result to Anna.
    extra->selectPair(1); // Dora, new locally
    import->click();
    // Dora is unknown locally and gets the next pair number, 3 + 1 = 4; her result gets 4 + 1 = 5
    // and keeps its score and its original date.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT NameNr FROM Namen WHERE Name = 'Dora'")), 4);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Dat WHERE DatNr = 5 AND NameNr = 4 AND Score = 60 "
                                            "AND Datum = '2025-01-03 09:30:00'")),
             1);
    import->click(); // a second copy under the next number, the pair found again
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Namen WHERE Name = 'Dora'")), 1);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Dat WHERE NameNr = 4")), 2);
    // Importing does not look for duplicates among results: the same one is now stored as 5 and 6,
    // both under the single pair 4.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT MAX(DatNr) FROM Dat")), 6);

    // A pair is matched by name and exercise, not by number: Ben's is 1 in the other folder, but
    // his result must join local pair 3.
    extra->selectPair(0); // Ben exists locally with NameNr 3
    import->click();
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT NameNr FROM Dat WHERE DatNr = 7")), 3);
    // Three imports added one pair and three results, so the counters go from 3 to 4 and from 4 to
    // 7.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT ID1 FROM NamenID")), 4);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT ID2 FROM DatId")), 7);
    // The other folder is only read.
    QCOMPARE(m_other->scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 2);
    QVERIFY(m_local->dialogs.messages.isEmpty());
}

void TestTrainingRecord::importWithoutAResultRowIsRefused() {
    m_other = std::make_unique<Program>();
    m_other->record(QStringLiteral("Dora"), QStringLiteral("Mul-12 No10"), 60,
                    QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    // Only the results are removed. The pair stays, so the upper grid has a row to select while
    // the lower one is empty.
    m_other->store.database().connection().execute(QStringLiteral("DELETE FROM Dat"));
    TrainingRecordWindow* extra = openExtra(*m_local);
    extra->findChild<QLineEdit*>(QStringLiteral("ComboEdit1"))->setText(m_other->folder.path() + "ScoreQen/");
    extra->selectPair(0);
    // -1 means that no result is current, which is the state the import must notice.
    QCOMPARE(extra->currentResult(), -1);
    extra->findChild<QToolButton*>(QStringLiteral("ToolButton3"))->click();
    QCOMPARE(m_local->dialogs.messages.size(), 1);
    QVERIFY(m_local->dialogs.messages.first().text.contains(QStringLiteral("Select a result")));
    // The refusal comes before anything is written: neither the pair nor a used-up pair number is
    // left behind.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Namen")), 3);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT ID1 FROM NamenID")), 3);
}

void TestTrainingRecord::typedFolderOpensOnlyWhenItEndsInScoreQen() {
    m_other = std::make_unique<Program>();
    m_other->record(QStringLiteral("Dora"), QStringLiteral("Mul-12 No10"), 60,
                    QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    TrainingRecordWindow* extra = openExtra(*m_local);
    auto* field = extra->findChild<QLineEdit*>(QStringLiteral("ComboEdit1"));
    // The field starts with the local folder's path, which has to go before the typing begins.
    field->clear();
    field->setFocus();
    const QString target = m_other->folder.path() + QStringLiteral("sCoReQeN/");
    // Types the path one key at a time, as a user would, and checks the window after each. No
    // shorter beginning may open anything, not even the full name without its closing slash, and
    // none may bring up a message.
    for (qsizetype length = 1; length <= target.size(); ++length) {
        QTest::keyClick(field, target.at(length - 1).toLatin1());
        // The field must hold exactly what was typed; a completion or a corrected spelling would
        // upset the next key.
        QCOMPARE(field->text(), target.left(length));
        QCOMPARE(extra->tablesOpen(), length == target.size());
        QCOMPARE(extra->pairs().rowCount(), length == target.size() ? 1 : 0);
    }
    QVERIFY(m_local->dialogs.messages.isEmpty());
}

void TestTrainingRecord::exportReadsBackIntoTheSameRowsAndColumns() {
    // Names that are awkward in CSV: a comma, quotation marks, a line break inside the field, and
    // a leading equals sign. Each is a new pair, so they become pairs and results 4 to 7 and 5 to
    // 8.
    const QStringList names{QStringLiteral("Smith, Anna"), QStringLiteral("Ben \"the Brain\""),
                            QStringLiteral("Cleo\r\nsecond line"), QStringLiteral("=1+2")};
    for (const QString& name : names)
        m_local->record(name, QStringLiteral("Div-12 No10"), 55, QDateTime(QDate(2026, 3, 7), QTime(0, 0)));
    TrainingRecordWindow* extra = openExtra(*m_local);
    // One file name for each save dialog, in the order the tables are offered: names, results,
    // tasks.
    m_local->dialogs.fileAnswers = {m_local->folder.file(QStringLiteral("Namen.csv")),
                                    m_local->folder.file(QStringLiteral("Dat.csv")),
                                    m_local->folder.file(QStringLiteral("Tasks.csv"))};
    extra->findChild<QToolButton*>(QStringLiteral("ToolButton6"))->click();
    QCOMPARE(m_local->dialogs.fileDialogs.size(), 3);
    QVERIFY(m_local->dialogs.fileDialogs.at(0).startsWith(QStringLiteral("save Namen ")));
    QVERIFY(m_local->dialogs.fileDialogs.at(1).startsWith(QStringLiteral("save Dat ")));
    QVERIFY(m_local->dialogs.fileDialogs.at(2).startsWith(QStringLiteral("save Tasks ")));
    // Each file is named while it is written, and at the end one message says where they went.
    QCOMPARE(m_local->dialogs.steps,
             (QStringList{QStringLiteral("0/0 Writing ") + m_local->folder.file(QStringLiteral("Namen.csv")),
                          QStringLiteral("end"),
                          QStringLiteral("0/0 Writing ") + m_local->folder.file(QStringLiteral("Dat.csv")),
                          QStringLiteral("end"),
                          QStringLiteral("0/0 Writing ") + m_local->folder.file(QStringLiteral("Tasks.csv")),
                          QStringLiteral("end")}));
    QCOMPARE(m_local->dialogs.messages.size(), 1);
    QCOMPARE(m_local->dialogs.messages.first().kind, MessageKind::Information);
    QCOMPARE(m_local->dialogs.messages.first().text,
             QStringLiteral("Written:\n") + m_local->folder.file(QStringLiteral("Namen.csv")) + QLatin1Char('\n') +
                 m_local->folder.file(QStringLiteral("Dat.csv")) + QLatin1Char('\n') +
                 m_local->folder.file(QStringLiteral("Tasks.csv")));

    QFile namen(m_local->folder.file(QStringLiteral("Namen.csv")));
    QVERIFY(namen.open(QIODevice::ReadOnly));
    const QString namenText = QString::fromUtf8(namen.readAll());
    // Checked on the raw text, since the CSV reader would hide which line ends were written.
    QVERIFY(namenText.startsWith(QStringLiteral("NameNr,Name,Datei\r\n")));
    const QList<QStringList> namenLines = readCsv(namenText);
    // One header, the three pairs from init() and the four recorded here. The line break inside
    // Cleo's name must not count as a further line.
    QCOMPARE(namenLines.size(), 1 + 3 + 4);
    for (const QStringList& line : namenLines)
        QCOMPARE(line.size(), 3);
    QCOMPARE(namenLines.at(4), (QStringList{"4", "Smith, Anna", "Div-12 No10"}));
    QCOMPARE(namenLines.at(5), (QStringList{"5", "Ben \"the Brain\"", "Div-12 No10"}));
    QCOMPARE(namenLines.at(6), (QStringList{"6", "Cleo\r\nsecond line", "Div-12 No10"}));
    // The one name that does not come back unchanged: an apostrophe is put in front, as a
    // spreadsheet would otherwise take the text for a formula.
    QCOMPARE(namenLines.at(7), (QStringList{"7", "'=1+2", "Div-12 No10"}));

    QFile dat(m_local->folder.file(QStringLiteral("Dat.csv")));
    QVERIFY(dat.open(QIODevice::ReadOnly));
    const QList<QStringList> datLines = readCsv(QString::fromUtf8(dat.readAll()));
    QCOMPARE(datLines.first(), (QStringList{"DatNr", "NameNr", "Datum", "Score"}));
    // Four results from init() and the four recorded above; the export covers all pairs, not just
    // the selected one.
    QCOMPARE(datLines.size(), 1 + 8); // all results of all pairs
    QCOMPARE(datLines.at(1), (QStringList{"1", "1", RecordExport::exportedDate("2026-03-05 09:00:00"), "90"}));
    // At midnight the time is left out.
    QCOMPARE(datLines.at(5).at(2), QLocale::system().toString(QDate(2026, 3, 7), QLocale::ShortFormat));
    QVERIFY(RecordExport::exportedDate("2026-03-05 09:00:00").contains(QStringLiteral("09:00:00")));

    // The tasks of every result, under its number, in their order.
    QFile tasks(m_local->folder.file(QStringLiteral("Tasks.csv")));
    QVERIFY(tasks.open(QIODevice::ReadOnly));
    const QList<QStringList> taskLines = readCsv(QString::fromUtf8(tasks.readAll()));
    QCOMPARE(taskLines.first(), RecordExport::tasksHeader());
    const QString eleven = RecordExport::exportedDate("2026-03-05 11:00:00");
    // The first three fields are the result, the task's place within it, and the pair: Ben's
    // result 3 takes two lines, places 1 and 2. The four results recorded here have no tasks and
    // add no lines.
    QCOMPARE(taskLines.mid(1),
             (QList<QStringList>{
                 {"1", "1", "1", "7+8", "15", "correct", "1000", RecordExport::exportedDate("2026-03-05 09:00:00")},
                 {"2", "1", "2", "13-5", "9", "wrong", "4200", RecordExport::exportedDate("2026-03-05 10:00:00")},
                 {"3", "1", "3", "12+5", "17", "correct", "900", eleven},
                 {"3", "2", "3", "6+6", "", "late", "10000", eleven},
                 {"4", "1", "1", "9+9", "18", "correct", "1500", RecordExport::exportedDate("2026-03-05 12:00:00")}}));
    // The grids show their rows again.
    QCOMPARE(extra->pairs().rowCount(), 7);
}

void TestTrainingRecord::exportOfACancelledTableStillOffersTheOther() {
    TrainingRecordWindow* extra = openExtra(*m_local);
    // An empty name stands for a cancelled save dialog. The first table is skipped, but the
    // dialogs for the other two must still come.
    m_local->dialogs.fileAnswers = {QString(), m_local->folder.file(QStringLiteral("Dat.csv"))};
    extra->findChild<QToolButton*>(QStringLiteral("ToolButton6"))->click();
    QCOMPARE(m_local->dialogs.fileDialogs.size(), 3);
    QVERIFY(!QFile::exists(m_local->folder.file(QStringLiteral("Namen.csv"))));
    QVERIFY(QFile::exists(m_local->folder.file(QStringLiteral("Dat.csv"))));
}

void TestTrainingRecord::maintenanceShowsTheRowsAgainBeforeItsMessage() {
    m_local->texts.setText(Slot::txtDatabaseRestructured, QStringLiteral("restructured"));
    m_single->show();
    TrainingRecordWindow* extra = openExtra(*m_local);
    // Removes result 4, the newest, so the highest number in the table drops to 3 while the
    // counter still says 4.
    m_local->store.database().connection().execute(QStringLiteral("DELETE FROM Dat WHERE Score = 95"));
    m_local->dialogs.answers = {true};
    // Runs with two windows open on the same database. Both have to let go of their tables for the
    // run and show them again afterwards.
    m_commands->packDatabase();
    QCOMPARE(m_local->dialogs.questions.size(), 1);
    // Each step is shown as it begins, and the progress window is gone before the message.
    QCOMPARE(m_local->dialogs.steps,
             (QStringList{"0/5 Rebuilding the indexes of the names (Namen)",
                          "1/5 Rebuilding the indexes of the results (Dat)", "2/5 Compacting the names (Namen)",
                          "3/5 Compacting the results (Dat)", "4/5 Checking every file of the database", "end"}));
    QCOMPARE(m_local->dialogs.messages.size(), 1);
    QCOMPARE(m_local->dialogs.messages.first().kind, MessageKind::Information);
    QCOMPARE(m_local->dialogs.messages.first().text, QStringLiteral("restructured"));
    QCOMPARE(m_single->pairs().rowCount(), 3);
    QCOMPARE(extra->pairs().rowCount(), 3);
    // The counter is not set back to the highest number left, 3, so number 4 is not given out a
    // second time.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT ID2 FROM DatId")), 4);
    // No busy cursor may be left behind, since it would cover the whole application.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestTrainingRecord::maintenanceRefusedWhileInUseOrNotLocal() {
    m_local->texts.setText(Slot::txtDatabaseInUse, QStringLiteral("in use"));
    // A second connection to the same folder plays the part of another program using the database.
    ResultsDatabase other;
    other.openResultsDatabase(m_local->folder.path() + QStringLiteral("ScoreQen"));
    m_local->dialogs.answers = {true};
    m_commands->packDatabase();
    // The question has already been answered with Yes here: use by others is found only when the
    // run tries to begin.
    QCOMPARE(m_local->dialogs.messages.size(), 1);
    QCOMPARE(m_local->dialogs.messages.first().kind, MessageKind::Error);
    QCOMPARE(m_local->dialogs.messages.first().text, QStringLiteral("in use"));
    // Closed so that the next refusal can only come from the database not being local.
    other.close();

    TestFolder server;
    // This condition is checked before the question, so the count of questions further down is
    // still the one from the first run.
    m_local->store.setDataRoot(server.path());
    m_commands->packDatabase();
    QCOMPARE(m_local->dialogs.messages.size(), 2);
    QCOMPARE(m_local->dialogs.messages.last().text, QStringLiteral("local only"));
    QCOMPARE(m_local->dialogs.questions.size(), 1); // a refused run asks nothing
}

void TestTrainingRecord::printsEitherGridAsText() {
    // The printout is checked by turning the PDF back into text with an outside tool, so the test
    // is skipped where that tool is absent.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: tools/install-deps.sh --tests installs it");
    m_single->show();
    // The lower grid needs a selected pair, or the second printout would have no rows.
    m_single->selectPair(0);
    for (const bool resultsGrid : {false, true}) {
        const QString pdf =
            m_local->folder.file(resultsGrid ? QStringLiteral("results.pdf") : QStringLiteral("pairs.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        m_single->printGrid(printer, resultsGrid);
        QProcess convert;
        // The lone dash sends the text to standard output, and -layout keeps the cells of a row
        // together on their line.
        convert.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(convert.waitForFinished(60000));
        const QString text = QString::fromUtf8(convert.readAllStandardOutput());
        const RecordTableModel& model = resultsGrid ? m_single->results() : m_single->pairs();
        // Without rows the loops below would check nothing and still pass.
        QVERIFY(model.rowCount() > 0);
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column) {
                const QString cell = model.data(model.index(row, column)).toString();
                QVERIFY2(text.contains(cell), qPrintable(cell + QStringLiteral(" not in:\n") + text));
            }
        QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    }
}

// Maintenance says what it is about to do and waits for Yes; No leaves everything as it was.
void TestTrainingRecord::maintenanceAsksBeforeItStarts() {
    m_single->show();
    // Deleted behind the window's back, so there is something for maintenance to compact.
    m_local->store.database().connection().execute(QStringLiteral("DELETE FROM Dat WHERE Score = 95"));
    m_local->dialogs.answers = {false};
    m_commands->packDatabase();
    QCOMPARE(m_local->dialogs.questions.size(), 1);
    QVERIFY(m_local->dialogs.messages.isEmpty());
    // Not one step may have begun, as the progress display would have noted it even if it was
    // closed again.
    QVERIFY(m_local->dialogs.steps.isEmpty());
    // The window's tables were not shut: they still show the rows read before.
    QCOMPARE(m_single->pairs().rowCount(), 3);
    QVERIFY(m_local->store.database().isOpen());
}

// With QUENTARA_SCREENSHOT_DIR set, each window is saved there as a picture, to be looked at.
void TestTrainingRecord::windowsShowTheirTextsWhole() {
    // Real texts are needed here because titles and labels take room; with empty slots the layout
    // would be easier than in use.
    const struct {
        Slot slot;
        const char* text;
    } english[] = {
        {Slot::txtMemoryCaption, "Memory: trainig record"}, {Slot::txtNameExerciseTable, "NAME/EXERCISE - table"},
        {Slot::txtDateResultTable, "DATE/RESULT - table"},  {Slot::txtTraineeNames, "Name of trainees"},
        {Slot::txtExerciseType, "Exercise type"},           {Slot::txtDateColumn, "Date"},
    };
    for (const auto& text : english)
        m_local->texts.setText(text.slot, QLatin1String(text.text));
    m_workspace->resize(900, 700);
    m_workspace->show();
    m_single->show();
    TrainingRecordWindow* extra = openExtra(*m_local);
    // The parent is the sub-window with its frame, and that is what has to be resized in a
    // workspace.
    extra->parentWidget()->resize(640, 480);
    const QString folder = qEnvironmentVariable("QUENTARA_SCREENSHOT_DIR");
    // Gives the windows time to lay themselves out and paint before they are pictured and
    // measured.
    QTest::qWait(50);
    if (!folder.isEmpty()) {
        m_single->grab().save(folder + QStringLiteral("/training-record.png"));
        m_workspace->grab().save(folder + QStringLiteral("/training-record-child.png"));
    }
    // The date column shows its whole text.
    auto* lower = m_single->findChild<QTableView*>(QStringLiteral("DBGrid3"));
    const QString date = m_single->results().index(0, RecordTableModel::ResultDate).data().toString();
    // Compares the column with the width of its own text in the grid's font, so the check holds
    // for whatever font the system uses.
    QVERIFY(lower->columnWidth(RecordTableModel::ResultDate) >= lower->fontMetrics().horizontalAdvance(date));
}

// The new pair makes four rows in the upper grid; the known one leaves three and gains only a
// result.
void TestTrainingRecord::recordedResultBecomesTheCurrentRows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("pairCount");
    QTest::newRow("new pair") << "Dora"
                              << "Mul-12 No10" << 4;
    QTest::newRow("known pair") << "Ben"
                                << "Add-12 No10" << 3;
}

// A drill records while the training record is on the screen: the window shows the pair and its new
// result as its current rows, as it does with the tables it shares with the recording.
void TestTrainingRecord::recordedResultBecomesTheCurrentRows() {
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(int, pairCount);
    m_single->show();
    m_single->selectPair(0); // Cleo
    // Goes straight to the store and tells the window nothing; it has to learn of the new result
    // from the store itself.
    m_local->record(name, key, 42, QDateTime(QDate(2026, 3, 6), QTime(8, 0)));
    QCOMPARE(m_single->pairs().rowCount(), pairCount);
    // Checked before the row is read, since -1 would mean that no pair is current.
    QVERIFY(m_single->currentPair() >= 0);
    const QVariantList pair = m_single->pairs().row(m_single->currentPair());
    QCOMPARE(pair.value(1).toString(), name);
    QCOMPARE(pair.value(2).toString(), key);
    QVERIFY(m_single->currentResult() >= 0);
    const QVariantList result = m_single->results().row(m_single->currentResult());
    // The fields come in the order result number, pair number, date, score, so 3 is the score.
    QCOMPARE(result.value(3).toInt(), 42);
    // Ben already had a result, so the current one must be the newest of his two, not merely some
    // row of the right pair.
    QCOMPARE(result.value(0).toInt(), m_local->scalar(QStringLiteral("SELECT MAX(DatNr) FROM Dat")));
    auto* upper = m_single->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    // The marked row in the grid and the window's own idea of the current pair must not drift
    // apart.
    QCOMPARE(upper->currentIndex().row(), m_single->currentPair());
}

// Two windows on the local database: what one deletes is gone from the other, which keeps its own
// current pair where that is still there.
void TestTrainingRecord::rowsDeletedInOneWindowLeaveTheOthers() {
    m_single->show();
    // The two windows are put on different pairs, so it shows whether one disturbs the selection
    // of the other.
    m_single->selectPair(1); // Anna
    TrainingRecordWindow* extra = openExtra(*m_local);
    extra->selectPair(0); // Cleo
    m_local->dialogs.answers = {true};
    extra->findChild<RecordNavigator*>(QStringLiteral("DBNavigator1"))->button(RecordNavigator::Delete)->click();
    QCOMPARE(column(m_single->pairs(), RecordTableModel::PairName), (QStringList{"Anna", "Ben"}));
    // Anna has moved from row 1 to row 0. The window must follow the pair, not the row number,
    // which would now be Ben's.
    QCOMPARE(m_single->pairs().row(m_single->currentPair()).value(1).toString(), QStringLiteral("Anna"));

    extra->selectPair(0); // Anna, with one result
    QCOMPARE(extra->results().rowCount(), 1);
    m_local->dialogs.answers = {true};
    // Now the other way round: the single window, still on Anna, deletes her only result. The
    // child must empty its lower grid but stay on the pair, which still exists.
    m_single->findChild<RecordNavigator*>(QStringLiteral("DBNavigator2"))->button(RecordNavigator::Delete)->click();
    QCOMPARE(extra->results().rowCount(), 0);
    QCOMPARE(extra->pairs().row(extra->currentPair()).value(1).toString(), QStringLiteral("Anna"));
}

// The child window opens at the window's designed size (widened only by the button that imports a
// whole folder), its folder field at its designed width, so that the path and the columns show whole.
void TestTrainingRecord::extraWindowOpensAtItsDesignedSize() {
    // The workspace is larger than the child window, so its size is not held down by the space
    // around it.
    m_workspace->resize(900, 700);
    m_workspace->show();
    QCOMPARE(m_commands->openTrainingRecord(), nullptr);
    TrainingRecordWindow* extra = m_commands->openTrainingRecord();
    QVERIFY(extra);
    QVERIFY(QTest::qWaitForWindowExposed(m_workspace.get()));
    // The height must match exactly, while the width is only a minimum because of the extra
    // button. Both are measured on the sub-window, frame included.
    QCOMPARE(extra->parentWidget()->height(), 433);
    QVERIFY(extra->parentWidget()->width() >= 586);
    QCOMPARE(extra->findChild<QLineEdit*>(QStringLiteral("ComboEdit1"))->width(), 410);
}

// F1 at the start shows the help of the pairs, not that of the chart button.
void TestTrainingRecord::focusStartsInTheUpperGrid() {
    m_workspace->resize(900, 700);
    m_workspace->show();
    QCOMPARE(m_commands->openTrainingRecord(), nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(m_single.get()));
    // focusWidget() gives the window's own focus child even if another window has the keyboard, so
    // this does not depend on which one is active.
    QCOMPARE(m_single->focusWidget(), m_single->findChild<QTableView*>(QStringLiteral("DBGrid1")));
    TrainingRecordWindow* extra = m_commands->openTrainingRecord();
    QVERIFY(extra);
    // The child may settle its focus only after it has opened, hence the retry.
    QTRY_COMPARE(extra->focusWidget(), extra->findChild<QTableView*>(QStringLiteral("DBGrid1")));
}

// The folder dialog of the child window and a message box of the stay-on-top window: neither hides
// behind the window that stays on top; each is in front and has the keyboard.
void TestTrainingRecord::dialogsComeInFrontOfTheStayOnTopWindow() {
    m_workspace->resize(900, 700);
    m_workspace->show();
    QCOMPARE(m_commands->openTrainingRecord(), nullptr);
    TrainingRecordWindow* extra = m_commands->openTrainingRecord();
    QVERIFY(extra);
    QVERIFY(QTest::qWaitForWindowExposed(m_single.get()));

    struct Seen {
        bool staysOnTop = false;
        bool active = false;
        QWidget* opener = nullptr;
    };
    // Queues a look at the next modal dialog and must be called before the action that opens it,
    // since that action returns only when the dialog is closed. The close function is copied into
    // the timer because the parameter is gone by the time it fires; seen is held by reference and
    // has to outlive the dialog.
    const auto inspectNextDialog = [](Seen& seen, const std::function<void(QWidget*)>& close) {
        QTimer::singleShot(0, [&seen, close] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            static_cast<void>(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
            // Noted before closing, as the dialog may no longer exist once close() has run.
            seen = {dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint), dialog->isActiveWindow(),
                    dialog->parentWidget()};
            close(dialog);
        });
    };

    Seen folder;
    // Rejecting the folder dialog leaves the child window on the folder it shows.
    inspectNextDialog(folder, [](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    extra->findChild<QToolButton*>(QStringLiteral("ComboEdit1Button"))->click();
    QVERIFY(folder.staysOnTop);
    QVERIFY(folder.active);
    // The child window in the workspace is the parent, and the dialog needs the stay-on-top flag
    // all the same, because the single window has it and would cover it.
    QCOMPARE(folder.opener, extra);

    // The message box is given no parent, so the window that is active at the time decides which
    // one it belongs to.
    m_single->activateWindow();
    QTRY_VERIFY(m_single->isActiveWindow());
    // The real dialogs are used here, not the fake, since the point is how a true window is
    // stacked.
    QtUserDialogs dialogs;
    Seen box;
    inspectNextDialog(box, [](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
    dialogs.showMessage(MessageKind::Information, QStringLiteral("Stored."));
    QVERIFY(box.staysOnTop);
    QVERIFY(box.active);
    QCOMPARE(box.opener, m_single.get());
}

// Starts a repeating timer and returns at once, so it is called before the key or click that opens
// the dialog. The answer runs inside the dialog's own event loop.
void TestTrainingRecord::whenNameDialogOpens(const std::function<void(QDialog&)>& answer) {
    // Looks for the dialog until it is open, since a command may start a moment after its key.
    auto* look = new QTimer(qApp);
    // The count is shared with the handler because it has to live on after this function has
    // returned.
    auto tries = std::make_shared<int>(0);
    look->setInterval(10);
    connect(look, &QTimer::timeout, look, [look, tries, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Gives up after 500 looks 10 ms apart, about five seconds, and then goes on without a
        // dialog so that the check below reports it.
        if (!dialog && ++*tries < 500)
            return;
        // Stopped before the answer runs: waiting and sending keys process events, and a timer
        // still running would start the same answer again inside itself.
        look->stop();
        look->deleteLater();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("PlayerNameDialog"));
        // Keys go to the window that has the keyboard.
        static_cast<void>(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
        answer(*dialog);
        // A failed check leaves the dialog open; it must not wait for keys that never come.
        if (dialog->isVisible())
            dialog->reject();
    });
    look->start();
}

// Takes the pair's number, not its row, so callers do not depend on the sort order. The window is
// made active because shortcuts such as F2 and Alt+M reach only the active window.
QTableView* TestTrainingRecord::focusPair(int nameNr) {
    m_single->show();
    m_single->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(m_single.get()));
    m_single->selectPair(m_single->pairs().rowOf(nameNr));
    auto* grid = m_single->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    grid->setFocus();
    return grid;
}

// Names are told apart by case when recording: \"anna\" does not join Anna's pair 2 but gets pairs
// of her own. Her two exercises cover both cases of a rename, one that Anna has played and one
// that she has not.
void TestTrainingRecord::recordAnna() {
    const QDate day(2026, 3, 6);
    m_local->record(QStringLiteral("anna"), QStringLiteral("Sub-12 No10"), 60, QDateTime(day, QTime(9, 0)));
    m_local->record(QStringLiteral("anna"), QStringLiteral("Add-12 No10"), 50, QDateTime(day, QTime(10, 0)));
}

// Reads through the local store's own connection, so it sees what the windows have written.
QStringList TestTrainingRecord::rows(const QString& sql) {
    QStringList lines;
    for (const QVariantList& row : m_local->store.database().connection().select(sql)) {
        QStringList fields;
        for (const QVariant& value : row)
            fields.append(value.toString());
        lines.append(fields.join(QLatin1Char(' ')));
    }
    return lines;
}

void TestTrainingRecord::renameOntoAnExistingPairMergesOnlyAfterYes_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// F2 on anna's Sub pair, "Anna" typed in every exercise: Anna has a Sub pair, so the rename asks to
// merge there; Add has none and is renamed. The other window on the database follows.
void TestTrainingRecord::renameOntoAnExistingPairMergesOnlyAfterYes() {
    QFETCH(bool, yes);
    recordAnna();
    TrainingRecordWindow* extra = openExtra(*m_local);
    const QString pairs = QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr");
    const QString results = QStringLiteral("SELECT DatNr, NameNr, Datum, Score FROM Dat ORDER BY DatNr");
    const QStringList pairsBefore = rows(pairs);
    const QStringList resultsBefore = rows(results);
    // Each counter table holds one row, so naming both gives a single line, here \"5 6\".
    const QStringList counters = rows(QStringLiteral("SELECT ID1, ID2 FROM NamenID, DatId"));
    QTableView* grid = focusPair(4);

    // The dialog offers the old name and has every exercise ticked. Home, Delete and \"A\" turn
    // \"anna\" into \"Anna\", a change of case alone, which must still count as a different
    // player.
    whenNameDialogOpens([](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("NewName"));
        QCOMPARE(edit->text(), QStringLiteral("anna"));
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("EveryExercise"))->isChecked());
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QStringLiteral("A"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    m_local->dialogs.answers = {yes};
    QTest::keyClick(grid, Qt::Key_F2);

    QCOMPARE(m_local->dialogs.questions.size(), 1);
    const QString question = m_local->dialogs.questions.first();
    QVERIFY2(question.startsWith(QStringLiteral("\"Anna\" already exists in 1 exercise: merge \"anna\" into it?")),
             qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("Add-12 No10: the pair is renamed (1 result kept)")),
             qPrintable(question));
    QVERIFY2(
        question.contains(QStringLiteral("Sub-12 No10: merged into the existing pair of \"Anna\" (1 result moved)")),
        qPrintable(question));
    // Holds for Yes and No alike: renaming and merging reuse existing numbers and draw no new
    // ones.
    QCOMPARE(rows(QStringLiteral("SELECT ID1, ID2 FROM NamenID, DatId")), counters);
    // No refuses the whole change: the Add pair, which could have been renamed without any
    // merging, is left alone too.
    if (!yes) {
        QCOMPARE(rows(pairs), pairsBefore);
        QCOMPARE(rows(results), resultsBefore);
        QVERIFY(m_local->dialogs.messages.isEmpty());
        return;
    }
    // Pair 4 has been merged away, while pair 5 keeps its number and only changes its name.
    QCOMPARE(rows(pairs),
             QStringList({"1 Cleo Add-12 No10", "2 Anna Sub-12 No10", "3 Ben Add-12 No10", "5 Anna Add-12 No10"}));
    // Result 5 moves from pair 4 to pair 2. Result 6 stays with pair 5, whose rename carries it
    // along without touching its row.
    QCOMPARE(rows(QStringLiteral("SELECT DatNr, NameNr FROM Dat ORDER BY DatNr")),
             QStringList({"1 1", "2 2", "3 3", "4 1", "5 2", "6 5"}));
    QCOMPARE(m_local->dialogs.messages.size(), 1);
    // Only the merged pair's result counts as moved.
    QCOMPARE(m_local->dialogs.messages.first().text.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("\"anna\" is now \"Anna\": renamed in 1 exercise; merged in 1 exercise, 1 result moved."));
    // The selected pair is where anna's Sub results went; both windows show the rows as they are.
    QCOMPARE(m_single->pairs().row(m_single->currentPair()).value(0).toInt(), 2);
    // Anna's own result 2 and the moved result 5.
    QCOMPARE(m_single->results().rowsRead(), 2);
    QCOMPARE(column(extra->pairs(), 0), column(m_single->pairs(), 0));
    QVERIFY(!column(extra->pairs(), 0).contains(QStringLiteral("anna")));
}

// Alt+M, Alt+E (only this exercise), Enter: anna's Sub pair joins Anna's; her Add pair stays.
void TestTrainingRecord::mergeIntoOnePairFromTheKeyboard() {
    recordAnna();
    focusPair(4);
    whenNameDialogOpens([](QDialog& dialog) {
        auto* target = dialog.findChild<QComboBox*>(QStringLiteral("MergeTarget"));
        // Every other name while every exercise is meant, then those that have played Sub.
        QCOMPARE(target->count(), 3);
        // Unticking the box narrows the choice to players who have a pair for this very exercise.
        QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);
        // Retried because a mnemonic may release its button only a moment after the key.
        QTRY_VERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("EveryExercise"))->isChecked());
        // Of Cleo, Anna and Ben only Anna has played Sub-12 No10, so she is left and already
        // selected.
        QCOMPARE(target->count(), 1);
        QCOMPARE(target->currentText(), QStringLiteral("Anna"));
        QTest::keyClick(target, Qt::Key_Return);
    });
    m_local->dialogs.answers = {true};
    // A mnemonic clicks its button a moment later, as a click shows.
    QTest::keyClick(m_single.get(), Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(m_local->dialogs.questions.size(), 1);
    QVERIFY2(m_local->dialogs.questions.first().startsWith(
                 QStringLiteral("Merge the 1 result of \"anna\" in 1 exercise into \"Anna\"?")),
             qPrintable(m_local->dialogs.questions.first()));
    // Only pair 4 is gone. Pair 5 is still called \"anna\", since the merge was limited to one
    // exercise.
    QCOMPARE(rows(QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr")),
             QStringList({"1 Cleo Add-12 No10", "2 Anna Sub-12 No10", "3 Ben Add-12 No10", "5 anna Add-12 No10"}));
    QCOMPARE(rows(QStringLiteral("SELECT DatNr, NameNr FROM Dat ORDER BY DatNr")),
             QStringList({"1 1", "2 2", "3 3", "4 1", "5 2", "6 5"}));
}

void TestTrainingRecord::namesTheProgramCannotStoreAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString() << "A player needs a name. Nothing was changed.";
    // A name of blanks alone is treated as no name and gets the same message.
    QTest::newRow("blanks") << QStringLiteral("   ") << "A player needs a name. Nothing was changed.";
    // One character more than the longest name allowed, so the limit of 50 is tested right at its
    // edge.
    QTest::newRow("51 characters") << QString(51, QLatin1Char('x'))
                                   << "A name may have at most 50 characters. Nothing was changed.";
}

void TestTrainingRecord::namesTheProgramCannotStoreAreRefused() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    const QStringList pairsBefore = rows(QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr"));
    focusPair(1);
    // Sets the text and accepts directly, without keys, so the refusal cannot depend on how the
    // name got into the field.
    whenNameDialogOpens([name](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("NewName"))->setText(name);
        dialog.accept();
    });
    // Returns only when the dialog has been closed by the answer queued above.
    m_single->findChild<QToolButton*>(QStringLiteral("RenameButton"))->click();
    QCOMPARE(m_local->dialogs.messages.size(), 1);
    QCOMPARE(m_local->dialogs.messages.first().kind, MessageKind::Error);
    QCOMPARE(m_local->dialogs.messages.first().text, message);
    // A name that cannot be stored is refused before any question about renaming or merging.
    QVERIFY(m_local->dialogs.questions.isEmpty());
    QCOMPARE(rows(QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr")), pairsBefore);
}

// The two commands say what they do to assistive technology, are reached with the tab key and are
// offered only where deleting is: on the local database.
void TestTrainingRecord::playerCommandsAreNamedAndOnlyForTheLocalDatabase() {
    m_single->show();
    auto* rename = m_single->findChild<QToolButton*>(QStringLiteral("RenameButton"));
    auto* merge = m_single->findChild<QToolButton*>(QStringLiteral("MergeButton"));
    QCOMPARE(rename->accessibleName(), QStringLiteral("Rename the selected player"));
    QCOMPARE(merge->accessibleName(), QStringLiteral("Merge the selected player into another player"));
    // Strong focus means that the button takes the keyboard by tab as well as by click.
    QCOMPARE(rename->focusPolicy(), Qt::StrongFocus);
    // The tab key goes from renaming straight to merging, in the order the two belong together.
    QCOMPARE(rename->nextInFocusChain(), merge);
    QVERIFY(!rename->isHidden() && !merge->isHidden());

    // Nothing is recorded in this folder: an empty database opens too, so it is the folder, not a
    // lack of rows, that takes the commands away.
    m_other = std::make_unique<Program>();
    TrainingRecordWindow* extra = openExtra(*m_local);
    extra->findChild<QLineEdit*>(QStringLiteral("ComboEdit1"))->setText(m_other->folder.path() + "ScoreQen/");
    QVERIFY(extra->tablesOpen());
    QVERIFY(extra->findChild<QToolButton*>(QStringLiteral("RenameButton"))->isHidden());
    QVERIFY(extra->findChild<QToolButton*>(QStringLiteral("MergeButton"))->isHidden());
    // Hiding the button is not enough, because an enabled action can still be triggered by its
    // shortcut.
    QVERIFY(!extra->findChild<QAction*>(QStringLiteral("RenameAction"))->isEnabled());
}

// The test class is declared in a .cpp file, so the moc output included below is what supplies its
// meta-object; without it the slots could not be found and the program would not link.
QTEST_MAIN(TestTrainingRecord)
#include "tst_trainingrecord.moc"
