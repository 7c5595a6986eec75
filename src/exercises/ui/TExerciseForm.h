#pragma once

#include "ExerciseWindow.h"
#include "exercises/ExerciseTypes.h"
#include "exercises/ExerciseView.h"
#include "exercises/TExerciseSession.h"

#include <QWidget>

class BarGauge;
class ExerciseHost;
class PieGauge;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QTimer;
class RoundControl;

// The window of a whole-number drill. It builds the controls, forwards their events to its session
// and shows what the session tells it; the drill itself is chosen by the variant. It lives as the
// widget of a child window in the main window's MDI area; closing that child window asks the session.
class TExerciseForm : public QWidget, public ExerciseView, public ExerciseWindow {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 352;
    static constexpr int ClientHeight = 266;
    static constexpr int HelpTopic = 4;

    // Creating the window runs the session's creation, with the name prompt when Enter name is on.
    TExerciseForm(ExerciseHost& host, RoundControl& round, ExerciseType exerciseType, int clientWidth = ClientWidth,
                  QWidget* parent = nullptr);

    TExerciseSession& session() { return m_session; }

    // ExerciseWindow
    void formActivate() override;
    bool formCloseQuery() override;

    // ExerciseView
    void setCaption(const QString& caption) override;
    void setText(ViewText control, const QString& text) override;
    void setAnswerColour(DrillColour colour) override;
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

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void newButtonClick();
    void OKButtonClick();
    void Edit3Change(const QString& text);
    void Timer1Timer();

private:
    void buildControls(int clientWidth);
    QMdiSubWindow* subWindow() const;
    QLabel* label(ViewText control) const;

    QLineEdit* m_edit1 = nullptr;
    QLabel* m_label1 = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QLabel* m_label2 = nullptr;
    QLineEdit* m_edit3 = nullptr;
    QPushButton* m_newButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_label8 = nullptr;
    QLabel* m_label7 = nullptr;
    QLabel* m_rangLabel = nullptr;
    PieGauge* m_gauge1 = nullptr;
    QLineEdit* m_edit4 = nullptr;
    QLabel* m_label9 = nullptr;
    QLabel* m_label4 = nullptr;
    BarGauge* m_progressGauge = nullptr;
    QLabel* m_label6 = nullptr;
    QLabel* m_label5 = nullptr;
    QLabel* m_nameLabel = nullptr;
    QTimer* m_timer1 = nullptr;

    TExerciseSession m_session;
};
