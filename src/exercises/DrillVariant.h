#pragma once

#include "TaskGenerators.h"
#include "language/TextSlots.h"

#include <QString>
#include <optional>

// What sets the five whole-number drills apart; everything else about their windows is the same.
struct DrillVariant {
    int exerciseType = 0;
    // The operation word shown at creation; the mixed drill has none and shows "- ? -" until its first
    // task names the operation.
    std::optional<Slot> operationWord;
    Slot caption = Slot::txtAddTitle;
    QString exerciseName;
    TaskGenerator generate = nullptr;

    QString initialOperationWord(const TextSlots& texts) const;
};

// The variant of exercise type 1 to 5, or nullptr for any other type (the fraction drills are not
// whole-number drills).
const DrillVariant* wholeNumberDrill(int exerciseType);
