/*
 * Runs one player's drill, from asking the name to handing over the score, and steers the window
 * through m_view. startNextTask opens a task; its first judgement, made by answerCorrect,
 * countFirstJudgement or tick, adds to the correct and wrong units, and m_firstTry keeps later
 * answers to that task from counting. showScore turns the units into the gauge and calls endDrill
 * once enough tasks are done. windowCreated has to run first, since it sets the player and clears
 * the counts.
 */
#include "DrillSession.h"

#include "ExerciseHost.h"
#include "ExerciseView.h"
#include "RoundControl.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/RandomSource.h"
#include "platform/SoundSystem.h"

#include <QCoreApplication>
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

// Player numbers start at 1, the arrays of the round at 0. The clamp keeps a number out of range
// on the nearest player: 0 gives index 0, 7 gives index 3.
size_t playerIndex(int playerNo) {
    return static_cast<size_t>(std::clamp(playerNo, 1, 4) - 1);
}

} // namespace

DrillSession::DrillSession(ExerciseHost& host, RoundControl& round, ExerciseView& view, DrillIdentity identity,
                           DrillCounting counting)
    : m_host(host)
    , m_round(round)
    , m_view(view)
    , m_identity(std::move(identity))
    , m_counting(counting) {}

// The bounds belong to the better colour: 80 is green and 79 yellow, 50 is yellow and 49 red.
DrillColour DrillSession::gaugeColour(int percent) {
    if (percent >= 80)
        return DrillColour::Green;
    if (percent < 50)
        return DrillColour::Red;
    return DrillColour::Yellow;
}

// Praise for a good run: enough correct units, and more than four fifths of all units correct (the
// same as a ratio above 0.8, without rounding).
bool DrillSession::earnsPraise() const {
    const qint64 done = qint64(m_correctUnits) + m_wrongUnits;
    // With 8 of 10 units correct, 40 > 40 fails and there is no praise; with 9 of 10, 45 > 40
    // holds. The 64-bit products cannot overflow.
    return m_correctUnits >= m_counting.praiseMinimum && 5 * qint64(m_correctUnits) > 4 * done;
}

void DrillSession::windowCreated() {
    const TextSlots& texts = m_host.texts();
    SessionSettings& settings = m_host.settings();
    // Kept as a copy, because newPlayerNo is a shared setting and this session needs its own
    // number until it closes.
    m_playerNo = settings.newPlayerNo;

    m_view.setText(ViewText::OperationWord, m_identity.initialOperationWord(texts));
    m_view.setText(ViewText::EqualsWord, texts.txtEquals());
    m_view.setText(ViewText::TasksCaption, texts.txtNumberOfCalculations());
    m_view.setText(ViewText::TimeLimitCaption, texts.txtTimeLimit());
    m_view.setText(ViewText::SecondsCaption, texts.txtSeconds());
    m_view.setText(ViewText::CorrectCaption, texts.txtCorrect());

    m_playerName.clear();
    const QString title = texts.text(m_identity.caption);
    const bool named = m_host.enterName() || !m_identity.knownPlayer.isEmpty();
    // A known player goes before the name dialog, even when the host asks for names. If the dialog
    // returns an empty name, the drill runs as usual but endDrill records no result.
    if (!m_identity.knownPlayer.isEmpty()) {
        m_playerName = m_identity.knownPlayer;
    } else if (m_host.enterName()) {
        if (m_host.soundOn())
            m_host.sound().beep(BeepKind::Question);
        const QString prompt = QString::number(settings.newPlayerNo) + texts.txtPlayerSuffix() + QStringLiteral(": ") +
                               texts.txtPleaseEnterName();
        m_playerName = m_host.messages().dialogs().askName(texts.txtYourName(), prompt, QString(), m_host.knownNames());
    }
    m_playerCount = settings.playerCount;
    // With the name, and in a round of several players with the player's number, so that the title
    // says whose window it is.
    QString caption = title;
    if (named)
        caption += QStringLiteral("  --  ") + m_playerName;
    if (settings.playerCount > 1)
        caption += QStringLiteral("  --  ") + playerNumberText();
    m_view.setCaption(caption);

    if (settings.playerCount > 1)
        m_view.showPlayerLabel(QString::number(settings.newPlayerNo) + texts.txtPlayerSuffix(),
                               playerColour(settings.newPlayerNo));

    m_view.setText(ViewText::NewButton, texts.txtNewButton());

    m_rankPending = false;
    m_finished = false;
    m_correctUnits = 0;
    m_wrongUnits = 0;
    m_firstTry = false;
    m_state = DrillState::Idle;
    m_tasks.clear();

    m_host.random().seedFromTimeOfDay();
}

QString DrillSession::playerNumberText() const {
    return QCoreApplication::translate("DrillSession", "Player %1").arg(m_playerNo);
}

