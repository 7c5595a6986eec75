/*
 * Draws from one generator, reseeded with the milliseconds since midnight.
 */
#include "SystemRandomSource.h"

#include <QTime>

void SystemRandomSource::seedFromTimeOfDay() {
    m_engine.seed(static_cast<std::mt19937_64::result_type>(QTime::currentTime().msecsSinceStartOfDay()));
}

qint64 SystemRandomSource::random(qint64 n) {
    Q_ASSERT(n >= 1);
    // Both bounds are included: n = 6 gives 0 to 5.
    std::uniform_int_distribution<qint64> distribution(0, n - 1);
    return distribution(m_engine);
}
