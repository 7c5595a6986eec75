#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dat.Datum holds local time as text "YYYY-MM-DD HH:MM:SS", which sorts like the time itself, so
// the index on it and text comparisons with bound bounds serve date ranges.
namespace StoredDateTime {

QString toText(const QDateTime& localTime);
// Midnight at the start of the day.
QString startOfDay(const QDate& date);
// Reads the stored form into its date and time; false (and both left invalid) for any other text.
bool parse(const QString& text, QDate* day, QTime* time);

} // namespace StoredDateTime
