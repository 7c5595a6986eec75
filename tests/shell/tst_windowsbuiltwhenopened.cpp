/*
 * Checks that four secondary windows of the main window come into being only when first opened,
 * are reused afterwards, and still show the right language and data however late that is. Windows
 * are counted by object name among the children of the main window, so a count of 0 means not
 * built and 1 means built and kept. openWindow() opens one through its menu item or button and
 * hands it to a callback while it is visible. The tests change the language, the clock or the
 * stored results before the first opening and compare what the window then shows with the state of
 * the program at that moment.
 */
#include "MainWindowControls.h"
#include "RunningProgram.h"
#include "SettingsFile.h"
#include "exercises/ui/WholeNumberDrillWindow.h"
#include "language/TextSlots.h"
#include "platform/ui/Hints.h"
#include "results/ui/ResultsTableWindow.h"
#include "results/ui/TrainingRecordWindow.h"
#include "shell/ui/ControlTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace MainWindowControls;

// The results table, the training record, the read-me and the info window are built the first
// time they are opened, and then kept; what they show does not depend on when that was.
class TestWindowsBuiltWhenOpened : public QObject {
    Q_OBJECT

private slots:
    void builtOnceAtTheFirstOpening_data();
    void builtOnceAtTheFirstOpening();
    void languageChangeAndClosingBuildNone();
    void resultsTableTakesTheTextsInForce_data();
    void resultsTableTakesTheTextsInForce();
    void whatHappenedBeforeTheFirstOpeningIsShown();
};

namespace {

// Object names, not class names, because builtCount() and openWindow() find the windows by them.
const QStringList BuiltWhenOpened{QStringLiteral("ScoreForm"), QStringLiteral("ScDataForm"),
                                  QStringLiteral("ReadmeForm"), QStringLiteral("InfoForm")};

// Opens a window through a menu item or a button of the main window. A modal window is looked at
// by `look` while it is up and then closed; the single training record is looked at and hidden.
// Returns the window that came up, null when none did.
QWidget* openWindow(MainWindow& form, const QString& control, bool modal,
                    const std::function<void(QWidget&)>& look = {}) {
    QWidget* shown = nullptr;
    // Triggering a modal window returns only after it has closed, so the look has to be queued
    // beforehand. The zero timer then fires inside the window's own event loop, when
    // activeModalWidget() can find it. Closing it there is what lets the trigger further down
    // return.
    if (modal)
        QTimer::singleShot(0, [&] {
            shown = QApplication::activeModalWidget();
            if (!shown)
                return;
            if (look)
                look(*shown);
            shown->close();
        });
    // Menu items are actions and tool row controls are buttons, so one name is tried as both. A
    // name that fits neither aborts the run, as the fault then lies in the test and not in the
    // program.
    if (auto* item = form.findChild<QAction*>(control))
        item->trigger();
    else if (auto* button = form.findChild<QAbstractButton*>(control))
        button->click();
    else
        qFatal("no control named %s", qPrintable(control));
    // A window that is not modal lets the trigger return at once, so it can be looked up directly.
    // The name is fixed: with modal false this function serves the training record alone.
    if (!modal) {
        shown = form.findChild<QWidget*>(QStringLiteral("ScDataForm"), Qt::FindDirectChildrenOnly);
        // A record that was opened earlier still exists while hidden, so being found is not
        // enough; it must also be visible.
        if (!shown || !shown->isVisible())
            return nullptr;
        if (look)
            look(*shown);
        shown->close();
    }
    // Still usable by the caller for comparing and reading, because closing hides these windows
    // and does not delete them.
    return shown;
}

// The search goes through all levels below the main window, so a copy built under another parent
// inside it would be counted too.
int builtCount(const MainWindow& form, const QString& window) {
    return static_cast<int>(form.findChildren<QWidget*>(window).size());
}

// Answers the open task of an exercise window correctly and confirms it.
void answer(WholeNumberDrillWindow* drill) {
    // Needs a task that has already been posed; the caller clicks newButton first.
    drill->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(drill->session().expectedAnswer());
    drill->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
}

} // namespace

// The two windows that can be reached from the menu and from the tool row have a row for each way,
// since each way could be the first to build them.
void TestWindowsBuiltWhenOpened::builtOnceAtTheFirstOpening_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("modal");
    QTest::newRow("results table from the menu") << "RList1"
                                                 << "ScoreForm" << true;
    QTest::newRow("results table from the tool row") << "ToolButton20"
                                                     << "ScoreForm" << true;
    QTest::newRow("training record from the menu") << "Uebungsdaten"
                                                   << "ScDataForm" << false;
    QTest::newRow("training record from the tool row") << "ToolButton17"
                                                       << "ScDataForm" << false;
    QTest::newRow("read-me") << "ReadMe1"
                             << "ReadmeForm" << true;
    QTest::newRow("info") << "Info1"
                          << "InfoForm" << true;
}

