/*
 * Builds the controls of a drill window and stands between them and the drill's session. Clicks,
 * timer ticks, activation and closing are passed to drillSession(); what the session wants shown
 * comes back as calls that set texts, colours, focus and the timer. The controls are created once
 * and registered with m_placement, which places them at each resize, after which flowLabels()
 * shifts the labels whose widths follow their texts. Answer boxes are added later through
 * setAnswerBoxes(), which has to run before the answer can take the focus. Spoken messages all go
 * through the one status label.
 */
#include "DrillForm.h"

#include "AnnouncementLabel.h"
#include "BarGauge.h"
#include "PieGauge.h"
#include "exercises/DrillSession.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

// The parent owns and deletes the new widget; the object name lets findChild() find it.
template <typename Widget> Widget* named(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLineEdit* numberBox(QWidget* parent, const char* name) {
    auto* edit = named<QLineEdit>(parent, name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus); // not in the tab order, and never takes the focus from the answer box
    return edit;
}

// Colours that stay as they are when the window is disabled while another player has the turn:
// the greyed text of a disabled window is unreadable on the player and judgement colours.
void setColourInEveryState(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

QColor qColorOf(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    setColourInEveryState(palette, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

namespace {

// The operation as a reader says it between the numbers, in the interface language.
QString spokenOperation(Operation operation) {
    switch (operation) {
    case Operation::Add:
        return DrillForm::tr("plus");
    case Operation::Subtract:
        return DrillForm::tr("minus");
    case Operation::Multiply:
        return DrillForm::tr("times");
    case Operation::Divide:
        return DrillForm::tr("divided by");
    }
    // Reached only by a value that none of the four cases names.
    return DrillForm::tr("plus");
}

} // namespace

QColor DrillForm::qColor(DrillColour colour) {
    return qColorOf(rgbOf(colour));
}

// m_placement starts from the designed client size and has to be ready before buildControls(),
// which registers the controls with it and asks it for the minimum size.
DrillForm::DrillForm(const DrillFormLayout& layout, QWidget* parent)
    : QWidget(parent)
    , m_layout(layout)
    , m_placement(layout.client) {
    buildControls(layout);
}

void DrillForm::buildControls(const DrillFormLayout& layout) {
    // The designed size is the size a window opens with; it grows and shrinks from there.
    resize(layout.client);
    setMinimumSize(m_placement.minimum());
    setProperty("helpTopic", layout.helpTopic);
    // A waiting player's window is disabled, yet its figures and words stay as readable as in the
    // window whose turn it is: read-only, not greyed out.
    QPalette waiting = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::Base, QPalette::Window})
        waiting.setColor(QPalette::Disabled, role, waiting.color(QPalette::Active, role));
    // Set before any control is made, because the palettes copied from the controls further down
    // build on this one.
    setPalette(waiting);

    m_edit1 = numberBox(this, "Edit1");
    m_edit1->setAccessibleName(tr(layout.edit1Name));
    m_label1 = named<QLabel>(this, "Label1");
    m_label1->setAlignment(Qt::AlignCenter);
    m_edit2 = numberBox(this, "Edit2");
    m_edit2->setAccessibleName(tr(layout.edit2Name));
    m_label2 = named<QLabel>(this, "Label2");
    m_label2->setAlignment(Qt::AlignCenter);

    m_newButton = named<QPushButton>(this, "newButton");
    m_newButton->setText(QStringLiteral("&new"));
    // Enter on the focused button poses the next task, as Enter in an answer box confirms.
    m_newButton->setAutoDefault(true);
    m_okButton = named<QPushButton>(this, "OKButton");
    m_okButton->setText(QStringLiteral("&OK"));
    m_okButton->setAutoDefault(true);
    // No task is posed yet, so OK starts disabled; setOkButtonEnabled() switches it.
    m_okButton->setEnabled(false);

    m_label3 = named<QLabel>(this, "Label3");
    m_label8 = named<QLabel>(this, "Label8");
    m_label7 = named<QLabel>(this, "Label7");
    setTextColour(m_label7, qColorOf(AlertText));

    m_rangLabel = named<QLabel>(this, "RangLabel");
    m_rangLabel->setAlignment(Qt::AlignCenter);
    QFont bold = m_rangLabel->font();
    bold.setBold(true);
    m_rangLabel->setFont(bold);
    QPalette rankPalette = m_rangLabel->palette();
    setColourInEveryState(rankPalette, QPalette::WindowText, qColorOf(AlertText));
    setColourInEveryState(rankPalette, QPalette::Window, rankPalette.color(QPalette::ToolTipBase));
    m_rangLabel->setPalette(rankPalette);
    // A label does not paint its Window colour unless autofill is on, so the background set above
    // would not show without this.
    m_rangLabel->setAutoFillBackground(true);
    m_rangLabel->hide();

    m_gauge1 = named<PieGauge>(this, "Gauge1");
    m_gauge1->setAccessibleName(tr("Percentage of correct tasks"));
    m_edit4 = numberBox(this, "Edit4");
    m_edit4->setAccessibleName(tr("Correct tasks"));
    QPalette faceColour = m_edit4->palette();
    // Without a group, setColor() sets the active, inactive and disabled colours alike, so the box
    // looks the same in a disabled window.
    faceColour.setColor(QPalette::Base, faceColour.color(QPalette::Button));
    m_edit4->setPalette(faceColour);
    m_label9 = named<QLabel>(this, "Label9");
    m_label4 = named<QLabel>(this, "Label4");
    m_progressGauge = named<BarGauge>(this, "ProgressGauge");
    m_progressGauge->setAccessibleName(tr("Elapsed part of the time limit"));
    m_label6 = named<QLabel>(this, "Label6");
    m_label5 = named<QLabel>(this, "Label5");

    m_nameLabel = named<QLabel>(this, "NameLabel");
    m_nameLabel->setAlignment(Qt::AlignCenter);
    m_nameLabel->setText(QStringLiteral("1"));
    m_nameLabel->setAutoFillBackground(true);
    // Stays hidden until showPlayerLabel() sets the real caption; formActivate() takes a label
    // that is no longer hidden as the sign of a round with several players.
    m_nameLabel->hide();

    // The labels registered with addAutoSized() are the same ones that setText() sizes to their
    // texts. Moving a label from one kind to the other needs a change in both places.
    m_placement.add(m_edit1, layout.edit1);
    m_placement.add(m_label1, layout.label1);
    m_placement.add(m_edit2, layout.edit2);
    m_placement.add(m_label2, layout.label2);
    m_placement.add(m_newButton, layout.newButton);
    m_placement.add(m_okButton, layout.okButton);
    m_placement.addAutoSized(m_label3, layout.label3);
    m_placement.addAutoSized(m_label8, layout.label8);
    m_placement.addAutoSized(m_label7, layout.label7);
    m_placement.add(m_rangLabel, layout.rangLabel);
    m_placement.add(m_gauge1, layout.gauge1);
    m_placement.add(m_edit4, layout.edit4);
    m_placement.addAutoSized(m_label9, layout.label9);
    m_placement.addAutoSized(m_label4, layout.label4);
    m_placement.add(m_progressGauge, layout.progressGauge);
    m_placement.addAutoSized(m_label6, layout.label6);
    m_placement.addAutoSized(m_label5, layout.label5);
    m_placement.add(m_nameLabel,
                    QRect(0, layout.client.height() - NameLabelHeight, layout.client.width(), NameLabelHeight));

    // The status line under "finished" announces the verdicts, the time-out, the end and the rank.
    m_statusLabel = new AnnouncementLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_statusLabel->setAccessibleDescription(tr("Announcements of the drill"));
    // Runs from the left edge of Label3 to 4 short of the client's right edge: with x = 8 and a
    // client width of 345 it is 333 wide.
    m_placement.add(m_statusLabel, QRect(layout.label3.x(), layout.label7.y() + 16,
                                         layout.client.width() - layout.label3.x() - 4, 14));

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // This does not start the timer; ticks, ten a second, begin with startTimer().
    m_timer1->setInterval(100);

    connect(m_newButton, &QPushButton::clicked, this, &DrillForm::newButtonClick);
    connect(m_okButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(m_timer1, &QTimer::timeout, this, &DrillForm::Timer1Timer);
}

QSize DrillForm::sizeHint() const {
    return m_layout.client;
}

QSize DrillForm::minimumSizeHint() const {
    return m_placement.minimum();
}

// Qt holds back the resize event of a hidden widget until it is shown, so the resize() at the
// start of buildControls() does not lead here before the labels exist.
void DrillForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Placing comes first, as it puts the controls at their scaled spots; in the other order it
    // would undo the shifts that flowLabels() makes.
    m_placement.place(size());
    flowLabels();
}

// The new box still has to be passed to setAnswerBoxes(); until then it has no Enter connection
// and gets no judgement colours, clearing or focus.
QLineEdit* DrillForm::answerBox(const char* name, const QRect& place, const QString& accessibleName, double fontScale) {
    auto* box = named<QLineEdit>(this, name);
    box->setAccessibleName(accessibleName);
    m_placement.add(box, place, fontScale);
    return box;
}

QWidget* DrillForm::placedWidget(QWidget* widget, const QRect& place) {
    m_placement.add(widget, place);
    return widget;
}

// Needs at least one box, since last() is not valid on an empty list. Two boxes give the tab order
// first box, second box, OK, New. Call it once for a given box: a second call would connect Enter
// again, and one key press would then click OK twice.
void DrillForm::setAnswerBoxes(const QList<QLineEdit*>& boxes) {
    m_answerBoxes = boxes;
    for (qsizetype i = 0; i + 1 < boxes.size(); ++i)
        setTabOrder(boxes[i], boxes[i + 1]);
    setTabOrder(boxes.last(), m_okButton);
    setTabOrder(m_okButton, m_newButton);
    // Enter in an answer box presses OK, which does nothing while OK is disabled.
    for (QLineEdit* box : boxes)
        connect(box, &QLineEdit::returnPressed, m_okButton, &QPushButton::click);
}

void DrillForm::newButtonClick() {
    drillSession().newButtonClick();
}

void DrillForm::Timer1Timer() {
    drillSession().timer1Timer();
}

// The session handles the activation first, so that the state read afterwards is current. The
// label is asked with isHidden() rather than isVisible(), because a label that has been shown
// still counts as not visible while its window is not on screen.
void DrillForm::formActivate() {
    drillSession().formActivate();
    // In a round of several players, whose turn it now is.
    if (!m_nameLabel->isHidden() && !drillSession().finished())
        announce(tr("%1, your turn").arg(drillSession().playerTitle()));
}

bool DrillForm::formCloseQuery() {
    return drillSession().formCloseQuery();
}

bool DrillForm::drillFinished() {
    return drillSession().finished();
}

// The session's formClose() runs only after formCloseQuery() has agreed, so a refused close leaves
// the drill going. A QMdiSubWindow closes the widget inside it first and stays open itself when
// that widget ignores the event.
void DrillForm::closeEvent(QCloseEvent* event) {
    if (!formCloseQuery()) {
        event->ignore();
        return;
    }
    drillSession().formClose();
    event->accept();
}

// Null when the form is not inside an MDI child window; both callers in this class handle that
// case.
QMdiSubWindow* DrillForm::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

// Gives null for the three boxes and the button, for which setText() returns before it asks for a
// label. The switch has no default, so a compiler can warn when a new ViewText value is not
// handled.
QLabel* DrillForm::label(ViewText control) const {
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

void DrillForm::setCaption(const QString& caption) {
    // The child window around the form takes its title from the form.
    setWindowTitle(caption);
}

// Boxes, the button, Label1 and Label2 keep their rectangles, so those cases return at once. The
// other labels break out of the switch to be sized to the new text, and flowLabels() then moves
// their neighbours to suit.
void DrillForm::setText(ViewText control, const QString& text) {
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
    case ViewText::Label8:
        // A figure alone says nothing to a screen reader; its name says what it counts.
        m_label8->setAccessibleName(tr("Tasks done: %1").arg(text));
        break;
    case ViewText::Label6:
        m_label6->setAccessibleName(tr("Time limit in seconds: %1").arg(text));
        break;
    case ViewText::Label7:
        // Clearing the label is silent; only a real text is read out.
        if (!text.isEmpty())
            announce(text);
        break;
    default:
        break;
    }
    QLabel* target = label(control);
    target->setText(text);
    target->adjustSize();
    flowLabels();
}

void DrillForm::flowLabels() {
    // Labels grow with their texts: a figure pushes the word after it to the right, and a pair that
    // would run past the window's edge moves left, taking room from the progress gauge if need be.
    constexpr int Gap = 3;
    constexpr int Margin = 2;
    const int right = width() - Margin;
    m_label8->move(std::max(m_placement.x(m_layout.label8.x()), m_label3->geometry().right() + Gap), m_label8->y());

    const int pairWidth = m_label6->width() + Gap + m_label5->width();
    // In a window 340 wide, right is 338, so a pair 60 wide starts at 278 at the latest, even if
    // its scaled place is 290.
    const int pairLeft = std::min(m_placement.x(m_layout.label6.x()), right - pairWidth);
    m_label6->move(pairLeft, m_label6->y());
    // QRect::right() is the last pixel inside the label, hence the extra 1 before the gap: a
    // Label6 covering 278 to 297 puts Label5 at 301, with three pixels free.
    m_label5->move(std::max(m_placement.x(m_layout.label5.x()), m_label6->geometry().right() + 1 + Gap), m_label5->y());
    // The scaled place of Label5 can lie too far right for its text. Pulling it back to the edge
    // cannot make it overlap Label6, as pairLeft has already reserved room for both widths and the
    // gap.
    if (m_label5->geometry().right() > right)
        m_label5->move(right - m_label5->width(), m_label5->y());
    // Starts from the designed place on each call, so the gauge widens again once the pair gets
    // shorter. With Label6 at 278 it ends at pixel 274 at the latest.
    QRect gauge = m_placement.scaled(m_layout.progressGauge);
    gauge.setRight(std::min(gauge.right(), m_label6->x() - Gap - 1));
    m_progressGauge->setGeometry(gauge);
}

// Neutral copies back from the form's palette the same four roles that a judgement overwrites, in
// all three groups. The two branches have to cover the same roles, or a colour from an earlier
// judgement would stay behind.
void DrillForm::setBoxColour(QLineEdit* box, DrillColour colour) {
    QPalette palette = box->palette();
    if (colour == DrillColour::Neutral) {
        for (QPalette::ColorRole role :
             {QPalette::Base, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                palette.setColor(group, role, this->palette().color(group, role));
    } else {
        // A judged answer is selected so that the next keystroke replaces it, but the selection does
        // not show: the answer reads in the judgement's colours, not white on the selection's blue.
        setColourInEveryState(palette, QPalette::Base, qColor(colour));
        setColourInEveryState(palette, QPalette::Text, qColorOf(readableTextOn(colour)));
        setColourInEveryState(palette, QPalette::Highlight, qColor(colour));
        setColourInEveryState(palette, QPalette::HighlightedText, qColorOf(readableTextOn(colour)));
    }
    box->setPalette(palette);
}

void DrillForm::setAnswerColour(DrillColour colour) {
    for (QLineEdit* box : m_answerBoxes)
        setBoxColour(box, colour);
}

// Has to run after both number boxes are filled, because the words are made from their current
// texts: 8 and 3 with Subtract give "8 minus 3". It also drops the note and the invalid mark left
// from the task before.
void DrillForm::describeTask(Operation operation) {
    m_taskWords = QStringLiteral("%1 %2 %3").arg(m_edit1->text(), spokenOperation(operation), m_edit2->text());
    describeAnswer(QString(), false);
}

// Wrong and Unreduced mark the answer boxes as invalid entries. Correct and TimeOut take the mark
// away, since running out of time is no judgement of what was typed.
void DrillForm::announceVerdict(Verdict verdict) {
    switch (verdict) {
    case Verdict::Correct:
        describeAnswer(QString(), false);
        announce(tr("Correct"));
        return;
    case Verdict::Wrong:
        describeAnswer(tr("wrong answer"), true);
        announce(tr("Wrong, try again"));
        return;
    case Verdict::Unreduced:
        describeAnswer(tr("not in lowest terms"), true);
        announce(tr("The right value, but not in lowest terms"));
        return;
    case Verdict::TimeOut:
        describeAnswer(tr("time is up"), false);
        announce(tr("Time is up"));
        return;
    }
}

// With the task "8 minus 3" and the note "wrong answer", each box is described as "8 minus 3,
// wrong answer". An empty note leaves the task alone, which also removes an earlier note.
void DrillForm::describeAnswer(const QString& note, bool wrong) {
    const QString description = note.isEmpty() ? m_taskWords : tr("%1, %2").arg(m_taskWords, note);
    for (QLineEdit* box : m_answerBoxes) {
        box->setAccessibleDescription(description);
        // The wrong state for assistive technology that reads it from the property.
        box->setProperty("invalidEntry", wrong);
    }
}

void DrillForm::announce(const QString& text) {
    m_statusLabel->announce(text);
}

void DrillForm::clearAnswer() {
    for (QLineEdit* box : m_answerBoxes)
        box->clear();
}

void DrillForm::focusAnswer() {
    m_answerBoxes.first()->setFocus();
}

// With the old answer selected, the next key replaces it. Only the first box is selected; further
// boxes keep their texts.
void DrillForm::focusAndSelectAnswer() {
    m_answerBoxes.first()->setFocus();
    m_answerBoxes.first()->selectAll();
}

void DrillForm::setNewButtonEnabled(bool enabled) {
    m_newButton->setEnabled(enabled);
}

void DrillForm::setOkButtonEnabled(bool enabled) {
    m_okButton->setEnabled(enabled);
}

void DrillForm::focusNewButton() {
    m_newButton->setFocus();
}

void DrillForm::setGauge(int percent, DrillColour colour) {
    m_gauge1->setValue(percent);
    m_gauge1->setColour(qColor(colour));
}

void DrillForm::setProgress(int percent) {
    m_progressGauge->setValue(percent);
    describeTimeLeft(percent);
}

// The limit is read back from the text of Label6, so that text has to be set before the progress.
// A later change of the limit shows in the description only at the next setProgress().
void DrillForm::describeTimeLeft(int percent) {
    bool limited = false;
    // A text that is not a whole number, an empty one included, leaves limited false, and the
    // description is then emptied.
    const int limitSeconds = m_label6->text().toInt(&limited);
    if (!limited) {
        m_progressGauge->setAccessibleDescription(QString());
        return;
    }
    // Adding 99 rounds up to whole seconds: with a limit of 30, 50 percent gives 1599 / 100 = 15,
    // and 95 percent gives 249 / 100 = 2 for the 1.5 seconds left. The figure thus does not reach
    // 0 before 100 percent.
    const int secondsLeft = (limitSeconds * (100 - percent) + 99) / 100;
    const QString description = tr("Time left: %1 seconds").arg(secondsLeft);
    // The rounded seconds stay the same over many ticks, so the description is set only when its
    // words change.
    if (m_progressGauge->accessibleDescription() != description)
        m_progressGauge->setAccessibleDescription(description);
}

void DrillForm::startTimer() {
    // On a timer that is already running, start() begins the current interval anew.
    m_timer1->start();
}

void DrillForm::stopTimer() {
    m_timer1->stop();
}

// The text colour is chosen to be readable on the given background. Showing the label also
// switches on the "your turn" announcement in formActivate().
void DrillForm::showPlayerLabel(const QString& caption, DrillColour background) {
    m_nameLabel->setText(caption);
    QPalette palette = m_nameLabel->palette();
    setColourInEveryState(palette, QPalette::Window, qColor(background));
    setColourInEveryState(palette, QPalette::WindowText, qColorOf(readableTextOn(background)));
    m_nameLabel->setPalette(palette);
    m_nameLabel->show();
}

void DrillForm::showRank(const QString& caption) {
    m_rangLabel->setText(caption);
    m_rangLabel->show();
    // The rank also goes to the status line to be read out, led by the player's title when there
    // is one.
    const QString player = drillSession().playerTitle();
    announce(player.isEmpty() ? caption : tr("%1, %2").arg(player, caption));
}

// Inside an MDI area the current child window counts, and it stays current while the application
// itself is inactive. A form standing alone can only ask whether its own window is active.
bool DrillForm::isCurrentExerciseWindow() const {
    QMdiSubWindow* window = subWindow();
    if (!window)
        return isActiveWindow();
    QMdiArea* area = window->mdiArea();
    return area && area->currentSubWindow() == window;
}

// Disabling the child window disables the form within it too, and its title bar no longer takes
// the mouse. A form without a child window disables itself.
void DrillForm::disableWindow() {
    if (QMdiSubWindow* window = subWindow())
        window->setEnabled(false);
    else
        setEnabled(false);
}
