#include "FactMap.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

bool isFractionKey(const QString& exerciseKey) {
    return exerciseKey.startsWith(QLatin1String("Fract"));
}

bool earlier(const FactAnswer& a, const FactAnswer& b) {
    if (a.datum != b.datum)
        return a.datum < b.datum;
    if (a.datNr != b.datNr)
        return a.datNr < b.datNr;
    return a.pos < b.pos;
}

} // namespace

void FactMap::addTask(const QString& exerciseKey, const QString& task, QStringView verdict, qint64 millis,
                      const QString& datum, qint64 datNr, int pos) {
    const std::optional<TaskVerdict> judged = verdictOf(verdict);
    if (!judged)
        return;
    // A player answers the same few hundred tasks again and again: each text is read once.
    const bool fraction = isFractionKey(exerciseKey);
    QHash<QString, QString>& known = fraction ? m_fractionFactOf : m_wholeNumberFactOf;
    auto found = known.find(task);
    if (found == known.end()) {
        std::optional<Fact> fact;
        if (fraction)
            fact = task.isEmpty() ? std::nullopt : std::optional<Fact>(fractionFact(task));
        else
            fact = wholeNumberFact(task);
        // A fraction task and a whole-number fact never share a text: the one has a fraction bar twice.
        if (fact && !m_gathered.contains(fact->text))
            m_gathered[fact->text].fact = *fact;
        found = known.insert(task, fact ? fact->text : QString());
    }
    if (found->isEmpty())
        return;
    m_gathered[*found].answers.append(FactAnswer{*judged, millis, datum, datNr, pos, task});
}

void FactMap::finish() {
    m_facts.clear();
    m_index.clear();
    m_facts.reserve(m_gathered.size());
    for (auto it = m_gathered.begin(); it != m_gathered.end(); ++it) {
        std::sort(it->answers.begin(), it->answers.end(), earlier);
        m_index.insert(it.key(), m_facts.size());
        m_facts.append(FactSummary::of(it->fact, it->answers));
    }
    m_gathered.clear();
    m_wholeNumberFactOf.clear();
    m_fractionFactOf.clear();
}

FactSummary FactMap::summaryOf(FactKind kind, qint64 first, qint64 second) const {
    const Fact fact = makeFact(kind, first, second);
    const auto found = m_index.constFind(fact.text);
    if (found != m_index.constEnd())
        return m_facts.at(*found);
    FactSummary unseen;
    unseen.fact = fact;
    return unseen;
}

QList<FactSummary> FactMap::weakest(int count) const {
    QList<FactSummary> open;
    for (const FactSummary& summary : m_facts)
        if (summary.state == FactState::Weak || summary.state == FactState::Learning)
            open.append(summary);
    std::sort(open.begin(), open.end(), weakerThan);
    if (open.size() > count)
        open.resize(std::max(count, 0));
    return open;
}

QList<ReviewTask> FactMap::reviewTasks() const {
    QList<ReviewTask> tasks;
    for (const FactSummary& summary : weakest(static_cast<int>(m_facts.size()))) {
        if (summary.fact.kind == FactKind::Fraction)
            continue;
        if (const std::optional<ReviewTask> task = reviewTaskOf(summary.lastTask))
            tasks.append(*task);
    }
    return tasks;
}

std::optional<ReviewTask> reviewTaskOf(const QString& task) {
    if (!wholeNumberFact(task))
        return std::nullopt;
    static const QRegularExpression form(QStringLiteral("^(\\d+)([-+*/])(\\d+)$"));
    const QRegularExpressionMatch match = form.match(task);
    ReviewTask review;
    review.first = match.captured(1).toLongLong();
    review.second = match.captured(3).toLongLong();
    switch (match.captured(2).at(0).toLatin1()) {
    case '+':
        review.operation = Operation::Add;
        break;
    case '-':
        review.operation = Operation::Subtract;
        break;
    case '*':
        review.operation = Operation::Multiply;
        break;
    default:
        review.operation = Operation::Divide;
        break;
    }
    return review;
}
