/*
 * Runs the drill between the task generator, the judgement and the window. Drawing a task stores
 * its expected answer and shows its two fractions; a confirmed answer is judged against that
 * stored answer, and the verdict decides the box colours, the half-task counts and whether the
 * player is asked again. Counting, score display and repetition come from the base class, which
 * reaches the fraction rules through the overridden methods.
 */
#include "FractionSession.h"

#include "FractionAnswerView.h"
#include "FractionVariant.h"
#include "GenerateFractionTask.h"
#include "exercises/ExerciseHost.h"
#include "exercises/ExerciseView.h"

#include <QLocale>

namespace {
QString typedText(const FractionAnswerTexts& answer) {
    return AnsweredTask::mixedNumberText(answer.whole, answer.numerator, answer.denominator);
}
} // namespace

FractionSession::FractionSession(ExerciseHost& host, RoundControl& round, ExerciseView& view, FractionAnswerView& boxes,
                                 const FractionVariant& variant)
    : DrillSession(host, round, view, variant.identity, DrillCounting{2, 7})
    , m_boxes(boxes)
    , m_variant(variant) {}

// Integer division drops the odd half, which comes back as the digit 5: 7 halves give 7 / 2 = 3,
// then the separator and "5". An even count such as 6 is just "3".
QString FractionSession::halvesText(qint32 halves) {
    const QString whole = QString::number(halves / 2);
    return halves % 2 == 0 ? whole : whole + QLocale().decimalPoint() + QLatin1Char('5');
}

void FractionSession::drawTask() {
    // The range is taken from the settings at each draw and not kept in the session.
    const FractionTask task = GenerateFractionTask(m_host.random(), m_host.settings().numberRange, m_variant.operation);
    // The operation is passed on for every task because the mixed drill can change it from one
    // task to the next.
    setOperation(static_cast<qint32>(task.operation));
    m_firstNumerator = task.firstNumerator;
    m_firstDenominator = task.firstDenominator;
    m_secondNumerator = task.secondNumerator;
    m_secondDenominator = task.secondDenominator;
    // Judging and box colouring both read this value, so it must belong to the task on screen.
    m_expected = task.expected;
    m_taskText = AnsweredTask::taskText(task.firstText, task.operation, task.secondText, true);
    m_view.setText(ViewText::FirstNumber, task.firstText);
    m_view.setText(ViewText::OperationWord, m_host.texts().text(operationWordSlot(task.operation)));
    m_view.setText(ViewText::SecondNumber, task.secondText);
    m_view.describeTask(task.operation);
}

QString FractionSession::correctTasksText() const {
    return halvesText(correctHalves());
}

void FractionSession::answerConfirmed(const FractionAnswerTexts& typed) {
    // Empty whole and numerator boxes read as 0, and the player sees the zeros.
    FractionAnswerTexts answer = typed;
    // Only the whole part and the numerator are filled in. An empty denominator stays empty and is
    // judged Wrong, unless the expected numerator is 0 and the other two boxes match.
    if (answer.whole.isEmpty()) {
        answer.whole = QStringLiteral("0");
        m_boxes.setBoxText(AnswerBox::Whole, answer.whole);
    }
    if (answer.numerator.isEmpty()) {
        answer.numerator = QStringLiteral("0");
        m_boxes.setBoxText(AnswerBox::Numerator, answer.numerator);
    }
    switch (JudgeFractionAnswer(answer, m_expected)) {
    case FractionJudgement::Correct:
        // The score display is handed over as a callback and the method returns, so the call after
        // the switch serves only the other two verdicts.
        answerCorrect(typedText(answer), [this] { showScore(); });
        return;
    case FractionJudgement::Unreduced:
        answerUnreduced(answer);
        break;
    case FractionJudgement::Wrong:
        answerWrong(answer);
        break;
    }
    showScore();
}

// Compares texts, not values. For an expected 1 1/2 the answer 0 3/2 leaves the whole part and
// numerator in the mismatch colour, while the denominator 2 turns green.
void FractionSession::colourBoxes(const FractionAnswerTexts& answer, DrillColour mismatch) {
    auto colourOf = [mismatch](const QString& text, qint64 part) {
        return text == QString::number(part) ? DrillColour::Green : mismatch;
    };
    m_boxes.setBoxColour(AnswerBox::Whole, colourOf(answer.whole, m_expected.whole));
    m_boxes.setBoxColour(AnswerBox::Numerator, colourOf(answer.numerator, m_expected.numerator));
    m_boxes.setBoxColour(AnswerBox::Denominator, colourOf(answer.denominator, m_expected.denominator));
}

void FractionSession::answerWrong(const FractionAnswerTexts& answer) {
    colourBoxes(answer, DrillColour::Red);
    // A task is worth two halves: a wrong answer puts both on the wrong side, an unreduced one
    // splits them 1 and 1.
    countFirstJudgement(typedText(answer), TaskVerdict::Wrong, 0, 2);
    askAgain(Wave::Wrong);
}

void FractionSession::answerUnreduced(const FractionAnswerTexts& answer) {
    colourBoxes(answer, DrillColour::Yellow);
    countFirstJudgement(typedText(answer), TaskVerdict::Unreduced, 1, 1);
    askAgain(Wave::Reduce);
}
