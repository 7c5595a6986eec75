#pragma once

#include "exercises/DrillIdentity.h"
#include "exercises/ExerciseTypes.h"
#include "exercises/Operation.h"

#include <optional>

// What sets the five fraction drills apart: the fixed operation (the mixed drill draws one for
// every task) and the names of the drill.
struct FractionVariant {
    ExerciseType exerciseType = ExerciseType::FractAdd;
    std::optional<Operation> operation;
    DrillIdentity identity;
};

// The variant of a fraction drill, or nullptr for a whole-number drill.
const FractionVariant* fractionDrill(ExerciseType type);
