/*
 * Builds a window with one answer box for a whole-number drill and passes its input on to the
 * session. layoutOf() supplies the control positions and variantOf() the drill; the constructor
 * adds the answer box and then starts the session. From then on each edit and each OK click hands
 * the box's text to m_session.
 */
#include "TExerciseForm.h"

#include "exercises/DrillVariant.h"

#include <QLineEdit>

namespace {

DrillFormLayout layoutOf(int clientWidth) {
    DrillFormLayout layout;
    layout.client = QSize(clientWidth, TExerciseForm::ClientHeight);
    layout.helpTopic = TExerciseForm::HelpTopic;
    layout.edit1 = QRect(13, 13, 97, 24);
    layout.label1 = QRect(21, 43, 80, 16);
    layout.edit2 = QRect(13, 67, 97, 24);
    layout.label2 = QRect(21, 98, 80, 16);
    layout.newButton = QRect(141, 13, 60, 32);
    layout.okButton = QRect(237, 9, 60, 40);
    layout.label3 = QPoint(154, 83);
    layout.label8 = QPoint(302, 83);
    layout.label7 = QPoint(206, 102);
    layout.rangLabel = QRect(134, 131, 101, 32);
    layout.gauge1 = QRect(262, 138, 64, 64);
    layout.edit4 = QRect(114, 179, 39, 24);
    layout.label9 = QPoint(178, 186);
    layout.label4 = QPoint(13, 224);
    layout.progressGauge = QRect(83, 222, 167, 20);
    layout.label6 = QPoint(262, 224);
    layout.label5 = QPoint(282, 224);
    layout.edit1Name = "First number";
    layout.edit2Name = "Second number";
    return layout;
}

// A type without a whole-number variant stops a debug build at the assertion; where assertions are
// compiled out, the Add drill stands in for the null pointer.
const DrillVariant& variantOf(ExerciseType type) {
    const DrillVariant* variant = wholeNumberDrill(type);
    Q_ASSERT_X(variant, "TExerciseForm", "not a whole-number drill");
    return variant ? *variant : *wholeNumberDrill(ExerciseType::Add);
}

} // namespace

TExerciseForm::TExerciseForm(ExerciseHost& host, RoundControl& round, ExerciseType exerciseType, int clientWidth,
                             QWidget* parent)
    : DrillForm(layoutOf(clientWidth), parent)
    , m_session(host, round, *this, variantOf(exerciseType)) {
    // m_session was constructed while m_edit3 was still null, so the box is made and connected
    // before formCreate() starts the session.
    m_edit3 = answerBox("Edit3", QRect(13, 122, 97, 24), tr("Answer"));
    setAnswerBoxes({m_edit3});
    connect(m_edit3, &QLineEdit::textChanged, this, &TExerciseForm::Edit3Change);
    m_session.formCreate();
}

void TExerciseForm::OKButtonClick() {
    m_session.okButtonClick(m_edit3->text());
}

void TExerciseForm::Edit3Change(const QString& text) {
    m_session.edit3Change(text);
}
