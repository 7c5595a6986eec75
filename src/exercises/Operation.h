#pragma once

#include "language/TextSlots.h"

// The four arithmetic operations; the numbers are those the mixed drill draws.
enum class Operation { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };

// The word shown between the two numbers of a task.
inline Slot operationWordSlot(Operation operation) {
    switch (operation) {
    case Operation::Add:
        return Slot::txtPlus;
    case Operation::Subtract:
        return Slot::txtMinus;
    case Operation::Multiply:
        return Slot::txtMultiplied;
    case Operation::Divide:
        return Slot::txtDivided;
    }
    return Slot::txtPlus;
}
