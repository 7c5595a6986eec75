/*
 * Joins an exercise name and its settings into one text; the time part is present only with the
 * limit on, so the same drill with and without a limit gets two different keys.
 */
#include "exercises/ExerciseKey.h"

namespace ExerciseKey {

QString build(const QString& exerciseName, int numberRange, bool timeLimitOn, int timeLimitTicks, int taskCount) {
    QString key = exerciseName + QLatin1Char('-') + QString::number(numberRange);
    if (timeLimitOn)
        key += QStringLiteral(" T") + QString::number(timeLimitTicks / 10) + QStringLiteral("sec");
    key += QStringLiteral(" No") + QString::number(taskCount);
    return key;
}

} // namespace ExerciseKey
