#pragma once

#include "Task.h"

class RandomSource;

// The task generators of the five whole-number drills. Each draws from the shared random source in
// a fixed order and builds a task whose answer is a whole number that is not negative: a
// subtraction is an addition read backwards, a division a multiplication read backwards.
// numberRange is the largest operand; a value below 1 is read as 1 so that no draw asks for an
// empty range.
namespace TaskGenerators {

// A, B from 0..NR; shows B plus A.
Task add(RandomSource& random, qint64 numberRange);
// A, B from 0..NR; shows A + B minus A, answer B.
Task subtract(RandomSource& random, qint64 numberRange);
// A, B from 0..NR; shows B multiplied A.
Task multiply(RandomSource& random, qint64 numberRange);
// A from 1..NR, B from 0..NR; shows A × B divided A, answer B.
Task divide(RandomSource& random, qint64 numberRange);
// Operation from 0..3, then with r = NR² for adding and subtracting, NR otherwise: A from 1..r,
// B from 0..r.
Task mixed(RandomSource& random, qint64 numberRange);

} // namespace TaskGenerators

using TaskGenerator = Task (*)(RandomSource& random, qint64 numberRange);
