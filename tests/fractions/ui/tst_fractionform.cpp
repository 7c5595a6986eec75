/*
 * Tests a single fraction drill window over a fake host and a fake round control, with no main
 * window. The tests cover which class opens for each exercise type, where the controls lie, the
 * tab order, confirming with Enter, and the names and descriptions offered to assistive tools.
 * Window builds the form through the same factory registration that the program uses and fixes the
 * random numbers so that the task is known. Most tests that answer a task first click newButton,
 * then type into the three answer boxes and confirm.
 */
#include "FakeExerciseHost.h"
#include "FakeRoundControl.h"
#include "exercises/ui/BarGauge.h"
#include "exercises/ui/ExerciseWindowFactory.h"
#include "exercises/ui/PieGauge.h"
#include "fractions/ui/FractionAddWindow.h"
#include "fractions/ui/FractionWindows.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A fraction window over a fake main window and launcher, outside any MDI area.
struct Window {
    // Type 6 is the addition drill, which is enough for tests that do not depend on the operation.
    explicit Window(int exerciseType = 6) {
        host.randomSource.sequence = {3, 3, 4, 5}; // 3/4 plus 5/6
        // The cast gives null if the factory made a window of another class, which opensEachDrill
        // checks for before it reads the form.
        form.reset(qobject_cast<FractionDrillWindow*>(factory().create(*exerciseTypeOf(exerciseType), host, round)));
    }
    // One factory serves all tests. The static flag makes the registration run once, on the first
    // call, and the comma expression only gives it a value to store.
    static ExerciseWindowFactory& factory() {
        static ExerciseWindowFactory windows;
        static const bool registered = (registerFractionWindows(windows), true);
        Q_UNUSED(registered);
        return windows;
    }
    // Returns null when no child has that name and class.
    template <typename Widget = QWidget> Widget* child(const QString& name) const {
        return form->findChild<Widget*>(name);
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(QLatin1String(name)); }
    // Keys are added to what the boxes already hold, so this expects them to be empty.
    void type(const QString& whole, const QString& numerator, const QString& denominator) {
        QTest::keyClicks(box("Edit3"), whole);
        QTest::keyClicks(box("Edit5"), numerator);
        QTest::keyClicks(box("Edit6"), denominator);
    }

    // The form is declared after host and round, which it was given on creation, so it is
    // destroyed before them.
    FakeExerciseHost host;
    FakeRoundControl round;
    std::unique_ptr<FractionDrillWindow> form;
};

} // namespace

class TestFractionDrillWindow : public QObject {
    Q_OBJECT

private slots:
    void opensEachDrill_data();
    void opensEachDrill();
    void placesControls_data();
    void placesControls();
    void writesNumeratorAndDenominatorSmallerAroundTheBar();
    void tabGoesFromWholePartToOk();
    void enterInAnyBoxConfirms_data();
    void enterInAnyBoxConfirms();
    void namesEveryControl();
    void answerBoxesCarryTheTaskAndTheVerdict();
};

void TestFractionDrillWindow::opensEachDrill_data() {
    QTest::addColumn<int>("exerciseType");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("operationWord");

    QTest::newRow("6") << 6 << "FractionAddWindow"
                       << "ADD"
                       << "plus";
    QTest::newRow("7") << 7 << "FractionSubtractWindow"
                       << "SUBTRACT"
                       << "minus";
    QTest::newRow("8") << 8 << "FractionMultiplyWindow"
                       << "MULTIPLY"
                       << "multiplied";
    QTest::newRow("9") << 9 << "FractionDivideWindow"
                       << "DIVIDE"
                       << "divided";
    // The mixed drill has no fixed operation, so a placeholder stands here until a task is drawn.
    QTest::newRow("10") << 10 << "FractionMixedWindow"
                        << "MIXED"
                        << "- ? -";
}

