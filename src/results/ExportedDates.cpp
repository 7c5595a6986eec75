#include "results/ExportedDates.h"

#include "results/store/StoredDateTime.h"

#include <QTime>

namespace {
constexpr int SecondsPerDay = 24 * 60 * 60;

QString longTimeFormat(const QLocale& locale) {
    // A stored local time has no time zone.
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}
} // namespace

ExportedDates::ExportedDates()
    : ExportedDates(QLocale::system()) {}

ExportedDates::ExportedDates(const QLocale& locale)
    : m_locale(locale)
    , m_shortDate(locale.dateFormat(QLocale::ShortFormat))
    , m_longTime(longTimeFormat(locale))
    , m_times(SecondsPerDay) {}

QString ExportedDates::text(const QString& stored) {
    // The day is looked up by its digits: making a QDate and a QTime of each of a million rows
    // costs more than the formatting the caches save.
    StoredDateTime::Fields read;
    if (!StoredDateTime::fields(stored, &read) || read.hour > 23 || read.minute > 59 || read.second > 59)
        return stored;
    const int dayKey = (read.year * 100 + read.month) * 100 + read.day;
    auto date = m_days.constFind(dayKey);
    if (date == m_days.constEnd()) {
        const QDate day(read.year, read.month, read.day);
        // An impossible day is remembered as a null text.
        date = m_days.insert(dayKey, day.isValid() ? m_locale.toString(day, m_shortDate) : QString());
    }
    if (date->isNull())
        return stored;
    const int secondOfDay = (read.hour * 60 + read.minute) * 60 + read.second;
    if (secondOfDay == 0)
        return *date;
    QString& clock = m_times[static_cast<std::size_t>(secondOfDay)];
    if (clock.isEmpty())
        clock = m_locale.toString(QTime(read.hour, read.minute, read.second), m_longTime);
    return *date + QLatin1Char(' ') + clock;
}
