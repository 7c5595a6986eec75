/*
 * Hands out a given list of facts in turn and works out the texts, operands and expected answer of
 * each. The position of the next fact is kept between calls, while the random source and the
 * number range play no part, so the list alone decides the order.
 */
#include "ReviewTasks.h"

ReviewTasks::ReviewTasks(QList<ReviewTask> tasks)
    : m_tasks(std::move(tasks)) {}

Task ReviewTasks::nextTask(RandomSource&, qint64) {
    // Has to come before the lookup and the remainder by the list size, neither of which works on
    // an empty list; the default task is 0 plus 0 with the answer 0.
    if (m_tasks.isEmpty())
        return taskOf(ReviewTask{});
    const ReviewTask& review = m_tasks.at(m_next);
    // With three facts the positions run 0, 1, 2 and then 0 again.
    m_next = (m_next + 1) % m_tasks.size();
    return taskOf(review);
}

Task ReviewTasks::taskOf(const ReviewTask& review) {
    Task task;
    task.operation = review.operation;
    task.firstText = QString::number(review.first);
    task.secondText = QString::number(review.second);
    // The generators keep the second number shown as the first draw (A); so does a review task.
    task.firstOperand = review.second;
    switch (review.operation) {
    case Operation::Add:
        task.secondOperand = review.first;
        task.expectedAnswer = QString::number(review.first + review.second);
        break;
    case Operation::Subtract:
        // The operand kept here is the result: 13-5 stores 5 as the first operand and 8 as the
        // second.
        task.secondOperand = review.first - review.second;
        task.expectedAnswer = QString::number(review.first - review.second);
        break;
    case Operation::Multiply:
        task.secondOperand = review.first;
        task.expectedAnswer = QString::number(review.first * review.second);
        break;
    case Operation::Divide:
        // The test avoids a division by zero, and whole-number division drops a remainder; 12
        // divided by 4 stores 4 and 3 and expects "3".
        task.secondOperand = review.second != 0 ? review.first / review.second : 0;
        task.expectedAnswer = QString::number(task.secondOperand);
        break;
    }
    return task;
}
