#pragma once

#include "Operation.h"

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <optional>

// How a task of a drill was judged the first time, the judgement its score counts.
enum class TaskVerdict {
    Correct,   // right at the first try, within any time limit
    Wrong,     // the first judgement was wrong; asking again does not change it
    Unreduced, // a fraction of the right value, not in lowest terms
    Late,      // the time limit ran out before a right answer
    Skipped,   // shown, but the drill ended before it was answered
};

// One task of a named player's drill as it is kept in the results: the task and the answer in
// their stored text forms, the first judgement, and the milliseconds from the task being shown to
// that judgement (to the time limit running out when late, to the end of the drill when skipped).
struct AnsweredTask {
    // The stored text forms are at most this many characters long.
    static constexpr int TextLength = 40;

    QString task;
    QString answer;
    TaskVerdict verdict = TaskVerdict::Skipped;
    qint64 millis = 0;

    bool operator==(const AnsweredTask&) const = default;

    // The verdict as stored: "correct", "wrong", "unreduced", "late" or "skipped".
    static QString verdictText(TaskVerdict verdict);
    // The verdict of its stored word, in any encoding; nothing for any other word.
    static std::optional<TaskVerdict> verdictOf(QAnyStringView stored);
    // A task in its stored form, without spaces: "7*8", "56/8" for whole numbers; for fractions
    // division is written ":" ("1/2:3/4"), since "/" belongs to the fractions themselves.
    static QString taskText(const QString& first, Operation operation, const QString& second, bool fractions);
    // A fraction answer from its three boxes: "3/4", a mixed number "1_1/2", a whole number "2".
    static QString mixedNumberText(const QString& whole, const QString& numerator, const QString& denominator);
};

using AnsweredTasks = QList<AnsweredTask>;
