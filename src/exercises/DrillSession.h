#pragma once

#include "platform/Wave.h"

#include "DrillColour.h"
#include "DrillIdentity.h"
#include "DrillState.h"
#include "TaskLog.h"

#include <QString>
#include <functional>
#include <memory>

class ExerciseHost;
class ExerciseView;
class RoundControl;

// How a drill counts. A whole-number drill counts whole tasks; a fraction drill counts half tasks,
// so that an answer with the right value but the wrong form can score half a task.
struct DrillCounting {
    qint32 unitsPerTask = 1;
    // Correct units needed before a good run earns the praise sound.
    qint32 praiseMinimum = 4;
};

// The rules every drill shares, whatever its tasks: creation with the name prompt and the player
// label, starting a task, the time limit, the sounds and the turn after a correct answer, stress
// mode, the figures and the end of the drill with its recording and score, the rank and the close
// lock. A drill derives from it, draws its tasks and judges its answers; the window forwards its
// events and carries out what the session tells its view.
class DrillSession {
public:
    DrillSession(ExerciseHost& host, RoundControl& round, ExerciseView& view, DrillIdentity identity,
                 DrillCounting counting);
    DrillSession(const DrillSession&) = delete;
    DrillSession& operator=(const DrillSession&) = delete;
    virtual ~DrillSession() = default;

    // Events of the window.
    void windowCreated();
    void startNextTask();
    void tick();
    void windowActivated();
    // Whether the window may close; a locked, unfinished drill refuses.
    bool mayClose();
    void windowClosed();

    qint32 tickCount() const { return m_tickCount; }
    qint32 operation() const { return m_operation; }
    QString playerName() const { return m_playerName; }
    bool firstTry() const { return m_firstTry; }
    bool rankPending() const { return m_rankPending; }
    bool finished() const { return m_finished; }
    int playerNo() const { return m_playerNo; }
    DrillState state() const { return m_state; }
    // The tasks of this drill so far, each with its first judgement; recorded with the result.
    const AnsweredTasks& answeredTasks() const { return m_tasks.tasks(); }
    // Whose window this is in a round of several players ("Player 2: Anna", or "Player 2" when no
    // name was typed); the name alone, or nothing, for a single player.
    QString playerTitle() const;

    // Green from 80 percent, red below 50, yellow between.
    static DrillColour gaugeColour(int percent);

protected:
    // Draws the next task and shows it; the session then starts it.
    virtual void drawTask() = 0;
    // The text of CorrectTasks, the correct tasks so far.
    virtual QString correctTasksText() const = 0;
    // The task drawn last in its stored form (AnsweredTask::taskText).
    virtual QString taskText() const = 0;

    // The judgements, each with the answer as typed in its stored form. A correct answer runs
    // `then` when its sound allows, which may be after this returns; the caller's figures and end
    // test belong there.
    void answerCorrect(const QString& answer, std::function<void()> then);
    // Counts a first judgement of the open task (nothing when it had one already); FirstTry ends.
    void countFirstJudgement(const QString& answer, TaskVerdict verdict, qint32 correctUnits, qint32 wrongUnits);
    // Plays the given wave player (when Sound on) and selects the answer, so the next key replaces it.
    void askAgain(Wave wavePlayer);
    // The percentage, the counters and, after a correct answer, the end of the drill.
    void showScore();

    void setOperation(qint32 operation) { m_operation = operation; }
    qint32 correctUnits() const { return m_correctUnits; }
    qint32 wrongUnits() const { return m_wrongUnits; }
    // Tasks done: each task adds one task's units at its first judgement.
    qint32 tasksDone() const { return (m_correctUnits + m_wrongUnits) / m_counting.unitsPerTask; }
    // Whether the last sound of a round is still playing, with the rest of the correct answer waiting.
    bool waitingForSound() const { return m_waitingForSound; }

    ExerciseHost& m_host;
    RoundControl& m_round;
    ExerciseView& m_view;

private:
    void startTask();
    void continueAfterCorrect();
    void endDrill();
    bool earnsPraise() const;
    int percentage() const;
    QString playerNumberText() const;

    const DrillIdentity m_identity;
    const DrillCounting m_counting;

    qint32 m_correctUnits = 0;
    qint32 m_wrongUnits = 0;
    qint32 m_tickCount = 0;
    qint32 m_operation = 0;
    QString m_playerName;
    bool m_firstTry = false;
    bool m_rankPending = false;
    bool m_finished = false;

    TaskLog m_tasks;

    int m_playerNo = 1;
    int m_playerCount = 1;
    DrillState m_state = DrillState::Idle;
    // While the last sound of a round plays, the rest of the correct answer waits for its end; the
    // New button, still enabled, must not pose a task in between.
    bool m_waitingForSound = false;
    bool m_recording = false;
    // Lets a continuation that outlives the session see that it is gone.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};
