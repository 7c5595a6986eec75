/*
 * Converts between date-times and the fixed 19-character text that the database stores. Fields run
 * from year to second, which lets the texts be compared in place of the times.
 */
#include "StoredDateTime.h"

#include <algorithm>
#include <iterator>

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

bool parse(const QString& text, QDate* day, QTime* time) {
    *day = QDate();
    *time = QTime();
    // Read by hand: QDateTime::fromString() with a format costs more than the rest of a ranking row.
    if (text.size() != 19 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-') ||
        text.at(10) != QLatin1Char(' ') || text.at(13) != QLatin1Char(':') || text.at(16) != QLatin1Char(':'))
        return false;
    const QStringView view(text);
    // toInt() gives 0 for text that is no number, and 0 is a valid hour, minute or second. Without
    // these flags "2024-05-01 12:xx:00" would be read as 12:00:00.
    bool ok[6] = {};
    const QDate date(view.mid(0, 4).toInt(&ok[0]), view.mid(5, 2).toInt(&ok[1]), view.mid(8, 2).toInt(&ok[2]));
    const QTime clock(view.mid(11, 2).toInt(&ok[3]), view.mid(14, 2).toInt(&ok[4]), view.mid(17, 2).toInt(&ok[5]));
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || !date.isValid() || !clock.isValid())
        return false;
    *day = date;
    *time = clock;
    // The outputs are set only here, so a well-shaped text such as "2023-02-29 10:00:00" leaves
    // both invalid.
    return true;
}

} // namespace StoredDateTime
