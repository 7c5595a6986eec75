#include "WholeNumberSession.h"

#include "DrillVariant.h"
#include "ExerciseHost.h"
#include "ExerciseView.h"

namespace {

DrillIdentity identityOf(const DrillVariant& variant, const QString& player = QString()) {
    return DrillIdentity{variant.caption, variant.operationWord, variant.exerciseName, player};
}

// The operation of a drill that keeps one; the mixed drill names it with each task.
Operation operationOf(ExerciseType type) {
    switch (type) {
    case ExerciseType::Subtract:
        return Operation::Subtract;
    case ExerciseType::Multiply:
        return Operation::Multiply;
    case ExerciseType::Divide:
        return Operation::Divide;
    default:
        return Operation::Add;
    }
}

} // namespace

WholeNumberSession::WholeNumberSession(ExerciseHost& host, RoundControl& round, ExerciseView& view,
                                       const DrillVariant& variant)
    : DrillSession(host, round, view, identityOf(variant), DrillCounting{1, 4})
    , m_variant(variant)
    , m_tasks(std::make_unique<GeneratedTasks>(variant.generate)) {}

WholeNumberSession::WholeNumberSession(ExerciseHost& host, RoundControl& round, ExerciseView& view,
                                       const DrillVariant& variant, std::unique_ptr<TaskSource> tasks,
                                       const QString& player)
    : DrillSession(host, round, view, identityOf(variant, player), DrillCounting{1, 4})
    , m_variant(variant)
    , m_tasks(std::move(tasks)) {}

void WholeNumberSession::drawTask() {
    const Task task = m_tasks->nextTask(m_host.random(), m_host.settings().numberRange);
    m_firstOperand = task.firstOperand;
    m_secondOperand = task.secondOperand;
    if (task.operation)
        setOperation(static_cast<qint32>(*task.operation));
    m_expectedAnswer = task.expectedAnswer;
    m_taskText = AnsweredTask::taskText(task.firstText, task.operation.value_or(operationOf(m_variant.exerciseType)),
                                        task.secondText, false);
    m_view.setText(ViewText::FirstNumber, task.firstText);
    m_view.setText(ViewText::SecondNumber, task.secondText);
    if (task.operation)
        m_view.setText(ViewText::OperationWord, m_host.texts().text(operationWordSlot(*task.operation)));
    m_view.describeTask(task.operation.value_or(operationOf(m_variant.exerciseType)));
}

QString WholeNumberSession::correctTasksText() const {
    return QString::number(correctCount());
}

void WholeNumberSession::answerEdited(const QString& answer) {
    // The last sound of a round plays as if nothing else could happen meanwhile; a key typed then
    // must not undo the end of the drill that the sound leads to.
    if (waitingForSound())
        return;
    // Every position that differs from the expected answer, or lies beyond it, is judged wrong once.
    for (qsizetype i = answer.size() - 1; i >= 0; --i) {
        if (i >= m_expectedAnswer.size() || answer.at(i) != m_expectedAnswer.at(i))
            answerWrong(answer);
    }
}

void WholeNumberSession::answerConfirmed(const QString& answer) {
    if (answer == m_expectedAnswer) {
        answerCorrect(answer, [this] { showScore(); });
    } else {
        answerWrong(answer);
        showScore();
    }
}

void WholeNumberSession::answerWrong(const QString& answer) {
    m_view.setAnswerColour(DrillColour::Red);
    countFirstJudgement(answer, TaskVerdict::Wrong, 0, 1);
    askAgain(Wave::Wrong);
}
