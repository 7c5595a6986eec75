/*
 * Builds the form shared by drill windows and moves data between its controls and the drill's
 * session. The constructor creates the controls and registers their designed places with the
 * placement, which is applied again on each resize before the labels are shifted to fit their
 * texts. Clicks, timer ticks, activation and closing go out to drillSession() or confirmAnswer(),
 * and the view methods bring back texts, colours, focus and progress. A derived window must create
 * its answer boxes and hand them over with setAnswerBoxes() before any method that focuses,
 * colours or describes the answer is used. Changes of state are also put into words for assistive
 * technology.
 */
#include "DrillWindow.h"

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

// The parent given here owns the widget and deletes it, so the member pointers are never deleted
// by hand.
template <typename Widget> Widget* named(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A line edit used purely as a display: setText() still works on it, while the user can't type
// into it.
QLineEdit* numberBox(QWidget* parent, const char* name) {
    auto* edit = named<QLineEdit>(parent, name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus); // not in the tab order, and never takes the focus from the answer box
    return edit;
}

// Colours that stay as they are when the window is disabled while another player has the turn:
// the greyed text of a disabled window is unreadable on the player and judgement colours.
void setColourInEveryState(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    // QPalette keeps a separate colour for each group, so a role has to be set three times to look
    // the same in an active, inactive and disabled window.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

QColor qColorOf(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Starts from the widget's present palette so that its other roles are kept. WindowText is the
// role a label draws its text with.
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
        return DrillWindow::tr("plus");
    case Operation::Subtract:
        return DrillWindow::tr("minus");
    case Operation::Multiply:
        return DrillWindow::tr("times");
    case Operation::Divide:
        return DrillWindow::tr("divided by");
    }
    // Reached only by a value outside the four cases above; it gives the function a result on
    // every path.
    return DrillWindow::tr("plus");
}

} // namespace

QColor DrillWindow::qColor(DrillColour colour) {
    return qColorOf(rgbOf(colour));
}

DrillWindow::DrillWindow(const DrillWindowLayout& layout, QWidget* parent)
    : QWidget(parent)
    , m_layout(layout)
    , m_placement(layout.client) {
    // Runs after m_layout and m_placement are initialised, because it reads the minimum size from
    // m_placement and adds the controls to it. The session must not be asked for here:
    // drillSession() is pure virtual and the derived part doesn't exist yet.
    buildControls(layout);
}

