/*
 * Drives a whole-number drill window through clicks, keys and clock ticks, with a fake host and
 * round control, and checks what assistive technology would read or hear. The handler installed in
 * initTestCase copies each accessibility event into one list shared by the tests. Tests then
 * either query a control's accessible interface for its present state or search the list for what
 * was announced. Because the list outlives each window, it has to be cleared before the part of a
 * test whose events count.
 */
#include "FakeExerciseHost.h"
#include "FakeRoundControl.h"
#include "exercises/ui/BarGauge.h"
#include "exercises/ui/PieGauge.h"
#include "exercises/ui/WholeNumberDrillWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// What reached assistive technology: each event with the object it concerns.
struct Heard {
    // An unguarded pointer, good for comparison or use only while the window that holds the object
    // lives.
    QObject* object;
    QAccessible::Event type;
    QVariant value;
    QString name; // the name the object had then
};

// The update handler is a plain function that cannot capture anything, so the list is reached
// through this function's static.
QList<Heard>& heard() {
    static QList<Heard> events;
    return events;
}

// The name is read at the moment of the event, because the status line's text may have changed
// again by the time a test looks. The cast is valid for ValueChanged alone, the type whose events
// carry a value.
void listen(QAccessibleEvent* event) {
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    heard().append({event->object(), event->type(), value, event->accessibleInterface()->text(QAccessible::Name)});
}

// Qt keeps the interface in its own cache, so callers must not delete it.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A whole-number drill window on its own, without sound, as a reader meets it.
struct Window {
    // The random sequence is fixed to make the tasks repeatable, and sound is off before the
    // window is built. Clearing the list after show() drops the events of building and showing the
    // window.
    explicit Window(ExerciseType type = ExerciseType::Add) {
        host.switches.soundOn = false;
        host.randomSource.sequence = {5, 7, 3, 9, 1, 4, 8, 2, 6};
        form = std::make_unique<WholeNumberDrillWindow>(host, round, type);
        form->show();
        heard().clear();
    }
    template <typename Widget = QWidget> Widget* child(const char* name) const {
        Widget* found = form->findChild<Widget*>(QLatin1String(name));
        // Stops the whole run with the missing name; QVERIFY cannot be used here, as it returns
        // without a value.
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit* answerBox() const { return child<QLineEdit>("Edit3"); }
    QLabel* status() const { return child<QLabel>("StatusLabel"); }
    void pressNew() { QTest::mouseClick(child<QPushButton>("newButton"), Qt::LeftButton); }
    // The text goes in key by key, so the window may judge and announce it before OK is clicked.
    void answer(const QString& text) {
        QTest::keyClicks(answerBox(), text);
        QTest::mouseClick(child<QPushButton>("OKButton"), Qt::LeftButton);
    }
    // The status line's announcements: its accessible name at each name change.
    QStringList announcements() const {
        // Repeats are kept and the order is that of the events, so a test can tell one
        // announcement from two with the same words.
        QStringList said;
        for (const Heard& event : heard())
            if (event.object == status() && event.type == QAccessible::NameChanged)
                said.append(event.name);
        return said;
    }

    // The form is declared last and so is destroyed first, while the host and round control it was
    // built with still exist.
    FakeExerciseHost host;
    FakeRoundControl round;
    std::unique_ptr<WholeNumberDrillWindow> form;
};

} // namespace

class TestDrillAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answerBoxCarriesTheTask_data();
    void answerBoxCarriesTheTask();
    void wrongAnswerMarksTheBoxUntilTheNextTask();
    void announcesWhatHappens_data();
    void announcesWhatHappens();
    void gaugesReportTheirValues();
    void timeLeftIsReadable();
    void turnNamesThePlayer_data();
    void turnNamesThePlayer();
    void keyboardAloneDrivesADrill();
};