// A single player is titled by name alone, which may be empty; in a round of several the number
// leads, as in "Player 2: name", or stands alone without a name.
QString DrillSession::playerTitle() const {
    if (m_playerCount <= 1)
        return m_playerName;
    if (m_playerName.isEmpty())
        return playerNumberText();
    return QCoreApplication::translate("DrillSession", "%1: %2").arg(playerNumberText(), m_playerName);
}

void DrillSession::startNextTask() {
    // answerCorrect enables the New button before the last sound has ended; a task started then
    // would be open when the delayed end of the round runs.
    if (m_waitingForSound)
        return;
    // The task has to be drawn first, since startTask logs taskText() as the task now shown.
    drawTask();
    startTask();
}

void DrillSession::startTask() {
    m_view.setAnswerColour(DrillColour::Neutral);
    m_view.clearAnswer();
    m_view.focusAnswer();
    m_view.setNewButtonEnabled(false);
    m_view.setOkButtonEnabled(true);
    m_state = DrillState::Open;
    m_firstTry = true;
    m_tasks.shown(taskText(), m_host.clock().now());
    m_view.setProgress(0);
    if (m_host.timeLimit()) {
        m_tickCount = 0;
        m_view.startTimer();
        // The limit is held in tenths of a second and shown in whole seconds, rounded down: 45
        // ticks show as 4.
        m_view.setText(ViewText::TimeLimitSeconds, QString::number(m_host.settings().timeLimitTicks / 10));
    } else {
        m_view.stopTimer();
        m_view.setText(ViewText::TimeLimitSeconds, QString());
    }
}

void DrillSession::showScore() {
    const int percent = percentage();
    m_view.setGauge(percent, gaugeColour(percent));
    m_view.setText(ViewText::CorrectTasks, correctTasksText());
    m_view.setText(ViewText::TasksDone, QString::number(tasksDone()));
    // FirstTry is true here exactly when this confirmation was correct, so a drill ends only on a
    // correct answer.
    if (tasksDone() >= m_host.settings().taskCount && m_firstTry)
        endDrill();
}

// Rounds down, so 2 of 3 units give 66, and gives 0 before anything is judged instead of dividing
// by zero.
int DrillSession::percentage() const {
    const qint64 done = qint64(m_correctUnits) + m_wrongUnits;
    return done > 0 ? static_cast<int>(qint64(m_correctUnits) * 100 / done) : 0;
}

void DrillSession::answerCorrect(const QString& answer, std::function<void()> then) {
    m_view.setAnswerColour(DrillColour::Green);
    m_view.announceVerdict(Verdict::Correct);
    m_view.stopTimer();
    // A right answer after a wrong one or a timeout still solves the task but adds no units, as
    // its first judgement has been counted.
    if (m_firstTry) {
        m_correctUnits += m_counting.unitsPerTask;
        m_tasks.judged(answer, TaskVerdict::Correct, m_host.clock().now());
    }
    // Set back to true even when an earlier try failed, because showScore ends the drill only
    // while this is set.
    m_firstTry = true;
    m_view.setNewButtonEnabled(true);
    m_view.focusNewButton();
    m_view.setOkButtonEnabled(false);
    m_state = DrillState::Solved;

    // What follows a correct answer is bundled here because it runs either at once or, for the
    // last answer of the round with sound on, after the sound.
    auto rest = [this, then = std::move(then)] {
        continueAfterCorrect();
        then();
    };
    const SessionSettings& settings = m_host.settings();
    const bool lastOfRound =
        tasksDone() >= settings.taskCount && m_round.isLastPlayer(m_playerNo, settings.playerCount);
    if (lastOfRound)
        m_round.roundEnding();
    if (!m_host.soundOn()) {
        rest();
        return;
    }
    // Chosen after the units were added, so this answer counts towards the praise.
    WavePlayer& player = m_host.wavePlayer(earnsPraise() ? Wave::Praise : Wave::Correct);
    if (!lastOfRound) {
        player.play();
        rest();
        return;
    }
    // The rest of the round, whistle included, follows only when this sound has ended.
    m_waitingForSound = true;
    // The callback may run after this session is gone, so it checks this weak pointer before it
    // touches any member.
    std::weak_ptr<char> alive = m_alive;
    player.playThen([this, alive, rest = std::move(rest)] {
        if (alive.expired())
            return;
        m_waitingForSound = false;
        rest();
    });
}

void DrillSession::continueAfterCorrect() {
    // The turn passes first, since the checks below ask whether this window is still the current
    // one. If another player's window took over, this one is disabled, and under stress its next
    // task waits for windowActivated.
    m_round.activateNextPlayer();
    const SessionSettings& settings = m_host.settings();
    if (!m_view.isCurrentExerciseWindow() && settings.playerCount > 1)
        m_view.disableWindow();
    if (m_host.stress() && tasksDone() < settings.taskCount && m_view.isCurrentExerciseWindow())
        startNextTask();
}

