/*
 * Tests a drill session from the creation of its window to the end of the round, with fakes in
 * place of the window, the main window and the sound system. A test sets switches and settings on
 * the fake host, calls create(), then starts tasks, edits and confirms answers, and reads the
 * effects back from the fakes. A task goes from Open to Solved, or to Done when it was the last
 * one. It counts as correct only if no wrong keystroke and no timeout came before the confirmed
 * answer.
 */
#include "FakeExerciseHost.h"
#include "FakeExerciseView.h"
#include "FakeRoundControl.h"
#include "exercises/DrillVariant.h"
#include "exercises/WholeNumberSession.h"

#include <QTest>

// Lets QTest columns carry the colour, since addColumn() and QFETCH go through the metatype
// system. The macro belongs at global scope, ahead of the tables that use the type.
Q_DECLARE_METATYPE(DrillColour)

namespace {

// One exercise window's session with a fake window, main window and launcher. Keystrokes are fed as
// the answer box reports them: one change per character typed.
struct Drill {
    // Type 1 is the addition drill; the tests also use 2 for subtraction, 3 for multiplication and
    // 5 for the mixed drill. Both lookup results are dereferenced here, so the number has to
    // belong to a whole-number drill.
    explicit Drill(int exerciseType = 1)
        : session(host, round, view, *wholeNumberDrill(*exerciseTypeOf(exerciseType))) {
        // Text changes reported by the fake window go back to the session. The lambda holds this,
        // so a Drill must stay where it was built and not be copied.
        view.onAnswerChanged = [this](const QString& text) { session.answerEdited(text); };
        // With 100 tasks the short tests stay clear of the end of the drill; tests about the end
        // set a smaller count.
        host.sessionSettings.taskCount = 100;
    }

    void create() { session.windowCreated(); }
    // Feeds the growing beginnings of the text: "13" arrives as "1" and then as "13". An empty
    // text reports no change at all, so emptying the box has to go through setAnswer().
    void type(const QString& text) {
        for (qsizetype i = 1; i <= text.size(); ++i) {
            view.answer = text.left(i);
            session.answerEdited(view.answer);
        }
    }
    // Reports one change for the whole text, as when it is pasted or the box is cleared. The view
    // keeps the text because confirm() reads the answer from there.
    void setAnswer(const QString& text) {
        view.answer = text;
        session.answerEdited(text);
    }
    void confirm() { session.answerConfirmed(view.answer); }
    // Emptying the box costs no judgement, and after that each typed beginning matches the
    // expected answer. A task without earlier mistakes therefore stays correct, and one already
    // counted as wrong gets no second count.
    void solve() {
        setAnswer(QString());
        type(session.expectedAnswer());
        confirm();
    }
    void correctTask() {
        session.startNextTask();
        solve();
    }
    // The extra 9 makes the text longer than the expected one, for example 129 for 12, so it
    // cannot pass as a beginning of it. Confirming it leaves the task open, so solve() has to
    // finish the task, which stays counted as wrong.
    void wrongTask() {
        session.startNextTask();
        setAnswer(session.expectedAnswer() + QStringLiteral("9"));
        confirm();
        solve();
    }
    // Wrong tasks come first, so that the last sound and the last gauge update belong to a correct
    // answer whenever correct is above 0.
    void play(int correct, int wrong) {
        for (int i = 0; i < wrong; ++i)
            wrongTask();
        for (int i = 0; i < correct; ++i)
            correctTask();
    }
    // Counts exact names, so a play listed with the "wait:" prefix would not be included.
    int wrongSounds() const { return static_cast<int>(host.soundSystem.plays.count(QStringLiteral("NO.wav"))); }

    // The session is built from these three fakes, and members are initialised in the order of
    // their declaration, so the session has to stay last. It is also destroyed first, while the
    // fakes still exist.
    FakeExerciseHost host;
    FakeRoundControl round;
    FakeExerciseView view;
    WholeNumberSession session;
};

} // namespace

// QTest calls a slot with the suffix _data first, to fill the table for its namesake, and then
// runs the test once per row. Each run builds its own Drill, so counts and settings do not pass
// from one row to the next.
class TestExerciseSession : public QObject {
    Q_OBJECT

private slots:
    void createsWindow_data();
    void createsWindow();
    void asksForName_data();
    void asksForName();
    void judgesEveryKeystroke_data();
    void judgesEveryKeystroke();
    void typingBeforeFirstTaskCountsNothing();
    void correctedTaskCountsAsWrong();
    void keystrokeAfterSolvedTaskCountsWrong();
    void choosesSound_data();
    void choosesSound();
    void lastSoundOfRoundIsAwaited_data();
    void lastSoundOfRoundIsAwaited();
    void keysDuringLastSoundKeepTheEnd_data();
    void keysDuringLastSoundKeepTheEnd();
    void recordingWindowCannotBeClosedOrRestarted();
    void coloursGauge_data();
    void coloursGauge();
    void lastTaskAnsweredWronglyStaysOpen();
    void startTaskShowsTimeLimit_data();
    void startTaskShowsTimeLimit();
    void timesOutOnceAfterLimit_data();
    void timesOutOnceAfterLimit();
    void stressPosesNextTask();
    void passingTurnDisablesWindow_data();
    void passingTurnDisablesWindow();
    void endOfDrillRecordsNamedPlayer_data();
    void endOfDrillRecordsNamedPlayer();
    void showsRankOnlyWhileRanking();
    void lockRefusesEarlyClose_data();
    void lockRefusesEarlyClose();
    void mixedDrillNamesEachOperation();
    void readsNumberRangeForEveryTask();
};

