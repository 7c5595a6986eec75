#pragma once

// What the benchmark programs share: a sound system that plays nothing and the statistics they
// report.

#include "platform/SoundSystem.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace BenchSupport {

// No sound in a benchmark run.
class SilentSound : public SoundSystem {
public:
    std::unique_ptr<WavePlayer> createPlayer() override { return nullptr; }
    void playFile(const QString&) override {}
    void beep(BeepKind) override {}
};

inline double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// Nearest rank: the smallest value with at least nine tenths of the values at or below it.
inline double percentile90(QList<double> values) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<qsizetype>(std::ceil(0.9 * static_cast<double>(values.size())));
    return values.at(std::max<qsizetype>(rank, 1) - 1);
}

} // namespace BenchSupport
