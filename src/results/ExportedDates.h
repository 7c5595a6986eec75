#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <vector>

// Stored time stamps ("YYYY-MM-DD HH:MM:SS") as the exports write them: the date in the locale's
// short date format, a blank and the time in its long time format, the time left out at exactly
// midnight; a text that is no stored time stamp is written as it is. Each day and each second of
// the day is formatted through the locale once and then reused: formatting through QLocale costs
// more than all the rest of an exported row, and a million results fall on a few hundred days.
class ExportedDates {
public:
    // The system's formats.
    ExportedDates();
    explicit ExportedDates(const QLocale& locale);

    QString text(const QString& stored);

private:
    QLocale m_locale;
    QString m_shortDate;
    QString m_longTime;
    // Keyed by the day's digits as one number (yyyymmdd).
    QHash<int, QString> m_days;
    // Indexed by the second of the day; empty until that second is first met.
    std::vector<QString> m_times;
};
