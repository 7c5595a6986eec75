/*
 * Plays review drills through a WholeNumberSession built on fakes for the host, the round and the
 * view. One test checks that a fixed list of tasks is posed unchanged, in order and over again;
 * the other answers a single task and looks at what the host recorded. In both, windowCreated
 * comes before the first startNextTask, and the results are read from the session and the fakes.
 */
#include "FakeExerciseHost.h"
#include "FakeExerciseView.h"
#include "FakeRoundControl.h"
#include "exercises/DrillVariant.h"
#include "exercises/ReviewTasks.h"
#include "exercises/WholeNumberSession.h"

#include <QTest>

// QTest columns keep their values in a QVariant, which needs the enum declared as a metatype
// before its first use there.
Q_DECLARE_METATYPE(Operation)

class TestReviewDrill : public QObject {
    Q_OBJECT

private slots:
    void posesTaskAsItWasPosed_data();
    void posesTaskAsItWasPosed();
    void namedPlayersReviewIsRecordedApart_data();
    void namedPlayersReviewIsRecordedApart();
};

void TestReviewDrill::posesTaskAsItWasPosed_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");
    QTest::addColumn<QString>("answer");

    QTest::newRow("sum") << Operation::Add << qint64(5) << qint64(8) << "13";
    QTest::newRow("difference") << Operation::Subtract << qint64(13) << qint64(5) << "8";
    QTest::newRow("product") << Operation::Multiply << qint64(7) << qint64(8) << "56";
    QTest::newRow("quotient") << Operation::Divide << qint64(56) << qint64(8) << "7";
    // A dividend of 0 is a proper task: 0 divided by 9 expects the text "0", not an empty answer.
    QTest::newRow("zero quotient") << Operation::Divide << qint64(0) << qint64(9) << "0";
}

void TestReviewDrill::posesTaskAsItWasPosed() {
    QFETCH(Operation, operation);
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    QFETCH(QString, answer);

    // The fakes are declared ahead of the session, so they are destroyed after it.
    FakeExerciseHost host;
    FakeRoundControl round;
    FakeExerciseView view;
    // A second fact after it, so that the order shows too.
    const ReviewTask other{Operation::Add, 1, 1};
    WholeNumberSession session(host, round, view, reviewDrill(),
                               std::make_unique<ReviewTasks>(QList<ReviewTask>{{operation, first, second}, other}),
                               QStringLiteral("Ada"));
    session.windowCreated();
    // Two passes over a list of two tasks show that it starts again after its end: the "sum" row
    // expects 13, 2, 13, 2.
    for (int pass = 0; pass < 2; ++pass) {
        session.startNextTask();
        QCOMPARE(view.text(ViewText::FirstNumber), QString::number(first));
        QCOMPARE(view.text(ViewText::SecondNumber), QString::number(second));
        QCOMPARE(view.text(ViewText::OperationWord), host.texts().text(operationWordSlot(operation)));
        QCOMPARE(session.expectedAnswer(), answer);
        session.startNextTask();
        // 1 plus 1 gives 2, which is no row's own answer, so a repeated or skipped task can't go
        // unnoticed.
        QCOMPARE(session.expectedAnswer(), QStringLiteral("2"));
    }
}

void TestReviewDrill::namedPlayersReviewIsRecordedApart_data() {
    QTest::addColumn<bool>("enterName");
    QTest::newRow("names asked for") << true;
    QTest::newRow("names not asked for") << false;
}

void TestReviewDrill::namedPlayersReviewIsRecordedApart() {
    QFETCH(bool, enterName);

    FakeExerciseHost host;
    FakeRoundControl round;
    FakeExerciseView view;
    // Both rows expect the same outcome, so the switch must make no difference to a review.
    host.switches.enterName = enterName;
    // With one task, the single correct answer below finishes the session and triggers the record.
    host.sessionSettings.taskCount = 1;
    // -1 is what rankPlayers leaves in an entry it has used, so no old score is waiting in this
    // round.
    host.roundResults.playerScores = {-1, -1, -1, -1};
    host.textSlots.setText(Slot::txtWeakFacts, QStringLiteral("Weak facts"));
    WholeNumberSession session(host, round, view, reviewDrill(),
                               std::make_unique<ReviewTasks>(QList<ReviewTask>{{Operation::Multiply, 7, 8}}),
                               QStringLiteral("Ada"));
    session.windowCreated();
    // The review is made for its player: no name is asked, and the title names the player.
    QVERIFY(host.userDialogs.prompts.isEmpty());
    QCOMPARE(view.caption, QStringLiteral("Weak facts  --  Ada"));
    session.startNextTask();
    view.answer = QStringLiteral("56");
    // Same order as at the screen: the text is edited first, then confirmed. 56 is the right
    // answer to 7 times 8.
    session.answerEdited(view.answer);
    session.answerConfirmed(view.answer);

    QVERIFY(session.finished());
    QCOMPARE(host.recorded.size(), 1);
    QCOMPARE(host.recorded.first().name, QStringLiteral("Ada"));
    // The task was a multiplication, yet the result goes under "Review" and so stays out of the
    // Multiply results.
    QCOMPARE(host.recorded.first().exerciseName, QStringLiteral("Review"));
}

QTEST_GUILESS_MAIN(TestReviewDrill)
#include "tst_reviewdrill.moc"
