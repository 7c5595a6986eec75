/*
 * Tests the commands that act on all exercise windows at once, the keyboard shortcuts for closing,
 * and the Alt key. Each test starts a program with its own settings, opens exercise windows
 * through the menu, triggers the command and then looks at the windows left in the MDI area and at
 * the messages shown. The number of players decides how many windows one menu click opens, and the
 * lock decides whether an unfinished exercise may be closed. Where a window may go away only after
 * further events, the test waits with the QTRY macros instead of comparing at once.
 */
#include "MainWindowControls.h"
#include "RunningProgram.h"
#include "SettingsFile.h"
#include "exercises/ui/WholeNumberDrillWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace MainWindowControls;

namespace {
const QString NoEarlyAbort = QStringLiteral("You are not allowed to abort the exercise before it is finished!");

QStringList settings(int taskCount, int players, bool locked) {
    return SettingsFile().language(QStringLiteral("English")).tasks(taskCount).players(players).locked(locked).lines();
}

// In creation order, so index 0 stays the window opened first whichever one is active. The other
// orders of QMdiArea change as windows are activated or raised.
QList<QMdiSubWindow*> windows(MainWindow& form) {
    return mdiAreaOf(form)->subWindowList(QMdiArea::CreationOrder);
}

// Takes the property as a member function pointer, so the same count serves isMinimized and
// isEnabled.
int countOf(const QList<QMdiSubWindow*>& list, bool (QWidget::*test)() const) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [test](QMdiSubWindow* w) { return (w->*test)(); }));
}

// Answers a single task, which ends the drill only in a program set to one task per drill.
void finishDrill(QMdiSubWindow* window) {
    auto* form = qobject_cast<WholeNumberDrillWindow*>(window->widget());
    form->findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    form->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(form->session().expectedAnswer());
    form->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
}
} // namespace

class TestWindowCommands : public QObject {
    Q_OBJECT

private slots:
    void closeAll_data();
    void closeAll();
    void closeAllStopsAtTheFirstWindowThatRefuses();
    void restoreAllKeepsTheTurnOfARound_data();
    void restoreAllKeepsTheTurnOfARound();
    void sideBySideAndArrange();
    void closeItemClosesTheProgram();
    void ctrlWClosesTheActiveWindowAndCtrlQTheProgram();
    void altShowsTheMenuBarHasTheKeyboard();
};

// The drills column counts menu clicks, not windows: every round here has two players, so 1 click
// gives 2 windows and 2 clicks give 4.
void TestWindowCommands::closeAll_data() {
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("drills"); // two-player rounds opened
    QTest::addColumn<int>("leftOpen");
    QTest::addColumn<QStringList>("messages");

    // The single entry in messages is the point of this row: after the first refusal the second
    // window must not be asked as well, or the text would appear twice.
    QTest::newRow("lock on, two unfinished drills: one refusal, nothing closes")
        << true << 1 << 2 << QStringList{NoEarlyAbort};
    QTest::newRow("lock off: every window closes") << false << 2 << 0 << QStringList{};
    QTest::newRow("no window: nothing happens") << true << 0 << 0 << QStringList{};
}

void TestWindowCommands::closeAll() {
    QFETCH(bool, locked);
    QFETCH(int, drills);
    QFETCH(int, leftOpen);
    QFETCH(QStringList, messages);
    RunningProgram program(settings(10, 2, locked));
    MainWindow& form = program.form();
    for (int i = 0; i < drills; ++i)
        menuOf(form).addDrill->trigger();
    QCOMPARE(windows(form).size(), 2 * drills);

    menuOf(form).closeAll->trigger();
    // In the locked row the count is right from the beginning, so there it is the message
    // comparison below that shows the command ran.
    QTRY_COMPARE(windows(form).size(), leftOpen);
    QCOMPARE(program.messageTexts(), messages);
    // Closing all exercises leaves the main window open.
    QVERIFY(form.isVisible());
}

void TestWindowCommands::closeAllStopsAtTheFirstWindowThatRefuses() {
    // One task per drill: the first window's drill is finished, the second's is not.
    RunningProgram program(settings(1, 1, true));
    MainWindow& form = program.form();
    menuOf(form).addDrill->trigger();
    QMdiSubWindow* finished = windows(form).value(0);
    // Finished before the second drill is opened, so that exactly one of the two windows has a
    // reason to refuse.
    finishDrill(finished);
    QTRY_VERIFY(qobject_cast<WholeNumberDrillWindow*>(finished->widget())->session().finished());
    menuOf(form).addDrill->trigger();
    QMdiSubWindow* unfinished = windows(form).value(1);
    // value(1) yields null when no second window was opened; without this check the comparison
    // further down would be made against null.
    QVERIFY(unfinished);

    // The window used longest ago is asked first and closes; the next refuses and the command ends.
    menuOf(form).closeAll->trigger();
    QTRY_COMPARE(windows(form).size(), 1);
    QCOMPARE(windows(form).first(), unfinished);
    QCOMPARE(program.messageTexts(), QStringList{NoEarlyAbort});
}

