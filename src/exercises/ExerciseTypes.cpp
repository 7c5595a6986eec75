/*
 * Keeps one table row per exercise type and answers questions about captions, names and stored
 * numbers from it. A row is found by its position and not by a search, so the rows must stand in
 * the order of the enum. Stored numbers are checked in exerciseTypeOf(), while exerciseTypeInfo()
 * indexes without a check and relies on a valid type.
 */
#include "ExerciseTypes.h"

namespace {

constexpr std::array<ExerciseTypeInfo, 10> Types{{
    {ExerciseType::Add, Slot::txtAddTitle, "Add", false},
    {ExerciseType::Subtract, Slot::txtSubtractTitle, "Subtract", false},
    {ExerciseType::Multiply, Slot::txtMultiplyTitle, "Multiply", false},
    {ExerciseType::Divide, Slot::txtDivideTitle, "Divide", false},
    {ExerciseType::Mixed, Slot::txtMixedTitle, "Mixed", false},
    {ExerciseType::FractAdd, Slot::txtAddTitle, "FractAdd", true},
    {ExerciseType::FractSubtract, Slot::txtSubtractTitle, "FractSubtract", true},
    {ExerciseType::FractMultiply, Slot::txtMultiplyTitle, "FractMultiply", true},
    {ExerciseType::FractDivide, Slot::txtDivideTitle, "FractDivide", true},
    {ExerciseType::FractMixed, Slot::txtMixedTitle, "FractMixed", true},
}};

constexpr int FirstNumber = 1;

// The enum starts at 1 and the array at 0, so Add (1) gives index 0 and FractMixed (10) gives
// index 9.
constexpr size_t indexOf(ExerciseType type) {
    return static_cast<size_t>(static_cast<int>(type) - FirstNumber);
}

// Stops the build when a type is added to the enum before FractMixed without a table row, or the
// reverse; the order of the rows is not checked.
static_assert(indexOf(ExerciseType::FractMixed) == Types.size() - 1);

} // namespace

std::optional<ExerciseType> exerciseTypeOf(int number) {
    // The ten rows admit 1 to 10, so 0 and 11 give nothing and the cast below yields only types
    // that have a row.
    if (number < FirstNumber || number >= FirstNumber + static_cast<int>(Types.size()))
        return std::nullopt;
    return static_cast<ExerciseType>(number);
}

int numberOf(ExerciseType type) {
    return static_cast<int>(type);
}

bool isFractionNumber(int number) {
    return number > numberOf(ExerciseType::Mixed);
}

const ExerciseTypeInfo& exerciseTypeInfo(ExerciseType type) {
    return Types[indexOf(type)];
}

const std::array<ExerciseType, 10>& allExerciseTypes() {
    // Copied from the table once, so the menu order follows the order of the rows.
    static const std::array<ExerciseType, 10> all = [] {
        std::array<ExerciseType, 10> types{};
        for (size_t i = 0; i < Types.size(); ++i)
            types[i] = Types[i].type;
        return types;
    }();
    return all;
}

QString newDrillHint(ExerciseType type, const TextSlots& texts) {
    const ExerciseTypeInfo& info = exerciseTypeInfo(type);
    if (info.fractions)
        return texts.txtNewPrefix() + texts.txtFractions() + QStringLiteral(", ") + texts.text(info.caption);
    return texts.txtNewPrefix() + texts.text(info.caption);
}
