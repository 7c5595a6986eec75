#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

// Dat.Datum holds local time as text "YYYY-MM-DD HH:MM:SS", which sorts like the time itself, so
// the index on it and text comparisons with bound bounds serve date ranges.
namespace StoredDateTime {

QString toText(const QDateTime& localTime);
// Midnight at the start of the day.
QString startOfDay(const QDate& date);
// The six numbers of the stored form, read digit by digit without making a date of them.
struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// False for a text that is not the stored form (wrong length, separators, or a non-digit); the
// numbers are not checked against the calendar or the clock.
bool fields(QStringView text, Fields* read);
// The same of the form's bytes as a table stores them (UTF-8).
bool fields(QByteArrayView text, Fields* read);
// Reads the stored form into its date and time; false (and both left invalid) for any other text.
bool parse(const QString& text, QDate* day, QTime* time);

} // namespace StoredDateTime
