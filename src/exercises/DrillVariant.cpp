#include "DrillVariant.h"

#include "ExerciseTypes.h"

#include <array>

namespace {

DrillVariant variant(int exerciseType, std::optional<Slot> operationWord, TaskGenerator generate) {
    const auto info = exerciseTypeInfo(exerciseType);
    return DrillVariant{exerciseType, operationWord, info->caption, QString::fromLatin1(info->exerciseName), generate};
}

const std::array<DrillVariant, 5>& variants() {
    static const std::array<DrillVariant, 5> table{{
        variant(1, Slot::txtPlus, &TaskGenerators::add),
        variant(2, Slot::txtMinus, &TaskGenerators::subtract),
        variant(3, Slot::txtMultiplied, &TaskGenerators::multiply),
        variant(4, Slot::txtDivided, &TaskGenerators::divide),
        variant(5, std::nullopt, &TaskGenerators::mixed),
    }};
    return table;
}

} // namespace

QString DrillVariant::initialOperationWord(const TextSlots& texts) const {
    return operationWord ? texts.text(*operationWord) : QStringLiteral("- ? -");
}

const DrillVariant* wholeNumberDrill(int exerciseType) {
    if (exerciseType < 1 || exerciseType > 5)
        return nullptr;
    return &variants()[static_cast<size_t>(exerciseType - 1)];
}
