#pragma once

#include "Operation.h"
#include "TaskSource.h"

#include <QList>

// One task of a review, as it was posed: 13-5 is posed as 13-5 again.
struct ReviewTask {
    Operation operation = Operation::Add;
    qint64 first = 0;  // the number shown first (13 of 13-5)
    qint64 second = 0; // the number shown second (5 of 13-5)

    bool operator==(const ReviewTask&) const = default;
};

// The tasks of a review drill: the facts to practise, in the order given (the weakest first), one
// after the other; when the drill asks for more tasks than there are facts, the list starts again
// at its beginning. A division by zero or a subtraction below zero is never given: each task comes
// from one the player answered.
class ReviewTasks : public TaskSource {
public:
    explicit ReviewTasks(QList<ReviewTask> tasks);

    bool isEmpty() const { return m_tasks.isEmpty(); }
    const QList<ReviewTask>& tasks() const { return m_tasks; }

    Task nextTask(RandomSource& random, qint64 numberRange) override;

    // The task as the drill windows show it: numbers, operation word, expected answer.
    static Task taskOf(const ReviewTask& review);

private:
    QList<ReviewTask> m_tasks;
    qsizetype m_next = 0;
};