// The resize below happens while the window is still hidden, so Qt holds back the resize event
// until the window is shown. By then the labels that flowLabels() moves have been created.
void DrillWindow::buildControls(const DrillWindowLayout& layout) {
    // The designed size is the size a window opens with; it grows and shrinks from there.
    resize(layout.client);
    setMinimumSize(m_placement.minimum());
    setProperty("helpTopic", layout.helpTopic);
    // A waiting player's window is disabled, yet its figures and words stay as readable as in the
    // window whose turn it is: read-only, not greyed out.
    QPalette waiting = palette();
    // Copies the active colour of each of these roles into the disabled group; the remaining roles
    // keep their usual disabled look.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::Base, QPalette::Window})
        waiting.setColor(QPalette::Disabled, role, waiting.color(QPalette::Active, role));
    setPalette(waiting);

    m_firstNumber = numberBox(this, "Edit1");
    // The layout holds the untranslated source text, and tr() looks it up at run time in this
    // class's translation context.
    m_firstNumber->setAccessibleName(tr(layout.firstNumberName));
    m_operationWord = named<QLabel>(this, "Label1");
    m_operationWord->setAlignment(Qt::AlignCenter);
    m_secondNumber = numberBox(this, "Edit2");
    m_secondNumber->setAccessibleName(tr(layout.secondNumberName));
    m_equalsWord = named<QLabel>(this, "Label2");
    m_equalsWord->setAlignment(Qt::AlignCenter);

    m_newButton = named<QPushButton>(this, "newButton");
    m_newButton->setText(QStringLiteral("&new"));
    // Enter on the focused button poses the next task, as Enter in an answer box confirms.
    m_newButton->setAutoDefault(true);
    m_okButton = named<QPushButton>(this, "OKButton");
    m_okButton->setText(QStringLiteral("&OK"));
    m_okButton->setAutoDefault(true);
    // There is nothing to confirm before a task is posed; setOkButtonEnabled() changes this later.
    m_okButton->setEnabled(false);

    m_tasksCaption = named<QLabel>(this, "Label3");
    m_tasksDone = named<QLabel>(this, "Label8");
    m_finishedNote = named<QLabel>(this, "Label7");
    setTextColour(m_finishedNote, qColorOf(AlertText));

    m_rangLabel = named<QLabel>(this, "RangLabel");
    m_rangLabel->setAlignment(Qt::AlignCenter);
    QFont bold = m_rangLabel->font();
    bold.setBold(true);
    m_rangLabel->setFont(bold);
    QPalette rankPalette = m_rangLabel->palette();
    setColourInEveryState(rankPalette, QPalette::WindowText, qColorOf(AlertText));
    setColourInEveryState(rankPalette, QPalette::Window, rankPalette.color(QPalette::ToolTipBase));
    m_rangLabel->setPalette(rankPalette);
    // A label normally lets its parent's background show through, so without this the Window
    // colour set above would not be seen.
    m_rangLabel->setAutoFillBackground(true);
    // Stays hidden until showRank() has a caption for it.
    m_rangLabel->hide();

    m_scoreGauge = named<PieGauge>(this, "Gauge1");
    m_scoreGauge->setAccessibleName(tr("Percentage of correct tasks"));
    m_correctTasks = numberBox(this, "Edit4");
    m_correctTasks->setAccessibleName(tr("Correct tasks"));
    // Gives the read-only figure the colour of a button face instead of the white or other base
    // colour of an entry field.
    QPalette faceColour = m_correctTasks->palette();
    faceColour.setColor(QPalette::Base, faceColour.color(QPalette::Button));
    m_correctTasks->setPalette(faceColour);
    m_correctCaption = named<QLabel>(this, "Label9");
    m_timeLimitCaption = named<QLabel>(this, "Label4");
    m_progressGauge = named<BarGauge>(this, "ProgressGauge");
    m_progressGauge->setAccessibleName(tr("Elapsed part of the time limit"));
    m_timeLimitSeconds = named<QLabel>(this, "Label6");
    m_secondsCaption = named<QLabel>(this, "Label5");

    m_nameLabel = named<QLabel>(this, "NameLabel");
    m_nameLabel->setAlignment(Qt::AlignCenter);
    m_nameLabel->setText(QStringLiteral("1"));
    m_nameLabel->setAutoFillBackground(true);
    // Hidden until showPlayerLabel() is called. windowActivated() takes the label's hidden state
    // as the sign that no turn needs announcing.
    m_nameLabel->hide();

    // Controls with a designed rectangle go in through add(), labels that take their size from
    // their text through addAutoSized(). A new control must be registered here too, or it won't
    // follow the window's size.
    m_placement.add(m_firstNumber, layout.firstNumber);
    m_placement.add(m_operationWord, layout.operationWord);
    m_placement.add(m_secondNumber, layout.secondNumber);
    m_placement.add(m_equalsWord, layout.equalsWord);
    m_placement.add(m_newButton, layout.newButton);
    m_placement.add(m_okButton, layout.okButton);
    m_placement.addAutoSized(m_tasksCaption, layout.tasksCaption);
    m_placement.addAutoSized(m_tasksDone, layout.tasksDone);
    m_placement.addAutoSized(m_finishedNote, layout.finishedNote);
    m_placement.add(m_rangLabel, layout.rangLabel);
    m_placement.add(m_scoreGauge, layout.scoreGauge);
    m_placement.add(m_correctTasks, layout.correctTasks);
    m_placement.addAutoSized(m_correctCaption, layout.correctCaption);
    m_placement.addAutoSized(m_timeLimitCaption, layout.timeLimitCaption);
    m_placement.add(m_progressGauge, layout.progressGauge);
    m_placement.addAutoSized(m_timeLimitSeconds, layout.timeLimitSeconds);
    m_placement.addAutoSized(m_secondsCaption, layout.secondsCaption);
    // A strip across the full width at the bottom edge: with a designed height of 300 it starts at
    // y = 284 and is 16 high.
    m_placement.add(m_nameLabel,
                    QRect(0, layout.client.height() - NameLabelHeight, layout.client.width(), NameLabelHeight));

    // The status line under "finished" announces the verdicts, the time-out, the end and the rank.
    m_statusLabel = new AnnouncementLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_statusLabel->setAccessibleDescription(tr("Announcements of the drill"));
    // Starts at the left edge of the tasks caption and stops 4 short of the right edge: with a
    // designed width of 400 and the caption at x = 10, it is 386 wide.
    m_placement.add(m_statusLabel, QRect(layout.tasksCaption.x(), layout.finishedNote.y() + 16,
                                         layout.client.width() - layout.tasksCaption.x() - 4, 14));

    m_ticker = new QTimer(this);
    m_ticker->setObjectName(QStringLiteral("Timer1"));
    // Ten ticks a second while running. The timer stands still until startTimer() is called.
    m_ticker->setInterval(100);

    connect(m_newButton, &QPushButton::clicked, this, &DrillWindow::startNextTask);
    // confirmAnswer() is virtual, so the click reaches the derived window's own way of judging the
    // answer.
    connect(m_okButton, &QPushButton::clicked, this, [this] { confirmAnswer(); });
    connect(m_ticker, &QTimer::timeout, this, &DrillWindow::tick);
}