void TestExerciseSession::createsWindow_data() {
    QTest::addColumn<int>("playerCount");
    QTest::addColumn<int>("newPlayerNo");
    QTest::addColumn<QString>("playerLabel");
    QTest::addColumn<DrillColour>("playerColour");
    // The title says whose window it is when several players take turns.
    QTest::addColumn<QString>("caption");

    // A lone player gets no label text, the neutral colour and a title without a player number.
    QTest::newRow("single player hides NameLabel") << 1 << 1 << QString() << DrillColour::Neutral << "SUBTRACT";
    QTest::newRow("player 1 green") << 2 << 1 << "1. player" << DrillColour::Green << "SUBTRACT  --  Player 1";
    QTest::newRow("player 2 red") << 2 << 2 << "2. player" << DrillColour::Red << "SUBTRACT  --  Player 2";
    QTest::newRow("player 3 yellow") << 3 << 3 << "3. player" << DrillColour::Yellow << "SUBTRACT  --  Player 3";
    QTest::newRow("player 4 blue") << 4 << 4 << "4. player" << DrillColour::Blue << "SUBTRACT  --  Player 4";
}

void TestExerciseSession::createsWindow() {
    QFETCH(int, playerCount);
    QFETCH(int, newPlayerNo);
    QFETCH(QString, playerLabel);
    QFETCH(DrillColour, playerColour);
    QFETCH(QString, caption);

    Drill drill(2);
    drill.host.sessionSettings.playerCount = playerCount;
    drill.host.sessionSettings.newPlayerNo = newPlayerNo;
    drill.create();

    QCOMPARE(drill.session.playerNo(), newPlayerNo);
    QCOMPARE(drill.view.playerLabel, playerLabel);
    QCOMPARE(drill.view.playerColour, playerColour);
    QCOMPARE(drill.view.caption, caption);
    QCOMPARE(drill.view.text(ViewText::OperationWord), QStringLiteral("minus"));
    QCOMPARE(drill.view.text(ViewText::EqualsWord), QStringLiteral("equals"));
    QCOMPARE(drill.view.text(ViewText::NewButton), QStringLiteral("&New"));
    QCOMPARE(drill.session.state(), DrillState::Idle);
    // Creating the window seeds the random source once and, as name entry was not switched on,
    // asks the user nothing.
    QCOMPARE(drill.host.randomSource.seeds, 1);
    QVERIFY(drill.host.userDialogs.prompts.isEmpty());
}

void TestExerciseSession::asksForName_data() {
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QString>("answer"); // null: the prompt is cancelled
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("questionBeeps");

    QTest::newRow("named") << true << "Anna"
                           << "ADD  --  Anna" << 1;
    // The title joins the drill word and the name with two dashes that have two blanks on either
    // side. The name's own leading blank makes it three before Ben.
    QTest::newRow("name kept untrimmed") << true << " Ben "
                                         << "ADD  --   Ben " << 1;
    // A cancelled prompt still leaves the separator in the title, with nothing behind it.
    QTest::newRow("cancelled") << true << QString() << "ADD  --  " << 1;
    QTest::newRow("no beep with sound off") << false << "Anna"
                                            << "ADD  --  Anna" << 0;
}

void TestExerciseSession::asksForName() {
    QFETCH(bool, soundOn);
    QFETCH(QString, answer);
    QFETCH(QString, caption);
    QFETCH(int, questionBeeps);

    Drill drill;
    drill.host.switches.enterName = true;
    drill.host.switches.soundOn = soundOn;
    drill.host.sessionSettings.newPlayerNo = 2;
    drill.host.userDialogs.textAnswers = {answer};
    drill.host.storedNames = {QStringLiteral("Anna"), QStringLiteral("Ben")};
    drill.create();

    QCOMPARE(drill.host.userDialogs.prompts, QStringList{"Your name | 2. player: Please enter your name!"});
    // The prompt offers the names the results database holds.
    QCOMPARE(drill.host.userDialogs.offeredNames, QList<QStringList>{drill.host.storedNames});
    QCOMPARE(drill.host.soundSystem.beeps.count(BeepKind::Question), questionBeeps);
    QCOMPARE(drill.view.caption, caption);
    QCOMPARE(drill.session.playerName(), answer.isNull() ? QString() : answer);
}