void TestFractionDrillWindow::opensEachDrill() {
    QFETCH(int, exerciseType);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(QString, operationWord);

    Window window(exerciseType);
    QVERIFY(window.form);
    QCOMPARE(QString::fromLatin1(window.form->metaObject()->className()), className);
    QCOMPARE(window.form->windowTitle(), caption);
    QCOMPARE(window.child<QLabel>(QStringLiteral("Label1"))->text(), operationWord);
    QCOMPARE(window.form->property("helpTopic").toInt(), 5);
    QCOMPARE(window.form->size(), QSize(352, 268));
}

void TestFractionDrillWindow::placesControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // an empty size: a label that sizes itself from its corner

    // Coordinates refer to the designed content of 352 by 268. NameLabel, for example, starts at
    // 252 with height 16 and so ends at the lower edge.
    const QList<std::pair<const char*, QRect>> places{
        {"Edit1", QRect(12, 5, 120, 24)},           {"Label1", QRect(32, 34, 80, 16)},
        {"Edit2", QRect(11, 54, 120, 24)},          {"Label2", QRect(32, 80, 80, 16)},
        {"Edit3", QRect(13, 112, 52, 24)},          {"Edit5", QRect(80, 100, 48, 21)},
        {"Panel1", QRect(72, 121, 64, 4)},          {"Edit6", QRect(79, 126, 48, 21)},
        {"newButton", QRect(191, 14, 60, 32)},      {"OKButton", QRect(267, 10, 60, 40)},
        {"Label3", QRect(184, 84, 0, 0)},           {"Label8", QRect(332, 84, 0, 0)},
        {"Label7", QRect(236, 103, 0, 0)},          {"RangLabel", QRect(151, 136, 101, 32)},
        {"Gauge1", QRect(262, 137, 64, 64)},        {"Edit4", QRect(112, 177, 39, 24)},
        {"Label9", QRect(177, 185, 0, 0)},          {"Label4", QRect(13, 222, 0, 0)},
        {"ProgressGauge", QRect(83, 221, 167, 20)}, {"Label6", QRect(262, 222, 0, 0)},
        {"Label5", QRect(282, 222, 0, 0)},          {"NameLabel", QRect(0, 252, 352, 16)},
    };
    for (const auto& [name, place] : places)
        QTest::newRow(name) << QString::fromLatin1(name) << place;
}

void TestFractionDrillWindow::placesControls() {
    QFETCH(QString, name);
    QFETCH(QRect, place);

    Window window;
    QWidget* control = window.child(name);
    QVERIFY(control);
    // A rectangle with width and height 0 counts as empty. For such labels only the corner is
    // compared, because their size follows from text and font.
    if (place.isEmpty())
        QCOMPARE(control->pos(), place.topLeft());
    else
        QCOMPARE(control->geometry(), place);
    // Every control lies inside the window.
    QVERIFY(window.form->rect().contains(control->geometry()));
}

void TestFractionDrillWindow::writesNumeratorAndDenominatorSmallerAroundTheBar() {
    Window window;
    // QFontInfo describes the font really in use, so the sizes compare properly however the font
    // was requested.
    const QFontInfo whole(window.box("Edit3")->font());
    for (const char* name : {"Edit5", "Edit6"})
        QVERIFY2(QFontInfo(window.box(name)->font()).pixelSize() < whole.pixelSize(), name);

    auto* bar = window.child<QFrame>(QStringLiteral("Panel1"));
    QVERIFY(!bar->isHidden());
    // Equal background and text colours make the panel a solid line, drawn like the text.
    QCOMPARE(bar->palette().color(QPalette::Window), bar->palette().color(QPalette::WindowText));
    // The bar lies between numerator and denominator, neither covering it.
    QVERIFY(window.box("Edit5")->geometry().bottom() < bar->geometry().top());
    // QRect::bottom() is the last row inside the rectangle. Edit5 ends at 100 + 21 - 1 = 120, the
    // bar covers 121 to 124 and Edit6 starts at 126, so strict comparison is right.
    QVERIFY(bar->geometry().bottom() < window.box("Edit6")->geometry().top());
}

