#pragma once

#include "FactSummary.h"
#include "exercises/ReviewTasks.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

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
    // The same from the stored UTF-8 texts, as the task record's rows give them: a map reads
    // thousands of rows, most of them repeating the key, task, verdict and date of the row before or
    // of a row read earlier, and each of those is turned into a string once.
    void addStoredTask(QByteArrayView exerciseKey, QByteArrayView task, QByteArrayView verdict, qint64 millis,
                       QByteArrayView datum, qint64 datNr, int pos);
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
    // A task text read so far: the fact it belongs to (an index into m_gathered, or -1 for none)
    // and the text itself, shared by all its answers.
    struct TaskText {
        qsizetype gathered = -1;
        QString text;
    };
    // Task texts looked up by their stored bytes, without making a key for each lookup.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    using TaskTexts = std::unordered_map<std::string, TaskText, TextHash, std::equal_to<>>;

    const TaskText& taskText(bool fraction, QByteArrayView task);
    void setDatum(QByteArrayView datum);

    QList<Gathered> m_gathered;
    QHash<QString, qsizetype> m_gatheredByFact;
    // The fact of each task text read so far, for whole-number and fraction drills.
    TaskTexts m_wholeNumberTexts;
    TaskTexts m_fractionTexts;
    // The key and date of the row before, which the next rows mostly share.
    QByteArray m_lastKey;
    bool m_lastKeyFraction = false;
    QByteArray m_lastDatumBytes;
    QString m_lastDatum;
    qint64 m_lastWhen = 0;
    QList<FactSummary> m_facts;
    QHash<QString, qsizetype> m_index;
};

// The task as the review drill poses it again, from its stored text ("13-5"); nothing for a text
// that is no whole-number task.
std::optional<ReviewTask> reviewTaskOf(const QString& task);
