#pragma once

#include "DrillColour.h"
#include "DrillState.h"

#include <QString>
#include <functional>
#include <memory>

class ExerciseHost;
class ExerciseView;
class RoundControl;
struct DrillVariant;

// The rules and state of one player's whole-number drill. The window forwards its events here and
// carries out what the session tells its view; settings and switches are read from the host each
// time they are needed.
class TExerciseSession {
public:
    TExerciseSession(ExerciseHost& host, RoundControl& round, ExerciseView& view, const DrillVariant& variant);
    TExerciseSession(const TExerciseSession&) = delete;
    TExerciseSession& operator=(const TExerciseSession&) = delete;

    // Events of the window.
    void formCreate();
    void newButtonClick();
    void edit3Change(const QString& answer);
    void okButtonClick(const QString& answer);
    void timer1Timer();
    void formActivate();
    // Whether the window may close; a locked, unfinished drill refuses.
    bool formCloseQuery();
    void formClose();

    // The drill's state, in the order the window keeps it.
    qint64 firstOperand() const { return m_firstOperand; }
    qint64 secondOperand() const { return m_secondOperand; }
    qint32 correctCount() const { return m_correctCount; }
    qint32 wrongCount() const { return m_wrongCount; }
    qint32 tickCount() const { return m_tickCount; }
    qint32 operation() const { return m_operation; }
    QString expectedAnswer() const { return m_expectedAnswer; }
    QString playerName() const { return m_playerName; }
    bool firstTry() const { return m_firstTry; }
    bool rankPending() const { return m_rankPending; }
    bool finished() const { return m_finished; }

    int playerNo() const { return m_playerNo; }
    DrillState state() const { return m_state; }
    const DrillVariant& variant() const { return m_variant; }

    // Praise for a good run: at least 4 correct tasks and more than four fifths of all correct.
    static bool earnsPraise(qint32 correct, qint32 wrong);
    // Green from 80 percent, red below 50, yellow between.
    static DrillColour gaugeColour(int percent);

private:
    void startTask();
    void answerCorrect(std::function<void()> then);
    void continueAfterCorrect();
    void answerWrong();
    void showScore();
    void endDrill();
    int percentage() const;
    qint32 tasksDone() const { return m_correctCount + m_wrongCount; }

    ExerciseHost& m_host;
    RoundControl& m_round;
    ExerciseView& m_view;
    const DrillVariant& m_variant;

    qint64 m_firstOperand = 0;
    qint64 m_secondOperand = 0;
    qint32 m_correctCount = 0;
    qint32 m_wrongCount = 0;
    qint32 m_tickCount = 0;
    qint32 m_operation = 0;
    QString m_expectedAnswer;
    QString m_playerName;
    bool m_firstTry = false;
    bool m_rankPending = false;
    bool m_finished = false;

    int m_playerNo = 1;
    DrillState m_state = DrillState::Idle;
    // While the last sound of a round plays, the rest of the correct answer waits for its end; the
    // New button, still enabled, must not pose a task in between.
    bool m_waitingForSound = false;
    bool m_recording = false;
    // Lets a continuation that outlives the session see that it is gone.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};
