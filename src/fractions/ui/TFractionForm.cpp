/*
 * Lays out a fraction drill form and passes input and output between its widgets and the session.
 * Construction runs from the common layout through the answer boxes and the bar to the session's
 * creation step. Later the OK handler collects the three texts for the session, while colours and
 * texts for single boxes come back by way of the lookup from AnswerBox to line edit.
 */
#include "TFractionForm.h"

#include "fractions/FractionVariant.h"

#include <QFrame>
#include <QLineEdit>

namespace {

// Positions are in client coordinates of the form. Entries given as a QRect fix a size as well,
// those given as a QPoint only a position.
DrillFormLayout fractionLayout() {
    DrillFormLayout layout;
    layout.client = QSize(TFractionForm::ClientWidth, TFractionForm::ClientHeight);
    layout.helpTopic = TFractionForm::HelpTopic;
    layout.edit1 = QRect(12, 5, 120, 24);
    layout.label1 = QRect(32, 34, 80, 16);
    layout.edit2 = QRect(11, 54, 120, 24);
    layout.label2 = QRect(32, 80, 80, 16);
    layout.newButton = QRect(191, 14, 60, 32);
    layout.okButton = QRect(267, 10, 60, 40);
    layout.label3 = QPoint(184, 84);
    layout.label8 = QPoint(332, 84);
    layout.label7 = QPoint(236, 103);
    layout.rangLabel = QRect(151, 136, 101, 32);
    layout.gauge1 = QRect(262, 137, 64, 64);
    layout.edit4 = QRect(112, 177, 39, 24);
    layout.label9 = QPoint(177, 185);
    layout.label4 = QPoint(13, 222);
    layout.progressGauge = QRect(83, 221, 167, 20);
    layout.label6 = QPoint(262, 222);
    layout.label5 = QPoint(282, 222);
    layout.edit1Name = "First fraction";
    layout.edit2Name = "Second fraction";
    return layout;
}

// A type without a fraction variant stops a debug build at the assertion; a release build
// continues with the addition drill. The fallback relies on the table containing FractAdd.
const FractionVariant& variantOf(ExerciseType exerciseType) {
    const FractionVariant* variant = fractionDrill(exerciseType);
    Q_ASSERT_X(variant, "TFractionForm", "not a fraction drill");
    return variant ? *variant : *fractionDrill(ExerciseType::FractAdd);
}

} // namespace

TFractionForm::TFractionForm(ExerciseHost& host, RoundControl& round, ExerciseType exerciseType, QWidget* parent)
    : DrillForm(fractionLayout(), parent)
    , m_session(host, round, *this, *this, variantOf(exerciseType)) {
    m_edit3 = answerBox("Edit3", QRect(13, 112, 52, 24), tr("Whole part of the answer"));
    // Numerator and denominator are written smaller than the whole part, as on paper.
    m_edit5 = answerBox("Edit5", QRect(80, 100, 48, 21), tr("Numerator of the answer"), SmallerDigits);
    // The form is the parent of the frame, so Qt deletes the frame together with it.
    m_panel1 = new QFrame(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel1->setAccessibleName(tr("Fraction bar"));
    QPalette bar = m_panel1->palette();
    // Taking the text colour for the background makes the 4 pixel high frame look like a drawn
    // line in any colour scheme.
    bar.setColor(QPalette::Window, bar.color(QPalette::WindowText));
    m_panel1->setPalette(bar);
    m_panel1->setAutoFillBackground(true);
    placedWidget(m_panel1, QRect(72, 121, 64, 4));
    m_edit6 = answerBox("Edit6", QRect(79, 126, 48, 21), tr("Denominator of the answer"), SmallerDigits);
    // The boxes have to exist before they are handed over as a group, and the session's creation
    // step follows only then, since it may already address them.
    setAnswerBoxes({m_edit3, m_edit5, m_edit6});
    m_session.formCreate();
}

// The texts are passed unparsed in the order whole part, numerator, denominator; swapping two of
// them would still compile, as all are strings.
void TFractionForm::OKButtonClick() {
    m_session.okButtonClick({m_edit3->text(), m_edit5->text(), m_edit6->text()});
}

QLineEdit* TFractionForm::box(AnswerBox which) const {
    switch (which) {
    case AnswerBox::Whole:
        return m_edit3;
    case AnswerBox::Numerator:
        return m_edit5;
    case AnswerBox::Denominator:
        return m_edit6;
    }
    // No enumerator leads here; the line gives a defined result for a stray value.
    return m_edit3;
}

void TFractionForm::setBoxColour(AnswerBox which, DrillColour colour) {
    // Without the qualifier the name would resolve to this override, which does not accept a line
    // edit.
    DrillForm::setBoxColour(box(which), colour);
}

void TFractionForm::setBoxText(AnswerBox which, const QString& text) {
    box(which)->setText(text);
}
