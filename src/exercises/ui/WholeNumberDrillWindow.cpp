/*
 * Sets up the window of a whole-number drill around a session that does the judging. Both
 * constructors pass a fixed layout to DrillWindow, construct the session with this window as its
 * view, add the answer box and only then report windowCreated(). Afterwards the window just
 * forwards text: answerEdited() on each change, confirmAnswer() on confirmation.
 */
#include "WholeNumberDrillWindow.h"

#include "exercises/DrillVariant.h"

#include <QLineEdit>

namespace {

DrillWindowLayout layoutOf(int clientWidth) {
    DrillWindowLayout layout;
    layout.client = QSize(clientWidth, WholeNumberDrillWindow::ClientHeight);
    layout.helpTopic = WholeNumberDrillWindow::HelpTopic;
    layout.firstNumber = QRect(13, 13, 97, 24);
    layout.operationWord = QRect(21, 43, 80, 16);
    layout.secondNumber = QRect(13, 67, 97, 24);
    layout.equalsWord = QRect(21, 98, 80, 16);
    layout.newButton = QRect(141, 13, 60, 32);
    layout.okButton = QRect(237, 9, 60, 40);
    layout.tasksCaption = QPoint(154, 83);
    layout.tasksDone = QPoint(302, 83);
    layout.finishedNote = QPoint(206, 102);
    layout.rangLabel = QRect(134, 131, 101, 32);
    layout.scoreGauge = QRect(262, 138, 64, 64);
    layout.correctTasks = QRect(114, 179, 39, 24);
    layout.correctCaption = QPoint(178, 186);
    layout.timeLimitCaption = QPoint(13, 224);
    layout.progressGauge = QRect(83, 222, 167, 20);
    layout.timeLimitSeconds = QPoint(262, 224);
    layout.secondsCaption = QPoint(282, 224);
    // QT_TRANSLATE_NOOP only marks the text for translation in the "DrillWindow" context; the
    // layout still holds the untranslated literal.
    layout.firstNumberName = QT_TRANSLATE_NOOP("DrillWindow", "First number");
    layout.secondNumberName = QT_TRANSLATE_NOOP("DrillWindow", "Second number");
    return layout;
}

// A type without a whole-number variant stops a debug build at the assertion; where assertions are
// compiled out, the Add drill stands in for the null pointer.
const DrillVariant& variantOf(ExerciseType type) {
    const DrillVariant* variant = wholeNumberDrill(type);
    Q_ASSERT_X(variant, "WholeNumberDrillWindow", "not a whole-number drill");
    return variant ? *variant : *wholeNumberDrill(ExerciseType::Add);
}

} // namespace

WholeNumberDrillWindow::WholeNumberDrillWindow(ExerciseHost& host, RoundControl& round, ExerciseType exerciseType,
                                               int clientWidth, QWidget* parent)
    : DrillWindow(layoutOf(clientWidth), parent)
    , m_session(host, round, *this, variantOf(exerciseType)) {
    // The session was constructed while m_answer was still null, so the box has to exist before
    // windowCreated() lets the session start.
    addAnswerBox();
    m_session.windowCreated();
}

WholeNumberDrillWindow::WholeNumberDrillWindow(ExerciseHost& host, RoundControl& round, const DrillVariant& variant,
                                               std::unique_ptr<TaskSource> tasks, const QString& player,
                                               QWidget* parent)
    : DrillWindow(layoutOf(ClientWidth), parent)
    , m_session(host, round, *this, variant, std::move(tasks), player) {
    // The same order as in the other constructor; here the session has already taken over the task
    // source, and `tasks` is empty.
    addAnswerBox();
    m_session.windowCreated();
}

void WholeNumberDrillWindow::addAnswerBox() {
    m_answer = answerBox("Edit3", QRect(13, 122, 97, 24), tr("Answer"));
    setAnswerBoxes({m_answer});
    connect(m_answer, &QLineEdit::textChanged, this, &WholeNumberDrillWindow::answerEdited);
}

void WholeNumberDrillWindow::confirmAnswer() {
    m_session.answerConfirmed(m_answer->text());
}

void WholeNumberDrillWindow::answerEdited(const QString& text) {
    m_session.answerEdited(text);
}
