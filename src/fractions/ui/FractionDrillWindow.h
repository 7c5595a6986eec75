#pragma once

#include "exercises/ExerciseTypes.h"
#include "exercises/ui/DrillWindow.h"
#include "fractions/FractionAnswerView.h"
#include "fractions/FractionSession.h"

class ExerciseHost;
class QFrame;
class QLineEdit;
class RoundControl;

// The window of a fraction drill: the controls of every drill window, and the answer as a mixed
// number in three boxes, the whole part beside the numerator over the fraction bar over the
// denominator, judged only when OK is pressed. The drill itself is chosen by the variant.
class FractionDrillWindow : public DrillWindow, public FractionAnswerView {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 352;
    static constexpr int ClientHeight = 268;
    static constexpr int HelpTopic = 5;

    // Creating the window runs the session's creation, with the name prompt when Enter name is on.
    FractionDrillWindow(ExerciseHost& host, RoundControl& round, ExerciseType exerciseType, QWidget* parent = nullptr);

    FractionSession& session() { return m_session; }

    // FractionAnswerView
    void setBoxColour(AnswerBox box, DrillColour colour) override;
    void setBoxText(AnswerBox box, const QString& text) override;

protected:
    DrillSession& drillSession() override { return m_session; }
    void confirmAnswer() override;

private:
    static constexpr double SmallerDigits = 0.85;

    QLineEdit* box(AnswerBox which) const;

    QLineEdit* m_wholePart = nullptr;
    QLineEdit* m_numerator = nullptr;
    QFrame* m_fractionBar = nullptr;
    QLineEdit* m_denominator = nullptr;
    FractionSession m_session;
};
