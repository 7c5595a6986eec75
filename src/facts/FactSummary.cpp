/*
 * Judges how well a fact is known from its answers and orders facts by weakness. FactSummary::of()
 * walks the answers once, oldest first, counting all that were not skipped and keeping a window of
 * the latest ones. The state comes from that window alone, while the counts and the median cover
 * the whole history. weakerThan() then compares finished summaries.
 */
#include "FactSummary.h"

#include <algorithm>
#include <vector>

namespace {

bool answered(const FactAnswer& answer) {
    return answer.verdict != TaskVerdict::Skipped;
}

// A correct answer also counts as missed when it took longer than SlowMillis.
bool missed(const FactAnswer& answer) {
    return answer.verdict != TaskVerdict::Correct || answer.millis > FactSummary::SlowMillis;
}

bool fluent(const FactAnswer& answer) {
    return answer.verdict == TaskVerdict::Correct && answer.millis <= FactSummary::MasteredMillis;
}

// Takes a copy because it sorts. An even count gives the mean of the middle two, rounded down:
// 1000, 2000, 4000 and 9000 give 3000.
qint64 median(std::vector<qint64> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    return (values[middle - 1] + values[middle]) / 2;
}

int stateRank(FactState state) {
    switch (state) {
    case FactState::Weak:
        return 0;
    case FactState::Learning:
        return 1;
    case FactState::Mastered:
        return 2;
    case FactState::NotSeen:
        return 3;
    }
    return 3;
}

} // namespace

FactSummary FactSummary::of(const Fact& fact, const QList<FactAnswer>& answers) {
    FactSummary summary;
    summary.fact = fact;
    std::vector<qint64> times;
    QList<const FactAnswer*> recent;
    for (const FactAnswer& answer : answers) {
        if (!answered(answer))
            continue;
        ++summary.answers;
        if (answer.verdict == TaskVerdict::Correct)
            ++summary.right;
        times.push_back(answer.millis);
        recent.append(&answer);
        // Dropping the oldest entry keeps at most Recent answers. The pointers refer into
        // `answers`, which is not changed here.
        if (recent.size() > Recent)
            recent.removeFirst();
        // Overwritten by each answer, so the last one that was not skipped remains.
        summary.lastPractised = answer.datum;
        summary.lastTask = answer.task;
    }
    summary.typicalMillis = median(std::move(times));
    // With no answers, or only skipped ones, the state keeps its default.
    if (recent.isEmpty())
        return summary;
    summary.recentMisses =
        static_cast<int>(std::count_if(recent.begin(), recent.end(), [](const FactAnswer* a) { return missed(*a); }));
    // A single recent miss is enough for Weak. Mastered needs a full window of fluent answers, so
    // a short but faultless history is still Learning.
    if (summary.recentMisses > 0)
        summary.state = FactState::Weak;
    else if (recent.size() == Recent &&
             std::all_of(recent.begin(), recent.end(), [](const FactAnswer* a) { return fluent(*a); }))
        summary.state = FactState::Mastered;
    else
        summary.state = FactState::Learning;
    return summary;
}

bool weakerThan(const FactSummary& a, const FactSummary& b) {
    if (stateRank(a.state) != stateRank(b.state))
        return stateRank(a.state) < stateRank(b.state);
    // Within one state, more recent misses come first, then the fact practised longest ago.
    if (a.recentMisses != b.recentMisses)
        return a.recentMisses > b.recentMisses;
    if (a.lastPractised != b.lastPractised)
        return a.lastPractised < b.lastPractised;
    // a.right / a.answers < b.right / b.answers, without rounding.
    const qint64 left = qint64(a.right) * std::max(b.answers, 1);
    // For 1 of 2 against 2 of 3 this compares 1*3 with 2*2, so the first is weaker. The minimum of
    // 1 stands in for a count of zero.
    const qint64 right = qint64(b.right) * std::max(a.answers, 1);
    if (left != right)
        return left < right;
    // The text settles remaining ties, so the order does not depend on std::sort, which is not
    // stable.
    return a.fact.text < b.fact.text;
}
