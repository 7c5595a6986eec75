#include "FakeExerciseHost.h"
#include "exercises/ui/Launcher.h"
#include "exercises/ui/MdiWindows.h"
#include "exercises/ui/MultiplyWindow.h"
#include "exercises/ui/PieGauge.h"
#include "exercises/ui/WholeNumberDrillWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The main window as far as the drills go: an MDI area in a main window, the fake host and the
// launcher under test.
struct Frame {
    Frame() {
        main.setCentralWidget(area);
        main.resize(1400, 900);
        main.show();
        host.randomSource.sequence = {5, 7, 3, 9, 1, 4, 8, 2, 6};
    }

    QList<QMdiSubWindow*> order() const { return MdiWindows::windowOrder(*area); }
    QMdiSubWindow* current() const { return area->currentSubWindow(); }

    FakeExerciseHost host;
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    Launcher launcher{*area, host};
};

template <typename T> T* control(QMdiSubWindow* window, const char* name) {
    T* found = window->widget()->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QString text(QMdiSubWindow* window, const char* name) {
    return control<QLineEdit>(window, name)->text();
}

// The answer a player works out from the task on screen.
qint64 answerOf(QMdiSubWindow* window) {
    const qint64 first = text(window, "Edit1").toLongLong();
    const qint64 second = text(window, "Edit2").toLongLong();
    const QString operation = control<QLabel>(window, "Label1")->text();
    if (operation == QStringLiteral("minus"))
        return first - second;
    if (operation == QStringLiteral("multiplied"))
        return first * second;
    if (operation == QStringLiteral("divided"))
        return first / second;
    return first + second;
}

// Plays one task through the window's controls, as a player would: New, the answer typed into the
// answer box, OK. A wrong first answer is followed by the right one, typed over the selected wrong
// text.
void playTask(QMdiSubWindow* window, bool rightFirstTime) {
    QTest::mouseClick(control<QPushButton>(window, "newButton"), Qt::LeftButton);
    const qint64 answer = answerOf(window);
    auto* answerBox = control<QLineEdit>(window, "Edit3");
    auto* ok = control<QPushButton>(window, "OKButton");
    if (!rightFirstTime) {
        QTest::keyClicks(answerBox, QString::number(answer + 1));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(answerBox->palette().color(QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(answerBox->selectedText(), QString::number(answer + 1));
    }
    QTest::keyClicks(answerBox, QString::number(answer));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(answerBox->palette().color(QPalette::Base), QColor(0, 128, 0));
}

bool showsRank(QMdiSubWindow* window, const QString& rank) {
    auto* label = control<QLabel>(window, "RangLabel");
    return !label->isHidden() && label->text() == rank;
}

} // namespace

class TestLauncher : public QObject {
    Q_OBJECT

private slots:
    void windowHasItsControls_data();
    void windowHasItsControls();
    void playsTwoPlayerRound();
    void arrangesThreePlayers();
    void closingUnfinishedWindow_data();
    void closingUnfinishedWindow();
    void turnStaysWhenPlayerWindowIsMissing();
    void opensOnlyDrillsWithWindows();
    void focusLeavingTheProgramPosesNoTask();
    void roundGoesOnWithoutAPlayerWhoLeft_data();
    void roundGoesOnWithoutAPlayerWhoLeft();
    void commandsWaitForTheEndOfTheRound();
};

void TestLauncher::windowHasItsControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    QTest::newRow("Edit1") << "Edit1" << QRect(13, 13, 97, 24);
    QTest::newRow("Label1") << "Label1" << QRect(21, 43, 80, 16);
    QTest::newRow("Edit2") << "Edit2" << QRect(13, 67, 97, 24);
    QTest::newRow("Label2") << "Label2" << QRect(21, 98, 80, 16);
    QTest::newRow("Edit3") << "Edit3" << QRect(13, 122, 97, 24);
    QTest::newRow("newButton") << "newButton" << QRect(141, 13, 60, 32);
    QTest::newRow("OKButton") << "OKButton" << QRect(237, 9, 60, 40);
    QTest::newRow("RangLabel") << "RangLabel" << QRect(134, 131, 101, 32);
    QTest::newRow("Gauge1") << "Gauge1" << QRect(262, 138, 64, 64);
    QTest::newRow("Edit4") << "Edit4" << QRect(114, 179, 39, 24);
    QTest::newRow("ProgressGauge") << "ProgressGauge" << QRect(83, 222, 167, 20);
    QTest::newRow("NameLabel") << "NameLabel" << QRect(0, 250, 352, 16);
    QTest::newRow("Label3") << "Label3" << QRect(154, 83, -1, -1);
    QTest::newRow("Label8") << "Label8" << QRect(302, 83, -1, -1);
    QTest::newRow("Label7") << "Label7" << QRect(206, 102, -1, -1);
    QTest::newRow("Label9") << "Label9" << QRect(178, 186, -1, -1);
    QTest::newRow("Label4") << "Label4" << QRect(13, 224, -1, -1);
    QTest::newRow("Label6") << "Label6" << QRect(262, 224, -1, -1);
    QTest::newRow("Label5") << "Label5" << QRect(282, 224, -1, -1);
}

// A multiplication window: the controls at their places (labels that size themselves by their
// top-left corner), the fixed client size and the help topic.
void TestLauncher::windowHasItsControls() {
    QFETCH(QString, name);
    QFETCH(QRect, place);

    Frame frame;
    QVERIFY(frame.launcher.openExerciseWindows(ExerciseType::Multiply));
    QWidget* form = frame.current()->widget();
    QVERIFY(qobject_cast<MultiplyWindow*>(form));
    QCOMPARE(form->size(), QSize(352, 266));
    QCOMPARE(form->property("helpTopic").toInt(), 4);

    auto* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget);
    if (place.width() < 0)
        QCOMPARE(widget->pos(), place.topLeft());
    else
        QCOMPARE(widget->geometry(), place);
    auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 100);
    QVERIFY(!timer->isActive());
}