void TestExerciseSession::judgesEveryKeystroke_data() {
    QTest::addColumn<QList<qint64>>("draws"); // A and B of an addition
    QTest::addColumn<QStringList>("texts");   // the answer box after each change
    QTest::addColumn<int>("judgements");      // wrong judgements: wrong sounds, selections
    QTest::addColumn<int>("wrongCount");
    QTest::addColumn<DrillColour>("colour");

    const QList<qint64> twelve{5, 7};
    const QList<qint64> seven{3, 4};
    QTest::newRow("1 then 13 for 12") << twelve << QStringList{"1", "13"} << 1 << 1 << DrillColour::Red;
    QTest::newRow("120 for 12") << twelve << QStringList{"1", "12", "120"} << 1 << 1 << DrillColour::Red;
    // Each change judges the whole text again: "0" is wrong once, then both characters of "07" are
    // wrong, which makes 1 + 2 = 3. The task itself is counted as wrong only once, however many
    // judgements it collects.
    QTest::newRow("07 for 7") << seven << QStringList{"0", "07"} << 3 << 1 << DrillColour::Red;
    // One change can bring several judgements: three pasted characters give three wrong sounds and
    // three selections.
    QTest::newRow("pasted three wrong") << twelve << QStringList{"999"} << 3 << 1 << DrillColour::Red;
    QTest::newRow("blank is a character") << seven << QStringList{" 7"} << 2 << 1 << DrillColour::Red;
    QTest::newRow("beginning is no judgement") << twelve << QStringList{"1"} << 0 << 0 << DrillColour::Neutral;
    QTest::newRow("complete answer waits for OK") << twelve << QStringList{"1", "12"} << 0 << 0 << DrillColour::Neutral;
    QTest::newRow("cleared box") << twelve << QStringList{"1", ""} << 0 << 0 << DrillColour::Neutral;
}

void TestExerciseSession::judgesEveryKeystroke() {
    QFETCH(QList<qint64>, draws);
    QFETCH(QStringList, texts);
    QFETCH(int, judgements);
    QFETCH(int, wrongCount);
    QFETCH(DrillColour, colour);

    Drill drill;
    drill.host.randomSource.sequence = draws;
    drill.create();
    drill.session.startNextTask();
    for (const QString& text : texts)
        drill.setAnswer(text);

    QCOMPARE(drill.wrongSounds(), judgements);
    QCOMPARE(drill.view.selections, judgements);
    QCOMPARE(drill.session.wrongCount(), wrongCount);
    QCOMPARE(drill.session.correctCount(), 0);
    QCOMPARE(drill.view.answerColour, colour);
    // Typing alone does not close a task. Even in the row that ends with the complete answer 12
    // the state stays Open until OK is confirmed.
    QVERIFY(drill.view.okEnabled);
    QCOMPARE(drill.session.state(), DrillState::Open);
}

// Judging already runs before a task is posed, with wrong sounds and the red colour. There is no
// task to count yet, so the wrong count stays 0 and the state stays Idle.
void TestExerciseSession::typingBeforeFirstTaskCountsNothing() {
    Drill drill;
    drill.create();
    drill.type(QStringLiteral("12"));
    QCOMPARE(drill.wrongSounds(), 3); // "1", then both characters of "12"
    QCOMPARE(drill.view.answerColour, DrillColour::Red);
    QCOMPARE(drill.session.wrongCount(), 0);
    QCOMPARE(drill.session.state(), DrillState::Idle);
}

void TestExerciseSession::correctedTaskCountsAsWrong() {
    Drill drill;
    drill.host.randomSource.sequence = {5, 7};
    drill.create();
    drill.session.startNextTask();
    drill.type(QStringLiteral("13"));
    // The number of tasks done is written when the right answer is confirmed, not at the wrong
    // keystroke, so it is still empty here.
    QCOMPARE(drill.view.text(ViewText::TasksDone), QString());
    drill.setAnswer(QStringLiteral("12"));
    drill.confirm();

    QCOMPARE(drill.session.wrongCount(), 1);
    QCOMPARE(drill.session.correctCount(), 0);
    // Green refers to the confirmed answer alone. The count was settled earlier by the 3 in "13",
    // which is why this task is done but not correct.
    QCOMPARE(drill.view.answerColour, DrillColour::Green);
    QVERIFY(drill.view.newEnabled);
    QVERIFY(!drill.view.okEnabled);
    QCOMPARE(drill.view.focus, QStringLiteral("newButton"));
    QCOMPARE(drill.view.text(ViewText::TasksDone), QStringLiteral("1"));
    QCOMPARE(drill.view.text(ViewText::CorrectTasks), QStringLiteral("0"));
    QCOMPARE(drill.session.state(), DrillState::Solved);
}

