/*
 * Plays drill rounds through the real windows over fake platform services and checks what becomes
 * of a round: its database row, the results table, and commands or a close that arrive before it
 * ends. A test builds a settings file and a folder, starts the program on them, and then drives it
 * by object name through buttons, menus and key presses. The fake sound can hold back its
 * continuation, which keeps a round unfinished for as long as a test needs. Modal windows block
 * their caller, so timers set up beforehand inspect and close them. Results are read back from the
 * files the program leaves in its folder.
 */
#include "FakePlatform.h"
#include "MainWindowControls.h"
#include "SettingsFile.h"
#include "TestFolder.h"
#include "exercises/ui/WholeNumberDrillWindow.h"
#include "results/ui/ResultsTableWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StartUp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace MainWindowControls;

namespace {
// The whole program over fakes, started as the start-up sequence starts it.
struct Program : FakePlatform {
    // Declared before startUp so that it is destroyed after it: the program is gone before its
    // folder object is. The fakes in the base class outlive both.
    TestFolder folder;
    // Empty until the constructor body has prepared the folder, because the program must find its
    // settings file when it starts.
    std::unique_ptr<StartUp> startUp;

    // An empty settings list writes no Quentara.ini at all. Without the database folder the
    // program starts with ScoreQen/NetDir absent.
    explicit Program(const QStringList& settings, bool withDatabaseFolder = true) {
        if (withDatabaseFolder)
            QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir")));
        // "{folder}" in a settings line stands for the program folder.
        QFile file(folder.file(QStringLiteral("Quentara.ini")));
        if (!settings.isEmpty() && file.open(QIODevice::WriteOnly))
            file.write(
                settings.join(QStringLiteral("\r\n")).replace(QStringLiteral("{folder}"), folder.path()).toUtf8());
        // Closing flushes the text to disk. Left to the destructor, that would happen only after
        // start() below had already run.
        file.close();
        clock.current = QDateTime::currentDateTime();
        startUp = std::make_unique<StartUp>(services(folder.path()));
        startUp->start();
    }
    // Usable as soon as a Program exists, since the constructor has run start().
    MainWindow& form() { return *startUp->mainForm(); }
    QStringList messages() const {
        QStringList texts;
        for (const auto& shown : dialogs.messages)
            texts.append(shown.text);
        return texts;
    }
};

// Answers the open task of an exercise window correctly and confirms it.
void answer(WholeNumberDrillWindow* form) {
    auto* answerEdit = form->findChild<QLineEdit*>(QStringLiteral("Edit3"));
    // The session supplies the answer, so the helper works for whatever numbers the task drew. A
    // task must already be open, which is why the tests click newButton first.
    answerEdit->setText(form->session().expectedAnswer());
    form->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
}
} // namespace

// The tests share no program state: each builds its own folder, fakes and StartUp. A slot ending
// in _data supplies the rows for the slot of the same name, which runs once per row.
class TestDrillRound : public QObject {
    Q_OBJECT

private slots:
    void namedDrillIsRecordedAndRanked();
    void unreachableServerFolderFallsBackToTheProgramFolder_data();
    void unreachableServerFolderFallsBackToTheProgramFolder();
    void menuCommandWaitsForTheRoundToRank();
    void closingDuringTheLastSoundClosesWhenTheRoundEnds_data();
    void closingDuringTheLastSoundClosesWhenTheRoundEnds();
    void damagedDatabaseIsReportedOnceAtStartUp();
    void focusReturnsToTheAnswerBoxAfterAMenu_data();
    void focusReturnsToTheAnswerBoxAfterAMenu();
};