void TestWindowCommands::restoreAllKeepsTheTurnOfARound_data() {
    QTest::addColumn<bool>("leftOver"); // a window of an earlier one-player round is still open
    QTest::addColumn<int>("enabledAfter");
    QTest::addColumn<int>("windowCount");

    // With two players one click opens 2 windows, of which only the one whose turn it is stays
    // enabled: 1 of 2.
    QTest::newRow("two-player round: the waiting player's window stays disabled") << false << 1 << 2;
    // One window from the one-player round plus two from the next round make 3, and all 3 count as
    // enabled after restoring.
    QTest::newRow("a window left over from an earlier round: all become enabled") << true << 3 << 3;
}

void TestWindowCommands::restoreAllKeepsTheTurnOfARound() {
    QFETCH(bool, leftOver);
    QFETCH(int, enabledAfter);
    QFETCH(int, windowCount);
    RunningProgram program(settings(10, leftOver ? 1 : 2, false));
    MainWindow& form = program.form();
    menuOf(form).addDrill->trigger();
    if (leftOver) {
        // The second round has to be played by two, so the number of players is changed in the
        // tool row while the first window stays open.
        toolRowOf(form).playersBox->setEditText(QStringLiteral("2"));
        menuOf(form).addDrill->trigger();
    }
    QCOMPARE(windows(form).size(), windowCount);

    menuOf(form).minimizeAll->trigger();
    QCOMPARE(countOf(windows(form), &QWidget::isMinimized), windowCount);
    menuOf(form).restoreAll->trigger();
    // Both properties are checked after the same command: no window may stay minimised, while the
    // number of enabled ones depends on the round.
    QCOMPARE(countOf(windows(form), &QWidget::isMinimized), 0);
    QCOMPARE(countOf(windows(form), &QWidget::isEnabled), enabledAfter);
}

void TestWindowCommands::sideBySideAndArrange() {
    RunningProgram program(settings(10, 1, false));
    MainWindow& form = program.form();
    menuOf(form).addDrill->trigger();
    menuOf(form).addDrill->trigger();
    // Puts the windows into another layout first, so that the checks below judge what
    // tileSideBySide makes of it.
    menuOf(form).cascade->trigger();
    menuOf(form).tileSideBySide->trigger();
    const QList<QMdiSubWindow*> open = windows(form);
    QCOMPARE(open.size(), 2);
    QVERIFY(!open[0]->geometry().intersects(open[1]->geometry()));
    // Equal tops, together with no overlap, mean one row; windows stacked above each other would
    // pass the first check but not this one.
    QCOMPARE(open[0]->y(), open[1]->y());

    // The minimised windows line up along the bottom edge.
    menuOf(form).minimizeAll->trigger();
    // Pulls one minimised window out of line, so that arrangeIcons has something to put right.
    open[0]->move(100, 100);
    menuOf(form).arrangeIcons->trigger();
    // Subwindows are placed in viewport coordinates, and QRect::bottom() is top + height - 1 on
    // both sides, so the two values can be compared directly: for a viewport 600 high both are
    // 599.
    const int bottom = mdiAreaOf(form)->viewport()->rect().bottom();
    for (QMdiSubWindow* window : open)
        QCOMPARE(window->geometry().bottom(), bottom);
    QVERIFY(!open[0]->geometry().intersects(open[1]->geometry()));
}

void TestWindowCommands::closeItemClosesTheProgram() {
    RunningProgram program(settings(10, 1, false));
    menuOf(program.form()).closeProgram->trigger();
    QVERIFY(!program.form().isVisible());
    QCOMPARE(program.linesOnDisk().value(3), QStringLiteral("10")); // the settings were written at close
}

void TestWindowCommands::ctrlWClosesTheActiveWindowAndCtrlQTheProgram() {
    RunningProgram program(settings(10, 1, false));
    MainWindow& form = program.form();
    menuOf(form).addDrill->trigger();
    menuOf(form).subtractDrill->trigger();
    QCOMPARE(windows(form).size(), 2);
    // Keyboard focus and shortcuts depend on the window being active, so the keys are sent only
    // after that.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Remembered before the key press, because another window becomes the active one once this one
    // closes.
    QMdiSubWindow* active = mdiAreaOf(form)->activeSubWindow();
    QVERIFY(active);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_W, Qt::ControlModifier);
    QTRY_COMPARE(windows(form).size(), 1);
    QVERIFY(!windows(form).contains(active));

    // The focus widget is looked up anew, since the one used for Ctrl+W may have gone with the
    // closed window.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!form.isVisible());
}

// Alt alone puts the keyboard on the menu bar with its first menu highlighted, from where the arrow
// keys reach every item.
void TestWindowCommands::altShowsTheMenuBarHasTheKeyboard() {
    RunningProgram program(settings(10, 1, false));
    MainWindow& form = program.form();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* bar = form.findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    QVERIFY(bar);
    QWidget* before = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    // A press and release with no other key between them, which is what sets Alt alone apart from
    // a shortcut.
    QTest::keyClick(before, Qt::Key_Alt, Qt::AltModifier);
    QTRY_VERIFY(bar->activeAction() != nullptr);
    // Both are needed: the highlighted entry must be the first menu, and the bar must hold the
    // focus so that the arrow keys go to it.
    QCOMPARE(bar->activeAction(), menuOf(form).choiceMenu->menuAction());
    QVERIFY(bar->hasFocus());
}

QTEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