void TestExerciseSession::keystrokeAfterSolvedTaskCountsWrong() {
    Drill drill;
    drill.create();
    drill.correctTask();
    // An x fits no number, so the text is wrong whatever sum was drawn, even if that sum were 0.
    // The solved task then counts as wrong, while the displayed number of tasks done stays as it
    // was.
    drill.type(QStringLiteral("0x"));
    QCOMPARE(drill.session.wrongCount(), 1);
    QCOMPARE(drill.view.text(ViewText::TasksDone), QStringLiteral("1"));
    QCOMPARE(drill.view.answerColour, DrillColour::Red);
}

// Praise needs a share of correct tasks strictly above 0.8: 5 / 6 is about 0.83 and gets
// great.wav, while 4 / 5 and 8 / 10 are exactly 0.8 and get ok.wav. A perfect share is not enough
// after three tasks, but it is after four.
void TestExerciseSession::choosesSound_data() {
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("sound"); // the sound of the last correct answer

    QTest::newRow("3 of 3: fewer than 4") << true << 3 << 0 << "ok.wav";
    QTest::newRow("4 of 4: praise") << true << 4 << 0 << "great.wav";
    QTest::newRow("4 of 5: exactly 0.8") << true << 4 << 1 << "ok.wav";
    QTest::newRow("5 of 6: praise") << true << 5 << 1 << "great.wav";
    QTest::newRow("8 of 10: exactly 0.8") << true << 8 << 2 << "ok.wav";
    QTest::newRow("sound off") << false << 4 << 0 << QString();
}

void TestExerciseSession::choosesSound() {
    QFETCH(bool, soundOn);
    QFETCH(int, correct);
    QFETCH(int, wrong);
    QFETCH(QString, sound);

    Drill drill;
    drill.host.switches.soundOn = soundOn;
    drill.create();
    drill.play(correct, wrong);

    const QStringList& plays = drill.host.soundSystem.plays;
    // With sound off nothing is played, and last() must not be called on an empty list.
    QCOMPARE(plays.isEmpty() ? QString() : plays.last(), sound);
    if (!soundOn)
        QVERIFY(drill.host.soundSystem.beeps.isEmpty());
}

void TestExerciseSession::lastSoundOfRoundIsAwaited_data() {
    QTest::addColumn<int>("playerCount");
    QTest::addColumn<int>("playerNo");
    QTest::addColumn<int>("taskCount");
    QTest::addColumn<bool>("awaited");
    QTest::addColumn<int>("finishRounds");

    // The sound is awaited only where the last player solves the last task, because that ends the
    // round. The first of two players ends the drill with the last task, but not the round.
    QTest::newRow("only player, last task") << 1 << 1 << 1 << true << 1;
    QTest::newRow("only player, more to come") << 1 << 1 << 2 << false << 0;
    QTest::newRow("last player, last task") << 2 << 2 << 1 << true << 1;
    QTest::newRow("first player, last task") << 2 << 1 << 1 << false << 0;
}

// The rest of the correct answer, end of the round included, waits for the end of the last sound.
void TestExerciseSession::lastSoundOfRoundIsAwaited() {
    QFETCH(int, playerCount);
    QFETCH(int, playerNo);
    QFETCH(int, taskCount);
    QFETCH(bool, awaited);
    QFETCH(int, finishRounds);

    Drill drill;
    drill.host.sessionSettings.playerCount = playerCount;
    drill.host.sessionSettings.newPlayerNo = playerNo;
    drill.host.sessionSettings.taskCount = taskCount;
    // Keeps an awaited play unfinished until releaseHeld(), so that the time between the start and
    // the end of the sound can be examined.
    drill.host.soundSystem.holdBlockingPlays = true;
    drill.create();
    drill.correctTask();

    // The fake lists an awaited play with the prefix "wait:", which tells it apart from one that
    // runs on in the background.
    QCOMPARE(drill.host.soundSystem.plays, QStringList{awaited ? "wait:ok.wav" : "ok.wav"});
    QCOMPARE(drill.round.nextPlayerCalls, awaited ? 0 : 1);
    QCOMPARE(drill.round.finishRoundCalls, 0);
    if (awaited) {
        QVERIFY(!drill.session.finished());
        QVERIFY(!drill.session.mayClose());
        const auto drawsBefore = drill.host.randomSource.ranges.size();
        // A new task would draw numbers, so an unchanged number of draws shows that the request
        // was ignored during the sound.
        drill.session.startNextTask();
        QCOMPARE(drill.host.randomSource.ranges.size(), drawsBefore);
        drill.host.soundSystem.releaseHeld();
    }
    QCOMPARE(drill.round.nextPlayerCalls, 1);
    QCOMPARE(drill.round.finishRoundCalls, finishRounds);
    // finished() looks at the player's own tasks: the first of two players is finished too,
    // although the round goes on.
    QCOMPARE(drill.session.finished(), taskCount == 1);
}

