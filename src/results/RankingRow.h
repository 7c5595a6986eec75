#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QTypeInfo>
#include <QVariant>

// One row of a ranking: the position counted from 1, the player, the percentage (null when the
// stored row has none) and the local date and time the result was recorded. The time is kept as
// the wall-clock fields it is stored as: a ranking only shows it, and a local QDateTime would ask
// the time-zone database for every row.
struct RankingRow {
    int rank = 0;
    QString name;
    QVariant score;
    QDate recordedDay;
    QTime recordedTime;
};

// Moved as its bytes when a list of rows grows: a ranking of 100,000 rows grows its list many times.
Q_DECLARE_TYPEINFO(RankingRow, Q_RELOCATABLE_TYPE);
