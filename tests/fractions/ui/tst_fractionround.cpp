/*
 * Plays a complete fraction round for two players through the started program, from the menu entry
 * to the stored scores. Program writes the settings file, starts everything over fakes and finds
 * the window whose turn it is. playTask then answers one task in that window and checks the
 * colours and the turn. After the last task the test compares the results table, the places and
 * points in both windows and the rows in the score database. The players must alternate, since
 * each answered task passes the turn on.
 */
#include "FakePlatform.h"
#include "MainWindowControls.h"
#include "SettingsFile.h"
#include "TestFolder.h"
#include "fractions/ui/FractionAddWindow.h"
#include "results/ui/ResultsTableWindow.h"
#include "shell/ui/MainMenu.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StartUp.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace MainWindowControls;

namespace {

// The whole program over fakes, started as the start-up sequence starts it, with the settings file
// given as its lines.
struct Program : FakePlatform {
    // Declared before startUp, so the program is destroyed before the folder object that its files
    // belong to.
    TestFolder folder;
    std::unique_ptr<StartUp> startUp;

    explicit Program(const QStringList& settings) {
        // The folders and the settings file have to exist before start() runs, because the program
        // is started on this folder.
        QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir")));
        QFile file(folder.file(QStringLiteral("Quentara.ini")));
        if (file.open(QIODevice::WriteOnly))
            file.write(settings.join(QStringLiteral("\r\n")).toUtf8());
        // Closing writes out buffered data, so the start-up sees the complete settings.
        file.close();
        clock.current = QDateTime::currentDateTime();
        startUp = std::make_unique<StartUp>(services(folder.path()));
        startUp->start();
    }
    MainWindow& form() { return *startUp->mainForm(); }
    // Returns null if no sub-window is current or if it holds something other than a fraction
    // drill.
    FractionDrillWindow* current() {
        QMdiSubWindow* window = mdiAreaOf(form())->currentSubWindow();
        return window ? qobject_cast<FractionDrillWindow*>(window->widget()) : nullptr;
    }
};

QLineEdit* box(QWidget* form, const char* name) {
    return form->findChild<QLineEdit*>(QLatin1String(name));
}

QColor colourOf(QWidget* form, const char* name) {
    // The Base role is the background of a line edit, where the verdict on each box is shown.
    return box(form, name)->palette().color(QPalette::Base);
}

// Types an answer as a player would: into each box in turn, then Enter in the denominator box.
void typeAnswer(FractionDrillWindow* form, const QString& whole, const QString& numerator, const QString& denominator) {
    // A refused answer may still stand in the boxes, and keyClicks would add to it: typing 7 after
    // 14 would give 147.
    for (const char* name : {"Edit3", "Edit5", "Edit6"})
        box(form, name)->clear();
    QTest::keyClicks(box(form, "Edit3"), whole);
    QTest::keyClicks(box(form, "Edit5"), numerator);
    QTest::keyClicks(box(form, "Edit6"), denominator);
    QTest::keyClick(box(form, "Edit6"), Qt::Key_Return);
}

// Plays the next task of the player whose turn it is: u unreduced first, w wrong first, c correct.
void playTask(Program& program, int playerNo, QChar firstAnswer) {
    FractionDrillWindow* form = program.current();
    QVERIFY(form);
    QCOMPARE(form->session().playerNo(), playerNo);
    // The parent is the sub-window, which is enabled only while its player has the turn.
    QVERIFY(form->parentWidget()->isEnabled());
    form->findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("3/4"));
    QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("Edit2"))->text(), QStringLiteral("5/6"));
    // 1 14/24 has the right value but can be reduced to 1 7/12. The whole part therefore turns
    // green, while numerator and denominator turn yellow.
    if (firstAnswer == QLatin1Char('u')) {
        typeAnswer(form, QStringLiteral("1"), QStringLiteral("14"), QStringLiteral("24"));
        QCOMPARE(colourOf(form, "Edit3"), QColor(0, 128, 0));
        QCOMPARE(colourOf(form, "Edit5"), QColor(255, 255, 0));
        QCOMPARE(colourOf(form, "Edit6"), QColor(255, 255, 0));
        QCOMPARE(program.current(), form); // the turn stays until the answer is reduced
    } else if (firstAnswer == QLatin1Char('w')) {
        // 8/12 instead of 7/12 makes the value wrong, so the numerator turns red and the same
        // player has to try again.
        typeAnswer(form, QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("12"));
        QCOMPARE(colourOf(form, "Edit5"), QColor(255, 0, 0));
        QCOMPARE(program.current(), form);
    }
    // Every task ends with the correct answer, whatever came first, because only that passes the
    // turn on.
    typeAnswer(form, QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("12"));
    // The colour is read from the form kept since the start, as the current window may already be
    // that of the other player.
    QCOMPARE(colourOf(form, "Edit6"), QColor(0, 128, 0));
}

} // namespace

class TestFractionRound : public QObject {
    Q_OBJECT

private slots:
    void twoPlayersAreRecordedAndRanked();
};

