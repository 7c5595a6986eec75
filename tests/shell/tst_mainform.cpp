/*
 * Drives a real MainWindow over fake platform services and checks what its controls show, what its
 * session holds and what it writes to Quentara.ini. Stored settings have to be in the file before
 * the window is created, because construction reads them, and the file can be checked only after a
 * successful close, which writes it. The fakes record messages, beeps and help requests for the
 * tests to count. Every test builds its own Fixture, so no window or settings file carries over
 * from one to the next.
 */
#include "FakePlatform.h"
#include "MainWindowControls.h"
#include "SettingsFile.h"
#include "TestFolder.h"
#include "exercises/ui/ExerciseWindow.h"
#include "platform/ui/Hints.h"
#include "shell/SettingsLines.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/WholeNumberSpinEdit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace MainWindowControls;

namespace {
// A main window over fakes in a fresh program folder.
struct Fixture : FakePlatform {
    TestFolder folder;
    // Declared after the folder, so the window is destroyed before the folder and before the fakes
    // in the base class that it was built on.
    std::unique_ptr<MainWindow> form;

    // Has to run before create(); a window that already exists does not see the new lines in its
    // controls.
    void writeSettings(const QStringList& lines) {
        QFile file(folder.file(QStringLiteral("Quentara.ini")));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write settings");
        // Line ends go between the entries only, so the last entry has none unless the list ends
        // with an empty string.
        file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
    }
    MainWindow& create() {
        form = std::make_unique<MainWindow>(services(folder.path()));
        return *form;
    }
    // Gives the file's lines by position, counted from 0. A missing file gives an empty list, so a
    // test that indexes the result needs a close that wrote the file first.
    QStringList writtenLines() const {
        QFile file(folder.file(QStringLiteral("Quentara.ini")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        // The file ends with a line end, so split() yields one empty entry too many: "a\r\nb\r\n"
        // gives "a", "b" and "", of which the last is no line.
        lines.removeLast(); // after the last line end
        return lines;
    }
};

// Accepts null, so a failed lookup can be passed straight in. QVERIFY cannot be used in a function
// that returns a value, so a missing interface ends the whole test program through qFatal.
QAccessibleActionInterface* accessibleAction(QAccessibleInterface* accessible) {
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions)
        qFatal("no accessible actions");
    return actions;
}

QAccessibleActionInterface* accessibleAction(QObject* object) {
    return accessibleAction(QAccessible::queryAccessibleInterface(object));
}

// A menu item as assistive technology sees it: a child of its menu's accessible interface.
QAccessibleInterface* accessibleMenuItem(QAction* action) {
    // An action can be attached to several objects, tool buttons as well as menus. Owners that are
    // not menus leave accessibleMenu null, and the loop condition then skips them.
    for (QObject* owner : action->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(owner);
        QAccessibleInterface* accessibleMenu = menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
        for (int i = 0; accessibleMenu && i < accessibleMenu->childCount(); ++i)
            if (accessibleMenu->child(i)->object() == action)
                return accessibleMenu->child(i);
    }
    // Null when no menu holds the action; accessibleAction turns that into a fatal error.
    return nullptr;
}

template <typename T> T* child(QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}
} // namespace

class TestMainForm : public QObject {
    Q_OBJECT

private slots:
    void firstStartShowsDefaultsAndWritesThemAtClose();
    void timeLimitSecondsShowRule_data();
    void timeLimitSecondsShowRule();
    void soundErrorsAreReportedOncePerRun_data();
    void soundErrorsAreReportedOncePerRun();
    void switchingSoundOnTestsTheSoundAgain();
    void menuItemAndButtonAgree_data();
    void menuItemAndButtonAgree();
    void stressSwitchesTheTimeLimitOn();
    void noResultsTableDisablesTheResultsTable();
    void spinEditsKeepTheirValuesAtLeastOne_data();
    void spinEditsKeepTheirValuesAtLeastOne();
    void lockFromSettingsDisablesGuardedControls();
    void drillItemOfExerciseTypeIsChecked_data();
    void drillItemOfExerciseTypeIsChecked();
    void contextHelpTakesTheFocusedControlsTopic();
    void statusBarShowsLongPartOfHint();
    void refusingChildKeepsMainWindowOpen();
    void hugeSettingsLineIsCutAtStart();
};

void TestMainForm::firstStartShowsDefaultsAndWritesThemAtClose() {
    Fixture f;
    MainWindow& form = f.create();
    QCOMPARE(toolRowOf(form).rangeSpin->text(), QStringLiteral("12"));
    QCOMPARE(toolRowOf(form).taskCountSpin->text(), QStringLiteral("10"));
    QCOMPARE(toolRowOf(form).secondsSpin->text(), QStringLiteral("10"));
    QCOMPARE(toolRowOf(form).playersBox->currentText(), QStringLiteral("1"));
    QVERIFY(menuOf(form).soundSwitch->isChecked());
    QVERIFY(toolRowOf(form).soundButton->isChecked());
    QVERIFY(!menuOf(form).timeLimitSwitch->isChecked() && !menuOf(form).stressSwitch->isChecked() &&
            !menuOf(form).enterNameSwitch->isChecked() && !menuOf(form).noResultsTableSwitch->isChecked());
    QVERIFY(menuOf(form).addDrill->isChecked());
    QVERIFY(f.dialogs.messages.isEmpty());

    // Closing is what writes the file, so writtenLines() would be empty before this.
    QVERIFY(form.close());
    // The index here is the line number the other tests use: 0 language, 1 time limit, 2 range, 5
    // sound, 9 exercise type, 15 sound availability. The time limit is stored in tenths of a
    // second, so the 10 seconds shown above are written as 100. A line added or moved shifts the
    // numbers in those tests too.
    const QStringList expected{QString(),        "100", "12", "10", "1", "sound on", "stress off", "enter name off",
                               "No TimeLimit",   "1",   "",   "",   "",  "",         "",           "Sound available",
                               "Enable results", ""};
    QStringList written = f.writtenLines();
    QCOMPARE(written, expected);
}

// The field shows whole seconds while the session keeps tenths. 105 shows 10, the same as on a
// first start, and stays 105; 155 shows 15 and the session becomes 15 * 10 = 150. 5 and -30 are
// both below one second, so the field is raised to 1 and the session to 10.
void TestMainForm::timeLimitSecondsShowRule_data() {
    QTest::addColumn<QString>("ticks");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("ticksAfter");

    QTest::newRow("105 keeps its tenths") << "105"
                                          << "10" << 105;
    QTest::newRow("155 becomes 150") << "155"
                                     << "15" << 150;
    QTest::newRow("5 shows 0 and becomes 1 second") << "5"
                                                    << "1" << 10;
    QTest::newRow("negative becomes 1 second") << "-30"
                                               << "1" << 10;
}

void TestMainForm::timeLimitSecondsShowRule() {
    QFETCH(QString, ticks);
    QFETCH(QString, shown);
    QFETCH(int, ticksAfter);
    Fixture f;
    f.writeSettings(SettingsFile().timeLimitTicks(ticks.toInt()).lines());
    MainWindow& form = f.create();
    QCOMPARE(toolRowOf(form).secondsSpin->text(), shown);
    QCOMPARE(form.session().timeLimitTicks, ticksAfter);
    form.close();
    QCOMPARE(f.writtenLines().at(1), QString::number(ticksAfter));
}

// The stored marker decides only whether the failure is reported: with "No sound" from the last
// run there is no message. The switch ends up off in all four rows, and the marker after the start
// is "No sound".
void TestMainForm::soundErrorsAreReportedOncePerRun_data() {
    QTest::addColumn<QString>("marker"); // line 15 from the last run
    QTest::addColumn<bool>("noDevice");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("markerAfter");

    QTest::newRow("no wave files") << "" << false << 1 << "No sound";
    QTest::newRow("no wave files, already no sound") << "No sound" << false << 0 << "No sound";
    QTest::newRow("no device") << "Sound available" << true << 1 << "No sound";
    QTest::newRow("no device, already no sound") << "No sound" << true << 0 << "No sound";
}

void TestMainForm::soundErrorsAreReportedOncePerRun() {
    QFETCH(QString, marker);
    QFETCH(bool, noDevice);
    QFETCH(int, messages);
    QFETCH(QString, markerAfter);
    Fixture f;
    f.sound.requireExistingFiles = true; // the test folder holds no wave file
    f.sound.noDevice = noDevice;
    f.writeSettings(SettingsFile().soundAvailability(marker).lines());
    MainWindow& form = f.create();
    // One message at most, although all the wave files are missing.
    QCOMPARE(f.dialogs.messages.size(), messages);
    // first() needs a message to be there, so the kind and the single error beep are checked only
    // in the rows that expect one.
    if (messages > 0) {
        QCOMPARE(f.dialogs.messages.first().kind, MessageKind::Error);
        QCOMPARE(f.sound.beeps, QList<BeepKind>{BeepKind::Error});
    }
    QVERIFY(!menuOf(form).soundSwitch->isChecked());
    QVERIFY(!toolRowOf(form).soundButton->isChecked());
    QCOMPARE(form.settingsLines().line(15), markerAfter);
    form.close();
    QCOMPARE(f.writtenLines().at(5), QStringLiteral("sound off"));
}

void TestMainForm::switchingSoundOnTestsTheSoundAgain() {
    Fixture f;
    // Just this one file fails to load, unlike in the test above, where none can be found.
    f.sound.failingFiles.insert(f.folder.file(QStringLiteral("NO.wav")));
    MainWindow& form = f.create();
    QCOMPARE(f.dialogs.messages.size(), 1);
    // The later loads succeeded, so the marker is back to available.
    QCOMPARE(form.settingsLines().line(15), QStringLiteral("Sound available"));
    QVERIFY(!menuOf(form).soundSwitch->isChecked());

    // The file still fails, so trying to switch on brings a second message and the switch falls
    // back to off.
    menuOf(form).soundSwitch->trigger();
    QCOMPARE(f.dialogs.messages.size(), 2);
    QVERIFY(!menuOf(form).soundSwitch->isChecked());

    // With the failure gone the same attempt succeeds, this time through the button: the message
    // count stays at 2, and menu item and button both end up on.
    f.sound.failingFiles.clear();
    toolRowOf(form).soundButton->click();
    QCOMPARE(f.dialogs.messages.size(), 2);
    QVERIFY(menuOf(form).soundSwitch->isChecked());
    QVERIFY(toolRowOf(form).soundButton->isChecked());
}

// Crosses five pairs of menu item and button with 17 click sequences, which makes 85 rows. Mixed
// sequences such as "mb" catch a control that keeps its own state and falls out of step once the
// other one is used.
void TestMainForm::menuItemAndButtonAgree_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    // m = menu item, b = button clicked, k = Space on the focused button; assistive technology:
    // t = toggle action of the button, p = press action of the button, i = press action of the item
    QTest::addColumn<QString>("clicks");

