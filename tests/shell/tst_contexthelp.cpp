#include "MainWindowControls.h"
#include "PasswordDialogDriver.h"
#include "RunningProgram.h"
#include "SettingsFile.h"
#include "exercises/ui/Launcher.h"
#include "exercises/ui/WholeNumberDrillWindow.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/QtHelpSystem.h"
#include "platform/ui/QtUserDialogs.h"
#include "shell/ui/ContextHelp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

using namespace MainWindowControls;

namespace {
QString sourceHelpFile(const char* name) {
    // QUENTARA_SOURCE_DIR must be set in the environment of the test run. Without it the path
    // begins at "/assets/help/" and the help files are not found.
    return qEnvironmentVariable("QUENTARA_SOURCE_DIR") + QStringLiteral("/assets/help/") + QString::fromLatin1(name);
}

// Presses F1 in the widget once the modal window named is up, then closes that window.
void pressF1InModal(const char* objectName, const char* childName) {
    // The timer keeps the two pointers and not the text behind them, so the caller's strings must
    // live until it has fired.
    QTimer::singleShot(0, [objectName, childName] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String(objectName))
            return;
        // A null childName means the window itself takes the key, as for the results table.
        QWidget* target = childName ? modal->findChild<QWidget*>(QString::fromLatin1(childName)) : modal;
        QTest::keyClick(target, Qt::Key_F1);
        // Ends the modal event loop, so that the call that opened the window can return to the
        // test.
        modal->close();
    });
}

// The program over fakes but with the real help window, its help files in the program folder.
struct ProgramWithHelpWindow : FakePlatform {
    TestFolder folder;
    QtHelpSystem realHelp;
    // Declared last and therefore destroyed first, while the help system and the folder it was
    // given still exist.
    std::unique_ptr<StartUp> startUp;

    ProgramWithHelpWindow() {
        QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir")));
        // Only the English file is copied, which is the one the program asks for when it starts
        // without settings.
        QFile::copy(sourceHelpFile("QuentaraEn.hlp"), folder.file(QStringLiteral("QuentaraEn.hlp")));
        startUp = std::make_unique<StartUp>(
            MainWindowServices{sound, dialogs, realHelp, random, clock, ProgramFolders::portable(folder.path())});
        startUp->start();
    }
    // Usable as soon as the constructor has finished, because that is where start() runs.
    MainWindow& form() { return *startUp->mainForm(); }
};

// The topics left in the help window's list.
QStringList visibleTopics(QListWidget* list) {
    QStringList titles;
    // The search hides entries instead of removing them, so count() stays the same and hidden ones
    // have to be passed over.
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden())
            titles.append(list->item(i)->text());
    }
    return titles;
}
} // namespace

// A widget carries its topic in the property "helpTopic". One without a topic takes that of the
// nearest widget around it, and where none is found the contents are asked for.
class TestContextHelp : public QObject {
    Q_OBJECT

private slots:
    void f1AsksForTheNearestTopic_data();
    void f1AsksForTheNearestTopic();
    void f1InAnExerciseWindow();
    void f1InAFractionWindow();
    void whatsThisClickAsksForTheTopic();
    void f1InModalWindows_data();
    void f1InModalWindows();
    void saveDialogHasThePrintingTopic();
    void helpItemOpensTheContents();
    void missingHelpFileIsNamed();
    void helpWindowSearchFindsATopicByAWord_data();
    void helpWindowSearchFindsATopicByAWord();
    void helpWindowOpensAtATopic();
    void escapeClosesTheHelpWindowAndGivesTheFocusBack_data();
    void escapeClosesTheHelpWindowAndGivesTheFocusBack();
    void helpFromThePasswordDialogLeavesBothUsable();
    // Runs the event loop: last, so that the tests before it never see a quitting application.
    void closingTheMainWindowEndsTheProgramWithTheHelpWindowOpen();
};

// The two boxes with topics of their own give 2 and 6, while the tool button and the task count
// fall back to the tool row's topic 4. A 0 in this table means that no topic is found.
void TestContextHelp::f1AsksForTheNearestTopic_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("topic");
    QTest::newRow("range spin edit") << "RxSpinEdit1" << 2;
    QTest::newRow("time-limit spin edit") << "RxSpinEdit3" << 6;
    QTest::newRow("a tool button: the tool row's topic") << "ToolButton13" << 4;
    QTest::newRow("task-count spin edit: the tool row's topic") << "RxSpinEdit2" << 4;
    QTest::newRow("the frame: no topic, the contents") << "MdiArea" << 0;
}

