#include "FractionVariant.h"

#include "exercises/ExerciseTypes.h"

#include <array>

namespace {

constexpr int FirstFractionType = 6;

FractionVariant variant(int exerciseType, std::optional<Operation> operation) {
    const auto info = exerciseTypeInfo(exerciseType);
    std::optional<Slot> word;
    if (operation)
        word = operationWordSlot(*operation);
    return FractionVariant{exerciseType, operation,
                           DrillIdentity{info->caption, word, QString::fromLatin1(info->exerciseName)}};
}

const std::array<FractionVariant, 5>& variants() {
    static const std::array<FractionVariant, 5> table{{
        variant(6, Operation::Add),
        variant(7, Operation::Subtract),
        variant(8, Operation::Multiply),
        variant(9, Operation::Divide),
        variant(10, std::nullopt),
    }};
    return table;
}

} // namespace

const FractionVariant* fractionDrill(int exerciseType) {
    if (exerciseType < FirstFractionType || exerciseType > LastExerciseType)
        return nullptr;
    return &variants()[static_cast<size_t>(exerciseType - FirstFractionType)];
}
