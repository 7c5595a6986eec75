#pragma once

#include "FakeExerciseView.h"
#include "fractions/FractionAnswerView.h"

#include <array>

// A fraction window as its session sees it: the window of FakeExerciseView with three answer boxes.
// What the session tells the answer as a whole applies to all three boxes.
class FakeFractionView : public FakeExerciseView, public FractionAnswerView {
public:
    void setAnswerColour(DrillColour colour) override {
        FakeExerciseView::setAnswerColour(colour);
        boxColours.fill(colour);
    }
    void clearAnswer() override {
        boxTexts.fill(QString());
        FakeExerciseView::clearAnswer();
    }
    void setBoxColour(AnswerBox box, DrillColour colour) override { boxColours[index(box)] = colour; }
    void setBoxText(AnswerBox box, const QString& text) override { boxTexts[index(box)] = text; }

    DrillColour colour(AnswerBox box) const { return boxColours[index(box)]; }
    QString text(AnswerBox box) const { return boxTexts[index(box)]; }
    using FakeExerciseView::text;

    std::array<DrillColour, 3> boxColours{DrillColour::Neutral, DrillColour::Neutral, DrillColour::Neutral};
    std::array<QString, 3> boxTexts;

private:
    static size_t index(AnswerBox box) { return static_cast<size_t>(box); }
};
