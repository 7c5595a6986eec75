/*
 * Opens drill windows through the real launcher in a workspace of chosen size and measures their
 * controls. One test checks the designed geometry, one compares boxes and digits before and after
 * maximising, and one opens a round for several players and checks that the important controls of
 * each window are in view. Frame supplies the main window, the workspace and the fake host.
 * Settings such as the player count must be in the host before the launcher opens the windows.
 */
#include "FakeExerciseHost.h"
#include "exercises/ui/Launcher.h"
#include "exercises/ui/MdiWindows.h"
#include "fractions/ui/FractionWindows.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

// QTest keeps the values of its data columns as metatypes, so the enumeration is declared as one.
Q_DECLARE_METATYPE(ExerciseType)

namespace {

// A main window whose workspace has the given size, with the launcher of the whole-number and
// fraction drills.
struct Frame {
    explicit Frame(QSize workspace) {
        // The launcher gets its windows from this factory, so the fraction drills are registered
        // before a test asks for one.
        registerFractionWindows(launcher.windowFactory());
        main.setCentralWidget(area);
        // Frame adds no menu, tool row or status bar, so the central area takes the whole size
        // given here.
        main.resize(workspace);
        main.show();
        host.randomSource.sequence = {5, 7, 3, 9, 1, 4, 8, 2, 6};
    }