void DrillSession::countFirstJudgement(const QString& answer, TaskVerdict verdict, qint32 correctUnits,
                                       qint32 wrongUnits) {
    // Both counts may grow at once: with two units per task, 1 and 1 record a half-right answer.
    // Later judgements of the same task change nothing.
    if (m_firstTry) {
        m_correctUnits += correctUnits;
        m_wrongUnits += wrongUnits;
        m_tasks.judged(answer, verdict, m_host.clock().now());
    }
    m_firstTry = false;
}

// Neither counts nor closes the task: the caller counts through countFirstJudgement, and a running
// timer goes on.
void DrillSession::askAgain(Wave wavePlayer) {
    if (m_host.soundOn())
        m_host.wavePlayer(wavePlayer).play();
    m_view.announceVerdict(wavePlayer == Wave::Reduce ? Verdict::Unreduced : Verdict::Wrong);
    m_view.focusAndSelectAnswer();
}

void DrillSession::tick() {
    // At least 1, so that a limit of zero cannot divide by zero below.
    const qint32 limit = std::max<qint32>(m_host.settings().timeLimitTicks, 1);
    m_view.setProgress(static_cast<int>(qint64(m_tickCount) * 100 / limit));
    // With a limit of 50, fifty ticks count up while the bar runs from 0 to 98, and the 51st shows
    // 100 and ends the time.
    if (m_tickCount < limit) {
        ++m_tickCount;
        return;
    }
    m_view.setAnswerColour(DrillColour::Red);
    // A task already judged wrong is not counted again here. The task stays open after the
    // timeout, and a right answer is still needed to solve it.
    countFirstJudgement(QString(), TaskVerdict::Late, 0, m_counting.unitsPerTask);
    m_view.stopTimer();
    m_view.announceVerdict(Verdict::TimeOut);
    if (m_host.soundOn())
        m_host.sound().beep(BeepKind::Default);
}

void DrillSession::windowActivated() {
    const SessionSettings& settings = m_host.settings();
    // The test for counted units keeps the first task from starting by mere activation; it waits
    // for an explicit start.
    if (m_host.stress() && tasksDone() < settings.taskCount && m_correctUnits + m_wrongUnits > 0)
        startNextTask();
    const RoundResults& round = m_host.round();
    // The rank is shown once, at the first activation after this player has finished and while the
    // ranking is in progress.
    if (settings.playerCount > 1 && m_rankPending && round.rankingInProgress) {
        m_view.showRank(QString::number(round.playerRanks[playerIndex(m_playerNo)]) + m_host.texts().txtPlaceSuffix());
        m_rankPending = false;
    }
}

void DrillSession::endDrill() {
    m_view.setText(ViewText::Finished, m_host.texts().txtFinished());
    m_finished = true;
    m_state = DrillState::Done;
    // Recording may wait for another instance and handle events meanwhile: the finished drill must
    // not be started again, nor its window closed, before its score is stored.
    m_view.setNewButtonEnabled(false);
    // The task list is closed before it is handed over below, so that it is complete when
    // recorded.
    m_tasks.finish(m_host.clock().now());
    if (!m_playerName.isEmpty()) {
        m_recording = true;
        std::weak_ptr<char> alive = m_alive;
        m_host.recordResult(m_playerName, m_identity.exerciseName, percentage(), m_tasks.tasks());
        // The session may have been destroyed while events were handled; no member may be touched
        // then.
        if (alive.expired())
            return;
        m_recording = false;
    }
    // A half task is dropped from the score that ranks the players.
    m_host.round().playerScores[playerIndex(m_playerNo)] = m_correctUnits / m_counting.unitsPerTask;
    const SessionSettings& settings = m_host.settings();
    // Set before finishRound, so that windowActivated finds the rank due as soon as the ranking
    // begins.
    if (settings.playerCount > 1)
        m_rankPending = true;
    if (m_round.isLastPlayer(m_playerNo, settings.playerCount))
        m_round.finishRound();
}

bool DrillSession::mayClose() {
    // The end of the round waits for the last sound, and the score for its recording; closing now
    // would lose the ranking.
    if (m_waitingForSound || m_recording)
        return false;
    // m_finished is already true while the result is being recorded, so only the check above holds
    // the window during that time.
    if (m_host.locked() && !m_finished) {
        m_host.messages().error(m_host.texts().txtNoEarlyAbort(), NoEarlyAbortHelpTopic);
        return false;
    }
    return true;
}

void DrillSession::windowClosed() {
    // Stopped first, so that no tick judges a task of a closed window; the round then learns
    // whether this player finished or left early.
    m_view.stopTimer();
    m_round.playerLeft(m_playerNo, m_finished);
}