QSize DrillWindow::sizeHint() const {
    return m_layout.client;
}

QSize DrillWindow::minimumSizeHint() const {
    return m_placement.minimum();
}

void DrillWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Placement comes first: flowLabels() works from the scaled positions and must have the last
    // word on the labels and the progress gauge.
    m_placement.place(size());
    flowLabels();
}

// Creates and places the box but doesn't add it to m_answerBoxes. Until it is passed to
// setAnswerBoxes(), it gets no judgement colour, no description and no Enter handling.
QLineEdit* DrillWindow::answerBox(const char* name, const QRect& place, const QString& accessibleName,
                                  double fontScale) {
    auto* box = named<QLineEdit>(this, name);
    box->setAccessibleName(accessibleName);
    m_placement.add(box, place, fontScale);
    return box;
}

QWidget* DrillWindow::placedWidget(QWidget* widget, const QRect& place) {
    m_placement.add(widget, place);
    return widget;
}

// Expects at least one box, since last() here and first() in the focus methods need an element.
// Call it once per window: each call adds another connection, and a doubled one would make a
// single Enter click OK twice.
void DrillWindow::setAnswerBoxes(const QList<QLineEdit*>& boxes) {
    m_answerBoxes = boxes;
    // Links neighbours in pairs: three boxes give 0 to 1 and 1 to 2, and a single box skips the
    // loop.
    for (qsizetype i = 0; i + 1 < boxes.size(); ++i)
        setTabOrder(boxes[i], boxes[i + 1]);
    setTabOrder(boxes.last(), m_okButton);
    setTabOrder(m_okButton, m_newButton);
    // Enter in an answer box presses OK, which does nothing while OK is disabled.
    for (QLineEdit* box : boxes)
        connect(box, &QLineEdit::returnPressed, m_okButton, &QPushButton::click);
}

void DrillWindow::startNextTask() {
    drillSession().startNextTask();
}

void DrillWindow::tick() {
    drillSession().tick();
}

// The session hears of the activation before it is asked whose turn it is. isHidden() tells
// whether the label itself was hidden, and so doesn't depend on whether its parents are on screen
// yet.
void DrillWindow::windowActivated() {
    drillSession().windowActivated();
    // In a round of several players, whose turn it now is.
    if (!m_nameLabel->isHidden() && !drillSession().finished())
        announce(tr("%1, your turn").arg(drillSession().playerTitle()));
}

bool DrillWindow::mayClose() {
    return drillSession().mayClose();
}

bool DrillWindow::drillFinished() {
    return drillSession().finished();
}

// Closing the surrounding child window first closes this widget, so ignoring the event here keeps
// both open. The session is told of the closing only once it has agreed to it.
void DrillWindow::closeEvent(QCloseEvent* event) {
    if (!mayClose()) {
        event->ignore();
        return;
    }
    drillSession().windowClosed();
    event->accept();
}

// Null when the form isn't the direct widget of a child window; callers have to handle that case.
QMdiSubWindow* DrillWindow::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QLabel* DrillWindow::label(ViewText control) const {
    switch (control) {
    case ViewText::OperationWord:
        return m_operationWord;
    case ViewText::EqualsWord:
        return m_equalsWord;
    case ViewText::TasksCaption:
        return m_tasksCaption;
    case ViewText::TasksDone:
        return m_tasksDone;
    case ViewText::Finished:
        return m_finishedNote;
    case ViewText::CorrectCaption:
        return m_correctCaption;
    case ViewText::TimeLimitCaption:
        return m_timeLimitCaption;
    case ViewText::TimeLimitSeconds:
        return m_timeLimitSeconds;
    case ViewText::SecondsCaption:
        return m_secondsCaption;
    // These controls aren't labels, so they give null. setText() returns for each of them before
    // it uses the result of label().
    case ViewText::FirstNumber:
    case ViewText::SecondNumber:
    case ViewText::CorrectTasks:
    case ViewText::NewButton:
        break;
    }
    return nullptr;
}

