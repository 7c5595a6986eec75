/*
 * Runs one whole-number drill from the creation of its window to the stored result, telling the
 * view what to show. formCreate() comes first, because it sets the player number and resets the
 * counters. newButtonClick() poses a task, typing, the OK button and the timer judge it, and
 * showScore() ends the drill when enough tasks are done. These steps share m_firstTry: a wrong
 * answer or a timeout clears it, so later judgements of the open task add nothing to the counters.
 */
#include "TExerciseSession.h"

#include "DrillVariant.h"
#include "ExerciseHost.h"
#include "ExerciseView.h"
#include "RoundControl.h"
#include "platform/Messages.h"
#include "platform/RandomSource.h"
#include "platform/SoundSystem.h"

#include <algorithm>

namespace {

constexpr int NoEarlyAbortHelpTopic = 12;

DrillColour playerColour(int playerNo) {
    switch (playerNo) {
    case 1:
        return DrillColour::Green;
    case 2:
        return DrillColour::Red;
    case 3:
        return DrillColour::Yellow;
    default:
        return DrillColour::Blue;
    }
}

// The score and rank arrays have four entries, so a number outside 1 to 4 is moved to the nearest
// one: 0 uses index 0 and 5 uses index 3.
size_t playerIndex(int playerNo) {
    return static_cast<size_t>(std::clamp(playerNo, 1, 4) - 1);
}

} // namespace

TExerciseSession::TExerciseSession(ExerciseHost& host, RoundControl& round, ExerciseView& view,
                                   const DrillVariant& variant)
    : m_host(host)
    , m_round(round)
    , m_view(view)
    , m_variant(variant) {}

// Needs four correct answers and strictly more than 80 percent, tested without division: 4 of 4
// passes (20 > 16), 4 of 5 does not (20 > 20 fails), 5 of 6 does (25 > 24).
bool TExerciseSession::earnsPraise(qint32 correct, qint32 wrong) {
    const qint64 done = qint64(correct) + wrong;
    return correct >= 4 && 5 * qint64(correct) > 4 * done;
}

DrillColour TExerciseSession::gaugeColour(int percent) {
    if (percent >= 80)
        return DrillColour::Green;
    if (percent < 50)
        return DrillColour::Red;
    return DrillColour::Yellow;
}

void TExerciseSession::formCreate() {
    const TextSlots& texts = m_host.texts();
    SessionSettings& settings = m_host.settings();
    // The setting describes the window being created at the moment, so the drill keeps its own
    // copy for the later turns and the ranking.
    m_playerNo = settings.newPlayerNo;

    m_view.setText(ViewText::Label1, m_variant.initialOperationWord(texts));
    m_view.setText(ViewText::Label2, texts.txtEquals());
    m_view.setText(ViewText::Label3, texts.txtNumberOfCalculations());
    m_view.setText(ViewText::Label4, texts.txtTimeLimit());
    m_view.setText(ViewText::Label5, texts.txtSeconds());
    m_view.setText(ViewText::Label9, texts.txtCorrect());

    // The name stays empty when the prompt is switched off; endDrill() then records no result.
    m_playerName.clear();
    const QString title = texts.text(m_variant.caption);
    if (m_host.enterName()) {
        if (m_host.soundOn())
            m_host.sound().beep(BeepKind::Question);
        const QString prompt = QString::number(settings.newPlayerNo) + texts.txtPlayerSuffix() + QStringLiteral(": ") +
                               texts.txtPleaseEnterName();
        m_playerName = m_host.messages().dialogs().askText(texts.txtYourName(), prompt, QString());
        m_view.setCaption(title + QStringLiteral("  --  ") + m_playerName);
    } else {
        m_view.setCaption(title);
    }

    if (settings.playerCount > 1)
        m_view.showPlayerLabel(QString::number(settings.newPlayerNo) + texts.txtPlayerSuffix(),
                               playerColour(settings.newPlayerNo));

    m_view.setText(ViewText::NewButton, texts.txtNewButton());

    m_rankPending = false;
    m_finished = false;
    m_correctCount = 0;
    m_wrongCount = 0;
    m_firstTry = false;
    m_expectedAnswer.clear();
    m_state = DrillState::Idle;

    m_host.random().seedFromTimeOfDay();
}

void TExerciseSession::newButtonClick() {
    if (m_waitingForSound)
        return;
    const Task task = m_variant.generate(m_host.random(), m_host.settings().numberRange);
    m_firstOperand = task.firstOperand;
    m_secondOperand = task.secondOperand;
    // A task that names no operation leaves m_operation and the word set by formCreate() as they
    // are.
    if (task.operation)
        m_operation = static_cast<qint32>(*task.operation);
    m_expectedAnswer = task.expectedAnswer;
    m_view.setText(ViewText::Edit1, task.edit1);
    m_view.setText(ViewText::Edit2, task.edit2);
    if (task.operation)
        m_view.setText(ViewText::Label1, m_host.texts().text(operationWordSlot(*task.operation)));
    startTask();
}

