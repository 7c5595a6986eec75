#pragma once

#include "FactSummary.h"
#include "exercises/ReviewTasks.h"

#include <QHash>
#include <QList>
#include <QString>

// A player's facts: every task the player answered in any drill, gathered by fact and summed up.
// Built from the task record's rows in any order; each fact's answers are put in the order they
// were given.
class FactMap {
public:
    // The weakest facts the map lists beside its grids.
    static constexpr int WeakestShown = 20;

    // One stored task of the player. exerciseKey is the key of its result ("Multiply-10 No10"), which
    // tells a fraction drill's task ("Fract…") from a whole-number one. Rows of an unknown verdict
    // or of a text that is no task are left out.
    void addTask(const QString& exerciseKey, const QString& task, QStringView verdict, qint64 millis,
                 const QString& datum, qint64 datNr, int pos);
    // Sums up what was added; the map is read afterwards.
    void finish();

    // The summary of a whole-number fact, in either order of operands; an empty summary (not seen)
    // for a fact never answered.
    FactSummary summaryOf(FactKind kind, qint64 first, qint64 second) const;
    // The weak and learning facts of any range and of the fraction drills, the weakest first.
    QList<FactSummary> weakest(int count = WeakestShown) const;
    // The whole-number facts a review poses: weak ones first, then those still learning, the weakest
    // and least recently practised first; each as it was last posed. Mastered facts are left out.
    QList<ReviewTask> reviewTasks() const;
    // Every fact answered, in no particular order.
    const QList<FactSummary>& facts() const { return m_facts; }

private:
    struct Gathered {
        Fact fact;
        QList<FactAnswer> answers;
    };
    QHash<QString, Gathered> m_gathered;
    // The fact of each task text read so far (empty: none), for whole-number and fraction drills.
    QHash<QString, QString> m_wholeNumberFactOf;
    QHash<QString, QString> m_fractionFactOf;
    QList<FactSummary> m_facts;
    QHash<QString, qsizetype> m_index;
};

// The task as the review drill poses it again, from its stored text ("13-5"); nothing for a text
// that is no whole-number task.
std::optional<ReviewTask> reviewTaskOf(const QString& task);
