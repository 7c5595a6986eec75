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
// The character at `at` as a number: a UTF-16 unit, or a byte of the UTF-8 form.
char16_t unitAt(QStringView text, qsizetype at) {
    return text.at(at).unicode();
}
char16_t unitAt(QByteArrayView text, qsizetype at) {
    return static_cast<unsigned char>(text.at(at));
}

// The number written by `count` digits from `from` on; -1 when one of them is no digit.
template <typename Text> int digitsAt(Text text, qsizetype from, qsizetype count) {
    int number = 0;
    for (qsizetype at = from; at < from + count; ++at) {
        const char16_t c = unitAt(text, at);
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c - u'0');
    }
    return number;
}

// Read by hand: QDateTime::fromString() with a format costs more than the rest of reading a
// result row.
template <typename Text> bool fieldsOf(Text text, Fields* read) {
    if (text.size() != 19 || unitAt(text, 4) != u'-' || unitAt(text, 7) != u'-' || unitAt(text, 10) != u' ' ||
        unitAt(text, 13) != u':' || unitAt(text, 16) != u':')
        return false;
    const Fields found{digitsAt(text, 0, 4),  digitsAt(text, 5, 2),  digitsAt(text, 8, 2),
                       digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2)};
    if (found.year < 0 || found.month < 0 || found.day < 0 || found.hour < 0 || found.minute < 0 || found.second < 0)
        return false;
    *read = found;
    return true;
}
} // namespace

bool fields(QStringView text, Fields* read) {
    return fieldsOf(text, read);
}

bool fields(QByteArrayView text, Fields* read) {
    return fieldsOf(text, read);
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