    // std::pair deduces const char* for both members, so names of different lengths still give
    // pairs of one type, as the braced list requires.
    for (const auto& [item, button] : {std::pair{"Timelimit1", "ToolButton5"}, std::pair{"Entername1", "ToolButton7"},
                                       std::pair{"Noresultstable1", "ToolButton22"},
                                       std::pair{"Soundon1", "ToolButton9"}, std::pair{"Stress1", "SpeedButton1"}}) {
        for (const char* clicks :
             {"m", "b", "mb", "bm", "mmb", "bbm", "mbmb", "k", "kb", "t", "tm", "tt", "p", "pb", "i", "im", "ti"})
            QTest::addRow("%s %s", item, clicks) << item << button << clicks;
    }
}

void TestMainForm::menuItemAndButtonAgree() {
    QFETCH(QString, item);
    QFETCH(QString, button);
    QFETCH(QString, clicks);
    Fixture f;
    MainWindow& form = f.create();
    auto* action = form.findChild<QAction*>(item);
    auto* toolButton = form.findChild<QToolButton*>(button);
    // findChild gives null for an unknown name, and both pointers are used right after this.
    QVERIFY(action && toolButton);
    // Read from the window, not taken as off, because the switches do not all start alike: sound
    // is on at a first start.
    const bool start = action->isChecked();
    bool expected = start;
    for (const QChar click : clicks) {
        switch (click.toLatin1()) {
        case 'm':
            action->trigger();
            break;
        case 'b':
            toolButton->click();
            break;
        case 'k':
            toolButton->setFocus();
            // The key goes directly to the button, so the window need not be shown. Space clicks a
            // button on release, and keyClick sends both press and release.
            QTest::keyClick(toolButton, Qt::Key_Space);
            break;
        case 't':
            accessibleAction(toolButton)->doAction(QAccessibleActionInterface::toggleAction());
            break;
        case 'p':
            accessibleAction(toolButton)->doAction(QAccessibleActionInterface::pressAction());
            break;
        case 'i':
            accessibleAction(accessibleMenuItem(action))->doAction(QAccessibleActionInterface::pressAction());
            break;
        }
        // Each step has to flip the state exactly once, whichever way it came. For "mb" starting
        // from off, the expected states are on, then off. Comparing after every step also catches
        // a double toggle, which a check at the end could miss in a longer sequence.
        expected = !expected;
        QCOMPARE(action->isChecked(), expected);
        QCOMPARE(toolButton->isChecked(), expected);
    }
}