void TestContextHelp::f1AsksForTheNearestTopic() {
    QFETCH(QString, control);
    QFETCH(int, topic);
    RunningProgram program;
    MainWindow& form = program.form();
    QTest::keyClick(named<QWidget>(form, qPrintable(control)), Qt::Key_F1);
    const QString file = form.helpFile();
    // The whole list is compared, so the key must lead to one request only, even though the topic
    // is looked up through several parents.
    QCOMPARE(program.help.requests, QStringList{topic ? QStringLiteral("topic %1 %2").arg(topic).arg(file)
                                                      : QStringLiteral("contents ") + file});
}

void TestContextHelp::f1InAnExerciseWindow() {
    RunningProgram program;
    MainWindow& form = program.form();
    menuOf(form).addDrill->trigger();
    QMdiSubWindow* window = mdiAreaOf(form)->subWindowList().value(0);
    QVERIFY(window);
    // The answer box has no topic of its own; the whole-number window has topic 4.
    QTest::keyClick(window->widget()->findChild<QLineEdit*>(QStringLiteral("Edit3")), Qt::Key_F1);
    QCOMPARE(program.help.requests, QStringList{QStringLiteral("topic 4 ") + form.helpFile()});
    // Asked for the frame around the drill, the lookup must give the same topic as for a field
    // inside it.
    QCOMPARE(ContextHelp::topicFor(window), 4);
}

void TestContextHelp::f1InAFractionWindow() {
    // A stand-in for the fraction windows, which carry topic 5, registered as the launcher's
    // fraction drills register theirs.
    RunningProgram program;
    MainWindow& form = program.form();
    auto* launcher = form.findChild<Launcher*>();
    QVERIFY(launcher);
    // Has to be set before the drill is started, because the launcher calls the creator when it
    // opens the window.
    launcher->windowFactory().setCreator(ExerciseType::FractAdd, [](ExerciseHost&, RoundControl&) {
        auto* window = new QWidget;
        // Only the window gets a topic. The field inside has none, so F1 there has to climb one
        // step to reach 5.
        window->setProperty("helpTopic", 5);
        auto* answer = new QLineEdit(window);
        answer->setObjectName(QStringLiteral("Edit3"));
        return window;
    });
    menuOf(form).fractionAddDrill->trigger();
    QMdiSubWindow* window = mdiAreaOf(form)->subWindowList().value(0);
    QVERIFY(window);
    QTest::keyClick(window->findChild<QLineEdit*>(QStringLiteral("Edit3")), Qt::Key_F1);
    QCOMPARE(program.help.requests, QStringList{QStringLiteral("topic 5 ") + form.helpFile()});
}

void TestContextHelp::whatsThisClickAsksForTheTopic() {
    // The help button of a title bar puts the program in "What's this?" mode; a click then asks
    // the clicked control.
    RunningProgram program;
    MainWindow& form = program.form();
    QWidget* range = toolRowOf(form).rangeSpin;
    // Qt first asks with QueryWhatsThis whether a widget has help to give, and the widget says yes
    // by accepting the event.
    QHelpEvent query(QEvent::QueryWhatsThis, QPoint(2, 2), range->mapToGlobal(QPoint(2, 2)));
    // A new event counts as accepted. It is set to ignored first, so that the check below proves
    // that the widget accepted it.
    query.ignore();
    QApplication::sendEvent(range, &query);
    QVERIFY(query.isAccepted());
    QHelpEvent click(QEvent::WhatsThis, QPoint(2, 2), range->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(range, &click);
    QCOMPARE(program.help.requests, QStringList{QStringLiteral("topic 2 ") + form.helpFile()});
}

// Each row gives the menu item that opens a modal window, the window's name, the child that gets
// F1 and the topic expected. An empty child sends the key to the window itself.
void TestContextHelp::f1InModalWindows_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("child");
    QTest::addColumn<int>("topic");
    QTest::newRow("password dialog") << "Mogelnverhindern1"
                                     << "PasswordForm"
                                     << "Edit1" << 12;
    QTest::newRow("read-me window") << "ReadMe1"
                                    << "ReadmeForm"
                                    << "Button1" << 4;
    QTest::newRow("info window") << "Info1"
                                 << "InfoForm"
                                 << "Button2" << 1;
    QTest::newRow("results table") << "RList1"
                                   << "ScoreForm"
                                   << "" << 9;
}

