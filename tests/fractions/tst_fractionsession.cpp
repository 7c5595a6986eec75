/*
 * Drives a fraction session through fakes for its host, round control and view, then checks what
 * it shows, counts, plays and stores. Settings, switches and random draws go into the fakes before
 * create(); startNextTask() then poses a task, and an answer or a run of ticks is judged. A task
 * is worth two halves: a correct first answer earns both, an unreduced one earns one and loses
 * one, and a wrong one or a time-out loses both. Later answers leave those counts alone, but the
 * task stays open until a fully correct answer arrives.
 */
#include "FakeExerciseHost.h"
#include "FakeFractionView.h"
#include "FakeRoundControl.h"
#include "fractions/FractionSession.h"
#include "fractions/FractionVariant.h"

#include <QLocale>
#include <QTest>

// Lets addColumn and QFETCH carry these types through Qt's meta-type system. The macro has to
// stand at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(DrillColour)
Q_DECLARE_METATYPE(FractionAnswerTexts)

namespace {

// Random draws that pose a/b and c/d (b, c and d are drawn as Random(NR) + 1).
QList<qint64> drawsOf(qint64 a, qint64 b, qint64 c, qint64 d) {
    // The first numerator is passed on as drawn, since it may be 0; the other three are lowered by
    // 1 to undo the + 1 of the generator. drawsOf(3, 4, 5, 6) gives {3, 3, 4, 5}.
    return {a, b - 1, c - 1, d - 1};
}

// 1/2 + 1/2 is 4/4 over the product of the denominators. The fraction part becomes 0 and keeps
// that 4, which is why the expected denominator is neither 1 nor 2.
const QList<qint64> OneHalfPlusOneHalf = drawsOf(1, 2, 1, 2);          // expects 1 0/4
// 18/24 + 20/24 = 38/24, so 1 14/24 before reducing and 1 7/12 after it. The tests below use 1
// 14/24 and 19/12 as right but unreduced answers.
const QList<qint64> ThreeQuartersPlusFiveSixths = drawsOf(3, 4, 5, 6); // expects 1 7/12

// One fraction window's session with a fake window, main window and launcher.
struct FractionDrill {
    // Both results are dereferenced without a check, so the number must belong to a fraction
    // drill; the tests here pass 6 to 10. The one fake view serves as two of the session's
    // constructor arguments.
    explicit FractionDrill(int exerciseType = 6)
        : session(host, round, view, view, *fractionDrill(*exerciseTypeOf(exerciseType))) {
        // A high count keeps the drill from ending after a few tasks. Tests that need the end
        // overwrite it before create().
        host.sessionSettings.taskCount = 100;
    }

    // Call this after the switches, name, task count and draws are set, and before the first task.
    void create() { session.windowCreated(); }
    void answer(const FractionAnswerTexts& typed) {
        // The typed texts go into the fake boxes as well as to the session, as if the user had
        // filled them in. The tests can then see which boxes the session rewrites, such as an
        // empty whole part that turns into 0.
        view.boxTexts = {typed.whole, typed.numerator, typed.denominator};
        session.answerConfirmed(typed);
    }
    void solve() {
        // The reference is read in full before the answer is confirmed. That order matters under
        // stress, where a correct answer poses the next task at once.
        const MixedNumber& e = session.expected();
        answer({QString::number(e.whole), QString::number(e.numerator), QString::number(e.denominator)});
    }
    // The right value with a whole part one too large and a negative numerator.
    void answerUnreduced() {
        // Moves one whole out of the fraction: 1 7/12 becomes 2 -5/12, which is 24/12 - 5/12 =
        // 19/12. It works for a zero numerator too, as 1 0/4 becomes 2 -4/4.
        const MixedNumber& e = session.expected();
        answer({QString::number(e.whole + 1), QString::number(e.numerator - e.denominator),
                QString::number(e.denominator)});
    }
    void answerWrong() {
        // Only the whole part changes, so the value is off by exactly 1 whatever was drawn: 1 7/12
        // becomes 2 7/12.
        const MixedNumber& e = session.expected();
        answer({QString::number(e.whole + 1), QString::number(e.numerator), QString::number(e.denominator)});
    }
    // A script of tasks: c correct at once, u unreduced then correct, w wrong then correct.
    void play(const QString& script) {
        // Any letter other than u or w goes straight to the correct answer, so c needs no branch
        // of its own.
        for (const QChar task : script) {
            session.startNextTask();
            if (task == QLatin1Char('u'))
                answerUnreduced();
            else if (task == QLatin1Char('w'))
                answerWrong();
            // Ends every scripted task with the correct answer, because an unreduced or wrong one
            // leaves it open. The halves were already fixed by the first answer.
            solve();
        }
    }
    // Returns an empty string when nothing has been played, since last() must not be called on an
    // empty list.
    QString lastSound() const {
        const QStringList& plays = host.soundSystem.plays;
        return plays.isEmpty() ? QString() : plays.last();
    }

