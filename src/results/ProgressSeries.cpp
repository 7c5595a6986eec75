/*
 * Builds the chart's points in one pass over the results, each with its moving average, and finds
 * the best among them.
 */
#include "results/ProgressSeries.h"

#include <algorithm>

// A `stored` below the number of results, such as the default 0, is raised to that number.
ProgressSeries::ProgressSeries(QString player, QString exerciseKey, const QList<std::pair<QDateTime, int>>& results,
                               qsizetype stored)
    : m_player(std::move(player))
    , m_exerciseKey(std::move(exerciseKey))
    , m_stored(std::max(stored, results.size())) {
    m_points.reserve(results.size());
    // A running sum over the window: each step adds the new result and drops the one that left it.
    long long sum = 0;
    for (qsizetype i = 0; i < results.size(); ++i) {
        sum += results.at(i).second;
        // With a width of 5, i = 5 drops result 0 and divides by 5, while i = 2 divides by 3.
        if (i >= AverageWidth)
            sum -= results.at(i - AverageWidth).second;
        const qsizetype counted = std::min<qsizetype>(i + 1, AverageWidth);
        m_points.append({results.at(i).first, results.at(i).second, static_cast<double>(sum) / counted});
    }
}

qsizetype ProgressSeries::bestIndex() const {
    qsizetype best = -1;
    // The >= lets a later equal score win: 80, 90, 90 gives index 2.
    for (qsizetype i = 0; i < m_points.size(); ++i)
        if (best < 0 || m_points.at(i).score >= m_points.at(best).score)
            best = i;
    return best;
}