void TestLauncher::playsTwoPlayerRound() {
    Frame frame;
    frame.host.sessionSettings.playerCount = 2;
    frame.host.sessionSettings.taskCount = 2;
    frame.host.switches.enterName = true;
    frame.host.userDialogs.textAnswers = {QStringLiteral("Anna"), QStringLiteral("Ben")};
    QVERIFY(frame.launcher.chooseDrill(ExerciseType::Add));

    QCOMPARE(frame.host.userDialogs.prompts, (QStringList{"Your name | 1. player: Please enter your name!",
                                                          "Your name | 2. player: Please enter your name!"}));
    QCOMPARE(frame.host.soundSystem.playedFiles, QStringList{"/program/three.wav"});
    QCOMPARE(frame.host.sessionSettings.exerciseType, 1);
    QCOMPARE(frame.host.sessionSettings.newPlayerNo, 3);

    const QList<QMdiSubWindow*> windows = frame.area->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(windows.size(), 2);
    QMdiSubWindow* anna = windows[0];
    QMdiSubWindow* ben = windows[1];
    QCOMPARE(anna->windowTitle(), QStringLiteral("ADD  --  Anna  --  Player 1"));
    QCOMPARE(ben->windowTitle(), QStringLiteral("ADD  --  Ben  --  Player 2"));
    QCOMPARE(anna->widget()->size(), QSize(339, 266));
    QCOMPARE(control<QLabel>(ben, "NameLabel")->text(), QStringLiteral("2. player"));
    QVERIFY(!control<QLabel>(ben, "NameLabel")->isHidden());
    // Player 1 begins; the windows stand side by side.
    QCOMPARE(frame.current(), anna);
    QVERIFY(anna->isEnabled());
    QVERIFY(!ben->isEnabled());
    QCOMPARE(anna->pos(), QPoint(0, 0));
    QCOMPARE(ben->pos(), QPoint(700, 0));

    // A disabled window takes no turn.
    QTest::mouseClick(control<QPushButton>(ben, "newButton"), Qt::LeftButton);
    QCOMPARE(text(ben, "Edit1"), QString());

    playTask(anna, true);
    QCOMPARE(frame.current(), ben);
    QVERIFY(ben->isEnabled());
    QVERIFY(!anna->isEnabled());

    playTask(ben, false);
    QCOMPARE(frame.current(), anna);
    QVERIFY(!ben->isEnabled());

    playTask(anna, true);
    QCOMPARE(control<QLabel>(anna, "Label7")->text(), QStringLiteral("Finished!"));
    QCOMPARE(frame.current(), ben);
    QVERIFY(frame.host.handOvers.isEmpty());
    QVERIFY(!showsRank(anna, QStringLiteral("1. place")));

    // The last answer of the round: its sound plays to the end before the round is ranked.
    frame.host.soundSystem.holdBlockingPlays = true;
    playTask(ben, true);
    QCOMPARE(frame.host.soundSystem.plays.last(), QStringLiteral("wait:ok.wav"));
    QVERIFY(frame.host.handOvers.isEmpty());
    frame.host.soundSystem.releaseHeld();

    QVERIFY(showsRank(anna, QStringLiteral("1. place")));
    QVERIFY(showsRank(ben, QStringLiteral("2. place")));
    QVERIFY(anna->isEnabled());
    QVERIFY(ben->isEnabled());
    QVERIFY(!frame.host.roundResults.rankingInProgress);
    QCOMPARE(frame.host.soundsAtHandOver.last(), QStringLiteral("Pfiff.wav"));
    QCOMPARE(frame.host.soundsAtHandOver.count(QStringLiteral("Pfiff.wav")), 1);
    QCOMPARE(frame.host.handOvers.size(), 1);
    QCOMPARE(frame.host.handOvers[0].key, QStringLiteral("Add-12"));
    QVERIFY(frame.host.handOvers[0].showTable);
    QCOMPARE(frame.host.lastKey, QString());
    QCOMPARE(frame.host.recorded.size(), 2);
    QCOMPARE(frame.host.recorded[0].name, QStringLiteral("Anna"));
    QCOMPARE(frame.host.recorded[0].percentage, 100);
    QCOMPARE(frame.host.recorded[1].name, QStringLiteral("Ben"));
    QCOMPARE(frame.host.recorded[1].percentage, 50);
    auto* gauge = control<PieGauge>(ben, "Gauge1");
    QCOMPARE(gauge->value(), 50);
    QCOMPARE(gauge->colour(), QColor(255, 255, 0));
    QCOMPARE(control<QLineEdit>(ben, "Edit4")->text(), QStringLiteral("1"));
    QCOMPARE(control<QLabel>(ben, "Label8")->text(), QStringLiteral("2"));
}

