#include "results/store/StoredDateTime.h"

namespace StoredDateTime {

namespace {
const QString Format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
}

QString toText(const QDateTime& localTime) {
    return localTime.toLocalTime().toString(Format);
}

QString startOfDay(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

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

bool fields(QStringView text, Fields* read) {
    // Read by hand: QDateTime::fromString() with a format costs more than the rest of reading a
    // result row.
    if (text.size() != 19 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-') ||
        text.at(10) != QLatin1Char(' ') || text.at(13) != QLatin1Char(':') || text.at(16) != QLatin1Char(':'))
        return false;
    const Fields found{digitsAt(text, 0, 4),  digitsAt(text, 5, 2),  digitsAt(text, 8, 2),
                       digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2)};
    if (found.year < 0 || found.month < 0 || found.day < 0 || found.hour < 0 || found.minute < 0 || found.second < 0)
        return false;
    *read = found;
    return true;
}

bool parse(const QString& text, QDate* day, QTime* time) {
    *day = QDate();
    *time = QTime();
    Fields read;
    if (!fields(text, &read))
        return false;
    const QDate date(read.year, read.month, read.day);
    const QTime clock(read.hour, read.minute, read.second);
    if (!date.isValid() || !clock.isValid())
        return false;
    *day = date;
    *time = clock;
    return true;
}

} // namespace StoredDateTime