void DrillWindow::setCaption(const QString& caption) {
    // The child window around the form takes its title from the form.
    setWindowTitle(caption);
}

void DrillWindow::setText(ViewText control, const QString& text) {
    switch (control) {
    case ViewText::FirstNumber:
        m_firstNumber->setText(text);
        return;
    case ViewText::SecondNumber:
        m_secondNumber->setText(text);
        return;
    case ViewText::CorrectTasks:
        m_correctTasks->setText(text);
        return;
    case ViewText::NewButton:
        m_newButton->setText(text);
        return;
    // These two words have fixed rectangles and centred text, so a new text needs neither a new
    // size nor a new flow.
    case ViewText::OperationWord:
    case ViewText::EqualsWord:
        label(control)->setText(text);
        return;
    case ViewText::TasksDone:
        // A figure alone says nothing to a screen reader; its name says what it counts.
        m_tasksDone->setAccessibleName(tr("Tasks done: %1").arg(text));
        break;
    case ViewText::TimeLimitSeconds:
        m_timeLimitSeconds->setAccessibleName(tr("Time limit in seconds: %1").arg(text));
        break;
    case ViewText::Finished:
        // An empty text clears the note and has nothing to announce.
        if (!text.isEmpty())
            announce(text);
        break;
    default:
        break;
    }
    QLabel* target = label(control);
    target->setText(text);
    // The label must have its new size before flowLabels() runs, because the positions are worked
    // out from the label widths.
    target->adjustSize();
    flowLabels();
}

void DrillWindow::flowLabels() {
    // Labels grow with their texts: a figure pushes the word after it to the right, and a pair that
    // would run past the window's edge moves left, taking room from the progress gauge if need be.
    constexpr int Gap = 3;
    constexpr int Margin = 2;
    const int right = width() - Margin;
    // The figure keeps its scaled place unless the caption reaches too far; then it moves right.
    // The vertical position is left as it was placed.
    m_tasksDone->move(std::max(m_placement.x(m_layout.tasksDone.x()), m_tasksCaption->geometry().right() + Gap),
                      m_tasksDone->y());

    // With a window width of 200, right is 198. A figure 20 wide and a word 40 wide make a pair of
    // 63, so the pair starts at 135 at the latest; the word then starts at 158 and ends at 197.
    const int pairWidth = m_timeLimitSeconds->width() + Gap + m_secondsCaption->width();
    const int pairLeft = std::min(m_placement.x(m_layout.timeLimitSeconds.x()), right - pairWidth);
    m_timeLimitSeconds->move(pairLeft, m_timeLimitSeconds->y());
    m_secondsCaption->move(
        std::max(m_placement.x(m_layout.secondsCaption.x()), m_timeLimitSeconds->geometry().right() + 1 + Gap),
        m_secondsCaption->y());
    // The word's own scaled place can lie further right than the figure requires, and so past the
    // edge even though the pair would fit. In that case it is pulled back.
    if (m_secondsCaption->geometry().right() > right)
        m_secondsCaption->move(right - m_secondsCaption->width(), m_secondsCaption->y());
    // Starts from the scaled design rectangle every time, not from the gauge's present one, so the
    // gauge gets its room back when the labels shrink.
    QRect gauge = m_placement.scaled(m_layout.progressGauge);
    // Moves only the right edge. With the figure at x = 135 the gauge ends at 131 at the latest,
    // which leaves 3 pixels free.
    gauge.setRight(std::min(gauge.right(), m_timeLimitSeconds->x() - Gap - 1));
    m_progressGauge->setGeometry(gauge);
}

