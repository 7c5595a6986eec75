#include "ExportedDates.h"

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

namespace {
// The number written by `count` digits from `from` on; -1 when one of them is no digit.
int digitsAt(QStringView text, qsizetype from, qsizetype count) {
    int number = 0;
    for (const QChar c : text.mid(from, count)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}
} // namespace

QString ExportedDates::text(const QString& stored) {
    // Read by hand, and the day looked up by its digits: parsing into QDate and QTime for each of a
    // million rows costs more than the formatting saved by the caches.
    if (stored.size() != 19 || stored.at(4) != QLatin1Char('-') || stored.at(7) != QLatin1Char('-') ||
        stored.at(10) != QLatin1Char(' ') || stored.at(13) != QLatin1Char(':') || stored.at(16) != QLatin1Char(':'))
        return stored;
    const int year = digitsAt(stored, 0, 4);
    const int month = digitsAt(stored, 5, 2);
    const int dayOfMonth = digitsAt(stored, 8, 2);
    const int hour = digitsAt(stored, 11, 2);
    const int minute = digitsAt(stored, 14, 2);
    const int second = digitsAt(stored, 17, 2);
    if (year < 0 || month < 0 || dayOfMonth < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        return stored;
    const int dayKey = (year * 100 + month) * 100 + dayOfMonth;
    auto date = m_days.constFind(dayKey);
    if (date == m_days.constEnd()) {
        const QDate day(year, month, dayOfMonth);
        // An impossible day is remembered as a null text.
        date = m_days.insert(dayKey, day.isValid() ? m_locale.toString(day, m_shortDate) : QString());
    }
    if (date->isNull())
        return stored;
    const int secondOfDay = (hour * 60 + minute) * 60 + second;
    if (secondOfDay == 0)
        return *date;
    QString& clock = m_times[static_cast<std::size_t>(secondOfDay)];
    if (clock.isEmpty())
        clock = m_locale.toString(QTime(hour, minute, second), m_longTime);
    return *date + QLatin1Char(' ') + clock;
}