void TestWindowsBuiltWhenOpened::builtOnceAtTheFirstOpening() {
    QFETCH(QString, control);
    QFETCH(QString, window);
    QFETCH(bool, modal);
    RunningProgram program(SettingsFile().language(QStringLiteral("English")).lines());
    MainWindow& form = program.form();
    QVERIFY(form.isVisible());
    // Makes sure that the start alone has built none of the four, so the counts after the openings
    // come from this test.
    for (const QString& name : BuiltWhenOpened)
        QVERIFY2(builtCount(form, name) == 0, qPrintable(name));

    QWidget* first = openWindow(form, control, modal);
    QVERIFY(first);
    QCOMPARE(first->objectName(), window);
    QCOMPARE(first->parentWidget(), &form);
    // Opened again, it is the same window; the others are still not built.
    QCOMPARE(openWindow(form, control, modal), first);
    for (const QString& name : BuiltWhenOpened)
        QCOMPARE(builtCount(form, name), name == window ? 1 : 0);
    QVERIFY(program.messageTexts().isEmpty());
    QVERIFY(form.close());
}

void TestWindowsBuiltWhenOpened::languageChangeAndClosingBuildNone() {
    RunningProgram program(SettingsFile().language(QStringLiteral("English")).lines());
    MainWindow& form = program.form();
    // Switches to German and back, so both changes of language happen while none of the four
    // windows exists to receive them.
    menuOf(form).germanItem->trigger();
    menuOf(form).englishItem->trigger();
    QVERIFY(form.close());
    // Counted after close(), as saving or tidying up at the end must not build a window either.
    for (const QString& name : BuiltWhenOpened)
        QVERIFY2(builtCount(form, name) == 0, qPrintable(name));
}

void TestWindowsBuiltWhenOpened::resultsTableTakesTheTextsInForce_data() {
    QTest::addColumn<QString>("language");
    // The menu item that switches the language before the first opening; empty for none.
    QTest::addColumn<QString>("switchTo");
    // Two rows start in the language that is checked and two change it before the table exists, so
    // the texts must come from the language in force at the opening and not from the one at the
    // start.
    QTest::newRow("English from the start") << "English"
                                            << "";
    QTest::newRow("German from the start") << "Deutsch"
                                           << "";
    QTest::newRow("German chosen later") << "English"
                                         << "Deutsch1";
    QTest::newRow("English chosen later") << "Deutsch"
                                          << "English1";
}

void TestWindowsBuiltWhenOpened::resultsTableTakesTheTextsInForce() {
    QFETCH(QString, language);
    QFETCH(QString, switchTo);
    RunningProgram program(SettingsFile().language(language).lines());
    MainWindow& form = program.form();
    if (!switchTo.isEmpty())
        form.findChild<QAction*>(switchTo)->trigger();
    // Fetched after the switch, so the expected texts are those in force when the table is opened.
    const TextSlots& texts = form.texts();
    QStringList wrong;
    // Counts the comparisons made. If no text were listed for this window, wrong would stay empty
    // and the test would pass without having looked at anything.
    int looked = 0;
    // Collects the differences instead of stopping at the first: QCOMPARE inside a lambda would
    // return from the lambda only, and one run should list every wrong text.
    const auto expect = [&](const QString& what, const QString& shown, const QString& expected) {
        ++looked;
        if (shown != expected)
            wrong.append(what + QStringLiteral(": \"") + shown + QStringLiteral("\" instead of \"") + expected +
                         QLatin1Char('"'));
    };
    QVERIFY(openWindow(form, QStringLiteral("RList1"), true, [&](QWidget& table) {
        // An empty name stands for the window itself. Actions are tried before other objects, so a
        // name borne by both gives the action.
        const auto find = [&table](const QString& control) -> QObject* {
            if (control.isEmpty())
                return &table;
            if (auto* action = table.findChild<QAction*>(control))
                return action;
            return table.findChild<QObject*>(control);
        };
        for (const ControlText& text : texts.controlTexts()) {
            if (text.window != table.objectName())
                continue;
            QObject* target = find(text.control);
            const QString what = text.control + QLatin1Char('/') + QString::number(static_cast<int>(text.property));
            // A listed control that the table lacks is recorded as an error and skipped, as the
            // comparisons below need an object.
            if (!target) {
                wrong.append(what + QStringLiteral(": missing"));
                continue;
            }
            // Each property is read where the user meets it: captions and hints through the
            // program's own helpers, column titles from the model behind the table view, with
            // text.column choosing the column.
            switch (text.property) {
            case TextProperty::Caption:
                expect(what, ControlTexts::caption(target), text.text);
                break;
            case TextProperty::Hint:
                expect(what, Hints::get(target), text.text);
                break;
            case TextProperty::ColumnTitle:
                expect(what,
                       qobject_cast<QTableView*>(target)->model()->headerData(text.column, Qt::Horizontal).toString(),
                       text.text);
                break;
            }
        }
        // Unlike the texts above, a name whose control is not found in the table is passed over
        // without an error.
        for (const AccessibleName& name : texts.accessibleNames())
            if (name.window == table.objectName())
                if (auto* widget = qobject_cast<QWidget*>(find(name.control)))
                    expect(name.control + QStringLiteral(" accessible"), widget->accessibleName(), name.name);
        // Texts made from others.
        expect(QStringLiteral("caption"), table.windowTitle(), texts.txtResultsTable());
        expect(QStringLiteral("OK hint"), Hints::get(find(QStringLiteral("OK"))),
               texts.controlText(ControlSlot::ResultsCloseHint));
        // The date is the last column, hence ColumnCount - 1.
        expect(QStringLiteral("date column"),
               table.findChild<QTableView*>(QStringLiteral("DBGrid1"))
                   ->model()
                   ->headerData(RankingModel::ColumnCount - 1, Qt::Horizontal)
                   .toString(),
               texts.txtDateColumn());
    }));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    QVERIFY(looked > 0);
    // The texts in force are those of the language chosen last.
    const bool german = (language == QLatin1String("Deutsch")) != !switchTo.isEmpty();
    // The expected language is the starting one, turned round by a switch. Starting with Deutsch
    // and no switch gives true != false, so German; Deutsch followed by English1 gives true !=
    // true, so English.
    QCOMPARE(form.settingsLines().line(SettingsLines::Language),
             german ? QStringLiteral("Deutsch") : QStringLiteral("English"));
    QVERIFY(form.close());
}

