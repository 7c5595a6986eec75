#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <utility>

// One result on the progress chart: when it was recorded (local time), its percentage and the mean
// of it and the results just before it (see ProgressSeries::AverageWidth).
struct ProgressPoint {
    QDateTime recorded;
    int score = 0;
    double average = 0;

    friend bool operator==(const ProgressPoint&, const ProgressPoint&) = default;
};

// The results of one player for one exercise key in the order they were recorded, each with its
// moving average, and which of them the caption names as the best and the latest.
class ProgressSeries {
public:
    // The moving average runs over this many results: the result itself and those before it. The
    // first results of a series have fewer before them and are averaged over those there are.
    static constexpr int AverageWidth = 5;

    ProgressSeries() = default;
    // `results` in the order they were recorded, oldest first; `stored` is how many the pair has in
    // all, when only the most recent of them were read (at least the number of results).
    ProgressSeries(QString player, QString exerciseKey, const QList<std::pair<QDateTime, int>>& results,
                   qsizetype stored = 0);

    const QString& player() const { return m_player; }
    const QString& exerciseKey() const { return m_exerciseKey; }
    const QList<ProgressPoint>& points() const { return m_points; }
    bool isEmpty() const { return m_points.isEmpty(); }
    // The results of the pair in all; more than points() when only the most recent were read.
    qsizetype storedCount() const { return m_stored; }

    // The highest percentage; of equal ones the most recent, which tells how the player stands now.
    // -1 when the series is empty.
    qsizetype bestIndex() const;
    // The last result; -1 when the series is empty.
    qsizetype latestIndex() const { return m_points.size() - 1; }

private:
    QString m_player;
    QString m_exerciseKey;
    QList<ProgressPoint> m_points;
    qsizetype m_stored = 0;
};
