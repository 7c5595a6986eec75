#pragma once

#include "FractionJudgement.h"
#include "MixedNumber.h"
#include "exercises/DrillSession.h"

class FractionAnswerView;
struct FractionVariant;

// The rules and state of one player's fraction drill. The answer is a mixed number in three boxes,
// judged only when OK is pressed: correct, wrong, or unreduced (the right value not written as the
// expected mixed number in lowest terms), which scores half a task and asks to reduce. The counters
// count half tasks. The rest of the drill is the shared DrillSession.
class FractionSession : public DrillSession {
public:
    FractionSession(ExerciseHost& host, RoundControl& round, ExerciseView& view, FractionAnswerView& boxes,
                    const FractionVariant& variant);

    // OK with the texts of the whole-part, numerator and denominator boxes.
    void answerConfirmed(const FractionAnswerTexts& answer);

    // The drill's state.
    qint64 firstNumerator() const { return m_firstNumerator; }
    qint64 firstDenominator() const { return m_firstDenominator; }
    qint64 secondNumerator() const { return m_secondNumerator; }
    qint64 secondDenominator() const { return m_secondDenominator; }
    qint32 correctHalves() const { return correctUnits(); }
    qint32 wrongHalves() const { return wrongUnits(); }
    const MixedNumber& expected() const { return m_expected; }

    const FractionVariant& variant() const { return m_variant; }

    // Half tasks as a decimal number without trailing zeros, with the user's decimal separator:
    // 6 halves "3", 7 halves "3.5".
    static QString halvesText(qint32 halves);

private:
    void drawTask() override;
    QString correctTasksText() const override;
    QString taskText() const override { return m_taskText; }
    void answerWrong(const FractionAnswerTexts& answer);
    void answerUnreduced(const FractionAnswerTexts& answer);
    // Each box green when it holds its own part of the expected answer, otherwise the given colour.
    void colourBoxes(const FractionAnswerTexts& answer, DrillColour mismatch);

    FractionAnswerView& m_boxes;
    const FractionVariant& m_variant;

    qint64 m_firstNumerator = 0;
    qint64 m_firstDenominator = 1;
    qint64 m_secondNumerator = 1;
    qint64 m_secondDenominator = 1;
    MixedNumber m_expected;
    QString m_taskText;
};