    FakeExerciseHost host;
    FakeRoundControl round;
    FakeFractionView view;
    // Must stay below the fakes: members are built in the order of declaration, and the session's
    // constructor is handed the three above. It is also destroyed before them.
    FractionSession session;
};

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds. The
// tests build a new FractionDrill on each run, so no counts or draws carry over.
class TestFractionSession : public QObject {
    Q_OBJECT

private slots:
    void namesTheDrill_data();
    void namesTheDrill();
    void judgesAnswer_data();
    void judgesAnswer();
    void countsHalves_data();
    void countsHalves();
    void unreducedLastTaskStaysOpen();
    void timeOutCountsTwoWrongHalves();
    void showsHalvesWithTheUsersSeparator_data();
    void showsHalvesWithTheUsersSeparator();
    void stressPosesNextTaskUntilTheLast();
    void startTaskClearsAllBoxes();
    void keepsEachTaskWithItsFirstJudgement_data();
    void keepsEachTaskWithItsFirstJudgement();
};

void TestFractionSession::namesTheDrill_data() {
    QTest::addColumn<int>("exerciseType");
    QTest::addColumn<QList<qint64>>("draws");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("initialWord");
    // Separate from the initial word because the mixed drill cannot name its operation until a
    // task has been drawn.
    QTest::addColumn<QString>("taskWord");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("exerciseName");

    QTest::newRow("add") << 6 << ThreeQuartersPlusFiveSixths << "ADD"
                         << "plus"
                         << "plus" << 0 << "FractAdd";
    QTest::newRow("subtract") << 7 << ThreeQuartersPlusFiveSixths << "SUBTRACT"
                              << "minus"
                              << "minus" << 1 << "FractSubtract";
    QTest::newRow("multiply") << 8 << ThreeQuartersPlusFiveSixths << "MULTIPLY"
                              << "multiplied"
                              << "multiplied" << 2 << "FractMultiply";
    QTest::newRow("divide") << 9 << ThreeQuartersPlusFiveSixths << "DIVIDE"
                            << "divided"
                            << "divided" << 3 << "FractDivide";
    // The extra leading 3 is the draw that picks the operation, here division. The four draws of
    // the fractions follow it, and until then the window shows a placeholder instead of a word.
    QTest::newRow("mixed draws its operation") << 10 << (QList<qint64>{3} + ThreeQuartersPlusFiveSixths) << "MIXED"
                                               << "- ? -"
                                               << "divided" << 3 << "FractMixed";
}

void TestFractionSession::namesTheDrill() {
    QFETCH(int, exerciseType);
    QFETCH(QList<qint64>, draws);
    QFETCH(QString, caption);
    QFETCH(QString, initialWord);
    QFETCH(QString, taskWord);
    QFETCH(int, operation);
    QFETCH(QString, exerciseName);

    FractionDrill drill(exerciseType);
    drill.host.switches.enterName = true;
    drill.host.userDialogs.textAnswers = {QStringLiteral("Anna")};
    // With one task, a single correct answer ends the drill, and the result is recorded under the
    // exercise name checked below.
    drill.host.sessionSettings.taskCount = 1;
    drill.host.randomSource.sequence = draws;
    drill.create();
    QCOMPARE(drill.view.caption, caption + QStringLiteral("  --  Anna"));
    // Checked before any task is posed: the four fixed drills show their word as soon as the
    // window is created.
    QCOMPARE(drill.view.text(ViewText::OperationWord), initialWord);

    drill.session.startNextTask();
    QCOMPARE(drill.view.text(ViewText::OperationWord), taskWord);
    QCOMPARE(drill.session.operation(), operation);
    drill.solve();
    QVERIFY(drill.session.finished());
    QCOMPARE(drill.host.recorded.size(), 1);
    QCOMPARE(drill.host.recorded[0].exerciseName, exerciseName);
    QCOMPARE(drill.host.recorded[0].percentage, 100);
}

void TestFractionSession::judgesAnswer_data() {
    QTest::addColumn<int>("exerciseType");
    QTest::addColumn<QList<qint64>>("draws");
    QTest::addColumn<FractionAnswerTexts>("typed");
    // Differs from the typed texts only where an empty whole part or numerator is filled with 0.
    // An empty denominator stays empty.
    QTest::addColumn<FractionAnswerTexts>("shown"); // the boxes afterwards
    QTest::addColumn<QList<DrillColour>>("colours");
    QTest::addColumn<int>("correctHalves");
    QTest::addColumn<int>("wrongHalves");
    QTest::addColumn<QString>("sound");

    // Green marks a box that fits the expected answer. A box that does not fit is yellow if the
    // value as a whole is right and red if it is wrong, so yellow and red do not meet in one row.
    const auto green = DrillColour::Green;
    const auto red = DrillColour::Red;
    const auto yellow = DrillColour::Yellow;
    using Colours = QList<DrillColour>;
    using Texts = FractionAnswerTexts;
    const QList<qint64> half = OneHalfPlusOneHalf;
    const QList<qint64> sevenTwelfths = ThreeQuartersPlusFiveSixths;

    // With a numerator of 0 the denominator has no influence on the value, so an empty one passes
    // here and a 7 passes two rows below.
    QTest::newRow("1/2+1/2: whole part alone")
        << 6 << half << Texts{"1", "", ""} << Texts{"1", "0", ""} << Colours{green, green, green} << 2 << 0 << "ok.wav";
    QTest::newRow("1/2+1/2: 1 0/4") << 6 << half << Texts{"1", "0", "4"} << Texts{"1", "0", "4"}
                                    << Colours{green, green, green} << 2 << 0 << "ok.wav";
    QTest::newRow("1/2+1/2: 1 0/7") << 6 << half << Texts{"1", "0", "7"} << Texts{"1", "0", "7"}
                                    << Colours{green, green, green} << 2 << 0 << "ok.wav";
    QTest::newRow("1/2+1/2: 2/2") << 6 << half << Texts{"0", "2", "2"} << Texts{"0", "2", "2"}
                                  << Colours{yellow, yellow, yellow} << 1 << 1 << "cancel.wav";
    // The denominator is green because it equals the expected 4. In the row above, 2/2 has the
    // same value but matches in no box.
    QTest::newRow("1/2+1/2: 4/4") << 6 << half << Texts{"0", "4", "4"} << Texts{"0", "4", "4"}
                                  << Colours{yellow, yellow, green} << 1 << 1 << "cancel.wav";
    QTest::newRow("1/2+1/2: 2 alone") << 6 << half << Texts{"2", "", ""} << Texts{"2", "0", ""}
                                      << Colours{red, green, red} << 0 << 2 << "NO.wav";
    QTest::newRow("1/2+1/2: 2 0/4") << 6 << half << Texts{"2", "0", "4"} << Texts{"2", "0", "4"}
                                    << Colours{red, green, green} << 0 << 2 << "NO.wav";
    // The draws make the answer 0/3, so three empty boxes count as 0 and are fully correct.
    QTest::newRow("subtraction with answer 0 left empty")
        << 7 << drawsOf(0, 3, 4, 8) << Texts{"", "", ""} << Texts{"0", "0", ""} << Colours{green, green, green} << 2
        << 0 << "ok.wav";

    QTest::newRow("3/4+5/6: 1 7/12") << 6 << sevenTwelfths << Texts{"1", "7", "12"} << Texts{"1", "7", "12"}
                                     << Colours{green, green, green} << 2 << 0 << "ok.wav";
    QTest::newRow("3/4+5/6: 19/12") << 6 << sevenTwelfths << Texts{"0", "19", "12"} << Texts{"0", "19", "12"}
                                    << Colours{yellow, yellow, green} << 1 << 1 << "cancel.wav";
    QTest::newRow("3/4+5/6: 1 14/24") << 6 << sevenTwelfths << Texts{"1", "14", "24"} << Texts{"1", "14", "24"}
                                      << Colours{green, yellow, yellow} << 1 << 1 << "cancel.wav";
    // The value is right, yet the box is yellow: the whole part has to be written as 1, and
    // neither a leading zero nor a blank, as in the next row, is accepted as that.
    QTest::newRow("3/4+5/6: 01 7/12") << 6 << sevenTwelfths << Texts{"01", "7", "12"} << Texts{"01", "7", "12"}
                                      << Colours{yellow, green, green} << 1 << 1 << "cancel.wav";
    QTest::newRow("3/4+5/6: blank and 1") << 6 << sevenTwelfths << Texts{" 1", "7", "12"} << Texts{" 1", "7", "12"}
                                          << Colours{yellow, green, green} << 1 << 1 << "cancel.wav";
    QTest::newRow("3/4+5/6: empty whole, 19/12")
        << 6 << sevenTwelfths << Texts{"", "19", "12"} << Texts{"0", "19", "12"} << Colours{yellow, yellow, green} << 1
        << 1 << "cancel.wav";
    // Whole part and numerator fit, but without a usable denominator there is no value to compare,
    // so both halves are lost. A typed 0 is treated the same way.
    QTest::newRow("3/4+5/6: empty denominator") << 6 << sevenTwelfths << Texts{"1", "7", ""} << Texts{"1", "7", ""}
                                                << Colours{green, green, red} << 0 << 2 << "NO.wav";
    QTest::newRow("3/4+5/6: denominator 0") << 6 << sevenTwelfths << Texts{"1", "7", "0"} << Texts{"1", "7", "0"}
                                            << Colours{green, green, red} << 0 << 2 << "NO.wav";
    QTest::newRow("3/4+5/6: 1 8/12") << 6 << sevenTwelfths << Texts{"1", "8", "12"} << Texts{"1", "8", "12"}
                                     << Colours{green, red, green} << 0 << 2 << "NO.wav";
    // 12 * 1252698794 = 15032385528, while 7 * 2147483647 = 15032385529. The fractions differ by
    // about 4e-11 and the answer still counts as wrong, so a comparison with a tolerance would
    // fail this row.
    QTest::newRow("3/4+5/6: within a billionth")
        << 6 << sevenTwelfths << Texts{"1", "1252698794", "2147483647"} << Texts{"1", "1252698794", "2147483647"}
        << Colours{green, red, red} << 0 << 2 << "NO.wav";
}

void TestFractionSession::judgesAnswer() {
    QFETCH(int, exerciseType);
    QFETCH(QList<qint64>, draws);
    QFETCH(FractionAnswerTexts, typed);
    QFETCH(FractionAnswerTexts, shown);
    QFETCH(QList<DrillColour>, colours);
    QFETCH(int, correctHalves);
    QFETCH(int, wrongHalves);
    QFETCH(QString, sound);

    FractionDrill drill(exerciseType);
    drill.host.randomSource.sequence = draws;
    drill.create();
    drill.session.startNextTask();
    drill.answer(typed);

    QCOMPARE(drill.view.text(AnswerBox::Whole), shown.whole);
    QCOMPARE(drill.view.text(AnswerBox::Numerator), shown.numerator);
    QCOMPARE(drill.view.text(AnswerBox::Denominator), shown.denominator);
    QCOMPARE(drill.view.colour(AnswerBox::Whole), colours[0]);
    QCOMPARE(drill.view.colour(AnswerBox::Numerator), colours[1]);
    QCOMPARE(drill.view.colour(AnswerBox::Denominator), colours[2]);
    QCOMPARE(drill.session.correctHalves(), correctHalves);
    QCOMPARE(drill.session.wrongHalves(), wrongHalves);
    QCOMPARE(drill.host.soundSystem.plays, QStringList{sound});
    // The task counts as done at its first judgement, even while it is still open.
    QCOMPARE(drill.view.text(ViewText::TasksDone), QStringLiteral("1"));

    // An unreduced answer loses one half, so it lands on the open side together with the wrong
    // ones.
    const bool correct = wrongHalves == 0;
    QCOMPARE(drill.session.state(), correct ? DrillState::Solved : DrillState::Open);
    QCOMPARE(drill.view.okEnabled, !correct);
    QCOMPARE(drill.view.newEnabled, correct);
    // After a miss the focus goes back to an answer box with one selection made, ready for
    // retyping; after a correct answer it moves on to the button for the next task.
    QCOMPARE(drill.view.focus, correct ? QStringLiteral("newButton") : QStringLiteral("Edit3"));
    QCOMPARE(drill.view.selections, correct ? 0 : 1);
    if (correct)
        return;
    // The task stays open; a second judgement counts nothing more, and only the expected form goes on.
    drill.answerUnreduced();
    drill.answerWrong();
    QCOMPARE(drill.session.state(), DrillState::Open);
    // The expected form closes the task and turns all three boxes green, but the halves checked
    // next are still those of the first answer.
    drill.solve();
    QCOMPARE(drill.session.correctHalves(), correctHalves);
    QCOMPARE(drill.session.wrongHalves(), wrongHalves);
    QCOMPARE(drill.session.state(), DrillState::Solved);
    QCOMPARE(drill.view.boxColours,
             (std::array<DrillColour, 3>{DrillColour::Green, DrillColour::Green, DrillColour::Green}));
}

void TestFractionSession::countsHalves_data() {
    QTest::addColumn<int>("taskCount");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("correctHalves");
    QTest::addColumn<int>("wrongHalves");
    QTest::addColumn<QString>("edit4");
    QTest::addColumn<int>("gauge");
    QTest::addColumn<DrillColour>("gaugeColour");
    QTest::addColumn<QString>("lastSound");
    // Whole tasks only: the halves are divided by 2 and the rest is dropped, so 3 halves score 1.
    QTest::addColumn<int>("score"); // -1: the drill has not ended

    // c gives 2 + 0, u gives 1 + 1 and w gives 0 + 2, so 3 of 6 halves are correct and the gauge
    // stands at 50. In the rows that end the drill, the last sound is logged with the wait:
    // prefix.
    QTest::newRow("correct, unreduced, wrong: drill of 3 ends")
        << 3 << "cuw" << 3 << 3 << "1.5" << 50 << DrillColour::Yellow << "wait:ok.wav" << 1;
    // All halves are correct, but 6 of them are too few for praise; the next row gets it with 8.
    QTest::newRow("3 correct: 6 halves, no praise")
        << 10 << "ccc" << 6 << 0 << "3" << 100 << DrillColour::Green << "ok.wav" << -1;
    QTest::newRow("4 correct: praise") << 10 << "cccc" << 8 << 0 << "4" << 100 << DrillColour::Green << "great.wav"
                                       << -1;
    // 7 / 8 is 87.5 percent, and the gauge drops the fraction.
    QTest::newRow("3 correct, 1 unreduced: 7 of 8, praise")
        << 10 << "cccu" << 7 << 1 << "3.5" << 87 << DrillColour::Green << "great.wav" << -1;
    // 8 of 10 halves is enough for a green gauge, but praise needs a share above 0.8, so the plain
    // sound is played.
    QTest::newRow("1 wrong, 4 correct: 8 of 10, exactly 0.8")
        << 10 << "wcccc" << 8 << 2 << "4" << 80 << DrillColour::Green << "ok.wav" << -1;
    QTest::newRow("2 unreduced of 3: 4 of 6 halves")
        << 10 << "uuc" << 4 << 2 << "2" << 66 << DrillColour::Yellow << "ok.wav" << -1;
    QTest::newRow("all unreduced: score drops the half")
        << 3 << "uuu" << 3 << 3 << "1.5" << 50 << DrillColour::Yellow << "wait:ok.wav" << 1;
    // 1 of 4 halves gives a gauge of 25 in red, and half a task scores 0.
    QTest::newRow("1 unreduced of 1, the 49 below half")
        << 2 << "uw" << 1 << 3 << "0.5" << 25 << DrillColour::Red << "wait:ok.wav" << 0;
}

void TestFractionSession::countsHalves() {
    QFETCH(int, taskCount);
    QFETCH(QString, script);
    QFETCH(int, correctHalves);
    QFETCH(int, wrongHalves);
    QFETCH(QString, edit4);
    QFETCH(int, gauge);
    QFETCH(DrillColour, gaugeColour);
    QFETCH(QString, lastSound);
    QFETCH(int, score);

    FractionDrill drill;
    drill.host.sessionSettings.taskCount = taskCount;
    // Starts from -1 so that an untouched score can be told from a stored score of 0.
    drill.host.roundResults.playerScores = {-1, -1, -1, -1};
    drill.create();
    // No draws are set here. The scripted answers are built from expected(), so the counts do not
    // depend on which fractions come up.
    drill.play(script);

    QCOMPARE(drill.session.correctHalves(), correctHalves);
    QCOMPARE(drill.session.wrongHalves(), wrongHalves);
    QCOMPARE(drill.view.text(ViewText::CorrectTasks), edit4);
    QCOMPARE(drill.view.text(ViewText::TasksDone), QString::number(script.size()));
    QCOMPARE(drill.view.gauge, gauge);
    QCOMPARE(drill.view.gaugeColour, gaugeColour);
    QCOMPARE(drill.lastSound(), lastSound);
    QCOMPARE(drill.session.finished(), score >= 0);
    QCOMPARE(drill.host.roundResults.playerScores[0], score);
    // The round is told about the end once, and not at all while tasks remain.
    QCOMPARE(drill.round.finishRoundCalls, score >= 0 ? 1 : 0);
}

void TestFractionSession::unreducedLastTaskStaysOpen() {
    FractionDrill drill;
    drill.host.switches.enterName = true;
    drill.host.userDialogs.textAnswers = {QStringLiteral("Anna")};
    drill.host.sessionSettings.taskCount = 1;
    drill.host.randomSource.sequence = ThreeQuartersPlusFiveSixths;
    drill.create();
    drill.session.startNextTask();
    // Right in value but not reduced, so one half is earned and the task counts as done. The drill
    // must still wait, although its only task has been judged.
    drill.answer({QStringLiteral("1"), QStringLiteral("14"), QStringLiteral("24")});

    QCOMPARE(drill.view.text(ViewText::CorrectTasks), QStringLiteral("0.5"));
    QCOMPARE(drill.view.text(ViewText::TasksDone), QStringLiteral("1"));
    QVERIFY(!drill.session.finished());
    QCOMPARE(drill.view.text(ViewText::Finished), QString());
    QVERIFY(drill.view.okEnabled);
    QVERIFY(drill.host.recorded.isEmpty());

    drill.answer({QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("12")});
    QVERIFY(drill.session.finished());
    QCOMPARE(drill.view.text(ViewText::Finished), QStringLiteral("Finished!"));
    // Still 0.5 after the correct answer, which ends the drill without earning the lost half. The
    // recorded percentage is therefore 50, and the score is 1 / 2 rounded down to 0.
    QCOMPARE(drill.view.text(ViewText::CorrectTasks), QStringLiteral("0.5"));
    QCOMPARE(drill.view.gauge, 50);
    QCOMPARE(drill.host.recorded.size(), 1);
    QCOMPARE(drill.host.recorded[0].percentage, 50);
    QCOMPARE(drill.host.roundResults.playerScores[0], 0);
    QCOMPARE(drill.round.finishRoundCalls, 1);
    QVERIFY(!drill.view.okEnabled);
    QVERIFY(!drill.view.newEnabled);
}

void TestFractionSession::timeOutCountsTwoWrongHalves() {
    FractionDrill drill;
    drill.host.switches.timeLimit = true;
    drill.host.randomSource.sequence = ThreeQuartersPlusFiveSixths;
    drill.create();
    drill.session.startNextTask();
    // The limit allows 100 ticks without a penalty; the 101st, below, runs it out. The test does
    // not move the fake clock, so the ticks alone bring the time-out.
    for (int tick = 0; tick < 100; ++tick)
        drill.session.tick();
    QCOMPARE(drill.session.wrongHalves(), 0);

    drill.session.tick();
    QCOMPARE(drill.view.boxColours, (std::array<DrillColour, 3>{DrillColour::Red, DrillColour::Red, DrillColour::Red}));
    QCOMPARE(drill.session.wrongHalves(), 2);
    QCOMPARE(drill.host.soundSystem.beeps, QList<BeepKind>{BeepKind::Default});
    // A time-out does not close the task: the answer can still be confirmed.
    QVERIFY(drill.view.okEnabled);

    // An unreduced answer after the time-out scores nothing, and neither does the correct one.
    drill.answer({QStringLiteral("0"), QStringLiteral("19"), QStringLiteral("12")});
    // The only sound file so far is the one for the unreduced answer, since the time-out itself
    // just beeps.
    QCOMPARE(drill.host.soundSystem.plays, QStringList{"cancel.wav"});
    drill.solve();
    QCOMPARE(drill.session.correctHalves(), 0);
    QCOMPARE(drill.session.wrongHalves(), 2);
    QCOMPARE(drill.view.text(ViewText::CorrectTasks), QStringLiteral("0"));
    QCOMPARE(drill.view.text(ViewText::TasksDone), QStringLiteral("1"));
}

void TestFractionSession::showsHalvesWithTheUsersSeparator_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<int>("halves");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << QLocale::English << 0 << "0";
    QTest::newRow("one half") << QLocale::English << 1 << "0.5";
    QTest::newRow("whole tasks, no trailing zeros") << QLocale::English << 6 << "3";
    QTest::newRow("three and a half") << QLocale::English << 7 << "3.5";
    QTest::newRow("German comma") << QLocale::German << 7 << "3,5";
    // Guards the zero of a whole number: only the decimal part may be dropped, so 20 halves read
    // 10 and not 1.
    QTest::newRow("German whole") << QLocale::German << 20 << "10";
}

