#pragma once

#include "ExerciseTypes.h"
#include "TaskGenerators.h"
#include "language/TextSlots.h"

#include <QString>
#include <optional>

// What sets the five whole-number drills apart; everything else about their windows is the same.
struct DrillVariant {
    ExerciseType exerciseType = ExerciseType::Add;
    // The operation word shown at creation; the mixed drill has none and shows "- ? -" until its first
    // task names the operation.
    std::optional<Slot> operationWord;
    Slot caption = Slot::txtAddTitle;
    QString exerciseName;
    TaskGenerator generate = nullptr;

    QString initialOperationWord(const TextSlots& texts) const;
};

// The variant of a whole-number drill, or nullptr for a fraction drill.
const DrillVariant* wholeNumberDrill(ExerciseType type);
// The review of a player's weak facts: the mixed drill's window, which names the operation of each
// task, under a caption and a stored exercise name of its own, so that its results are ranked apart.
const DrillVariant& reviewDrill();