void TestContextHelp::f1InModalWindows() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, child);
    QFETCH(int, topic);
    RunningProgram program;
    // Kept in named variables because pressF1InModal stores only pointers, which are used later,
    // while trigger() is running.
    const QByteArray windowName = window.toLatin1();
    const QByteArray childName = child.toLatin1();
    pressF1InModal(windowName.constData(), child.isEmpty() ? nullptr : childName.constData());
    named<QAction>(program.form(), qPrintable(item))->trigger();
    QCOMPARE(program.help.requests, QStringList{QStringLiteral("topic %1 ").arg(topic) + program.form().helpFile()});
}

void TestContextHelp::saveDialogHasThePrintingTopic() {
    QtUserDialogs dialogs;
    // No topic has the number -1, so a dialog that never appeared cannot be taken for one without
    // a topic.
    int topic = -1;
    QTimer::singleShot(0, [&topic] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Starts from the widget with the focus, where F1 would arrive, and from the dialog
            // itself if none has it.
            topic = ContextHelp::topicFor(modal->focusWidget() ? modal->focusWidget() : modal);
            modal->close();
        }
    });
    dialogs.askSaveFileName(QStringLiteral("ranking.txt"), QStringLiteral("Text (*.txt)"), QStringLiteral("txt"));
    QCOMPARE(topic, 8);
}

// The language of the settings decides the file, here the German one, and the menu item and the
// tool button must ask for the same contents.
void TestContextHelp::helpItemOpensTheContents() {
    RunningProgram program(SettingsFile().language(QStringLiteral("Deutsch")).lines());
    menuOf(program.form()).helpContents->trigger();
    toolRowOf(program.form()).helpButton->click();
    const QString contents = QStringLiteral("contents ") + program.folder.file(QStringLiteral("QuentaraDe.hlp"));
    QCOMPARE(program.help.requests, (QStringList{contents, contents}));
}

void TestContextHelp::missingHelpFileIsNamed() {
    RunningProgram program;
    program.help.filesMissing = true;
    menuOf(program.form()).helpContents->trigger();
    QCOMPARE(program.messageTexts(),
             QStringList{QStringLiteral("Could not find the file:\r\n") + program.form().helpFile()});
    QVERIFY(program.form().helpFile().endsWith(QStringLiteral("QuentaraEn.hlp")));
    QCOMPARE(program.sound.beeps.last(), BeepKind::Error);
    // The Help button of a message box (topic 12 of the refusal to close a drill) goes the same way.
    program.form().showHelpTopic(12);
    QCOMPARE(program.messageTexts().size(), 2);
    QCOMPARE(program.help.requests.last(), QStringLiteral("topic 12 ") + program.form().helpFile());

    // The real help system must report a missing file by returning false, without leaving an empty
    // window behind.
    QtHelpSystem real;
    QVERIFY(!real.showContents(program.folder.file(QStringLiteral("nothing.hlp"))));
    QVERIFY(!real.window());
}

void TestContextHelp::helpWindowSearchFindsATopicByAWord_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "QuentaraEn.hlp"
                             << "password"
                             << "Prevent cheating: the password lock";
    QTest::newRow("German") << "QuentaraDe.hlp"
                            << "Passwort"
                            << "Mogeln verhindern: die Sperre mit Passwort";
}

void TestContextHelp::helpWindowSearchFindsATopicByAWord() {
    QFETCH(QString, file);
    QFETCH(QString, word);
    QFETCH(QString, title);
    QtHelpSystem help;
    QVERIFY(help.showContents(sourceHelpFile(qPrintable(file))));
    HelpWindow* window = help.window();
    QVERIFY(window);
    auto* list = window->findChild<QListWidget*>(QStringLiteral("TopicList"));
    auto* search = window->findChild<QLineEdit*>(QStringLiteral("SearchEdit"));
    // Counted before anything is typed, so that the search can be shown to leave fewer topics than
    // there were.
    const int all = static_cast<int>(visibleTopics(list).size());
    QVERIFY(all > 13);
    QVERIFY(!search->accessibleName().isEmpty());

    QTest::keyClicks(search, word);
    const QStringList left = visibleTopics(list);
    QVERIFY2(left.contains(title), qPrintable(left.join(QStringLiteral(", "))));
    QVERIFY(left.size() < all);
    // isHidden() asks for the label's own state, so the answer does not depend on whether the
    // window around it is on the screen.
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("NoMatchLabel"))->isHidden());

    // Enter opens the first topic found, with the word selected in its text.
    QTest::keyClick(search, Qt::Key_Return);
    auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    // Compared in lower case, because the search ignores case and the word may begin with a
    // capital in the text.
    QCOMPARE(browser->textCursor().selectedText().toLower(), word.toLower());

    search->clear();
    // A word found in no topic empties the list, and only then does the label appear.
    QTest::keyClicks(search, QStringLiteral("xylophone"));
    QVERIFY(visibleTopics(list).isEmpty());
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("NoMatchLabel"))->isHidden());
}