void TestWindowsBuiltWhenOpened::whatHappenedBeforeTheFirstOpeningIsShown() {
    // A named round of two tasks while the results table is switched off, three days after the start.
    RunningProgram program(
        SettingsFile().language(QStringLiteral("English")).tasks(2).enterName(true).noResultsTable(true).lines());
    MainWindow& form = program.form();
    // Kept before the clock moves, because the beginning of the period is later measured from this
    // day.
    const QDate started = program.clock.now().date();
    // 3 * 24 * 3600 = 259200 seconds, so the round is played on a later date than the start.
    program.clock.advanceSeconds(3 * 24 * 3600);
    // Queued before the click that starts the drill, since the name is asked for while it starts.
    program.dialogs.textAnswers = {QStringLiteral("Anna")};
    program.random.sequence = {3, 4, 5, 6};
    toolRowOf(form).repeatDrill->click();
    auto* drill = qobject_cast<WholeNumberDrillWindow*>(mdiAreaOf(form)->subWindowList().first()->widget());
    QVERIFY(drill);
    for (int task = 0; task < 2; ++task) {
        drill->findChild<QPushButton*>(QStringLiteral("newButton"))->click();
        answer(drill);
    }
    // Playing and storing a round has not built any of the windows, so what they show below has to
    // be fetched when they open.
    for (const QString& name : BuiltWhenOpened)
        QVERIFY2(builtCount(form, name) == 0, qPrintable(name));

    // The training record shows the recorded pair.
    QStringList pairs;
    // The cast relies on openWindow() handing over the training record when modal is false. The
    // rows are copied out as text, so the comparison is made after the window has closed.
    QVERIFY(openWindow(form, QStringLiteral("Uebungsdaten"), false, [&pairs](QWidget& window) {
        RecordTableModel& model = static_cast<TrainingRecordWindow&>(window).pairs();
        for (int row = 0; row < model.rowCount(); ++row)
            pairs.append(model.index(row, RecordTableModel::PairName).data().toString() + QLatin1Char('/') +
                         model.index(row, RecordTableModel::PairKey).data().toString());
    }));
    // Exactly one pair, for the one named player and the one exercise; the key ends in No2 for a
    // round of two tasks.
    QCOMPARE(pairs, QStringList{QStringLiteral("Anna/Add-12 No2")});

    // Switched on again, the results table ranks over the period since the start of the run, which
    // ends tomorrow; the key picked shows the result.
    toolRowOf(form).noResultsTableButton->click();
    QVERIFY(menuOf(form).resultsTable->isEnabled());
    QDate from;
    QDate to;
    // Starts at a value that no row count can have, so a callback that never ran cannot pass for a
    // result.
    int rows = -1;
    QVERIFY(openWindow(form, QStringLiteral("RList1"), true, [&](QWidget& window) {
        auto& table = static_cast<ResultsTableWindow&>(window);
        from = table.findChild<QDateEdit*>(QStringLiteral("DateEdit1"))->date();
        to = table.findChild<QDateEdit*>(QStringLiteral("DateEdit2"))->date();
        auto* exercises = table.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        // The key is picked before the rows are counted, as the ranking shows the results of the
        // chosen exercise.
        exercises->setCurrentIndex(exercises->findText(QStringLiteral("Add-12 No2")));
        rows = table.ranking().rowCount();
    }));
    // The two ends are measured from different days. With a start on 1 May and the clock now at 4
    // May, the period runs from 2 March to 5 May. An end worked out at the start would be 2 May
    // and leave out the round played on 4 May.
    QCOMPARE(from, started.addDays(-60));
    QCOMPARE(to, program.clock.now().date().addDays(1));
    QCOMPARE(rows, 1);
    QVERIFY(program.messageTexts().isEmpty());
    QVERIFY(form.close());
}

QTEST_MAIN(TestWindowsBuiltWhenOpened)
#include "tst_windowsbuiltwhenopened.moc"