void TestMainForm::stressSwitchesTheTimeLimitOn() {
    Fixture f;
    MainWindow& form = f.create();
    // The field's background while the time limit is off. It has to differ once the limit is on
    // and come back to this colour at the end.
    const QColor grey = toolRowOf(form).secondsSpin->palette().color(QPalette::Base);
    menuOf(form).stressSwitch->trigger();
    QVERIFY(menuOf(form).stressSwitch->isChecked());
    QVERIFY(menuOf(form).timeLimitSwitch->isChecked());
    QVERIFY(toolRowOf(form).timeLimitButton->isChecked());
    QVERIFY(toolRowOf(form).secondsSpin->palette().color(QPalette::Base) != grey);
    // The link works one way only: stress switches the time limit on, but switching stress off
    // leaves the limit on.
    toolRowOf(form).stressButton->click();
    QVERIFY(!menuOf(form).stressSwitch->isChecked());
    QVERIFY(menuOf(form).timeLimitSwitch->isChecked());
    // Stress can stay on with the time limit switched off afterwards.
    menuOf(form).stressSwitch->trigger();
    menuOf(form).timeLimitSwitch->trigger();
    QVERIFY(menuOf(form).stressSwitch->isChecked());
    QVERIFY(!menuOf(form).timeLimitSwitch->isChecked());
    QCOMPARE(toolRowOf(form).secondsSpin->palette().color(QPalette::Base), grey);
}

