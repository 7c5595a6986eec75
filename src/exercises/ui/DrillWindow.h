#pragma once

#include "DrillWindowLayout.h"
#include "ExerciseWindow.h"
#include "ScaledPlacement.h"
#include "exercises/ExerciseView.h"

#include <QList>
#include <QWidget>

class AnnouncementLabel;
class BarGauge;
class DrillSession;
class PieGauge;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QTimer;

// What every drill window has: the task boxes and words, New and OK, the figures, the gauges, the
// rank and player labels and the timer, placed by a layout, forwarding their events to the drill's
// session and showing what it tells them. A kind of drill window adds its answer boxes and judges
// OK. It lives as the widget of a child window in the main window's MDI area; closing that child
// window asks the session.
class DrillWindow : public QWidget, public ExerciseView, public ExerciseWindow {
    Q_OBJECT

public:
    // ExerciseWindow
    void windowActivated() override;
    bool mayClose() override;
    bool drillFinished() override;

    // ExerciseView
    void setCaption(const QString& caption) override;
    void setText(ViewText control, const QString& text) override;
    // The answer as a whole: every answer box takes the colour and is cleared; the first takes the focus.
    void setAnswerColour(DrillColour colour) override;
    void describeTask(Operation operation) override;
    void announceVerdict(Verdict verdict) override;
    void clearAnswer() override;
    void focusAnswer() override;
    void focusAndSelectAnswer() override;
    void setNewButtonEnabled(bool enabled) override;
    void setOkButtonEnabled(bool enabled) override;
    void focusNewButton() override;
    void setGauge(int percent, DrillColour colour) override;
    void setProgress(int percent) override;
    void startTimer() override;
    void stopTimer() override;
    void showPlayerLabel(const QString& caption, DrillColour background) override;
    void showRank(const QString& caption) override;
    bool isCurrentExerciseWindow() const override;
    void disableWindow() override;

    static QColor qColor(DrillColour colour);

    // The designed size; the window opens with it and shrinks no further than the minimum.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    DrillWindow(const DrillWindowLayout& layout, QWidget* parent);

    virtual DrillSession& drillSession() = 0;
    // OK pressed, or Enter in an answer box while OK is enabled.
    virtual void confirmAnswer() = 0;

    // A new answer box at its designed place, named for assistive technology; its digits are
    // fontScale times the window's.
    QLineEdit* answerBox(const char* name, const QRect& place, const QString& accessibleName, double fontScale = 1.0);
    // Another control of the kind of window, kept at its designed place as the window is resized.
    QWidget* placedWidget(QWidget* widget, const QRect& place);
    // The answer boxes in their tab order, the one that takes the focus first. Enter in any of them
    // presses OK; the tab order goes on to OK and New.
    void setAnswerBoxes(const QList<QLineEdit*>& boxes);
    void setBoxColour(QLineEdit* box, DrillColour colour);
    QPushButton* okButton() const { return m_okButton; }

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void startNextTask();
    void tick();

private:
    void buildControls(const DrillWindowLayout& layout);
    void flowLabels();
    QMdiSubWindow* subWindow() const;
    QLabel* label(ViewText control) const;
    // Says a text aloud through the status line.
    void announce(const QString& text);
    // What the answer boxes carry for assistive technology: the task, and a note on the answer.
    void describeAnswer(const QString& note, bool wrong);
    void describeTimeLeft(int percent);

    static constexpr int NameLabelHeight = 16;

    DrillWindowLayout m_layout;
    ScaledPlacement m_placement;
    QLineEdit* m_firstNumber = nullptr;
    QLabel* m_operationWord = nullptr;
    QLineEdit* m_secondNumber = nullptr;
    QLabel* m_equalsWord = nullptr;
    QPushButton* m_newButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_tasksCaption = nullptr;
    QLabel* m_tasksDone = nullptr;
    QLabel* m_finishedNote = nullptr;
    QLabel* m_rangLabel = nullptr;
    PieGauge* m_scoreGauge = nullptr;
    QLineEdit* m_correctTasks = nullptr;
    QLabel* m_correctCaption = nullptr;
    QLabel* m_timeLimitCaption = nullptr;
    BarGauge* m_progressGauge = nullptr;
    QLabel* m_timeLimitSeconds = nullptr;
    QLabel* m_secondsCaption = nullptr;
    QLabel* m_nameLabel = nullptr;
    AnnouncementLabel* m_statusLabel = nullptr;
    QTimer* m_ticker = nullptr;
    QList<QLineEdit*> m_answerBoxes;
    QString m_taskWords; // the task in words, as a reader says it
};
