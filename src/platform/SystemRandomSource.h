/*
 * Uniform random numbers from a 64-bit Mersenne Twister.
 */
#pragma once

#include "RandomSource.h"

#include <random>

class SystemRandomSource : public RandomSource {
public:
    void seedFromTimeOfDay() override;
    qint64 random(qint64 n) override;

private:
    /* Without seeding, each run draws the same sequence. */
    std::mt19937_64 m_engine{5489u};
};