void TestExerciseSession::keysDuringLastSoundKeepTheEnd_data() {
    QTest::addColumn<QString>("typed");

    QTest::newRow("mismatching key") << "x";
    QTest::newRow("cleared box") << "";
    QTest::newRow("long pasted text") << "1234567890";
}

// The last sound plays as if the program were busy: what is typed meanwhile cannot take the end of
// the drill, its record and the round's end away.
void TestExerciseSession::keysDuringLastSoundKeepTheEnd() {
    QFETCH(QString, typed);
    Drill drill;
    drill.host.sessionSettings.taskCount = 1;
    drill.host.soundSystem.holdBlockingPlays = true;
    drill.host.userDialogs.textAnswers = {QStringLiteral("Anna")};
    drill.host.switches.enterName = true;
    drill.create();
    drill.correctTask();
    // The answer is confirmed but its sound is still held, so this text arrives between the answer
    // and the end of the drill. At other times a mismatching key after a solved task counts it as
    // wrong, which would cost the player the full score here.
    drill.setAnswer(typed);
    drill.host.soundSystem.releaseHeld();

    QVERIFY(drill.session.finished());
    QCOMPARE(drill.round.finishRoundCalls, 1);
    QCOMPARE(drill.host.recorded.size(), 1);
    // One correct task out of one gives 100 percent and a score of 1, so the text typed meanwhile
    // changed neither value.
    QCOMPARE(drill.host.recorded.first().percentage, 100);
    QCOMPARE(drill.host.roundResults.playerScores[0], 1);
}

// Recording may wait for another instance while events are handled; the window must survive that.
void TestExerciseSession::recordingWindowCannotBeClosedOrRestarted() {
    Drill drill;
    drill.host.sessionSettings.taskCount = 1;
    drill.host.userDialogs.textAnswers = {QStringLiteral("Anna")};
    drill.host.switches.enterName = true;
    drill.create();
    // Both start as true, so the checks below fail if the callback is not run at all.
    bool closeAllowed = true;
    bool newEnabled = true;
    // Looks at the session from inside the recording, while the end of the drill is still being
    // handled.
    drill.host.onRecord = [&] {
        closeAllowed = drill.session.mayClose();
        newEnabled = drill.view.newEnabled;
    };
    drill.correctTask();
    QCOMPARE(drill.host.recorded.size(), 1);
    QVERIFY(!closeAllowed);
    QVERIFY(!newEnabled);
    // The refusal lasts only as long as the recording; once that has returned, the window may be
    // closed.
    QVERIFY(drill.session.mayClose());
}

void TestExerciseSession::coloursGauge_data() {
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("percent");
    QTest::addColumn<DrillColour>("colour");

    // The gauge shows correct * 100 / done in whole numbers: 19 of 24 is 79.17 and becomes 79, one
    // below green. Green starts at 80 and yellow at 50; lower values are red.
    QTest::newRow("80 green") << 4 << 1 << 80 << DrillColour::Green;
    QTest::newRow("79 yellow") << 19 << 5 << 79 << DrillColour::Yellow;
    QTest::newRow("50 yellow") << 1 << 1 << 50 << DrillColour::Yellow;
    QTest::newRow("49 red") << 49 << 51 << 49 << DrillColour::Red;
    QTest::newRow("2 of 3 truncated to 66") << 2 << 1 << 66 << DrillColour::Yellow;
    QTest::newRow("all correct") << 3 << 0 << 100 << DrillColour::Green;
    QTest::newRow("none correct") << 0 << 2 << 0 << DrillColour::Red;
}

void TestExerciseSession::coloursGauge() {
    QFETCH(int, correct);
    QFETCH(int, wrong);
    QFETCH(int, percent);
    QFETCH(DrillColour, colour);

    Drill drill;
    // The row with 49 correct and 51 wrong plays 100 tasks, which would end the drill at the
    // fixture's own count. A count of 1000 keeps all rows inside the drill.
    drill.host.sessionSettings.taskCount = 1000;
    drill.create();
    drill.play(correct, wrong);

    QCOMPARE(drill.view.gauge, percent);
    QCOMPARE(drill.view.gaugeColour, colour);
    QCOMPARE(drill.view.text(ViewText::CorrectTasks), QString::number(correct));
    QCOMPARE(drill.view.text(ViewText::TasksDone), QString::number(correct + wrong));
}