void TestMainForm::noResultsTableDisablesTheResultsTable() {
    Fixture f;
    MainWindow& form = f.create();
    // The button switches the option on and the menu item switches it off again, so both routes
    // have to update the results table's button and its menu item.
    toolRowOf(form).noResultsTableButton->click();
    QVERIFY(!toolRowOf(form).resultsTableButton->isEnabled());
    QVERIFY(!menuOf(form).resultsTable->isEnabled());
    menuOf(form).noResultsTableSwitch->trigger();
    QVERIFY(toolRowOf(form).resultsTableButton->isEnabled());
    QVERIFY(menuOf(form).resultsTable->isEnabled());

    // A second fixture with its own folder checks the other way into this state: the option comes
    // from the settings file and no switch is clicked.
    Fixture restored;
    restored.writeSettings(SettingsFile().noResultsTable(true).lines());
    MainWindow& again = restored.create();
    QVERIFY(menuOf(again).noResultsTableSwitch->isChecked());
    QVERIFY(!menuOf(again).resultsTable->isEnabled());
}

// Text that gives no usable number, such as an empty field, "-" or a value too large for int,
// becomes 1, as does 0. Seconds have an upper limit as well, because they are stored times ten:
// 214748364 * 10 = 2147483640 still fits an int, while 214748365 * 10 = 2147483650 does not, so
// that entry is lowered to 214748364.
void TestMainForm::spinEditsKeepTheirValuesAtLeastOne_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");

    QTest::newRow("range cleared") << "RxSpinEdit1"
                                   << ""
                                   << "1" << 1;
    QTest::newRow("range zero") << "RxSpinEdit1"
                                << "0"
                                << "1" << 1;
    QTest::newRow("range large") << "RxSpinEdit1"
                                 << "2000000000"
                                 << "2000000000" << 2000000000;
    QTest::newRow("range beyond 32 bits") << "RxSpinEdit1"
                                          << "99999999999"
                                          << "1" << 1;
    QTest::newRow("tasks minus") << "RxSpinEdit2"
                                 << "-"
                                 << "1" << 1;
    QTest::newRow("seconds 25") << "RxSpinEdit3"
                                << "25"
                                << "25" << 250;
    QTest::newRow("seconds at the limit") << "RxSpinEdit3"
                                          << "214748364"
                                          << "214748364" << 2147483640;
    QTest::newRow("seconds above the limit") << "RxSpinEdit3"
                                             << "214748365"
                                             << "214748364" << 2147483640;
}

