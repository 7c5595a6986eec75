#pragma once

#include "exercises/DrillIdentity.h"
#include "exercises/Operation.h"

#include <optional>

// What sets the five fraction drills apart: the fixed operation (the mixed drill draws one for
// every task) and the names of the drill.
struct FractionVariant {
    int exerciseType = 0;
    std::optional<Operation> operation;
    DrillIdentity identity;
};

// The variant of exercise type 6 to 10, or nullptr for any other type.
const FractionVariant* fractionDrill(int exerciseType);
