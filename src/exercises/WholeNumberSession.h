#pragma once

#include "DrillSession.h"
#include "TaskSource.h"

#include <QString>
#include <memory>

struct DrillVariant;

// The rules and state of one player's whole-number drill: its tasks, and the judging of every
// keystroke and of OK against the expected answer. The rest of the drill is the shared DrillSession.
class WholeNumberSession : public DrillSession {
public:
    WholeNumberSession(ExerciseHost& host, RoundControl& round, ExerciseView& view, const DrillVariant& variant);
    // A drill whose tasks come from `tasks`, for the player `player` when that is not empty (who is
    // then asked no name): the review of a player's weak facts.
    WholeNumberSession(ExerciseHost& host, RoundControl& round, ExerciseView& view, const DrillVariant& variant,
                       std::unique_ptr<TaskSource> tasks, const QString& player);

    // Events of the window beyond those of every drill.
    void answerEdited(const QString& answer);
    void answerConfirmed(const QString& answer);

    // The drill's state, in the order the window keeps it.
    qint64 firstOperand() const { return m_firstOperand; }
    qint64 secondOperand() const { return m_secondOperand; }
    qint32 correctCount() const { return correctUnits(); }
    qint32 wrongCount() const { return wrongUnits(); }
    QString expectedAnswer() const { return m_expectedAnswer; }

    const DrillVariant& variant() const { return m_variant; }

private:
    void drawTask() override;
    QString correctTasksText() const override;
    QString taskText() const override { return m_taskText; }
    void answerWrong(const QString& answer);

    const DrillVariant& m_variant;
    std::unique_ptr<TaskSource> m_tasks;

    qint64 m_firstOperand = 0;
    qint64 m_secondOperand = 0;
    QString m_expectedAnswer;
    QString m_taskText;
};