void TestLauncher::arrangesThreePlayers() {
    Frame frame;
    QVERIFY(frame.launcher.openExerciseWindows(ExerciseType::Add));
    QMdiSubWindow* earlier = frame.current();

    frame.host.sessionSettings.playerCount = 3;
    QVERIFY(frame.launcher.openExerciseWindows(ExerciseType::Subtract));
    QVERIFY(earlier->isMinimized());

    QList<QMdiSubWindow*> round = frame.area->subWindowList(QMdiArea::CreationOrder);
    round.removeAll(earlier);
    QCOMPARE(round.size(), 3);
    QMdiSubWindow* first = round[0];
    QMdiSubWindow* second = round[1];
    QMdiSubWindow* third = round[2];
    QCOMPARE(frame.current(), first);
    QVERIFY(first->isEnabled());
    QVERIFY(!second->isEnabled());
    QVERIFY(!third->isEnabled());
    QCOMPARE(frame.order(), (QList<QMdiSubWindow*>{first, third, second, earlier}));

    // Players 1 and 2 one above the other, player 3 at the right edge.
    QCOMPARE(first->pos(), QPoint(0, 0));
    QCOMPARE(second->x(), 0);
    QCOMPARE(second->y(), frame.area->viewport()->height() / 2);
    QVERIFY(!third->isMinimized());
    QCOMPARE(third->x() + third->width(), frame.area->viewport()->width() - 5);
    QCOMPARE(control<QLabel>(third, "NameLabel")->text(), QStringLiteral("3. player"));
}

void TestLauncher::closingUnfinishedWindow_data() {
    QTest::addColumn<bool>("locked");
    QTest::newRow("lock off") << false;
    QTest::newRow("lock on") << true;
}

