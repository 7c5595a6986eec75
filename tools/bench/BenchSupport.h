#pragma once

// What the benchmark programs share: a sound system that plays nothing and the statistics they
// report.

#include "platform/SoundSystem.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

// The machine's load average over 1, 5 and 15 minutes, for the figures to be read with; also as a
// "LOAD|<benchmark>|..." line for run_all.sh.
inline void printLoadAverage(const char* benchmark) {
    double load[3] = {};
    if (getloadavg(load, 3) != 3)
        return;
    std::printf("load average (1, 5, 15 min): %.2f %.2f %.2f\nLOAD|%s|%.2f %.2f %.2f\n", load[0], load[1], load[2],
                benchmark, load[0], load[1], load[2]);
}

} // namespace BenchSupport
