#include "TExerciseForm.h"

#include "BarGauge.h"
#include "PieGauge.h"
#include "exercises/DrillVariant.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

namespace {

QColor qColor(DrillColour colour) {
    const Rgb rgb = rgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

template <typename Widget> Widget* placed(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A label that sizes itself to its text from its top-left corner.
QLabel* autoSizeLabel(QWidget* parent, const char* name, int left, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* numberBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* edit = placed<QLineEdit>(parent, name, left, top, width, height);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus); // not in the tab order, and never takes the focus from the answer box
    return edit;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

const DrillVariant& variantOf(ExerciseType type) {
    const DrillVariant* variant = wholeNumberDrill(type);
    Q_ASSERT_X(variant, "TExerciseForm", "not a whole-number drill");
    return variant ? *variant : *wholeNumberDrill(ExerciseType::Add);
}

} // namespace

TExerciseForm::TExerciseForm(ExerciseHost& host, RoundControl& round, ExerciseType exerciseType, int clientWidth,
                             QWidget* parent)
    : QWidget(parent)
    , m_session(host, round, *this, variantOf(exerciseType)) {
    buildControls(clientWidth);
    m_session.formCreate();
}

void TExerciseForm::buildControls(int clientWidth) {
    setFixedSize(clientWidth, ClientHeight);
    setProperty("helpTopic", HelpTopic);

    m_edit1 = numberBox(this, "Edit1", 13, 13, 97, 24);
    m_label1 = placed<QLabel>(this, "Label1", 21, 43, 80, 16);
    m_label1->setAlignment(Qt::AlignCenter);
    m_edit2 = numberBox(this, "Edit2", 13, 67, 97, 24);
    m_label2 = placed<QLabel>(this, "Label2", 21, 98, 80, 16);
    m_label2->setAlignment(Qt::AlignCenter);
    m_edit3 = placed<QLineEdit>(this, "Edit3", 13, 122, 97, 24);

    m_newButton = placed<QPushButton>(this, "newButton", 141, 13, 60, 32);
    m_newButton->setText(QStringLiteral("&new"));
    // Enter on the focused button poses the next task, as Enter in the answer box confirms.
    m_newButton->setAutoDefault(true);
    m_okButton = placed<QPushButton>(this, "OKButton", 237, 9, 60, 40);
    m_okButton->setText(QStringLiteral("&OK"));
    m_okButton->setAutoDefault(true);
    m_okButton->setEnabled(false);

    m_label3 = autoSizeLabel(this, "Label3", 154, 83);
    m_label8 = autoSizeLabel(this, "Label8", 302, 83);
    m_label7 = autoSizeLabel(this, "Label7", 206, 102);
    setTextColour(m_label7, QColor(255, 0, 0));

    m_rangLabel = placed<QLabel>(this, "RangLabel", 134, 131, 101, 32);
    m_rangLabel->setAlignment(Qt::AlignCenter);
    QFont bold = m_rangLabel->font();
    bold.setBold(true);
    m_rangLabel->setFont(bold);
    QPalette rankPalette = m_rangLabel->palette();
    rankPalette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    rankPalette.setColor(QPalette::Window, rankPalette.color(QPalette::ToolTipBase));
    m_rangLabel->setPalette(rankPalette);
    m_rangLabel->setAutoFillBackground(true);
    m_rangLabel->hide();

    m_gauge1 = placed<PieGauge>(this, "Gauge1", 262, 138, 64, 64);
    m_edit4 = numberBox(this, "Edit4", 114, 179, 39, 24);
    QPalette faceColour = m_edit4->palette();
    faceColour.setColor(QPalette::Base, faceColour.color(QPalette::Button));
    m_edit4->setPalette(faceColour);
    m_label9 = autoSizeLabel(this, "Label9", 178, 186);
    m_label4 = autoSizeLabel(this, "Label4", 13, 224);
    m_progressGauge = placed<BarGauge>(this, "ProgressGauge", 83, 222, 167, 20);
    m_label6 = autoSizeLabel(this, "Label6", 262, 224);
    m_label5 = autoSizeLabel(this, "Label5", 282, 224);

    m_nameLabel = placed<QLabel>(this, "NameLabel", 0, ClientHeight - 16, clientWidth, 16);
    m_nameLabel->setAlignment(Qt::AlignCenter);
    m_nameLabel->setText(QStringLiteral("1"));
    m_nameLabel->setAutoFillBackground(true);
    m_nameLabel->hide();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(100);

    setTabOrder(m_edit3, m_newButton);
    setTabOrder(m_newButton, m_okButton);

    connect(m_newButton, &QPushButton::clicked, this, &TExerciseForm::newButtonClick);
    connect(m_okButton, &QPushButton::clicked, this, &TExerciseForm::OKButtonClick);
    connect(m_edit3, &QLineEdit::textChanged, this, &TExerciseForm::Edit3Change);
    // Enter in the answer box presses OK, which does nothing while OK is disabled.
    connect(m_edit3, &QLineEdit::returnPressed, m_okButton, &QPushButton::click);
    connect(m_timer1, &QTimer::timeout, this, &TExerciseForm::Timer1Timer);
}

void TExerciseForm::newButtonClick() {
    m_session.newButtonClick();
}

void TExerciseForm::OKButtonClick() {
    m_session.okButtonClick(m_edit3->text());
}

void TExerciseForm::Edit3Change(const QString& text) {
    m_session.edit3Change(text);
}

void TExerciseForm::Timer1Timer() {
    m_session.timer1Timer();
}

void TExerciseForm::formActivate() {
    m_session.formActivate();
}

bool TExerciseForm::formCloseQuery() {
    return m_session.formCloseQuery();
}

void TExerciseForm::closeEvent(QCloseEvent* event) {
    if (!formCloseQuery()) {
        event->ignore();
        return;
    }
    m_session.formClose();
    event->accept();
}

QMdiSubWindow* TExerciseForm::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QLabel* TExerciseForm::label(ViewText control) const {
    switch (control) {
    case ViewText::Label1:
        return m_label1;
    case ViewText::Label2:
        return m_label2;
    case ViewText::Label3:
        return m_label3;
    case ViewText::Label8:
        return m_label8;
    case ViewText::Label7:
        return m_label7;
    case ViewText::Label9:
        return m_label9;
    case ViewText::Label4:
        return m_label4;
    case ViewText::Label6:
        return m_label6;
    case ViewText::Label5:
        return m_label5;
    case ViewText::Edit1:
    case ViewText::Edit2:
    case ViewText::Edit4:
    case ViewText::NewButton:
        break;
    }
    return nullptr;
}

void TExerciseForm::setCaption(const QString& caption) {
    // The child window around the form takes its title from the form.
    setWindowTitle(caption);
}

void TExerciseForm::setText(ViewText control, const QString& text) {
    switch (control) {
    case ViewText::Edit1:
        m_edit1->setText(text);
        return;
    case ViewText::Edit2:
        m_edit2->setText(text);
        return;
    case ViewText::Edit4:
        m_edit4->setText(text);
        return;
    case ViewText::NewButton:
        m_newButton->setText(text);
        return;
    case ViewText::Label1:
    case ViewText::Label2:
        label(control)->setText(text);
        return;
    default:
        break;
    }
    QLabel* target = label(control);
    target->setText(text);
    target->adjustSize();
}

void TExerciseForm::setAnswerColour(DrillColour colour) {
    QPalette palette = m_edit3->palette();
    palette.setColor(QPalette::Base,
                     colour == DrillColour::Neutral ? this->palette().color(QPalette::Base) : qColor(colour));
    m_edit3->setPalette(palette);
}

void TExerciseForm::clearAnswer() {
    m_edit3->clear();
}

void TExerciseForm::focusAnswer() {
    m_edit3->setFocus();
}

void TExerciseForm::focusAndSelectAnswer() {
    m_edit3->setFocus();
    m_edit3->selectAll();
}

void TExerciseForm::setNewButtonEnabled(bool enabled) {
    m_newButton->setEnabled(enabled);
}

void TExerciseForm::setOkButtonEnabled(bool enabled) {
    m_okButton->setEnabled(enabled);
}

void TExerciseForm::focusNewButton() {
    m_newButton->setFocus();
}

void TExerciseForm::setGauge(int percent, DrillColour colour) {
    m_gauge1->setValue(percent);
    m_gauge1->setColour(qColor(colour));
}

void TExerciseForm::setProgress(int percent) {
    m_progressGauge->setValue(percent);
}

void TExerciseForm::startTimer() {
    m_timer1->start();
}

void TExerciseForm::stopTimer() {
    m_timer1->stop();
}

void TExerciseForm::showPlayerLabel(const QString& caption, DrillColour background) {
    m_nameLabel->setText(caption);
    QPalette palette = m_nameLabel->palette();
    palette.setColor(QPalette::Window, qColor(background));
    m_nameLabel->setPalette(palette);
    m_nameLabel->show();
}

void TExerciseForm::showRank(const QString& caption) {
    m_rangLabel->setText(caption);
    m_rangLabel->show();
}

bool TExerciseForm::isCurrentExerciseWindow() const {
    QMdiSubWindow* window = subWindow();
    if (!window)
        return isActiveWindow();
    QMdiArea* area = window->mdiArea();
    return area && area->currentSubWindow() == window;
}

void TExerciseForm::disableWindow() {
    if (QMdiSubWindow* window = subWindow())
        window->setEnabled(false);
    else
        setEnabled(false);
}