void TestExerciseSession::lastTaskAnsweredWronglyStaysOpen() {
    Drill drill;
    drill.host.sessionSettings.taskCount = 1;
    drill.create();
    drill.session.startNextTask();
    // No draws are set, so the test relies on the fake's own numbers not adding up to 5.
    drill.setAnswer(QStringLiteral("5"));
    drill.confirm();

    QVERIFY(!drill.session.finished());
    QCOMPARE(drill.view.text(ViewText::Finished), QString());
    QVERIFY(drill.view.okEnabled);
    QVERIFY(!drill.view.newEnabled);
    QCOMPARE(drill.round.finishRoundCalls, 0);

    // The drill needs the right answer to its last task before it ends, even though that task is
    // already counted as wrong. The round then finishes with a score of 0.
    drill.solve();
    QVERIFY(drill.session.finished());
    QCOMPARE(drill.session.state(), DrillState::Done);
    QCOMPARE(drill.session.wrongCount(), 1);
    QCOMPARE(drill.session.correctCount(), 0);
    QCOMPARE(drill.view.text(ViewText::Finished), QStringLiteral("Finished!"));
    QVERIFY(!drill.view.okEnabled);
    QVERIFY(!drill.view.newEnabled);
    QCOMPARE(drill.host.roundResults.playerScores[0], 0);
    QCOMPARE(drill.round.finishRoundCalls, 1);
}

void TestExerciseSession::startTaskShowsTimeLimit_data() {
    QTest::addColumn<bool>("timeLimit");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("seconds");

    QTest::newRow("default 10 seconds") << true << 100 << "10";
    // The limit is kept in tenths of a second and shown in whole seconds, so 25 / 10 gives 2.
    QTest::newRow("whole seconds truncated") << true << 25 << "2";
    QTest::newRow("no time limit") << false << 100 << QString();
}

void TestExerciseSession::startTaskShowsTimeLimit() {
    QFETCH(bool, timeLimit);
    QFETCH(int, ticks);
    QFETCH(QString, seconds);

    Drill drill;
    drill.host.switches.timeLimit = timeLimit;
    drill.host.sessionSettings.timeLimitTicks = ticks;
    drill.create();
    // Acts as a value left over from an earlier task, so that the check for 0 proves that starting
    // a task resets the bar.
    drill.view.progress = 50;
    drill.session.startNextTask();

    QCOMPARE(drill.view.timerRunning, timeLimit);
    QCOMPARE(drill.view.text(ViewText::TimeLimitSeconds), seconds);
    QCOMPARE(drill.view.progress, 0);
    QCOMPARE(drill.view.focus, QStringLiteral("Edit3"));
}

void TestExerciseSession::timesOutOnceAfterLimit_data() {
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<int>("beeps");
    QTest::newRow("sound on") << true << 1;
    QTest::newRow("sound off") << false << 0;
}

void TestExerciseSession::timesOutOnceAfterLimit() {
    QFETCH(bool, soundOn);
    QFETCH(int, beeps);

    Drill drill;
    drill.host.switches.timeLimit = true;
    drill.host.switches.soundOn = soundOn;
    drill.create();
    drill.session.startNextTask();
    // The limit is the host's default of 100 ticks, and it takes effect on the tick after that.
    // After 100 ticks the bar stands at 99 and nothing is counted; the 101st brings it to 100,
    // stops the timer and counts the task as wrong.
    for (int tick = 0; tick < 100; ++tick)
        drill.session.tick();
    QCOMPARE(drill.view.progress, 99);
    QCOMPARE(drill.session.wrongCount(), 0);
    QVERIFY(drill.view.timerRunning);

    drill.session.tick();
    QCOMPARE(drill.view.progress, 100);
    QCOMPARE(drill.view.answerColour, DrillColour::Red);
    QCOMPARE(drill.session.wrongCount(), 1);
    QVERIFY(!drill.view.timerRunning);
    // The parentheses select the constructor that takes a count and a value, so this is a list of
    // one beep, or an empty list when beeps is 0.
    QCOMPARE(drill.host.soundSystem.beeps, QList<BeepKind>(beeps, BeepKind::Default));
    // Running out of time is not treated as a wrong keystroke: there is no wrong sound and no
    // selection, and OK stays enabled so that the task can still be answered.
    QCOMPARE(drill.wrongSounds(), 0);
    QVERIFY(drill.view.okEnabled);
    QCOMPARE(drill.view.selections, 0);

    // The same task is still open and stays counted wrong.
    drill.solve();
    QCOMPARE(drill.session.wrongCount(), 1);
    QCOMPARE(drill.session.correctCount(), 0);
    QCOMPARE(drill.view.text(ViewText::TasksDone), QStringLiteral("1"));
}