void TestDrillAccessibility::initTestCase() {
    // Installed once for all tests; events go to listen from here on.
    QAccessible::installUpdateHandler(listen);
    // No screen reader runs here: the platform is told that one listens.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    // Confirms that the platform took the setting, so that a failure shows up here and not as
    // silent tests later.
    QVERIFY(QAccessible::isActive());
}

void TestDrillAccessibility::cleanupTestCase() {
    // Events sent while the application shuts down would otherwise still reach listen.
    QAccessible::installUpdateHandler(nullptr);
}

// The word is what is read in place of the operation's sign.
void TestDrillAccessibility::answerBoxCarriesTheTask_data() {
    QTest::addColumn<ExerciseType>("type");
    QTest::addColumn<QString>("word");

    QTest::newRow("add") << ExerciseType::Add << "plus";
    QTest::newRow("subtract") << ExerciseType::Subtract << "minus";
    QTest::newRow("multiply") << ExerciseType::Multiply << "times";
    QTest::newRow("divide") << ExerciseType::Divide << "divided by";
}

void TestDrillAccessibility::answerBoxCarriesTheTask() {
    QFETCH(ExerciseType, type);
    QFETCH(QString, word);

    Window window(type);
    // The second round shows that the description follows the new task and is not left over from
    // the first.
    for (int task = 0; task < 2; ++task) {
        window.pressNew();
        QCOMPARE(window.form->focusWidget(), window.answerBox());
        // The expected words come from the two operand boxes: 5 and 7 with plus give "5 plus 7".
        const QString words =
            QStringLiteral("%1 %2 %3")
                .arg(window.child<QLineEdit>("Edit1")->text(), word, window.child<QLineEdit>("Edit2")->text());
        QAccessibleInterface* box = accessible(window.answerBox());
        QCOMPARE(box->text(QAccessible::Description), words);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Answer"));
    }
}

void TestDrillAccessibility::wrongAnswerMarksTheBoxUntilTheNextTask() {
    Window window;
    window.pressNew();
    const QString task = accessible(window.answerBox())->text(QAccessible::Description);
    QCOMPARE(window.answerBox()->property("invalidEntry").toBool(), false);

    // One wrong key is enough to mark the box; OK has not been clicked yet.
    QTest::keyClicks(window.answerBox(), QStringLiteral("x"));
    QCOMPARE(window.answerBox()->property("invalidEntry").toBool(), true);
    // The task stays readable, with the verdict added after it.
    QCOMPARE(accessible(window.answerBox())->text(QAccessible::Description), task + QStringLiteral(", wrong answer"));

    window.answer(window.form->session().expectedAnswer());
    QCOMPARE(window.answerBox()->property("invalidEntry").toBool(), false);
    window.pressNew();
    QCOMPARE(window.answerBox()->property("invalidEntry").toBool(), false);
    QVERIFY(!accessible(window.answerBox())->text(QAccessible::Description).contains(QStringLiteral("wrong")));
}

namespace {
// What each row of the announcement test makes happen; the switch in the test carries it out.
enum class Happening { Correct, WrongKey, WrongConfirmed, WrongTwice, TimeOut, Finished, Rank };
}

void TestDrillAccessibility::announcesWhatHappens_data() {
    QTest::addColumn<Happening>("happening");
    QTest::addColumn<QStringList>("announcements");

    QTest::newRow("correct") << Happening::Correct << QStringList{"Correct"};
    QTest::newRow("wrong key") << Happening::WrongKey << QStringList{"Wrong, try again"};
    // The wrong key is judged as it is typed and again on OK, so the same words must be announced
    // twice in a row.
    QTest::newRow("wrong key, then OK") << Happening::WrongConfirmed
                                        << QStringList{"Wrong, try again", "Wrong, try again"};
    QTest::newRow("wrong twice is said each time")
        << Happening::WrongTwice << QStringList{"Wrong, try again", "Correct", "Wrong, try again"};
    QTest::newRow("time-out") << Happening::TimeOut << QStringList{"Time is up"};
    // The round has a single task here, so its correct answer is followed by the end of the round.
    QTest::newRow("finished") << Happening::Finished << QStringList{"Correct", "Finished!"};
    QTest::newRow("rank") << Happening::Rank << QStringList{"2. place"};
}