void TestFractionRound::twoPlayersAreRecordedAndRanked() {
    // Range 12, three tasks, two players, sound on, enter name on, no time limit, last drill FractAdd.
    Program program(
        SettingsFile().language(QStringLiteral("English")).tasks(3).players(2).enterName(true).exerciseType(6).lines());
    // Answers for the two name questions, in player order. They must be ready before the menu
    // entry is triggered.
    program.dialogs.textAnswers = {QStringLiteral("Anna"), QStringLiteral("Ben")};
    program.random.sequence = {3, 3, 4, 5}; // every task is 3/4 plus 5/6
    menuOf(program.form()).fractionAddDrill->trigger();

    const QList<QMdiSubWindow*> windows = mdiAreaOf(program.form())->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(windows.size(), 2);
    QVERIFY(qobject_cast<FractionAddWindow*>(windows[0]->widget()));
    QCOMPARE(windows[0]->windowTitle(), QStringLiteral("ADD  --  Anna  --  Player 1"));
    QCOMPARE(windows[1]->windowTitle(), QStringLiteral("ADD  --  Ben  --  Player 2"));
    // Only the first player may begin.
    QVERIFY(!windows[1]->isEnabled());

    QString caption;
    int rows = -1;
    QTimer watch;
    // The results table is modal and appears when the round ends, possibly while playTask is still
    // running. A timer also fires inside a modal event loop, so it can look for the table, note
    // its contents and close it, where the test itself could be held up.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* table = qobject_cast<ResultsTableWindow*>(QApplication::activeModalWidget());
        if (!table)
            return;
        // Caption and row count are copied before the click, since the table may be gone
        // afterwards.
        caption = table->windowTitle();
        rows = table->ranking().rowCount();
        table->findChild<QToolButton*>(QStringLiteral("CloseButton"))->click();
    });
    watch.start(20);

    // Anna: unreduced then correct, correct, correct (5 of 6 halves); Ben: wrong twice, then correct.
    const QString anna = QStringLiteral("ucc");
    const QString ben = QStringLiteral("wwc");
    for (int task = 0; task < 3; ++task) {
        playTask(program, 1, anna.at(task));
        // An unreduced first answer earns one of two halves, so Anna has 0.5 after her first task.
        if (task == 0)
            QCOMPARE(windows[0]->widget()->findChild<QLineEdit*>(QStringLiteral("Edit4"))->text(),
                     QStringLiteral("0.5"));
        playTask(program, 2, ben.at(task));
    }
    // Waits with events running until the timer has seen the table. The caption names the drill,
    // the range 12 and the three tasks.
    QTRY_COMPARE(caption, QStringLiteral("Results table: FractAdd-12 No3 - Quentara"));
    QCOMPARE(rows, 2);

    auto rankOf = [](QMdiSubWindow* window) {
        auto* label = window->widget()->findChild<QLabel*>(QStringLiteral("RangLabel"));
        // isVisibleTo asks whether the label itself is hidden, whether or not its window is on
        // screen. A hidden label counts as no place.
        return label->isVisibleTo(window->widget()) ? label->text() : QString();
    };
    QCOMPARE(rankOf(windows[0]), QStringLiteral("1. place"));
    QCOMPARE(rankOf(windows[1]), QStringLiteral("2. place"));
    // Anna has 0.5 + 1 + 1 = 2.5. Ben gets nothing for the two tasks he first answered wrongly, so
    // he has 1.
    QCOMPARE(windows[0]->widget()->findChild<QLineEdit*>(QStringLiteral("Edit4"))->text(), QStringLiteral("2.5"));
    QCOMPARE(windows[1]->widget()->findChild<QLineEdit*>(QStringLiteral("Edit4"))->text(), QStringLiteral("1"));
    QVERIFY(program.dialogs.messages.isEmpty());

    {
        // A separate named connection reads what the program stored. The enclosing block ends the
        // life of db and query before removeDatabase, which expects the connection to be out of
        // use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(program.folder.file(QStringLiteral("ScoreQen/Namen.DB")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Names and scores lie in two files. Attaching the second lets one query join them by
        // NameNr.
        QVERIFY(query.exec(QStringLiteral("ATTACH DATABASE '%1' AS DatFile")
                               .arg(program.folder.file(QStringLiteral("ScoreQen/Dat.DB")))));
        QVERIFY(query.exec(QStringLiteral("SELECT Name, Datei, Score FROM Namen JOIN DatFile.Dat USING (NameNr) "
                                          "ORDER BY Name")));
        QStringList stored;
        while (query.next())
            stored.append(query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString() + QLatin1Char(' ') +
                          query.value(2).toString());
        // Scores are stored as whole percentages of the six halves: 5 of 6 is 83 and 2 of 6 is 33.
        QCOMPARE(stored, (QStringList{"Anna FractAdd-12 No3 83", "Ben FractAdd-12 No3 33"}));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

QTEST_MAIN(TestFractionRound)
#include "tst_fractionround.moc"
