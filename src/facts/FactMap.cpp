/*
 * Gathers a player's answers by fact and sums them up for lookup, ranking and review. Rows enter
 * through addStoredTask(), which finds the fact by way of cached task texts and appends the answer
 * to its entry in m_gathered. finish() then sorts each entry's answers, turns them into summaries
 * and drops the gathering state. The queries read only m_facts and m_index, so they see nothing
 * until finish() has run.
 */
#include "FactMap.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Compares dates as numbers when both could be read, otherwise as text. Equal dates fall back to
// the result number and then to the place in the drill.
bool earlier(const FactAnswer& a, const FactAnswer& b) {
    if (a.when != 0 && b.when != 0) {
        if (a.when != b.when)
            return a.when < b.when;
    } else if (a.datum != b.datum) {
        return a.datum < b.datum;
    }
    if (a.datNr != b.datNr)
        return a.datNr < b.datNr;
    return a.pos < b.pos;
}

bool isFractionKey(QByteArrayView exerciseKey) {
    return exerciseKey.startsWith("Fract");
}

} // namespace

void FactMap::addTask(const QString& exerciseKey, const QString& task, QStringView verdict, qint64 millis,
                      const QString& datum, qint64 datNr, int pos) {
    addStoredTask(exerciseKey.toUtf8(), task.toUtf8(), verdict.toUtf8(), millis, datum.toUtf8(), datNr, pos);
}

// The returned reference stays valid while more texts are added, because unordered_map does not
// move its elements. A text that is no task is cached too, with gathered at -1, so it is not
// parsed again.
const FactMap::TaskText& FactMap::taskText(bool fraction, QByteArrayView task) {
    // A player answers the same few hundred tasks again and again: each text is read once.
    TaskTexts& known = fraction ? m_fractionTexts : m_wholeNumberTexts;
    const std::string_view bytes(task.data(), size_t(task.size()));
    auto found = known.find(bytes);
    if (found != known.end())
        return found->second;
    TaskText text;
    text.text = QString::fromUtf8(task);
    std::optional<Fact> fact;
    if (fraction)
        fact = text.text.isEmpty() ? std::nullopt : std::optional<Fact>(fractionFact(text.text));
    else
        fact = wholeNumberFact(text.text);
    if (fact) {
        // A fraction task and a whole-number fact never share a text: the one has a fraction bar twice.
        auto gathered = m_gatheredByFact.constFind(fact->text);
        // Different texts can lead to one entry: "7*8", "8*7" and "56/8" each get their own
        // TaskText, all with the same index. The size before the append is the index of the new
        // entry.
        if (gathered == m_gatheredByFact.constEnd()) {
            gathered = m_gatheredByFact.insert(fact->text, m_gathered.size());
            m_gathered.append(Gathered{*fact, {}});
        }
        text.gathered = *gathered;
    }
    // The lookup key only views the caller's bytes, so the stored key is a copy of them.
    return known.emplace(std::string(bytes), std::move(text)).first->second;
}

// The null test makes the first date be read even if it is empty and so equal to the empty
// m_lastDatumBytes. It also forces m_lastWhen to be computed again after finish(), which does not
// reset it.
void FactMap::setDatum(QByteArrayView datum) {
    // A drill's tasks share their result's date, and a pair's rows come in the order of their dates.
    if (datum == m_lastDatumBytes && !m_lastDatum.isNull())
        return;
    m_lastDatumBytes = datum.toByteArray();
    m_lastDatum = QString::fromUtf8(datum);
    m_lastWhen = whenOf(datum);
}

void FactMap::addStoredTask(QByteArrayView exerciseKey, QByteArrayView task, QByteArrayView verdict, qint64 millis,
                            QByteArrayView datum, qint64 datNr, int pos) {
    // The verdict is tested before the text is looked up, so a row with an unknown verdict creates
    // no fact.
    const std::optional<TaskVerdict> judged = AnsweredTask::verdictOf(QUtf8StringView(verdict.data(), verdict.size()));
    if (!judged)
        return;
    // An empty key equals a null one, so the null test is what makes the first row set
    // m_lastKeyFraction.
    if (exerciseKey != m_lastKey || m_lastKey.isNull()) {
        m_lastKey = exerciseKey.toByteArray();
        m_lastKeyFraction = isFractionKey(exerciseKey);
    }
    const TaskText& text = taskText(m_lastKeyFraction, task);
    if (text.gathered < 0)
        return;
    setDatum(datum);
    m_gathered[text.gathered].answers.append(
        FactAnswer{*judged, millis, m_lastDatum, m_lastWhen, datNr, pos, text.text});
}

void FactMap::finish() {
    m_facts.clear();
    m_index.clear();
    m_facts.reserve(m_gathered.size());
    for (Gathered& gathered : m_gathered) {
        // FactSummary::of() takes the last answers in the list as the most recent, so they must be
        // sorted first.
        std::sort(gathered.answers.begin(), gathered.answers.end(), earlier);
        m_index.insert(gathered.fact.text, m_facts.size());
        m_facts.append(FactSummary::of(gathered.fact, gathered.answers));
    }
    // With the gathered answers gone, another finish() without new tasks leaves the map empty.
    m_gathered.clear();
    m_gatheredByFact.clear();
    m_wholeNumberTexts.clear();
    m_fractionTexts.clear();
    m_lastKey.clear();
    m_lastDatumBytes.clear();
    m_lastDatum.clear();
}

FactSummary FactMap::summaryOf(FactKind kind, qint64 first, qint64 second) const {
    const Fact fact = makeFact(kind, first, second);
    const auto found = m_index.constFind(fact.text);
    if (found != m_index.constEnd())
        return m_facts.at(*found);
    // The summary still names its fact, with the operands in sorted order.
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
    // The cut comes after the sort, so the weakest remain; a negative count gives an empty list.
    if (open.size() > count)
        open.resize(std::max(count, 0));
    return open;
}

QList<ReviewTask> FactMap::reviewTasks() const {
    QList<ReviewTask> tasks;
    // Asking for as many as there are facts keeps weakest() from cutting the list.
    for (const FactSummary& summary : weakest(static_cast<int>(m_facts.size()))) {
        if (summary.fact.kind == FactKind::Fraction)
            continue;
        if (const std::optional<ReviewTask> task = reviewTaskOf(summary.lastTask))
            tasks.append(*task);
    }
    return tasks;
}

std::optional<ReviewTask> reviewTaskOf(const QString& task) {
    // This check guarantees that the pattern below matches, that the sign is one of the four, and
    // that both operands fit in qint64.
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
    // Only '/' is left here.
    default:
        review.operation = Operation::Divide;
        break;
    }
    return review;
}