void TestLauncher::closingUnfinishedWindow() {
    QFETCH(bool, locked);

    Frame frame;
    frame.host.switches.locked = locked;
    QVERIFY(frame.launcher.openExerciseWindows(ExerciseType::Divide));
    QPointer<QMdiSubWindow> window = frame.current();
    playTask(window, true);

    QCOMPARE(window->close(), !locked);
    QCOMPARE(frame.area->subWindowList().size(), locked ? 1 : 0);
    QCOMPARE(frame.host.userDialogs.messages.size(), locked ? 1 : 0);
}

// Player 2 closed an unfinished window: player 1's next correct answer warns and keeps the turn.
void TestLauncher::turnStaysWhenPlayerWindowIsMissing() {
    Frame frame;
    frame.host.sessionSettings.playerCount = 2;
    QVERIFY(frame.launcher.openExerciseWindows(ExerciseType::Add));
    const QList<QMdiSubWindow*> windows = frame.area->subWindowList(QMdiArea::CreationOrder);
    // A window that vanishes without being closed (a player closing theirs leaves the round instead).
    delete windows[1];
    frame.host.soundSystem.beeps.clear();

    playTask(windows[0], true);
    QCOMPARE(frame.host.soundSystem.beeps, QList<BeepKind>{BeepKind::Error});
    QCOMPARE(frame.host.userDialogs.messages.size(), 1);
    QCOMPARE(frame.host.userDialogs.messages[0].kind, MessageKind::Warning);
    QCOMPARE(frame.host.userDialogs.messages[0].text, frame.host.textSlots.txtPlayerWindowMismatch());
    QCOMPARE(frame.host.userDialogs.messages[0].helpTopic, 0);
    QCOMPARE(frame.current(), windows[0]);
    QVERIFY(windows[0]->isEnabled());
}

void TestLauncher::opensOnlyDrillsWithWindows() {
    Frame frame;
    frame.host.sessionSettings.exerciseType = 2;
    QVERIFY(!frame.launcher.chooseDrill(ExerciseType::FractSubtract));
    QVERIFY(frame.area->subWindowList().isEmpty());
    QCOMPARE(frame.host.sessionSettings.exerciseType, 2);

    int created = 0;
    frame.launcher.windowFactory().setCreator(
        ExerciseType::FractSubtract, [&](ExerciseHost& host, RoundControl& round) -> QWidget* {
            ++created;
            return new WholeNumberDrillWindow(host, round, ExerciseType::Subtract);
        });
    QVERIFY(frame.launcher.chooseDrill(ExerciseType::FractSubtract));
    QCOMPARE(created, 1);
    QCOMPARE(frame.host.sessionSettings.exerciseType, 7);
}

void TestLauncher::focusLeavingTheProgramPosesNoTask() {
    // Stress on: a correct answer poses the next task at once. Another application taking the focus
    // and giving it back is no new activation of the exercise window, so it must not skip the task.
    Frame frame;
    frame.host.switches.stress = true;
    frame.host.switches.timeLimit = true;
    QApplication::setActiveWindow(&frame.main);
    QVERIFY(frame.launcher.openExerciseWindows(ExerciseType::Add));
    QMdiSubWindow* window = frame.current();
    QTest::mouseClick(control<QPushButton>(window, "newButton"), Qt::LeftButton);
    QTest::keyClicks(control<QLineEdit>(window, "Edit3"), QString::number(answerOf(window)));
    QTest::mouseClick(control<QPushButton>(window, "OKButton"), Qt::LeftButton);
    const QStringList task{text(window, "Edit1"), text(window, "Edit2")};
    const QString counted = text(window, "Edit4");
    QCOMPARE(counted, QStringLiteral("1"));

    QWidget otherApplication;
    otherApplication.show();
    QApplication::setActiveWindow(&otherApplication);
    QTRY_VERIFY(!frame.main.isActiveWindow());
    QApplication::setActiveWindow(&frame.main);
    QTRY_VERIFY(frame.main.isActiveWindow());
    // Some window managers deactivate the MDI area's child while the program is in the background;
    // coming back, the same child becomes active again.
    frame.area->setActiveSubWindow(nullptr);
    frame.area->setActiveSubWindow(window);
    QCOMPARE(frame.area->activeSubWindow(), window);

    QCOMPARE((QStringList{text(window, "Edit1"), text(window, "Edit2")}), task);
    QCOMPARE(text(window, "Edit4"), counted);
}

