#pragma once

#include "platform/RandomSource.h"

#include <QList>

// Hands out a fixed sequence of draws; each draw is reduced into 0 .. n - 1. Records the ranges asked for.
class FakeRandomSource : public RandomSource {
public:
    void seedFromTimeOfDay() override { ++seeds; }
    qint64 random(qint64 n) override {
        ranges.append(n);
        const qint64 value = sequence.isEmpty() ? 0 : sequence.at(m_next++ % sequence.size());
        return value % n;
    }

    QList<qint64> sequence;
    QList<qint64> ranges;
    int seeds = 0;

private:
    qsizetype m_next = 0;
};
