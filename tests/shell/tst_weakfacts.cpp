/*
 * Drives the complete program through its menu to check the drill that brings back multiplications
 * answered wrongly, and what a player gets who has none to bring back. Program writes a settings
 * file into a temporary folder and starts StartUp on it with faked services. Each test then queues
 * the random numbers or dialog replies it needs and triggers a menu item, since the replies have
 * to be waiting when a dialog asks. The exercise windows are worked through their real buttons and
 * entry field, and the stored outcome is read back from the SQLite file.
 */
#include "FakePlatform.h"
#include "MainWindowControls.h"
#include "SettingsFile.h"
#include "TestFolder.h"
#include "exercises/ui/WholeNumberDrillWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StartUp.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace MainWindowControls;

namespace {

using FactPair = QSet<qint64>;

// The whole program over fakes with a results folder, Enter name on, five tasks a drill, no results
// table after a round.
struct Program : FakePlatform {
    // Declared before startUp, so it is destroyed after it: the program is gone before its folder
    // is.
    TestFolder folder;
    std::unique_ptr<StartUp> startUp;

    // The order matters: folder, settings file and clock are all in place before start() runs the
    // program on them. The file is closed explicitly so that its lines are on disk by then.
    Program() {
        QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir")));
        QFile file(folder.file(QStringLiteral("Quentara.ini")));
        if (file.open(QIODevice::WriteOnly))
            file.write(SettingsFile()
                           .language(QStringLiteral("English"))
                           .tasks(5)
                           .range(10)
                           .enterName(true)
                           .noResultsTable(true)
                           .lines()
                           .join(QStringLiteral("\r\n"))
                           .toUtf8());
        file.close();
        clock.current = QDateTime::currentDateTime();
        startUp = std::make_unique<StartUp>(services(folder.path()));
        startUp->start();
    }
    MainWindow& form() { return *startUp->mainForm(); }
    // Null when no window is active or the active one holds another kind of widget, so a test
    // checks the result before using it.
    WholeNumberDrillWindow* drill() {
        QMdiSubWindow* window = mdiAreaOf(form())->activeSubWindow();
        return window ? qobject_cast<WholeNumberDrillWindow*>(window->widget()) : nullptr;
    }
    QString drillCaption() {
        QMdiSubWindow* window = mdiAreaOf(form())->activeSubWindow();
        return window ? window->windowTitle() : QString();
    }
    QStringList storedKeys() {
        QStringList keys;
        {
            // The inner block ends the life of query and db before removeDatabase() is called; Qt
            // warns that a connection is still in use if either of them outlives it. The sorted
            // query makes the list independent of the order in which the keys were stored.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(folder.file(QStringLiteral("ScoreQen/Namen.DB")));
            db.open();
            QSqlQuery query(QStringLiteral("SELECT Datei FROM Namen ORDER BY Datei"), db);
            while (query.next())
                keys.append(query.value(0).toString());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return keys;
    }
};

// Poses the next task of the window and answers it, first wrongly when asked to; the task's
// operands, in either order.
FactPair play(WholeNumberDrillWindow* drill, bool wrongFirst) {
    drill->findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    // Read after the click that poses the task and before OK is pressed, while these are still the
    // operands of this task. As a set, 3*4 and 4*3 compare equal.
    const FactPair posed{drill->session().firstOperand(), drill->session().secondOperand()};
    auto* answer = drill->findChild<QLineEdit*>(QStringLiteral("Edit3"));
    auto* ok = drill->findChild<QPushButton*>(QStringLiteral("OKButton"));
    if (wrongFirst) {
        // An extra digit makes the answer wrong whatever the task is: for 5*6 it enters 301
        // instead of 30. The same task is then answered correctly below, so each call completes
        // one task.
        answer->setText(drill->session().expectedAnswer() + QStringLiteral("1"));
        ok->click();
    }
    answer->setText(drill->session().expectedAnswer());
    ok->click();
    return posed;
}

} // namespace

class TestWeakFacts : public QObject {
    Q_OBJECT

private slots:
    void reviewPosesTheFactsJustMissedFirst();
    void nothingToReviewOffersTheMixedDrill();
};

void TestWeakFacts::reviewPosesTheFactsJustMissedFirst() {
    Program program;
    // Five multiplications: 3*4, 5*6, 7*8, 2*9, 6*7 (each drawn as its two operands).
    program.random.sequence = {3, 4, 5, 6, 7, 8, 2, 9, 6, 7};
    // One name for the multiplication drill and one for the review, in the order in which they are
    // asked.
    program.dialogs.textAnswers = {QStringLiteral("Ada"), QStringLiteral("Ada")};
    menuOf(program.form()).multiplyDrill->trigger();
    WholeNumberDrillWindow* drill = program.drill();
    QVERIFY(drill);
    QList<FactPair> missed;
    for (int task = 1; task <= 5; ++task) {
        // Tasks 2 and 4 are missed, so with the numbers above missed holds {5,6} and {2,9}.
        const bool wrong = task == 2 || task == 4;
        const FactPair posed = play(drill, wrong);
        if (wrong)
            missed.append(posed);
    }
    QTRY_VERIFY(drill->session().finished());

    // The review for the same player: the name asked suggests her.
    menuOf(program.form()).weakFactsDrill->trigger();
    QTRY_COMPARE(program.drillCaption(), QStringLiteral("Weak facts  --  Ada"));
    WholeNumberDrillWindow* review = program.drill();
    // The finished drill's window has not been closed by the test, so the comparison makes sure
    // that drill() did not simply find that one again.
    QVERIFY(review && review != drill);
    QList<FactPair> posed;
    for (int task = 1; task <= 5; ++task)
        posed.append(play(review, false));
    // Compared as a set of pairs: the two missed facts must come first, but either may lead. The
    // other three tasks only fill the round up to five and are not checked.
    QCOMPARE(QSet<FactPair>({posed.at(0), posed.at(1)}), QSet<FactPair>(missed.begin(), missed.end()));
    QTRY_VERIFY(review->session().finished());

    // Stored under a key of its own; the multiplication drill's key has its one result.
    QCOMPARE(program.storedKeys(), (QStringList{"Multiply-10 No5", "Review-10 No5"}));
}

void TestWeakFacts::nothingToReviewOffersTheMixedDrill() {
    Program program;
    program.dialogs.textAnswers = {QStringLiteral("Newcomer")};
    program.dialogs.answers = {true};
    menuOf(program.form()).weakFactsDrill->trigger();
    // Compared without waiting, so the question has to be asked before trigger() returns.
    QCOMPARE(program.dialogs.questions.size(), 1);
    QVERIFY2(program.dialogs.questions.first().contains(QStringLiteral("Newcomer")),
             qPrintable(program.dialogs.questions.first()));
    // Yes starts the ordinary mixed drill, which asks the name as every drill does.
    QTRY_VERIFY(program.drillCaption().startsWith(QStringLiteral("MIXED")));
    QVERIFY(menuOf(program.form()).mixedDrill->isChecked());
}

QTEST_MAIN(TestWeakFacts)
#include "tst_weakfacts.moc"
