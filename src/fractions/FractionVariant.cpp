/*
 * Holds the fixed table of the five fraction drills and finds an entry by exercise type; the entry
 * supplies the operation and the names a session works with.
 */
#include "FractionVariant.h"

#include <array>

namespace {

FractionVariant variant(ExerciseType type, std::optional<Operation> operation) {
    const ExerciseTypeInfo& info = exerciseTypeInfo(type);
    std::optional<Slot> word;
    // The mixed drill has no single operation, so its word stays empty.
    if (operation)
        word = operationWordSlot(*operation);
    return FractionVariant{type, operation,
                           DrillIdentity{info.caption, word, QString::fromLatin1(info.exerciseName), QString()}};
}

const std::array<FractionVariant, 5>& variants() {
    // Built once, on the first call, and kept until the program ends, so sessions may hold
    // references to its entries.
    static const std::array<FractionVariant, 5> table{{
        variant(ExerciseType::FractAdd, Operation::Add),
        variant(ExerciseType::FractSubtract, Operation::Subtract),
        variant(ExerciseType::FractMultiply, Operation::Multiply),
        variant(ExerciseType::FractDivide, Operation::Divide),
        variant(ExerciseType::FractMixed, std::nullopt),
    }};
    return table;
}

} // namespace

const FractionVariant* fractionDrill(ExerciseType type) {
    for (const FractionVariant& variant : variants())
        if (variant.exerciseType == type)
            return &variant;
    return nullptr;
}