void DrillWindow::setBoxColour(QLineEdit* box, DrillColour colour) {
    QPalette palette = box->palette();
    if (colour == DrillColour::Neutral) {
        // Copies the window's own colours group by group, which undoes an earlier judgement,
        // including its hidden selection.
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

void DrillWindow::setAnswerColour(DrillColour colour) {
    for (QLineEdit* box : m_answerBoxes)
        setBoxColour(box, colour);
}

// Reads the numbers back from the task boxes, so both must be set before this call. With 7 and 8
// in them and Multiply, the words are "7 times 8" in English. The empty note also removes the
// wrong mark left by the previous task.
void DrillWindow::describeTask(Operation operation) {
    m_taskWords =
        QStringLiteral("%1 %2 %3").arg(m_firstNumber->text(), spokenOperation(operation), m_secondNumber->text());
    describeAnswer(QString(), false);
}

// Updates the description of the answer boxes before speaking, so that a reader returning to a box
// finds the same verdict there.
void DrillWindow::announceVerdict(Verdict verdict) {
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
        // The note is added without the wrong mark, since running out of time is no judgement on
        // what was entered.
        describeAnswer(tr("time is up"), false);
        announce(tr("Time is up"));
        return;
    }
}

void DrillWindow::describeAnswer(const QString& note, bool wrong) {
    // With the task "7 times 8" and the note "wrong answer" this gives "7 times 8, wrong answer";
    // without a note, the task alone.
    const QString description = note.isEmpty() ? m_taskWords : tr("%1, %2").arg(m_taskWords, note);
    for (QLineEdit* box : m_answerBoxes) {
        box->setAccessibleDescription(description);
        // The wrong state for assistive technology that reads it from the property.
        box->setProperty("invalidEntry", wrong);
    }
}

void DrillWindow::announce(const QString& text) {
    m_statusLabel->announce(text);
}

void DrillWindow::clearAnswer() {
    for (QLineEdit* box : m_answerBoxes)
        box->clear();
}

void DrillWindow::focusAnswer() {
    m_answerBoxes.first()->setFocus();
}

// Selects the text of the first box only, so typing there replaces it while the other boxes keep
// theirs.
void DrillWindow::focusAndSelectAnswer() {
    m_answerBoxes.first()->setFocus();
    m_answerBoxes.first()->selectAll();
}

void DrillWindow::setNewButtonEnabled(bool enabled) {
    m_newButton->setEnabled(enabled);
}

void DrillWindow::setOkButtonEnabled(bool enabled) {
    m_okButton->setEnabled(enabled);
}

void DrillWindow::focusNewButton() {
    m_newButton->setFocus();
}

void DrillWindow::setGauge(int percent, DrillColour colour) {
    m_scoreGauge->setValue(percent);
    m_scoreGauge->setColour(qColor(colour));
}

void DrillWindow::setProgress(int percent) {
    m_progressGauge->setValue(percent);
    describeTimeLeft(percent);
}

// Takes the limit from the text on display, so setText() must have put it there first. If that
// text isn't a whole number, no time left is described.
void DrillWindow::describeTimeLeft(int percent) {
    bool limited = false;
    const int limitSeconds = m_timeLimitSeconds->text().toInt(&limited);
    if (!limited) {
        m_progressGauge->setAccessibleDescription(QString());
        return;
    }
    // Adding 99 rounds up to full seconds: with a limit of 30 and 25 percent gone, (2250 + 99) /
    // 100 gives 23 for the 22.5 left. Zero is thus reached only at 100 percent, not during the
    // last second.
    const int secondsLeft = (limitSeconds * (100 - percent) + 99) / 100;
    const QString description = tr("Time left: %1 seconds").arg(secondsLeft);
    // Setting a description notifies assistive technology, so an unchanged text isn't set again.
    if (m_progressGauge->accessibleDescription() != description)
        m_progressGauge->setAccessibleDescription(description);
}

void DrillWindow::startTimer() {
    m_ticker->start();
}

void DrillWindow::stopTimer() {
    m_ticker->stop();
}

// Making the label visible also switches on the "your turn" announcement in windowActivated().
void DrillWindow::showPlayerLabel(const QString& caption, DrillColour background) {
    m_nameLabel->setText(caption);
    QPalette palette = m_nameLabel->palette();
    setColourInEveryState(palette, QPalette::Window, qColor(background));
    setColourInEveryState(palette, QPalette::WindowText, qColorOf(readableTextOn(background)));
    m_nameLabel->setPalette(palette);
    m_nameLabel->show();
}

void DrillWindow::showRank(const QString& caption) {
    m_rangLabel->setText(caption);
    m_rangLabel->show();
    const QString player = drillSession().playerTitle();
    // Without a player title the rank is spoken alone, so that no stray comma comes before it.
    announce(player.isEmpty() ? caption : tr("%1, %2").arg(player, caption));
}

// Inside an MDI area the current child window is compared, not the active one, because the area
// still has a current child while the application is in the background. Standing alone, the form
// asks for its own activation.
bool DrillWindow::isCurrentExerciseWindow() const {
    QMdiSubWindow* window = subWindow();
    if (!window)
        return isActiveWindow();
    QMdiArea* area = window->mdiArea();
    return area && area->currentSubWindow() == window;
}

// Disabling the child window takes the form and its controls with it; the palette set in
// buildControls() keeps them readable.
void DrillWindow::disableWindow() {
    if (QMdiSubWindow* window = subWindow())
        window->setEnabled(false);
    else
        setEnabled(false);
}
