#pragma once

#include "language/TextSlots.h"

#include <QString>
#include <array>
#include <optional>

// The ten drills of the Choice menu. The numbers are those the settings file stores as the drill
// chosen last.
enum class ExerciseType {
    Add = 1,
    Subtract,
    Multiply,
    Divide,
    Mixed,
    FractAdd,
    FractSubtract,
    FractMultiply,
    FractDivide,
    FractMixed,
};

struct ExerciseTypeInfo {
    ExerciseType type;
    Slot caption;             // first part of the window caption
    const char* exerciseName; // the name handed to result recording
    bool fractions;
};

// The stored exercise name of the review of a player's weak facts. It is no drill of the table:
// the review has no number in the settings, and its results are ranked under keys of their own.
inline constexpr const char* ReviewExerciseName = "Review";

// The drill a stored number names, or nothing for a number outside the table.
std::optional<ExerciseType> exerciseTypeOf(int number);
// The number the settings file stores for a drill.
int numberOf(ExerciseType type);
// Whether a stored number lies above the whole-number drills, as the fraction drills do; this marks
// the Fractions menu at start-up even for a number beyond the table.
bool isFractionNumber(int number);
const ExerciseTypeInfo& exerciseTypeInfo(ExerciseType type);
// Every drill in menu order.
const std::array<ExerciseType, 10>& allExerciseTypes();

// The hint of the "start the last drill again" tool button after a drill was chosen: "New: ADD" for
// the whole-number drills, "New: Fractions, ADD" for the fraction drills.
QString newDrillHint(ExerciseType type, const TextSlots& texts);