void TestMainForm::spinEditsKeepTheirValuesAtLeastOne() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, value);
    Fixture f;
    MainWindow& form = f.create();
    auto* spin = form.findChild<WholeNumberSpinEdit*>(edit);
    QVERIFY(spin);
    // Stands in for typing. The correction has to be done when setText returns, as text and
    // session are compared at once.
    spin->setText(typed);
    QCOMPARE(spin->text(), shown);
    const SessionSettings& s = form.session();
    // Picks the session value behind the edit. Any name other than the first two falls through to
    // the time limit, so a row for a further edit needs its own case here.
    const int actual = edit == QLatin1String("RxSpinEdit1")   ? s.numberRange
                       : edit == QLatin1String("RxSpinEdit2") ? s.taskCount
                                                              : s.timeLimitTicks;
    QCOMPARE(actual, value);
}

void TestMainForm::lockFromSettingsDisablesGuardedControls() {
    Fixture f;
    f.writeSettings(SettingsFile().locked(true).lines());
    MainWindow& form = f.create();
    QVERIFY(menuOf(form).lockSwitch->isChecked());
    QVERIFY(toolRowOf(form).lockButton->isChecked());
    // The name doubles as the failure message, so a failing run tells which control stayed
    // enabled.
    for (const char* name : {"RxSpinEdit1", "RxSpinEdit2", "RxSpinEdit3", "ComboBox1", "SpeedButton1", "ToolButton5",
                             "ToolButton7", "ToolButton16", "ToolButton17", "ToolButton22"})
        QVERIFY2(!form.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
    for (const char* name :
         {"Uebungsdaten", "Netz1", "Pack1", "Timelimit1", "Stress1", "Entername1", "Noresultstable1"})
        QVERIFY2(!form.findChild<QAction*>(QString::fromLatin1(name))->isEnabled(), name);
    // The lock leaves these usable: sound, the results table and starting a drill.
    QVERIFY(menuOf(form).soundSwitch->isEnabled());
    QVERIFY(menuOf(form).resultsTable->isEnabled());
    QVERIFY(menuOf(form).addDrill->isEnabled());
    // Without the password dialog a click leaves the lock as it is, button included.
    toolRowOf(form).lockButton->click();
    QVERIFY(menuOf(form).lockSwitch->isChecked());
    QVERIFY(toolRowOf(form).lockButton->isChecked());
}

// Types 1 to 10 follow the order of the drills list in the test, so type 7 is entry 6,
// Subtrahieren1. Type 12 has no drill item yet still checks the fractions menu; type 0 checks
// nothing.
void TestMainForm::drillItemOfExerciseTypeIsChecked_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("checked"); // empty: no drill item
    QTest::addColumn<bool>("fractions");

    QTest::newRow("1") << "1"
                       << "Add1" << false;
    QTest::newRow("5") << "5"
                       << "Mixed1" << false;
    QTest::newRow("7") << "7"
                       << "Subtrahieren1" << true;
    QTest::newRow("12") << "12"
                        << "" << true;
    QTest::newRow("0") << "0"
                       << "" << false;
}

void TestMainForm::drillItemOfExerciseTypeIsChecked() {
    QFETCH(QString, type);
    QFETCH(QString, checked);
    QFETCH(bool, fractions);
    Fixture f;
    f.writeSettings(SettingsFile().exerciseType(type.toInt()).lines());
    MainWindow& form = f.create();
    const QStringList drills{"Add1",      "Subtract1",     "Multiply1",       "Divide1",     "Mixed1",
                             "Addieren1", "Subtrahieren1", "Multiplizieren1", "Dividieren1", "Gemischt1"};
    // Goes through all ten items, so a second checked item fails as well. With an empty expected
    // name none of them may be checked.
    for (const QString& name : drills)
        QCOMPARE(form.findChild<QAction*>(name)->isChecked(), name == checked);
    QCOMPARE(menuOf(form).fractionsMenu->menuAction()->isChecked(), fractions);
    form.close();
    // The type is written back as it was read, even 0 and 12, which have no item.
    QCOMPARE(f.writtenLines().at(9), type);
}

void TestMainForm::contextHelpTakesTheFocusedControlsTopic() {
    Fixture f;
    MainWindow& form = f.create();
    form.show();
    // Keyboard focus needs an active window, and it may arrive only after events have been
    // processed, hence the waiting checks here and below.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    toolRowOf(form).rangeSpin->setFocus();
    QTRY_VERIFY(toolRowOf(form).rangeSpin->hasFocus());
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
    // The event goes to a different control than the focused one, which shows that the focus and
    // not the control under the mouse picks the topic. sendEvent delivers at once, so the request
    // can be checked straight after.
    QApplication::sendEvent(toolRowOf(form).repeatDrill, &event);
    QCOMPARE(f.help.requests.size(), 1);
    // The blank after the 2 is part of the check; without it topic 20 would pass too.
    QVERIFY(f.help.requests.first().startsWith(QStringLiteral("popup 2 ")));
}

