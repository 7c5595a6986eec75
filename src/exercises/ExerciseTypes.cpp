#include "ExerciseTypes.h"

#include <array>

namespace {

constexpr std::array<ExerciseTypeInfo, 10> Types{{
    {Slot::txtAddTitle, "Add", false},
    {Slot::txtSubtractTitle, "Subtract", false},
    {Slot::txtMultiplyTitle, "Multiply", false},
    {Slot::txtDivideTitle, "Divide", false},
    {Slot::txtMixedTitle, "Mixed", false},
    {Slot::txtAddTitle, "FractAdd", true},
    {Slot::txtSubtractTitle, "FractSubtract", true},
    {Slot::txtMultiplyTitle, "FractMultiply", true},
    {Slot::txtDivideTitle, "FractDivide", true},
    {Slot::txtMixedTitle, "FractMixed", true},
}};

} // namespace

std::optional<ExerciseTypeInfo> exerciseTypeInfo(int exerciseType) {
    if (exerciseType < FirstExerciseType || exerciseType > LastExerciseType)
        return std::nullopt;
    return Types[static_cast<size_t>(exerciseType - FirstExerciseType)];
}

QString newDrillHint(int exerciseType, const TextSlots& texts) {
    const auto info = exerciseTypeInfo(exerciseType);
    if (!info)
        return QString();
    if (info->fractions)
        return texts.txtNewPrefix() + texts.txtFractions() + QStringLiteral(", ") + texts.text(info->caption);
    return texts.txtNewPrefix() + texts.text(info->caption);
}