void TestExerciseSession::stressPosesNextTask() {
    Drill drill;
    drill.host.switches.stress = true;
    drill.host.sessionSettings.taskCount = 3;
    drill.create();

    drill.session.windowActivated();
    QVERIFY(drill.host.randomSource.ranges.isEmpty()); // stress never starts a drill

    drill.correctTask();
    // An addition takes two draws. Two belong to the task just solved and two to the one that
    // stress posed right after it, without a call of startNextTask().
    QCOMPARE(drill.host.randomSource.ranges.size(), 4);
    QCOMPARE(drill.session.state(), DrillState::Open);
    QVERIFY(drill.view.okEnabled);

    // Activated while a task is open: a new task replaces it uncounted.
    drill.session.windowActivated();
    QCOMPARE(drill.host.randomSource.ranges.size(), 6);
    QCOMPARE(drill.session.correctCount(), 1);
    QCOMPARE(drill.session.wrongCount(), 0);
    QVERIFY(drill.session.firstTry());

    // The first call solves the second task, whereupon stress poses the third, and the second call
    // ends the drill. That is one more pair of draws, 6 + 2 = 8.
    drill.solve();
    drill.solve();
    QCOMPARE(drill.session.state(), DrillState::Done);
    QCOMPARE(drill.session.correctCount(), 3);
    QCOMPARE(drill.host.randomSource.ranges.size(), 8);
    // With the task count reached, activating the window poses nothing more, so the number of
    // draws stays at 8.
    drill.session.windowActivated();
    QCOMPARE(drill.host.randomSource.ranges.size(), 8);
}

void TestExerciseSession::passingTurnDisablesWindow_data() {
    QTest::addColumn<int>("playerCount");
    QTest::addColumn<bool>("turnPasses"); // passing the turn activates another window
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("nextTaskPosed");

    QTest::newRow("turn passed") << 2 << true << false << false;
    QTest::newRow("turn stays (no other window)") << 2 << false << true << true;
    QTest::newRow("single player") << 1 << false << true << true;
}

void TestExerciseSession::passingTurnDisablesWindow() {
    QFETCH(int, playerCount);
    QFETCH(bool, turnPasses);
    QFETCH(bool, enabled);
    QFETCH(bool, nextTaskPosed);

    Drill drill;
    drill.host.switches.stress = true;
    drill.host.sessionSettings.playerCount = playerCount;
    // Plays the part of the main window: when the turn passes, this window is no longer the
    // current one. The session then disables its window, and it keeps it enabled if no other
    // window took over.
    drill.round.onActivateNextPlayer = [&] { drill.view.current = !turnPasses; };
    drill.create();
    drill.correctTask();

    QCOMPARE(drill.round.nextPlayerCalls, 1);
    QCOMPARE(drill.view.windowEnabled, enabled);
    // Stress poses the next task at once for a player who keeps the turn, so the state is Open
    // again. When the turn has passed, no new task is opened in this window.
    QCOMPARE(drill.session.state() == DrillState::Open, nextTaskPosed);
}

void TestExerciseSession::endOfDrillRecordsNamedPlayer_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("records");

    QTest::newRow("named") << "Anna" << 1;
    QTest::newRow("cancelled prompt") << QString() << 0;
}

void TestExerciseSession::endOfDrillRecordsNamedPlayer() {
    QFETCH(QString, name);
    QFETCH(int, records);

    Drill drill(3);
    drill.host.switches.enterName = true;
    drill.host.userDialogs.textAnswers = {name};
    drill.host.sessionSettings.taskCount = 1;
    // The value -1 marks a slot that nobody has written, so the check of the second slot shows
    // that player 1 leaves the score of player 2 alone.
    drill.host.roundResults.playerScores = {-1, -1, -1, -1};
    drill.create();
    drill.correctTask();

    QVERIFY(drill.session.finished());
    QCOMPARE(drill.host.recorded.size(), records);
    // Without a name nothing is recorded, so there is no first entry to read. The score of the
    // round is entered in both cases.
    if (records) {
        QCOMPARE(drill.host.recorded[0].name, name);
        QCOMPARE(drill.host.recorded[0].exerciseName, QStringLiteral("Multiply"));
        QCOMPARE(drill.host.recorded[0].percentage, 100);
    }
    QCOMPARE(drill.host.roundResults.playerScores[0], 1);
    QCOMPARE(drill.host.roundResults.playerScores[1], -1);
    QVERIFY(!drill.session.rankPending());
    QCOMPARE(drill.round.finishRoundCalls, 1);
}