void TestFractionDrillWindow::tabGoesFromWholePartToOk() {
    Window window;
    window.child<QPushButton>(QStringLiteral("newButton"))->click();
    QStringList order;
    QWidget* widget = window.box("Edit3");
    // The focus chain is a ring, so the walk ends when it comes back to Edit3. The limit of 20
    // entries is a second way out if it does not.
    do {
        // The chain also holds widgets that Tab skips, such as labels. Only those whose policy
        // includes Tab are collected.
        if (widget->focusPolicy() & Qt::TabFocus)
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != window.box("Edit3") && order.size() < 20);
    QCOMPARE(order, (QStringList{"Edit3", "Edit5", "Edit6", "OKButton", "newButton"}));
}

void TestFractionDrillWindow::enterInAnyBoxConfirms_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("whole part") << "Edit3";
    QTest::newRow("numerator") << "Edit5";
    QTest::newRow("denominator") << "Edit6";
}

void TestFractionDrillWindow::enterInAnyBoxConfirms() {
    QFETCH(QString, box);
    Window window;
    window.child<QPushButton>(QStringLiteral("newButton"))->click();
    // All three boxes are filled first, so the rows differ only in the box that receives Enter.
    // The answer is 9/12 + 10/12 = 19/12, or 1 7/12.
    window.type(QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("12"));
    QTest::keyClick(window.box(box.toLatin1().constData()), Qt::Key_Return);
    QCOMPARE(window.form->session().state(), DrillState::Solved);
    // A task counts two halves. Solved at the first attempt it brings both, which Edit4 shows as 1
    // point.
    QCOMPARE(window.form->session().correctHalves(), 2);
    QCOMPARE(window.box("Edit4")->text(), QStringLiteral("1"));
}

void TestFractionDrillWindow::namesEveryControl() {
    Window window;
    QStringList names;
    const QList<QWidget*> controls = window.form->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (qobject_cast<QLabel*>(control))
            continue; // a label is named by its own text
        const auto* button = qobject_cast<QPushButton*>(control);
        // The ampersand only marks the shortcut letter in a button text and is not part of the
        // name.
        const QString name = button ? button->text().remove(QLatin1Char('&')) : control->accessibleName();
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
        names.append(name);
    }
    QCOMPARE(names.size(), 11); // 6 edits, 2 buttons, 2 gauges and the bar
    // Two controls with the same name could not be told apart by a screen reader, so removing
    // duplicates must leave the count unchanged.
    names.removeDuplicates();
    QCOMPARE(names.size(), 11);
}

void TestFractionDrillWindow::answerBoxesCarryTheTaskAndTheVerdict() {
    Window window;
    window.host.switches.soundOn = false;
    QTest::mouseClick(window.child<QPushButton>(QStringLiteral("newButton")), Qt::LeftButton);
    // Each box repeats the task, so a user who hears only the focused box still knows what is
    // asked.
    for (const char* name : {"Edit3", "Edit5", "Edit6"})
        QCOMPARE(window.box(name)->accessibleDescription(), QStringLiteral("3/4 plus 5/6"));

    // 3/4 plus 5/6 is 1 7/12; 1 14/24 has the right value but is not in lowest terms.
    window.type(QStringLiteral("1"), QStringLiteral("14"), QStringLiteral("24"));
    QTest::mouseClick(window.child<QPushButton>(QStringLiteral("OKButton")), Qt::LeftButton);
    QCOMPARE(window.child<QLabel>(QStringLiteral("StatusLabel"))->text(),
             QStringLiteral("The right value, but not in lowest terms"));
    // The verdict is appended to the task rather than replacing it.
    QCOMPARE(window.box("Edit5")->accessibleDescription(), QStringLiteral("3/4 plus 5/6, not in lowest terms"));
    // The mark applies to the answer as a whole: the box of the whole part carries it too,
    // although its 1 is correct.
    QVERIFY(window.box("Edit3")->property("invalidEntry").toBool());
}

// Widgets need a QApplication, which QTEST_MAIN creates before the tests run.
QTEST_MAIN(TestFractionDrillWindow)
#include "tst_fractionform.moc"