void TestLauncher::roundGoesOnWithoutAPlayerWhoLeft_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("leaver");     // the player on turn who closes the unfinished window
    QTest::addColumn<int>("tasksFirst"); // tasks each player solves before that
    QTest::newRow("two players, player 1 leaves at once") << 2 << 1 << 0;
    QTest::newRow("two players, player 2 leaves") << 2 << 2 << 1;
    QTest::newRow("three players, player 2 leaves") << 3 << 2 << 1;
    QTest::newRow("three players, player 3 leaves") << 3 << 3 << 0;
}

void TestLauncher::roundGoesOnWithoutAPlayerWhoLeft() {
    QFETCH(int, players);
    QFETCH(int, leaver);
    QFETCH(int, tasksFirst);
    Frame frame;
    frame.host.sessionSettings.playerCount = players;
    frame.host.sessionSettings.taskCount = 2;
    QVERIFY(frame.launcher.openExerciseWindows(ExerciseType::Add));
    QList<QPointer<QMdiSubWindow>> windows;
    for (QMdiSubWindow* window : frame.area->subWindowList(QMdiArea::CreationOrder))
        windows.append(window);

    // Everyone solves tasksFirst tasks, then the players before the leaver one more.
    for (int task = 0; task < tasksFirst; ++task)
        for (int player = 1; player <= players; ++player)
            playTask(windows[player - 1], true);
    for (int player = 1; player < leaver; ++player)
        playTask(windows[player - 1], true);
    QCOMPARE(frame.current(), windows[leaver - 1].data());

    QVERIFY(windows[leaver - 1]->close());
    QTRY_VERIFY(!windows[leaver - 1]);
    // The next player takes the turn, or the round ranks when everyone left has finished.
    QTRY_VERIFY(!frame.host.handOvers.isEmpty() || (frame.current() && frame.current()->isEnabled()));
    QVERIFY(frame.host.userDialogs.messages.isEmpty()); // no window mismatch

    // The remaining players go on in turn until every one of them has finished; then the round ranks.
    for (int guard = 0; guard < 4 * players && frame.host.handOvers.isEmpty(); ++guard) {
        QMdiSubWindow* onTurn = frame.current();
        QVERIFY(onTurn && onTurn->isEnabled());
        QVERIFY(control<QLabel>(onTurn, "Label7")->text().isEmpty());
        playTask(onTurn, true);
    }
    QCOMPARE(frame.host.handOvers.size(), 1);
    QVERIFY(frame.host.userDialogs.messages.isEmpty());
    for (const auto& window : windows) {
        if (!window)
            continue;
        QCOMPARE(control<QLabel>(window, "Label7")->text(), QStringLiteral("Finished!"));
        QVERIFY(showsRank(window, QStringLiteral("1. place")));
        QVERIFY(window->isEnabled());
    }
}

void TestLauncher::commandsWaitForTheEndOfTheRound() {
    // Two players; the last answer of the round plays its sound to the end before the round ranks.
    // A command that would open drills meanwhile runs only when the round has ranked.
    Frame frame;
    frame.host.sessionSettings.playerCount = 2;
    frame.host.sessionSettings.taskCount = 1;
    QVERIFY(frame.launcher.openExerciseWindows(ExerciseType::Add));
    const QList<QMdiSubWindow*> windows = frame.area->subWindowList(QMdiArea::CreationOrder);
    playTask(windows[0], true);
    frame.host.soundSystem.holdBlockingPlays = true;
    playTask(windows[1], true);
    QVERIFY(frame.launcher.roundIsEnding());

    int ran = 0;
    frame.launcher.whenRoundEnded([&] {
        ++ran;
        QVERIFY(showsRank(windows[0], QStringLiteral("1. place")));
    });
    QCOMPARE(ran, 0);
    frame.host.soundSystem.releaseHeld();
    QTRY_COMPARE(ran, 1);
    QVERIFY(!frame.launcher.roundIsEnding());
    // With no round ending, a command runs at once.
    frame.launcher.whenRoundEnded([&] { ++ran; });
    QCOMPARE(ran, 2);
}

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
