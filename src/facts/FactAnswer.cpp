/*
 * Turns a fixed-form date text into a number by checking it against a pattern, place by place.
 */
#include "FactAnswer.h"

qint64 whenOf(QByteArrayView datum) {
    // Digits at every place but the separators 4, 7, 10, 13 and 16.
    static constexpr char Form[] = "0000-00-00 00:00:00";
    // Equal lengths keep the index into Form within bounds below.
    if (datum.size() != qsizetype(sizeof(Form) - 1))
        return 0;
    qint64 when = 0;
    for (qsizetype i = 0; i < datum.size(); ++i) {
        const char c = datum.at(i);
        if (Form[i] != '0') {
            if (c != Form[i])
                return 0;
            continue;
        }
        if (c < '0' || c > '9')
            return 0;
        // Separators add nothing, so "07:08" contributes the digits 0708.
        when = when * 10 + (c - '0');
    }
    return when;
}
