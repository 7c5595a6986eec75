#pragma once

#include "Operation.h"

#include <QString>
#include <optional>

// One drawn task: the two random draws, the texts of the two number boxes and the expected answer,
// all in plain decimal. Operands are 64-bit so that no range can overflow a sum or product.
struct Task {
    qint64 firstOperand = 0;  // first draw (A)
    qint64 secondOperand = 0; // second draw (B)
    // Set by the mixed drill only, which shows a new operation word for every task.
    std::optional<Operation> operation;
    QString firstText;
    QString secondText;
    QString expectedAnswer;
};