void TestExerciseSession::showsRankOnlyWhileRanking() {
    Drill drill;
    drill.host.sessionSettings.playerCount = 2;
    drill.host.sessionSettings.newPlayerNo = 1;
    drill.host.sessionSettings.taskCount = 1;
    drill.create();
    drill.correctTask();
    QVERIFY(drill.session.finished());
    QVERIFY(drill.session.rankPending());
    QCOMPARE(drill.round.finishRoundCalls, 0); // player 1 of 2 is not the last

    // Slot 0 belongs to player 1, who is second here. A filled table is not enough to show a rank:
    // activation does so only while rankingInProgress is set.
    drill.host.roundResults.playerRanks = {2, 1, 0, 0};
    drill.session.windowActivated();
    QCOMPARE(drill.view.rank, QString());

    drill.host.roundResults.rankingInProgress = true;
    drill.session.windowActivated();
    QCOMPARE(drill.view.rank, QStringLiteral("2. place"));
    QVERIFY(!drill.session.rankPending());

    // The rank is shown once. rankPending() is already cleared, so another activation leaves the
    // text alone although the table now puts player 1 first.
    drill.host.roundResults.playerRanks = {1, 2, 0, 0};
    drill.session.windowActivated();
    QCOMPARE(drill.view.rank, QStringLiteral("2. place"));
}

void TestExerciseSession::lockRefusesEarlyClose_data() {
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<bool>("finishFirst");
    QTest::addColumn<bool>("mayClose");

    QTest::newRow("locked, unfinished") << true << true << false << false;
    // The refusal signals an error even with sound off: this row expects the same error beep as
    // the one above.
    QTest::newRow("locked, unfinished, sound off") << true << false << false << false;
    QTest::newRow("locked, finished") << true << true << true << true;
    QTest::newRow("unlocked, unfinished") << false << true << false << true;
}

void TestExerciseSession::lockRefusesEarlyClose() {
    QFETCH(bool, locked);
    QFETCH(bool, soundOn);
    QFETCH(bool, finishFirst);
    QFETCH(bool, mayClose);

    Drill drill;
    drill.host.switches.locked = locked;
    drill.host.switches.soundOn = soundOn;
    drill.host.sessionSettings.taskCount = 1;
    drill.create();
    drill.session.startNextTask();
    if (finishFirst)
        drill.solve();
    // Drops beeps left from playing the task, so that only those caused by mayClose() are
    // compared.
    drill.host.soundSystem.beeps.clear();

    QCOMPARE(drill.session.mayClose(), mayClose);
    if (mayClose) {
        QVERIFY(drill.host.userDialogs.messages.isEmpty());
        QVERIFY(drill.host.soundSystem.beeps.isEmpty());
        return;
    }
    QCOMPARE(drill.host.soundSystem.beeps, QList<BeepKind>{BeepKind::Error});
    QCOMPARE(drill.host.userDialogs.messages.size(), 1);
    const FakeUserDialogs::Shown& shown = drill.host.userDialogs.messages[0];
    QCOMPARE(shown.kind, MessageKind::Error);
    QCOMPARE(shown.text, drill.host.textSlots.txtNoEarlyAbort());
    QCOMPARE(shown.helpTopic, 12);
}

void TestExerciseSession::mixedDrillNamesEachOperation() {
    Drill drill(5);
    // A mixed task takes three draws: the operation, then the two operands, the first of which
    // comes out one higher than drawn. So 2, 4, 7 is 5 multiplied by 7, and 0, 99, 7 is 100 plus
    // 7, which gives 107.
    drill.host.randomSource.sequence = {2, 4, 7, 0, 99, 7};
    drill.create();
    // The operation is drawn with each task, so before the first one the window shows a
    // placeholder instead of a word.
    QCOMPARE(drill.view.text(ViewText::OperationWord), QStringLiteral("- ? -"));

    drill.session.startNextTask();
    QCOMPARE(drill.view.text(ViewText::OperationWord), QStringLiteral("multiplied"));
    QCOMPARE(drill.session.operation(), 2);
    QCOMPARE(drill.session.firstOperand(), 5);
    QCOMPARE(drill.session.secondOperand(), 7);

    drill.session.startNextTask();
    QCOMPARE(drill.view.text(ViewText::OperationWord), QStringLiteral("plus"));
    QCOMPARE(drill.session.operation(), 0);
    QCOMPARE(drill.session.expectedAnswer(), QStringLiteral("107"));
}

void TestExerciseSession::readsNumberRangeForEveryTask() {
    Drill drill;
    drill.create();
    drill.session.startNextTask();
    // Changed after the window was created and a task posed, so the next task must read the
    // setting again instead of keeping an earlier value.
    drill.host.sessionSettings.numberRange = 20;
    drill.session.startNextTask();
    // The random source is asked for one more than the number range, 21 for 20, twice per
    // addition. The outer parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(drill.host.randomSource.ranges, (QList<qint64>{13, 13, 21, 21}));
}

// A core application without a GUI is enough, because the window is a fake. The .moc file has to
// be included below since the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestExerciseSession)
#include "tst_exercisesession.moc"
