/*
 * Builds the window of a fraction drill and connects it with its session. The constructor places
 * the three answer boxes and the fraction bar on top of the common layout, then starts the
 * session. After that, confirmed texts go from the boxes to the session, and the session sends
 * colours and texts back through the box-wise view methods.
 */
#include "FractionDrillWindow.h"

#include "fractions/FractionVariant.h"

#include <QFrame>
#include <QLineEdit>

namespace {

DrillWindowLayout fractionLayout() {
    DrillWindowLayout layout;
    layout.client = QSize(FractionDrillWindow::ClientWidth, FractionDrillWindow::ClientHeight);
    layout.helpTopic = FractionDrillWindow::HelpTopic;
    layout.firstNumber = QRect(12, 5, 120, 24);
    layout.operationWord = QRect(32, 34, 80, 16);
    layout.secondNumber = QRect(11, 54, 120, 24);
    layout.equalsWord = QRect(32, 80, 80, 16);
    layout.newButton = QRect(191, 14, 60, 32);
    layout.okButton = QRect(267, 10, 60, 40);
    layout.tasksCaption = QPoint(184, 84);
    layout.tasksDone = QPoint(332, 84);
    layout.finishedNote = QPoint(236, 103);
    layout.rangLabel = QRect(151, 136, 101, 32);
    layout.scoreGauge = QRect(262, 137, 64, 64);
    layout.correctTasks = QRect(112, 177, 39, 24);
    layout.correctCaption = QPoint(177, 185);
    layout.timeLimitCaption = QPoint(13, 222);
    layout.progressGauge = QRect(83, 221, 167, 20);
    layout.timeLimitSeconds = QPoint(262, 222);
    layout.secondsCaption = QPoint(282, 222);
    layout.firstNumberName = "First fraction";
    layout.secondNumberName = "Second fraction";
    return layout;
}

// The assertion disappears in release builds, where a type that is no fraction drill falls back to
// addition instead of dereferencing a null pointer. The returned reference points into the static
// variant table, so the session can keep it.
const FractionVariant& variantOf(ExerciseType exerciseType) {
    const FractionVariant* variant = fractionDrill(exerciseType);
    Q_ASSERT_X(variant, "FractionDrillWindow", "not a fraction drill");
    return variant ? *variant : *fractionDrill(ExerciseType::FractAdd);
}

} // namespace

FractionDrillWindow::FractionDrillWindow(ExerciseHost& host, RoundControl& round, ExerciseType exerciseType,
                                         QWidget* parent)
    : DrillWindow(fractionLayout(), parent)
    , m_session(host, round, *this, *this, variantOf(exerciseType)) {
    m_wholePart = answerBox("Edit3", QRect(13, 112, 52, 24), tr("Whole part of the answer"));
    // Numerator and denominator are written smaller than the whole part, as on paper.
    m_numerator = answerBox("Edit5", QRect(80, 100, 48, 21), tr("Numerator of the answer"), SmallerDigits);
    m_fractionBar = new QFrame(this);
    m_fractionBar->setObjectName(QStringLiteral("Panel1"));
    m_fractionBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_fractionBar->setAccessibleName(tr("Fraction bar"));
    QPalette bar = m_fractionBar->palette();
    // The bar is filled with the text colour of the palette, so it follows the colour scheme; the
    // automatic background fill below is needed for that colour to be painted.
    bar.setColor(QPalette::Window, bar.color(QPalette::WindowText));
    m_fractionBar->setPalette(bar);
    m_fractionBar->setAutoFillBackground(true);
    // The numerator box ends at y = 100 + 21 = 121, the bar covers 121 to 125 and the denominator
    // box starts at 126, so the three do not overlap.
    placedWidget(m_fractionBar, QRect(72, 121, 64, 4));
    m_denominator = answerBox("Edit6", QRect(79, 126, 48, 21), tr("Denominator of the answer"), SmallerDigits);
    setAnswerBoxes({m_wholePart, m_numerator, m_denominator});
    // Must stay last: the session can write to the view from here on, and setBoxText dereferences
    // the box pointers.
    m_session.windowCreated();
}

void FractionDrillWindow::confirmAnswer() {
    m_session.answerConfirmed({m_wholePart->text(), m_numerator->text(), m_denominator->text()});
}

QLineEdit* FractionDrillWindow::box(AnswerBox which) const {
    switch (which) {
    case AnswerBox::Whole:
        return m_wholePart;
    case AnswerBox::Numerator:
        return m_numerator;
    case AnswerBox::Denominator:
        return m_denominator;
    }
    // Reached only for a value outside the enumeration; it keeps the result from being undefined.
    return m_wholePart;
}

void FractionDrillWindow::setBoxColour(AnswerBox which, DrillColour colour) {
    // The qualified name is required, because the override hides the base method of the same name
    // that takes a line edit.
    DrillWindow::setBoxColour(box(which), colour);
}

void FractionDrillWindow::setBoxText(AnswerBox which, const QString& text) {
    box(which)->setText(text);
}
