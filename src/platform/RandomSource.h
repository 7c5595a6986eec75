#pragma once

#include <QtGlobal>

// The one uniform random source that all exercise windows share.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void seedFromTimeOfDay() = 0;
    // A uniformly drawn whole number from 0 to n - 1; n must be at least 1.
    virtual qint64 random(qint64 n) = 0;
};