void TExerciseSession::startTask() {
    m_view.setAnswerColour(DrillColour::Neutral);
    // The window reports this as a change of text, but an empty answer has no position to compare,
    // so edit3Change() judges nothing.
    m_view.clearAnswer();
    m_view.focusAnswer();
    m_view.setNewButtonEnabled(false);
    m_view.setOkButtonEnabled(true);
    m_state = DrillState::Open;
    m_firstTry = true;
    m_view.setProgress(0);
    if (m_host.timeLimit()) {
        m_tickCount = 0;
        m_view.startTimer();
        m_view.setText(ViewText::Label6, QString::number(m_host.settings().timeLimitTicks / 10));
    } else {
        // The time limit may have been switched off since the last task, whose timer could still
        // be running.
        m_view.stopTimer();
        m_view.setText(ViewText::Label6, QString());
    }
}

void TExerciseSession::edit3Change(const QString& answer) {
    // The last sound of a round plays as if nothing else could happen meanwhile; a key typed then
    // must not undo the end of the drill that the sound leads to.
    if (m_waitingForSound)
        return;
    // Every position that differs from the expected answer, or lies beyond it, is judged wrong once.
    for (qsizetype i = answer.size() - 1; i >= 0; --i) {
        // With "12" expected, "1" passes as a correct beginning and "13" fails at index 1. Several
        // wrong positions call answerWrong() several times, but the first call clears m_firstTry,
        // so the task is counted once.
        if (i >= m_expectedAnswer.size() || answer.at(i) != m_expectedAnswer.at(i))
            answerWrong();
    }
}

void TExerciseSession::okButtonClick(const QString& answer) {
    // The texts must match exactly, so "07" is wrong where "7" is expected. An empty or incomplete
    // answer, which edit3Change() lets pass, is judged wrong here.
    if (answer == m_expectedAnswer) {
        answerCorrect([this] { showScore(); });
    } else {
        answerWrong();
        showScore();
    }
}

// The end test uses "at least" because the task count is read afresh and can be lowered during the
// drill. If the tenth of ten tasks is first answered wrongly, tasksDone() is already 10, yet the
// drill goes on until that task is solved.
void TExerciseSession::showScore() {
    const int percent = percentage();
    m_view.setGauge(percent, gaugeColour(percent));
    m_view.setText(ViewText::Edit4, QString::number(m_correctCount));
    m_view.setText(ViewText::Label8, QString::number(tasksDone()));
    // FirstTry is true here exactly when this confirmation was correct, so a drill ends only on a
    // correct answer.
    if (tasksDone() >= m_host.settings().taskCount && m_firstTry)
        endDrill();
}

int TExerciseSession::percentage() const {
    // The division drops the fraction, so 2 of 3 gives 66; the wider type keeps the sum and the
    // product from overflowing, and with nothing judged yet the result is 0.
    const qint64 done = qint64(m_correctCount) + m_wrongCount;
    return done > 0 ? static_cast<int>(qint64(m_correctCount) * 100 / done) : 0;
}

// Counts and shows the correct answer at once, then runs the rest, which passes the turn before it
// calls the caller's part. The rest runs before this returns, except after the last answer of a
// round with sound on, where it waits for the sound to end.
void TExerciseSession::answerCorrect(std::function<void()> then) {
    m_view.setAnswerColour(DrillColour::Green);
    m_view.stopTimer();
    if (m_firstTry)
        ++m_correctCount;
    // Set even when an earlier mistake or timeout kept the task from counting as correct, because
    // showScore() ends the drill only while this is true. It must follow the counting above.
    m_firstTry = true;
    m_view.setNewButtonEnabled(true);
    m_view.focusNewButton();
    m_view.setOkButtonEnabled(false);
    m_state = DrillState::Solved;

    auto rest = [this, then = std::move(then)] {
        continueAfterCorrect();
        then();
    };
    if (!m_host.soundOn()) {
        rest();
        return;
    }
    // This answer is already counted, so the fourth correct answer in a row from the start earns
    // the praise sound.
    WavePlayer& player = m_host.wavePlayer(earnsPraise(m_correctCount, m_wrongCount) ? Wave::Praise : Wave::Correct);
    const SessionSettings& settings = m_host.settings();
    // The player with the highest number is taken as the last of the round, and this answer must
    // complete that player's tasks.
    const bool lastOfRound = tasksDone() >= settings.taskCount && m_playerNo == settings.playerCount;
    if (!lastOfRound) {
        player.play();
        rest();
        return;
    }
    // The rest of the round, whistle included, follows only when this sound has ended.
    m_waitingForSound = true;
    std::weak_ptr<char> alive = m_alive;
    player.playThen([this, alive, rest = std::move(rest)] {
        // If the session was destroyed while the sound played, its members are gone, so this test
        // must come before any of them is used.
        if (alive.expired())
            return;
        // Cleared before the rest runs, because newButtonClick() and formCloseQuery() refuse while
        // it is set.
        m_waitingForSound = false;
        rest();
    });
}

