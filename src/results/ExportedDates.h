#pragma once

#include "results/store/StoredDateTime.h"

#include <QByteArrayView>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringView>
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
    // The same text in two pieces, without a text of its own: the date, and the blank and time
    // (empty at midnight), to be written one after the other; they stay valid as long as this
    // object. False for a text that is no stored time stamp. For the exports of many rows, which
    // read the stored form's bytes straight from the table.
    bool pieces(QByteArrayView stored, QStringView* date, QStringView* time);

private:
    bool piecesOf(const StoredDateTime::Fields& read, QStringView* date, QStringView* time);

    QLocale m_locale;
    QString m_shortDate;
    QString m_longTime;
    // Keyed by the day's digits as one number (yyyymmdd); an impossible day as a null text.
    QHash<int, QString> m_days;
    // The day met last, which the next row most often falls on as well.
    int m_lastDayKey = -1;
    QStringView m_lastDay;
    // Indexed by the second of the day: a blank and the time; empty until that second is first met.
    std::vector<QString> m_times;
};