void TestDrillRound::namedDrillIsRecordedAndRanked() {
    // Enter name on, two tasks, range 12.
    Program program(SettingsFile().language(QStringLiteral("English")).tasks(2).enterName(true).lines());
    // Queued before the click below, because opening the drill already uses the name: the window
    // title carries it.
    program.dialogs.textAnswers = {QStringLiteral("Anna")};
    program.random.sequence = {3, 4, 5, 6};
    toolRowOf(program.form()).repeatDrill->click();

    const QList<QMdiSubWindow*> windows = mdiAreaOf(program.form())->subWindowList();
    QCOMPARE(windows.size(), 1);
    auto* drill = qobject_cast<WholeNumberDrillWindow*>(windows.first()->widget());
    QVERIFY(drill);
    QCOMPARE(windows.first()->windowTitle(), QStringLiteral("ADD  --  Anna"));

    // The results table is modal; look at it and close it once it is up.
    QString caption;
    // No real row count is negative, so -1 left at the end means that the table was never looked
    // at.
    int rows = -1;
    QTimer watch;
    // Fires inside the table's own event loop while the test is blocked there. Ticks before the
    // table is up find another modal widget or none and do nothing.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* table = qobject_cast<ResultsTableWindow*>(QApplication::activeModalWidget());
        if (!table)
            return;
        caption = table->windowTitle();
        rows = table->ranking().rowCount();
        table->findChild<QToolButton*>(QStringLiteral("CloseButton"))->click();
    });
    // Must run before the last answer, which is what brings up the table.
    watch.start(20);

    drill->findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    answer(drill);
    drill->findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    answer(drill);
    // The list is named after the drill: range 12 and two tasks give "Add-12 No2". The comparison
    // retries because the table may come up only after answer() has returned.
    QTRY_COMPARE(caption, QStringLiteral("Results table: Add-12 No2 - Quentara"));
    QCOMPARE(rows, 1);
    QVERIFY(program.messages().isEmpty());

    {
        // A named connection of its own leaves the default connection and the program's
        // connections alone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(program.folder.file(QStringLiteral("ScoreQen/Namen.DB")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT NameNr, Name, Datei FROM Namen")));
        QVERIFY(query.next());
        QCOMPARE(query.value(1).toString(), QStringLiteral("Anna"));
        QCOMPARE(query.value(2).toString(), QStringLiteral("Add-12 No2"));
        // A second row would mean that the round was recorded twice.
        QVERIFY(!query.next());
        query.finish();
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery object left on a connection when it is removed, hence
    // the block above. Removing it frees the name "check" for the next test.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

void TestDrillRound::unreachableServerFolderFallsBackToTheProgramFolder_data() {
    QTest::addColumn<QString>("line14");
    QTest::addColumn<bool>("databaseFolder");
    QTest::addColumn<bool>("reported");

    QTest::newRow("empty, program folder ready") << "" << true << false;
    QTest::newRow("program folder named") << "{folder}" << true << false;
    QTest::newRow("unreachable server") << "/nonexistent/server/" << true << true;
    QTest::newRow("program folder without database folder") << "" << false << true;
}

void TestDrillRound::unreachableServerFolderFallsBackToTheProgramFolder() {
    QFETCH(QString, line14);
    QFETCH(bool, databaseFolder);
    QFETCH(bool, reported);
    Program program(SettingsFile().language(QStringLiteral("English")).dataRoot(line14).lines(), databaseFolder);
    const QString serverUnavailable = program.form().texts().txtServerUnavailable();
    QCOMPARE(program.messages().contains(serverUnavailable), reported);
    // Holds in every row: with or without a message, the program ends up working in its own
    // folder.
    QCOMPARE(program.form().dataRoot(), program.folder.path());
    // The local database is kept as an empty line 14, which a copy of the folder reads as its own.
    QCOMPARE(program.form().settingsLines().line(14), QString());
    // Closing writes the settings, so the file is read only afterwards.
    QVERIFY(program.form().close());
    QFile written(program.folder.file(QStringLiteral("Quentara.ini")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()).split(QStringLiteral("\r\n")).at(14), QString());
}

void TestDrillRound::damagedDatabaseIsReportedOnceAtStartUp() {
    // The results database is opened in one place only: a damaged table file is reported once.
    TestFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir")));
    {
        QFile damaged(folder.file(QStringLiteral("ScoreQen/Namen.DB")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // An SQLite file starts with a fixed header text, so 4096 bytes of 'x' cannot be opened as
        // a database.
        damaged.write(QByteArray(4096, 'x'));
    }
    FakePlatform platform;
    StartUp startUp(platform.services(folder.path()));
    startUp.start();
    QStringList reports;
    for (const auto& shown : platform.dialogs.messages)
        if (shown.text.contains(QStringLiteral("Namen.DB")))
            reports.append(shown.text);
    // None would mean that the damage passed silently, two that the file was opened and reported
    // in two places.
    QCOMPARE(reports.size(), 1);
    QVERIFY(startUp.mainForm()->close());
}

void TestDrillRound::menuCommandWaitsForTheRoundToRank() {
    // Two players, one task each, sound on: the last answer's sound is held while the pupil picks
    // a drill from the menu and a language.
    Program program(SettingsFile().language(QStringLiteral("English")).tasks(1).players(2).lines());
    toolRowOf(program.form()).repeatDrill->click();
    QMdiArea* area = mdiAreaOf(program.form());
    // Creation order makes round.last() the second player's window, whatever window is active.
    const QList<QMdiSubWindow*> round = area->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(round.size(), 2);
    for (QMdiSubWindow* window : round) {
        auto* drill = qobject_cast<WholeNumberDrillWindow*>(window->widget());
        // Held only from the last window on, so the first player's sound finishes normally and
        // exactly one continuation is left waiting.
        if (window == round.last())
            program.sound.holdBlockingPlays = true;
        drill->findChild<QPushButton*>(QStringLiteral("newButton"))->click();
        answer(drill);
    }
    QCOMPARE(program.sound.heldContinuations.size(), 1);

    menuOf(program.form()).subtractDrill->trigger();
    menuOf(program.form()).germanItem->trigger();
    // Still two windows and an English menu title: neither command has run yet.
    QCOMPARE(area->subWindowList().size(), 2);
    QCOMPARE(menuOf(program.form()).choiceMenu->title(), QStringLiteral("Choice"));

    program.sound.releaseHeld();
    // First the old round ranks, then the command runs: the last one given, the language.
    for (QMdiSubWindow* window : round)
        QVERIFY(!window->widget()->findChild<QLabel*>(QStringLiteral("RangLabel"))->isHidden());
    QTRY_COMPARE(menuOf(program.form()).choiceMenu->title(), QStringLiteral("Auswahl"));
    // The subtraction drill was replaced by the later language command, not queued behind it;
    // otherwise there would be four windows.
    QCOMPARE(area->subWindowList().size(), 2);
    for (QMdiSubWindow* window : round)
        QVERIFY(window->isEnabled());
    // Afterwards a drill opens at once.
    menuOf(program.form()).subtractDrill->trigger();
    // Two players again get a window each, beside the two of the finished round: 2 + 2 = 4.
    QCOMPARE(area->subWindowList().size(), 4);
}

// The third row checks that a command given after the close does not take the close's place,
// although a later command does replace an earlier drill.
void TestDrillRound::closingDuringTheLastSoundClosesWhenTheRoundEnds_data() {
    QTest::addColumn<bool>("viaMenu");
    QTest::addColumn<bool>("drillPickedAfter");
    QTest::newRow("window manager's close") << false << false;
    QTest::newRow("Close in the Choice menu") << true << false;
    QTest::newRow("a drill picked after the close") << false << true;
}

void TestDrillRound::closingDuringTheLastSoundClosesWhenTheRoundEnds() {
    // A named drill of three tasks; the main window is closed while the last answer's sound plays.
    QFETCH(bool, viaMenu);
    QFETCH(bool, drillPickedAfter);
    // A file of the lines up to the exercise type only, as older versions wrote it.
    Program program(SettingsFile()
                        .language(QStringLiteral("English"))
                        .tasks(3)
                        .enterName(true)
                        .lines()
                        .first(SettingsLines::ExerciseType + 1));
    program.dialogs.textAnswers = {QStringLiteral("Anna")};
    toolRowOf(program.form()).repeatDrill->click();
    auto* drill = qobject_cast<WholeNumberDrillWindow*>(mdiAreaOf(program.form())->subWindowList().value(0)->widget());
    QVERIFY(drill);
    // The timer also closes a table that should not have appeared, so a failure shows up in this
    // flag and does not leave the test stuck in a modal loop.
    bool tableShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* table = qobject_cast<ResultsTableWindow*>(QApplication::activeModalWidget())) {
            tableShown = true;
            table->close();
        }
    });
    watch.start(20);
    for (int task = 1; task <= 3; ++task) {
        // Tasks one and two play through; only the third answer, which ends the round, is held.
        if (task == 3)
            program.sound.holdBlockingPlays = true;
        drill->findChild<QPushButton*>(QStringLiteral("newButton"))->click();
        answer(drill);
    }
    QCOMPARE(program.sound.heldContinuations.size(), 1);

    MainWindow& form = program.form();
    if (viaMenu) {
        menuOf(form).closeProgram->trigger();
    } else {
        // sendEvent delivers at once, so the accepted flag can be read on the next line. The
        // window refuses the event while the round is unfinished.
        QCloseEvent close;
        QApplication::sendEvent(&form, &close);
        QVERIFY(!close.isAccepted());
    }
    if (drillPickedAfter)
        menuOf(form).subtractDrill->trigger();
    QVERIFY(form.isVisible());

    program.sound.releaseHeld();
    QTRY_VERIFY(!form.isVisible());
    // The round was recorded and ranked; the results table of a program that closes is not shown.
    QVERIFY(!tableShown);
    // Only the finished drill's window is there: the drill picked after the close was not opened.
    QCOMPARE(mdiAreaOf(form)->subWindowList().size(), 1);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(program.folder.file(QStringLiteral("ScoreQen/Namen.DB")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT Name, Datei FROM Namen")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("Anna"));
        QCOMPARE(query.value(1).toString(), QStringLiteral("Add-12 No3"));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    // The settings were written at the close: the file had no line 16 before.
    QFile written(program.folder.file(QStringLiteral("Quentara.ini")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()).split(QStringLiteral("\r\n")).value(16),
             QStringLiteral("Enable results"));
}

void TestDrillRound::focusReturnsToTheAnswerBoxAfterAMenu_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape from a menu") << "escape";
    QTest::newRow("Escape twice") << "escape twice";
    QTest::newRow("a dialog opened from a menu") << "dialog";
}

void TestDrillRound::focusReturnsToTheAnswerBoxAfterAMenu() {
    QFETCH(QString, how);
    Program program(SettingsFile().language(QStringLiteral("English")).tasks(5).lines());
    // Qt reports a focus widget only for an active window, and a test cannot count on the window
    // system to activate it.
    QApplication::setActiveWindow(&program.form());
    toolRowOf(program.form()).repeatDrill->click();
    auto* drill = qobject_cast<WholeNumberDrillWindow*>(mdiAreaOf(program.form())->currentSubWindow()->widget());
    drill->findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    auto* answerBox = drill->findChild<QLineEdit*>(QStringLiteral("Edit3"));
    // Sets the starting point: the answer box must have the focus before the menu takes it away.
    QTRY_COMPARE(QApplication::focusWidget(), answerBox);

    QMenuBar* bar = program.form().menuBar();
    QMenu* options = menuOf(program.form()).optionsMenu;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options->menuAction()).center());
    QTRY_VERIFY(options->isVisible());
    if (how == QLatin1String("dialog")) {
        // Options → Language…: a modal dialog that the user closes again.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        closer.start(20);
        // The test hangs a plain dialog of its own on the menu item. exec() blocks until the
        // closer timer shuts the dialog, so the timer has to be running first.
        QObject::connect(menuOf(program.form()).languageFileItem, &QAction::triggered, &program.form(), [&program] {
            QDialog dialog(&program.form());
            dialog.exec();
        });
        // With no item selected, Up wraps round to the end of the menu.
        QTest::keyClick(options, Qt::Key_Up); // the last item, Language…
        QTest::keyClick(options, Qt::Key_Return);
        // The window system gives the main window back its activation when the dialog is gone.
        QApplication::setActiveWindow(&program.form());
    } else {
        QTest::keyClick(options, Qt::Key_Escape);
        // The first Escape went to the open menu; this one goes to the menu bar, which may still
        // hold the keyboard.
        if (how == QLatin1String("escape twice"))
            QTest::keyClick(bar, Qt::Key_Escape);
    }
    QTRY_VERIFY(!options->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), answerBox);
    // What is typed now goes into the answer.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    // Exactly "7" shows that the key reached the box and that nothing typed at the menu did.
    QCOMPARE(answerBox->text(), QStringLiteral("7"));
}

// Supplies main() with a QApplication, which the widgets need. The .moc include follows because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestDrillRound)
#include "tst_drillround.moc"