void TExerciseSession::continueAfterCorrect() {
    // The next window's activation has been handled when this returns, so only from here on does
    // the test for the current window tell whether the turn has passed on.
    m_round.activateNextPlayer();
    const SessionSettings& settings = m_host.settings();
    if (!m_view.isCurrentExerciseWindow() && settings.playerCount > 1)
        m_view.disableWindow();
    // Poses the next task at once only if this window kept the turn; otherwise formActivate() does
    // so when the turn comes back.
    if (m_host.stress() && tasksDone() < settings.taskCount && m_view.isCurrentExerciseWindow())
        newButtonClick();
}

// Leaves the task open and does not stop the timer; the player can go on answering, but the task
// no longer adds to the correct ones.
void TExerciseSession::answerWrong() {
    m_view.setAnswerColour(DrillColour::Red);
    if (m_firstTry)
        ++m_wrongCount;
    m_firstTry = false;
    if (m_host.soundOn())
        m_host.wavePlayer(Wave::Wrong).play();
    m_view.focusAndSelectAnswer();
}

void TExerciseSession::timer1Timer() {
    // A limit of 0 or less becomes 1, which keeps the division below from failing.
    const qint32 limit = std::max<qint32>(m_host.settings().timeLimitTicks, 1);
    m_view.setProgress(static_cast<int>(qint64(m_tickCount) * 100 / limit));
    // With a limit of 100, the first 100 calls raise the count from 0 to 100, and the next one
    // shows full progress and goes on to the timeout.
    if (m_tickCount < limit) {
        ++m_tickCount;
        return;
    }
    m_view.setAnswerColour(DrillColour::Red);
    if (m_firstTry)
        ++m_wrongCount;
    // The task stays open after the timeout, and a correct answer is still needed to move on,
    // though it no longer counts.
    m_firstTry = false;
    m_view.stopTimer();
    if (m_host.soundOn())
        m_host.sound().beep(BeepKind::Default);
}

void TExerciseSession::formActivate() {
    const SessionSettings& settings = m_host.settings();
    // In stress mode an activated window poses its next task by itself. The first task waits for
    // the New button, and none follows once the task count is reached.
    if (m_host.stress() && tasksDone() > 0 && tasksDone() < settings.taskCount)
        newButtonClick();
    const RoundResults& round = m_host.round();
    // An activation outside the ranking leaves m_rankPending set, so the rank can still be shown
    // when the launcher hands out the ranks.
    if (settings.playerCount > 1 && m_rankPending && round.rankingInProgress) {
        m_view.showRank(QString::number(round.playerRanks[playerIndex(m_playerNo)]) + m_host.texts().txtPlaceSuffix());
        m_rankPending = false;
    }
}

void TExerciseSession::endDrill() {
    m_view.setText(ViewText::Label7, m_host.texts().txtFinished());
    m_finished = true;
    m_state = DrillState::Done;
    // Recording may wait for another instance and handle events meanwhile: the finished drill must
    // not be started again, nor its window closed, before its score is stored.
    m_view.setNewButtonEnabled(false);
    if (!m_playerName.isEmpty()) {
        m_recording = true;
        std::weak_ptr<char> alive = m_alive;
        m_host.recordResult(m_playerName, m_variant.exerciseName, percentage());
        // The events handled during recording may have destroyed the session, so no member may be
        // used before this test.
        if (alive.expired())
            return;
        m_recording = false;
    }
    // Has to be stored before finishRound(), which ranks the players by these scores.
    m_host.round().playerScores[playerIndex(m_playerNo)] = m_correctCount;
    const SessionSettings& settings = m_host.settings();
    // Set before finishRound() as well, because formActivate() shows a rank only while it is set.
    if (settings.playerCount > 1)
        m_rankPending = true;
    if (m_playerNo == settings.playerCount)
        m_round.finishRound();
}

bool TExerciseSession::formCloseQuery() {
    // The end of the round waits for the last sound, and the score for its recording; closing now
    // would lose the ranking.
    if (m_waitingForSound || m_recording)
        return false;
    // The lock holds back an unfinished drill only; a finished one may close even while its rank
    // is still pending.
    if (m_host.locked() && !m_finished) {
        m_host.messages().error(m_host.texts().txtNoEarlyAbort(), NoEarlyAbortHelpTopic);
        return false;
    }
    return true;
}

void TExerciseSession::formClose() {
    // A window closed with a task open may still have its timer running, which would go on to
    // judge that task.
    m_view.stopTimer();
}
