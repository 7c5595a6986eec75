#pragma once

#include "language/TextSlots.h"

#include <QString>
#include <optional>

// The ten drills of the Choice menu, numbered as ExerciseType is stored in the settings file:
// 1 Add, 2 Subtract, 3 Multiply, 4 Divide, 5 Mixed, and the same five on fractions as 6 to 10.
struct ExerciseTypeInfo {
    Slot caption;             // first part of the window caption
    const char* exerciseName; // the name handed to result recording
    bool fractions;
};

constexpr int FirstExerciseType = 1;
constexpr int LastExerciseType = 10;

// The row of an exercise type, or nothing for a number outside 1 to 10.
std::optional<ExerciseTypeInfo> exerciseTypeInfo(int exerciseType);

// The hint of the "start the last drill again" tool button after a drill was chosen: "New: ADD" for
// the whole-number drills, "New: Fractions, ADD" for the fraction drills. Empty outside 1 to 10.
QString newDrillHint(int exerciseType, const TextSlots& texts);