    FakeExerciseHost host;
    QMainWindow main;
    // setCentralWidget hands the area over to main, which deletes it. The launcher is declared
    // last because it refers to both area and host, and so it is also destroyed first.
    QMdiArea* area = new QMdiArea;
    Launcher launcher{*area, host};
};

// Finds a control by object name inside the content of a sub-window. A missing name ends the whole
// run through qFatal, so callers use the result without a null check.
template <typename T> T* control(QMdiSubWindow* window, const char* name) {
    T* found = window->widget()->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Whether a control shows in full in the workspace: inside the visible part and not covered by
// another window.
bool showsInWorkspace(QMdiArea* area, QMdiSubWindow* window, QWidget* control) {
    // The position is taken in viewport coordinates, so a control cut off at an edge of the
    // workspace gives a rectangle that the viewport does not contain.
    const QRect place(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    if (!area->viewport()->rect().contains(place))
        return false;
    // Two opposite corners, moved in by one pixel, are probed for the widget on top at that point.
    for (const QPoint& corner : {place.topLeft() + QPoint(1, 1), place.bottomRight() - QPoint(1, 1)}) {
        QWidget* seen = area->viewport()->childAt(corner);
        // childAt returns the innermost widget, which may be the control, something inside it or
        // the window itself. Anything belonging to another window means that the control is
        // covered.
        if (!seen || (seen != window && !window->isAncestorOf(seen)))
            return false;
    }
    return true;
}

} // namespace

// Drill windows open at their designed size, grow with the window for a projector and shrink to
// fit a round of four players on a small or scaled screen.
class TestDrillWindowSize : public QObject {
    Q_OBJECT

private slots:
    void opensAtDesignedSize_data();
    void opensAtDesignedSize();
    void maximisedWindowEnlargesDigitsAndBoxes_data();
    void maximisedWindowEnlargesDigitsAndBoxes();
    void roundFitsTheWorkspace_data();
    void roundFitsTheWorkspace();
};

void TestDrillWindowSize::opensAtDesignedSize_data() {
    QTest::addColumn<ExerciseType>("type");
    QTest::addColumn<QSize>("client");
    // These are sizes of the content widget, without the frame and title bar of the sub-window.
    QTest::newRow("add") << ExerciseType::Add << QSize(339, 266);
    QTest::newRow("multiply") << ExerciseType::Multiply << QSize(352, 266);
    QTest::newRow("fraction add") << ExerciseType::FractAdd << QSize(352, 268);
}

void TestDrillWindowSize::opensAtDesignedSize() {
    QFETCH(ExerciseType, type);
    QFETCH(QSize, client);
    Frame frame(QSize(1280, 800));
    QVERIFY(frame.launcher.openExerciseWindows(type));
    QMdiSubWindow* window = frame.area->currentSubWindow();
    QCOMPARE(window->widget()->size(), client);
    // In the fraction drill this box holds only the whole part, so it is 52 wide instead of 97 and
    // leaves room for numerator and denominator.
    QCOMPARE(control<QLineEdit>(window, "Edit3")->geometry(),
             QRect(13, type == ExerciseType::FractAdd ? 112 : 122, type == ExerciseType::FractAdd ? 52 : 97, 24));
}

void TestDrillWindowSize::maximisedWindowEnlargesDigitsAndBoxes_data() {
    QTest::addColumn<ExerciseType>("type");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("add") << ExerciseType::Add << QStringList{QStringLiteral("Edit3")};
    QTest::newRow("mixed") << ExerciseType::Mixed << QStringList{QStringLiteral("Edit3")};
    QTest::newRow("fraction add") << ExerciseType::FractAdd
                                  << QStringList{QStringLiteral("Edit3"), QStringLiteral("Edit5"),
                                                 QStringLiteral("Edit6")};
}

void TestDrillWindowSize::maximisedWindowEnlargesDigitsAndBoxes() {
    QFETCH(ExerciseType, type);
    QFETCH(QStringList, boxes);
    // Height is the tighter direction: 600 / 268 is about 2.2 and 1024 / 352 about 2.9. That
    // leaves little beyond the factor of two demanded below, since the title bar takes some height
    // as well.
    Frame frame(QSize(1024, 600));
    QVERIFY(frame.launcher.openExerciseWindows(type));
    QMdiSubWindow* window = frame.area->currentSubWindow();
    // Measured before maximising, as the base for the factor of two.
    QList<int> heights;
    QList<int> digits;
    for (const QString& name : boxes) {
        auto* box = control<QLineEdit>(window, qPrintable(name));
        heights.append(box->height());
        digits.append(QFontInfo(box->font()).pixelSize());
    }

    window->showMaximized();
    QVERIFY(window->isMaximized());
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        auto* box = control<QLineEdit>(window, qPrintable(boxes[i]));
        QVERIFY2(box->height() >= 2 * heights[i],
                 qPrintable(QStringLiteral("%1: %2 px high").arg(boxes[i]).arg(box->height())));
        QVERIFY2(QFontInfo(box->font()).pixelSize() >= 2 * digits[i], qPrintable(boxes[i]));
    }

    // Going back to normal size must undo the enlargement exactly, with nothing left over from
    // scaling.
    window->showNormal();
    QCOMPARE(control<QLineEdit>(window, qPrintable(boxes[0]))->height(), heights[0]);
}

void TestDrillWindowSize::roundFitsTheWorkspace_data() {
    QTest::addColumn<QSize>("workspace");
    QTest::addColumn<int>("players");
    QTest::addColumn<ExerciseType>("type");
    // A screen of 1024 by 600 leaves about this much to the workspace below the menu and tool row;
    // scaled by 2 it leaves half as much in each direction.
    const QList<std::pair<const char*, QSize>> workspaces{{"1024x600", QSize(1024, 515)},
                                                          {"1024x600 at scale 2", QSize(512, 215)}};
    // Two workspaces, three player counts and two drills give 12 rows.
    for (const auto& [name, size] : workspaces)
        for (int players : {2, 3, 4})
            for (ExerciseType type : {ExerciseType::Add, ExerciseType::FractMixed})
                QTest::addRow("%s, %d players, %s", name, players, type == ExerciseType::Add ? "add" : "fractions")
                    << size << players << type;
}

void TestDrillWindowSize::roundFitsTheWorkspace() {
    QFETCH(QSize, workspace);
    QFETCH(int, players);
    QFETCH(ExerciseType, type);
    Frame frame(workspace);
    // The count has to be set before the launcher runs, which then opens one window for each
    // player.
    frame.host.sessionSettings.playerCount = players;
    QVERIFY(frame.launcher.openExerciseWindows(type));
    const QList<QMdiSubWindow*> round = frame.area->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(round.size(), players);
    // All windows are checked at the same moment, not only the one whose turn it is, so a window
    // lying over the controls of another fails the test.
    for (QMdiSubWindow* window : round) {
        // The text is read as a property, which works without knowing the class of the label.
        const QString player = control<QWidget>(window, "NameLabel")->property("text").toString();
        QVERIFY2(
            showsInWorkspace(frame.area, window, control<QPushButton>(window, "OKButton")),
            qPrintable(player + QStringLiteral(": OK at ") +
                       QString::number(
                           control<QPushButton>(window, "OKButton")->mapTo(frame.area->viewport(), QPoint(0, 0)).x())));
        QVERIFY2(showsInWorkspace(frame.area, window, control<QLineEdit>(window, "Edit4")), qPrintable(player));
        QVERIFY2(showsInWorkspace(frame.area, window, control<QWidget>(window, "Gauge1")), qPrintable(player));
        QVERIFY2(showsInWorkspace(frame.area, window, control<QWidget>(window, "NameLabel")), qPrintable(player));
    }
}

QTEST_MAIN(TestDrillWindowSize)
#include "tst_drillwindowsize.moc"
