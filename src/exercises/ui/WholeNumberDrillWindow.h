#pragma once

#include "DrillWindow.h"
#include "exercises/ExerciseTypes.h"
#include "exercises/WholeNumberSession.h"

class ExerciseHost;
class QLineEdit;
class RoundControl;

// The window of a whole-number drill: the controls of every drill window and one answer box,
// judged at every keystroke. The drill itself is chosen by the variant.
class WholeNumberDrillWindow : public DrillWindow {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 352;
    static constexpr int ClientHeight = 266;
    static constexpr int HelpTopic = 4;

    // Creating the window runs the session's creation, with the name prompt when Enter name is on.
    WholeNumberDrillWindow(ExerciseHost& host, RoundControl& round, ExerciseType exerciseType,
                           int clientWidth = ClientWidth, QWidget* parent = nullptr);
    // A drill of `variant` whose tasks come from `tasks`, for `player`, who is asked no name: the
    // review of a player's weak facts, in the mixed drill's window.
    WholeNumberDrillWindow(ExerciseHost& host, RoundControl& round, const DrillVariant& variant,
                           std::unique_ptr<TaskSource> tasks, const QString& player, QWidget* parent = nullptr);

    WholeNumberSession& session() { return m_session; }

protected:
    DrillSession& drillSession() override { return m_session; }
    void confirmAnswer() override;

private slots:
    void answerEdited(const QString& text);

private:
    void addAnswerBox();

    QLineEdit* m_answer = nullptr;
    WholeNumberSession m_session;
};