void TestMainForm::statusBarShowsLongPartOfHint() {
    Fixture f;
    MainWindow& form = f.create();
    // The bar splits the hint: the part before it becomes the tool tip, the part after it the
    // accessible description and the status text.
    Hints::set(toolRowOf(form).rangeSpin, QStringLiteral("Range of numbers|Range of numbers, Maximum"));
    QCOMPARE(toolRowOf(form).rangeSpin->toolTip(), QStringLiteral("Range of numbers"));
    QCOMPARE(toolRowOf(form).rangeSpin->accessibleDescription(), QStringLiteral("Range of numbers, Maximum"));
    QCOMPARE(Hints::statusTextFor(toolRowOf(form).rangeSpin), QStringLiteral("Range of numbers, Maximum"));
    // A control without a hint shows the hint of the nearest parent that has one.
    QCOMPARE(Hints::statusTextFor(toolRowOf(form).rangeSpin->findChild<QLineEdit*>()),
             QStringLiteral("Range of numbers, Maximum"));
    // Neither the viewport nor any of its parents has a hint, so the search ends with an empty
    // text.
    QCOMPARE(Hints::statusTextFor(mdiAreaOf(form)->viewport()), QString());
    form.displayHint(QStringLiteral("Range of numbers, Maximum"));
    QCOMPARE(form.statusText(), QStringLiteral("Range of numbers, Maximum"));
    // An empty hint clears the status bar, so the previous text does not linger.
    form.displayHint(QString());
    QCOMPARE(form.statusText(), QString());
}

namespace {
// An exercise window whose drill may not be left; it counts how often it is asked.
class RefusingWindow : public QWidget, public ExerciseWindow {
public:
    void windowActivated() override {}
    bool drillFinished() override { return false; }
    // The answer can be changed between two close attempts through refuse, which starts out true.
    bool mayClose() override {
        ++queries;
        return !refuse;
    }
    int queries = 0;
    bool refuse = true;
};
} // namespace

void TestMainForm::refusingChildKeepsMainWindowOpen() {
    Fixture f;
    MainWindow& form = f.create();
    form.show();
    auto* finished = new RefusingWindow;
    finished->refuse = false;
    auto* unfinished = new RefusingWindow;
    // addSubWindow wraps each widget in a subwindow that the MDI area owns, so the plain new above
    // needs no delete here.
    mdiAreaOf(form)->addSubWindow(unfinished)->show();
    mdiAreaOf(form)->addSubWindow(finished)->show();
    // One refusal is enough to cancel the close, even though the other window agrees.
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    // The finished window stays open with the rest.
    QCOMPARE(mdiAreaOf(form)->subWindowList().size(), 2);
    // The fixture wrote no settings, so a file here could only come from the cancelled close.
    QVERIFY(!QFile::exists(f.folder.file(QStringLiteral("Quentara.ini"))));
    unfinished->refuse = false;
    QVERIFY(form.close());
    QVERIFY(QFile::exists(f.folder.file(QStringLiteral("Quentara.ini"))));
}

// A settings file whose language line is 2 MB long: the window starts with the other settings read
// as usual, and the cut line is what it writes back.
void TestMainForm::hugeSettingsLineIsCutAtStart() {
    Fixture f;
    // The long line is the first in the file, ahead of range and enter name. Reading 30 correctly
    // shows that the rest of the cut line is dropped and not taken for the lines after it.
    f.writeSettings(
        SettingsFile().language(QString(2 * 1024 * 1024, QLatin1Char('y'))).range(30).enterName(true).lines());
    MainWindow& form = f.create();
    QCOMPARE(toolRowOf(form).rangeSpin->text(), QStringLiteral("30"));
    QVERIFY(menuOf(form).enterNameSwitch->isChecked());
    QVERIFY(form.close());
    const QStringList written = f.writtenLines();
    // value() gives an empty string for a missing line, so a short file fails the comparison where
    // at() would assert.
    QCOMPARE(written.value(0), QString(SettingsLines::MaxLineLength, QLatin1Char('y')));
    QCOMPARE(written.value(2), QStringLiteral("30"));
}

// Widgets need a QApplication, which QTEST_MAIN creates in a widgets build. The moc file is
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
