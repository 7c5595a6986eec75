#pragma once

#include "FractionTask.h"

#include <optional>

class RandomSource;

// Draws the next task of a fraction drill. The mixed drill (no fixed operation) first draws the
// operation; then four draws in this order: a from 0..NR, b, c and d from 1..NR. Subtraction and
// division are built backwards from an addition or a multiplication, so that the answer is the
// drawn a/b and never negative, and no divisor is 0. A range below 1 is read as 1.
FractionTask GenerateFractionTask(RandomSource& random, qint64 numberRange, std::optional<Operation> fixedOperation);
