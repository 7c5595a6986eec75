#pragma once

#include "Fact.h"
#include "FactAnswer.h"

#include <QList>

// Where a player stands with a fact:
// - mastered: the last three answers were right, each within MasteredMillis;
// - weak: among the last three answers (or the fewer there are) one was wrong, unreduced or late,
//   or took longer than SlowMillis;
// - learning: answered, and neither;
// - not seen: never answered.
// A skipped task was never answered and counts for nothing.
enum class FactState { NotSeen, Learning, Weak, Mastered };

// One fact of a player's history: its state and figures.
struct FactSummary {
    static constexpr qint64 MasteredMillis = 3000;
    static constexpr qint64 SlowMillis = 6000;
    static constexpr int Recent = 3;

    Fact fact;
    FactState state = FactState::NotSeen;
    int answers = 0;
    int right = 0;
    qint64 typicalMillis = 0; // the median time of all answers
    int recentMisses = 0;     // how many of the last three answers were not right in time
    QString lastPractised;    // the stored date of the last answer
    QString lastTask;         // the last task of the fact as posed: "56/8"

    // The summary of a fact from its answers, oldest first.
    static FactSummary of(const Fact& fact, const QList<FactAnswer>& answers);
};

// The order of weakness: weak before learning, then more misses among the last three, then the
// fact practised least recently, then the lower share of right answers; the text decides the rest.
bool weakerThan(const FactSummary& a, const FactSummary& b);