void TestDrillAccessibility::announcesWhatHappens() {
    QFETCH(Happening, happening);
    QFETCH(QStringList, announcements);

    Window window;
    // One task makes the first answer finish the round; five keep it open in the other cases.
    window.host.sessionSettings.taskCount = happening == Happening::Finished ? 1 : 5;
    window.host.sessionSettings.timeLimitTicks = 3;
    window.host.switches.timeLimit = happening == Happening::TimeOut;
    window.pressNew();
    // Posing the task may announce something too, so the list starts afresh after New.
    heard().clear();
    switch (happening) {
    case Happening::Correct:
    case Happening::Finished:
        window.answer(window.form->session().expectedAnswer());
        break;
    case Happening::WrongKey:
        QTest::keyClicks(window.answerBox(), QStringLiteral("x"));
        break;
    case Happening::WrongConfirmed:
        window.answer(QStringLiteral("x"));
        break;
    case Happening::WrongTwice:
        QTest::keyClicks(window.answerBox(), QStringLiteral("x"));
        window.answerBox()->clear();
        window.answer(window.form->session().expectedAnswer());
        window.pressNew();
        QTest::keyClicks(window.answerBox(), QStringLiteral("x"));
        break;
    case Happening::TimeOut:
        // Four ticks against a limit of 3: the time-out is expected by the tick after the limit,
        // and announced once.
        for (int tick = 0; tick <= 3; ++tick)
            window.form->session().tick();
        break;
    case Happening::Rank:
        window.form->showRank(QStringLiteral("2. place"));
        break;
    }
    QCOMPARE(window.announcements(), announcements);
    // A plain label would report itself as static text.
    QCOMPARE(accessible(window.status())->role(), QAccessible::StatusBar);
}

void TestDrillAccessibility::gaugesReportTheirValues() {
    Window window;
    window.pressNew();
    // A wrong answer first spoils this task even though the right one follows. The second task is
    // right at once, so 1 of 2 tasks is correct, which gives 50 %.
    window.answer(QStringLiteral("x"));
    window.answer(window.form->session().expectedAnswer());
    window.pressNew();
    window.answer(window.form->session().expectedAnswer());

    auto* pie = window.child<PieGauge>("Gauge1");
    QAccessibleInterface* gauge = accessible(pie);
    QCOMPARE(gauge->role(), QAccessible::ProgressBar);
    // Checked first because the lines below dereference it, and it is null for a control without a
    // value.
    QVERIFY(gauge->valueInterface());
    QCOMPARE(gauge->valueInterface()->currentValue().toInt(), 50);
    QCOMPARE(gauge->valueInterface()->maximumValue().toInt(), 100);
    QCOMPARE(gauge->text(QAccessible::Value), QStringLiteral("50 %"));
    QCOMPARE(gauge->text(QAccessible::Name), QStringLiteral("Percentage of correct tasks"));
    QList<int> values;
    for (const Heard& event : heard())
        if (event.object == pie && event.type == QAccessible::ValueChanged)
            values.append(event.value.toInt());
    // Exactly one change is expected over both tasks: the first, spoiled one sends no value event.
    QCOMPARE(values, QList<int>{50});
}

void TestDrillAccessibility::timeLeftIsReadable() {
    Window window;
    window.host.switches.timeLimit = true;
    window.host.sessionSettings.timeLimitTicks = 40; // four seconds
    window.pressNew();
    // This makes 21 ticks, one more than half the limit of 40. The bar is then expected at 50,
    // with 2 of the 4 seconds left.
    for (int tick = 0; tick <= 20; ++tick)
        window.form->session().tick();

    auto* bar = window.child<BarGauge>("ProgressGauge");
    QAccessibleInterface* gauge = accessible(bar);
    QVERIFY(gauge->valueInterface());
    QCOMPARE(gauge->valueInterface()->currentValue().toInt(), 50);
    QCOMPARE(gauge->text(QAccessible::Description), QStringLiteral("Time left: 2 seconds"));
    bool valueHeard = false;
    // Asks for at least one event, not a number of them, since the bar may move many times during
    // the ticks.
    for (const Heard& event : heard())
        valueHeard = valueHeard || (event.object == bar && event.type == QAccessible::ValueChanged);
    QVERIFY(valueHeard);
}

