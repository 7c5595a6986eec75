#pragma once

#include "results/ProgressSeries.h"

#include <QString>
#include <QStringList>

class DatabaseConnection;

// Reads what the progress chart shows through the storage layer. Each function runs one query and
// reads all of its rows at once, so no result set stays open and no lock is kept.
namespace ProgressSeriesBuilder {

// The chart shows at most this many results of a pair, the most recent ones, and reads no more:
// more dots than a window has pixels tell nothing more, and the bound keeps the opening quick
// however many results a pair has gathered. The series knows how many there are in all.
inline constexpr int MaxPoints = 1000;

// The results of `player` for `exerciseKey` that have a percentage, oldest first, at most
// `maxPoints` of the most recent ones, and the number of such results stored. A player stored
// under the key more than once (two instances added the same new pair) has the results of all
// those pairs. Throws EngineError.
ProgressSeries load(DatabaseConnection& connection, const QString& player, const QString& exerciseKey,
                    int maxPoints = MaxPoints);

// The players who have a result for `exerciseKey`, by name, each once: those the chart can compare
// with when no ranking is at hand. Throws EngineError.
QStringList playersOf(DatabaseConnection& connection, const QString& exerciseKey);

} // namespace ProgressSeriesBuilder