void TestContextHelp::helpWindowOpensAtATopic() {
    QtHelpSystem help;
    QVERIFY(help.showTopic(sourceHelpFile("QuentaraEn.hlp"), 12));
    auto* list = help.window()->findChild<QListWidget*>(QStringLiteral("TopicList"));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Prevent cheating: the password lock"));
    // The list found above is used again after this call, so the second request has to reuse the
    // open window and not build another.
    QVERIFY(help.showContents(sourceHelpFile("QuentaraEn.hlp")));
    QCOMPARE(list->currentRow(), 0);
}

// Escape must work from each of the three places, although a text field, a list and a text view
// handle keys in their own ways.
void TestContextHelp::escapeClosesTheHelpWindowAndGivesTheFocusBack_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("search field") << "SearchEdit";
    QTest::newRow("topic list") << "TopicList";
    QTest::newRow("help text") << "HelpBrowser";
}

void TestContextHelp::escapeClosesTheHelpWindowAndGivesTheFocusBack() {
    QFETCH(QString, focus);
    ProgramWithHelpWindow program;
    MainWindow& form = program.form();
    // A widget gets the focus only in the active window. The change may arrive with later events,
    // hence the waiting comparison below.
    QApplication::setActiveWindow(&form);
    QWidget* range = toolRowOf(form).rangeSpin;
    range->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), range);

    QTest::keyClick(range, Qt::Key_F1);
    HelpWindow* window = program.realHelp.window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QApplication::setActiveWindow(window);
    auto* target = window->findChild<QWidget*>(focus);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    // The focus returns to the very box where F1 was pressed, not just to the main window.
    QTRY_COMPARE(QApplication::focusWidget(), range);
}

void TestContextHelp::helpFromThePasswordDialogLeavesBothUsable() {
    // F1 in the password dialog opens the help window; the pupil reads it and goes on typing the
    // password, both through the window system, which holds back input from a window blocked by a
    // modal one.
    ProgramWithHelpWindow program;
    // Filled by the timer while the click below is still waiting for the dialog, and read after it
    // has returned. If no dialog or help window comes up, they stay empty and the comparisons
    // fail.
    QString typedInHelp;
    QString typedInDialog;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PasswordDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* firstText = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QTest::keyClick(firstText, Qt::Key_F1);
        if (HelpWindow* help = program.realHelp.window(); help && help->isVisible()) {
            auto* search = help->findChild<QLineEdit*>(QStringLiteral("SearchEdit"));
            search->setFocus();
            // Sent to the window handle, not to the field: a key sent straight to the widget would
            // arrive even in a blocked window and prove nothing.
            QTest::keyClick(help->windowHandle(), 'p');
            typedInHelp = search->text();
        }
        // The dialog must take keys again after the help window was used, and its first field must
        // still have the focus there.
        QTest::keyClick(dialog->windowHandle(), 'x');
        typedInDialog = firstText->text();
        dialog->reject();
    });
    toolRowOf(program.form()).lockButton->click();
    QCOMPARE(typedInHelp, QStringLiteral("p"));
    QCOMPARE(typedInDialog, QStringLiteral("x"));
    // The dialog has gone; the help stays open on its own, as it must where the dialog is a message
    // box deleted after it is closed.
    QVERIFY(program.realHelp.window()->isVisible());
    // A window with a parent is deleted along with it, so the help window must not belong to the
    // dialog.
    QVERIFY(!program.realHelp.window()->parentWidget());
}

void TestContextHelp::closingTheMainWindowEndsTheProgramWithTheHelpWindowOpen() {
    ProgramWithHelpWindow program;
    menuOf(program.form()).helpContents->trigger();
    QVERIFY(program.realHelp.window() && program.realHelp.window()->isVisible());
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    // exec() does not return until the application quits, so the closing has to come from a timer
    // that fires inside it.
    QTimer::singleShot(0, [&] {
        program.form().close();
        // A program that does not end here would run on: end the loop and fail below.
        if (lastWindowClosed.isEmpty())
            QCoreApplication::exit(1);
    });
    // The code 0 comes from the normal end after the last window has closed, and the 1 from the
    // emergency exit above.
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(lastWindowClosed.size(), 1);
}

QTEST_MAIN(TestContextHelp)
#include "tst_contexthelp.moc"
