#pragma once

#include <QString>

// The exercise key names a drill together with the settings it was played with, so that results
// are ranked only against results obtained under the same conditions: "Add-12 No10",
// "Add-12 T10sec No10" (time limit on, 100 ticks), "FractMixed-20 No5".
namespace ExerciseKey {

// The seconds are the ticks (tenths of a second) divided by 10 in whole numbers, so 105 ticks read
// "T10sec".
QString build(const QString& exerciseName, int numberRange, bool timeLimitOn, int timeLimitTicks, int taskCount);

} // namespace ExerciseKey