void TestFractionSession::showsHalvesWithTheUsersSeparator() {
    QFETCH(QLocale::Language, language);
    QFETCH(int, halves);
    QFETCH(QString, text);

    // A default-constructed QLocale holds the current default, which is kept here to be put back.
    const QLocale previous;
    QLocale::setDefault(QLocale(language));
    const QString shown = FractionSession::halvesText(halves);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the changed locale to the tests that follow.
    QLocale::setDefault(previous);
    QCOMPARE(shown, text);
}

void TestFractionSession::stressPosesNextTaskUntilTheLast() {
    FractionDrill drill;
    drill.host.switches.stress = true;
    drill.host.sessionSettings.taskCount = 2;
    drill.create();
    drill.session.windowActivated();
    // Activating the window before the first task poses nothing, even under stress.
    QCOMPARE(drill.session.state(), DrillState::Idle);

    // One letter only: under stress the correct answer already poses the following task, so a
    // second letter would replace that one.
    drill.play(QStringLiteral("u"));
    // The correct answer after the unreduced one posed the next task at once.
    QCOMPARE(drill.host.randomSource.ranges.size(), 8);
    QCOMPARE(drill.session.state(), DrillState::Open);

    // Activated while that task is open: it is replaced and not counted.
    drill.session.windowActivated();
    // Four more draws show that a new task was posed. The halves still add up to 2, those of the
    // first task, so the replaced one left no trace.
    QCOMPARE(drill.host.randomSource.ranges.size(), 12);
    QCOMPARE(drill.session.correctHalves() + drill.session.wrongHalves(), 2);

    drill.solve();
    QCOMPARE(drill.session.state(), DrillState::Done);
    // The second of two tasks ends the drill, so no further fractions are drawn.
    QCOMPARE(drill.host.randomSource.ranges.size(), 12);
}

