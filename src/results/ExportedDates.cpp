#include "results/ExportedDates.h"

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
    StoredDateTime::Fields read;
    QStringView date;
    QStringView time;
    if (!StoredDateTime::fields(stored, &read) || !piecesOf(read, &date, &time))
        return stored;
    QString joined;
    joined.reserve(date.size() + time.size());
    joined += date;
    joined += time;
    return joined;
}

bool ExportedDates::pieces(QByteArrayView stored, QStringView* date, QStringView* time) {
    StoredDateTime::Fields read;
    return StoredDateTime::fields(stored, &read) && piecesOf(read, date, time);
}

bool ExportedDates::piecesOf(const StoredDateTime::Fields& read, QStringView* date, QStringView* time) {
    // The day is looked up by its digits: making a QDate and a QTime of each of a million rows
    // costs more than the formatting the caches save.
    if (read.hour > 23 || read.minute > 59 || read.second > 59)
        return false;
    const int dayKey = (read.year * 100 + read.month) * 100 + read.day;
    if (dayKey != m_lastDayKey) {
        auto day = m_days.constFind(dayKey);
        if (day == m_days.constEnd()) {
            const QDate calendarDay(read.year, read.month, read.day);
            // An impossible day is remembered as a null text.
            day =
                m_days.insert(dayKey, calendarDay.isValid() ? m_locale.toString(calendarDay, m_shortDate) : QString());
        }
        if (day->isNull())
            return false;
        m_lastDayKey = dayKey;
        m_lastDay = *day;
    }
    const int secondOfDay = (read.hour * 60 + read.minute) * 60 + read.second;
    *date = m_lastDay;
    if (secondOfDay == 0) {
        *time = QStringView();
        return true;
    }
    QString& clock = m_times[static_cast<std::size_t>(secondOfDay)];
    if (clock.isEmpty())
        clock = QLatin1Char(' ') + m_locale.toString(QTime(read.hour, read.minute, read.second), m_longTime);
    *time = clock;
    return true;
}
