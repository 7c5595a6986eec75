#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

// One player of the class report: a player is a name, across every exercise key it has results
// under. Values that a period may not have (no percentage stored, no period before, no task
// record) are null rather than 0, so that the table shows them empty.
struct ClassReportRow {
    QString name;
    // Results (Dat rows) in the period.
    int drills = 0;
    // Tasks answered (skipped ones left out) in the period; null where no task record is kept.
    QVariant tasksAnswered;
    // The mean and the highest percentage in the period.
    QVariant average;
    QVariant best;
    // The mean of the period minus the mean of the period of equal length right before it.
    QVariant change;
    // The local day of the player's last result in the period.
    QDate lastDrill;
    // At most three facts, weakest first (see ClassReportQuery); empty without a task record.
    QStringList weakestFacts;
};