void TestFractionSession::startTaskClearsAllBoxes() {
    FractionDrill drill;
    drill.create();
    drill.session.startNextTask();
    // Puts text into all three boxes, so that the empty boxes checked below must come from the new
    // task.
    drill.answer({QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2")});
    drill.session.tick();
    drill.session.startNextTask(); // New is disabled while the task is open; the session obeys it anyway
    QCOMPARE(drill.view.boxTexts, (std::array<QString, 3>{}));
    QCOMPARE(drill.view.boxColours,
             (std::array<DrillColour, 3>{DrillColour::Neutral, DrillColour::Neutral, DrillColour::Neutral}));
    QCOMPARE(drill.view.focus, QStringLiteral("Edit3"));
}

// Has to come before the first use of the type as a column, in the function below.
Q_DECLARE_METATYPE(TaskVerdict)

// 3/4 + 5/6 = 1 7/12: the first answer is given 2.5 s after the task is shown (a time-out after
// the 10 s limit), then the task is solved; only the first judgement is kept.
void TestFractionSession::keepsEachTaskWithItsFirstJudgement_data() {
    QTest::addColumn<QString>("first"); // c correct, w wrong, u unreduced, t time-out, s nothing yet
    QTest::addColumn<QString>("answer");
    QTest::addColumn<TaskVerdict>("verdict");
    QTest::addColumn<qint64>("millis");
    QTest::newRow("correct") << "c"
                             << "1_7/12" << TaskVerdict::Correct << qint64(2500);
    QTest::newRow("wrong then right") << "w"
                                      << "2_7/12" << TaskVerdict::Wrong << qint64(2500);
    QTest::newRow("unreduced") << "u"
                               << "1_14/24" << TaskVerdict::Unreduced << qint64(2500);
    // The time-out falls on the 101st tick of 100 ms, hence 10100. The answer stays empty although
    // the task is solved afterwards.
    QTest::newRow("late") << "t"
                          << "" << TaskVerdict::Late << qint64(10100);
    // A task that was posed but not answered is still listed, with no answer and no time.
    QTest::newRow("not answered") << "s"
                                  << "" << TaskVerdict::Skipped << qint64(0);
}

void TestFractionSession::keepsEachTaskWithItsFirstJudgement() {
    QFETCH(QString, first);
    QFETCH(QString, answer);
    QFETCH(TaskVerdict, verdict);
    QFETCH(qint64, millis);
    FractionDrill drill;
    // Only the time-out row needs the limit; the others run without it.
    drill.host.switches.timeLimit = first == QLatin1String("t");
    drill.host.randomSource.sequence = ThreeQuartersPlusFiveSixths;
    drill.create();
    drill.session.startNextTask();
    if (first == QLatin1String("t")) {
        // A tenth of a second per tick; the limit runs out at the 101st.
        for (int tick = 0; tick <= 100; ++tick) {
            // The clock moves before the tick, so it already shows 10100 ms when the last tick
            // runs the limit out.
            drill.host.fakeClock.advanceMillis(100);
            drill.session.tick();
        }
    } else {
        drill.host.fakeClock.advanceMillis(2500);
    }
    if (first == QLatin1String("c"))
        drill.solve();
    else if (first == QLatin1String("w"))
        drill.answerWrong();
    else if (first == QLatin1String("u"))
        drill.answer({QStringLiteral("1"), QStringLiteral("14"), QStringLiteral("24")});
    if (first != QLatin1String("s")) {
        // If the later answer replaced the first judgement, the time would read 6500 instead of
        // 2500 and the verdict would change.
        drill.host.fakeClock.advanceMillis(4000);
        drill.solve();
    }

    const AnsweredTasks tasks = drill.session.answeredTasks();
    QCOMPARE(tasks.size(), 1);
    QCOMPARE(tasks[0].task, QStringLiteral("3/4+5/6"));
    QCOMPARE(tasks[0].answer, answer);
    QCOMPARE(tasks[0].verdict, verdict);
    QCOMPARE(tasks[0].millis, millis);
}

// Runs the tests without a GUI application, which is enough because the window is a fake. The
// generated moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFractionSession)
#include "tst_fractionsession.moc"
