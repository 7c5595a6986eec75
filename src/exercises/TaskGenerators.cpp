/*
 * Draws two random numbers A and B and builds from them a task with its two box texts and its
 * answer. Each generator first raises the range to at least 1, then draws A before B and hands
 * both to one helper that turns the numbers into text. The draws are stored as A and B whatever
 * the boxes show.
 */
#include "TaskGenerators.h"

#include "platform/RandomSource.h"

#include <algorithm>

namespace {

QString decimal(qint64 value) {
    return QString::number(value);
}

qint64 atLeastOne(qint64 numberRange) {
    return std::max<qint64>(numberRange, 1);
}

// The box texts come in apart from the draws, since subtraction and division show a sum or product
// that was never drawn.
Task shown(qint64 a, qint64 b, qint64 expected, qint64 firstText, qint64 secondText) {
    Task task;
    task.firstOperand = a;
    task.secondOperand = b;
    task.expectedAnswer = decimal(expected);
    task.firstText = decimal(firstText);
    task.secondText = decimal(secondText);
    return task;
}

} // namespace

namespace TaskGenerators {

Task add(RandomSource& random, qint64 numberRange) {
    const qint64 nr = atLeastOne(numberRange);
    const qint64 a = random.random(nr + 1);
    const qint64 b = random.random(nr + 1);
    return shown(a, b, a + b, b, a);
}

Task subtract(RandomSource& random, qint64 numberRange) {
    const qint64 nr = atLeastOne(numberRange);
    const qint64 a = random.random(nr + 1);
    const qint64 b = random.random(nr + 1);
    // With A = 3 and B = 5 the boxes read 8 and 3, and the answer is 5.
    return shown(a, b, b, a + b, a);
}

Task multiply(RandomSource& random, qint64 numberRange) {
    const qint64 nr = atLeastOne(numberRange);
    const qint64 a = random.random(nr + 1);
    const qint64 b = random.random(nr + 1);
    return shown(a, b, a * b, b, a);
}

Task divide(RandomSource& random, qint64 numberRange) {
    const qint64 nr = atLeastOne(numberRange);
    // A becomes the divisor, so its draw is shifted by one to keep 0 out; B may be 0.
    const qint64 a = random.random(nr) + 1;
    const qint64 b = random.random(nr + 1);
    return shown(a, b, b, a * b, a);
}

Task mixed(RandomSource& random, qint64 numberRange) {
    const qint64 nr = atLeastOne(numberRange);
    // The operation has to be drawn first because the range depends on it: with NR = 10, operands
    // reach 100 when adding or subtracting, but 10 otherwise.
    const auto operation = static_cast<Operation>(random.random(4));
    // A 32-bit range squared still fits, and so does the sum of two such numbers.
    const qint64 r = (operation == Operation::Add || operation == Operation::Subtract) ? nr * nr : nr;
    const qint64 a = random.random(r) + 1;
    const qint64 b = random.random(r + 1);
    Task task;
    switch (operation) {
    case Operation::Add:
        task = shown(a, b, a + b, b, a);
        break;
    case Operation::Subtract:
        task = shown(a, b, b, a + b, a);
        break;
    case Operation::Multiply:
        task = shown(a, b, a * b, b, a);
        break;
    case Operation::Divide:
        task = shown(a, b, b, a * b, a);
        break;
    }
    task.operation = operation;
    return task;
}

} // namespace TaskGenerators
