#pragma once

#include <QDate>
#include <QString>

// What the class report shows when it opens again: the period and the exercise filter last used,
// kept in a small file of its own in the user's folder (three lines: the first and the last day
// as yyyy-MM-dd and the stored exercise name, empty for every exercise). A missing or damaged file
// gives an invalid period, for which the window takes the current month.
struct ClassReportMemory {
    static constexpr const char* FileName = "ClassReport.ini";

    QDate from;
    QDate to;
    QString exerciseName;

    bool hasPeriod() const { return from.isValid() && to.isValid() && from <= to; }

    static ClassReportMemory load(const QString& path);
    // Replaces the file whole; false when it could not be written (the report works on without it).
    bool save(const QString& path) const;
};