void TestDrillAccessibility::turnNamesThePlayer_data() {
    QTest::addColumn<int>("playerCount");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("announcements");

    // A player alone is not told whose turn it is, and the title names no player.
    QTest::newRow("alone") << 1 << QString() << "ADD" << QStringList();
    QTest::newRow("second of two") << 2 << QString() << "ADD  --  Player 2" << QStringList{"Player 2, your turn"};
    QTest::newRow("second of two, named") << 2 << "Ben"
                                          << "ADD  --  Ben  --  Player 2" << QStringList{"Player 2: Ben, your turn"};
}

void TestDrillAccessibility::turnNamesThePlayer() {
    QFETCH(int, playerCount);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QStringList, announcements);

    // The Window helper builds its form in its constructor, too early for this test: the player
    // settings must be in place before the form is made.
    FakeExerciseHost host;
    host.switches.soundOn = false;
    host.switches.enterName = !name.isEmpty();
    // The fake dialog's reply when the form asks for a name; enterName is on just for rows that
    // have one.
    host.userDialogs.textAnswers = {name};
    host.sessionSettings.playerCount = playerCount;
    // The form is made for the last player, so with two players it is number 2.
    host.sessionSettings.newPlayerNo = playerCount;
    FakeRoundControl round;
    WholeNumberDrillWindow form(host, round, ExerciseType::Add);
    form.show();
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(accessible(&form)->text(QAccessible::Name), title);
    // Leaves only what the activation itself announces.
    heard().clear();
    form.windowActivated();
    QStringList said;
    // The form is still alive here, so the recorded objects can be asked for their names.
    for (const Heard& event : heard())
        if (event.object->objectName() == QStringLiteral("StatusLabel") && event.type == QAccessible::NameChanged)
            said.append(event.name);
    QCOMPARE(said, announcements);
}

// A pupil without a mouse: Enter on New poses a task and puts the keyboard in the answer box, the
// typed answer with Enter is judged, and Tab walks through the window's controls and back to where it
// started, without being caught anywhere.
void TestDrillAccessibility::keyboardAloneDrivesADrill() {
    Window window;
    window.form->activateWindow();
    // QApplication::focusWidget() is null unless a window of the program is active, and the keys
    // below are sent to it.
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    auto* newButton = window.child<QPushButton>("newButton");
    newButton->setFocus();
    QTest::keyClick(newButton, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), window.answerBox());

    // The sum is the right answer because the helper makes an addition drill unless told
    // otherwise.
    const int sum = window.child<QLineEdit>("Edit1")->text().toInt() + window.child<QLineEdit>("Edit2")->text().toInt();
    QTest::keyClicks(QApplication::focusWidget(), QString::number(sum));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.announcements(), QStringList{QStringLiteral("Correct")});

    // The judged answer may have moved the focus, so the walk starts from wherever it is now.
    QWidget* start = QApplication::focusWidget();
    QVERIFY(start);
    QSet<QWidget*> visited;
    // The limit of 20 steps ends the test if Tab gets caught among some controls and never returns
    // to the start.
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.insert(QApplication::focusWidget());
        if (QApplication::focusWidget() == start)
            break;
    }
    // Fails when the loop ran out of steps instead of coming back.
    QCOMPARE(QApplication::focusWidget(), start);
    QVERIFY2(visited.contains(newButton), "Tab never reaches New");
}

// Widgets, focus and key events need a full QApplication, which this macro creates.
QTEST_MAIN(TestDrillAccessibility)
#include "tst_drillaccessibility.moc"
