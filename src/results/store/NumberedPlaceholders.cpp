/*
 * Rewrites a statement in one pass from left to right, copying each character unless a bound name
 * starts there. The names met so far stand in a list whose positions give the numbers, and the
 * values are appended in step with it. With nothing bound the text is returned unscanned.
 */
#include "results/store/NumberedPlaceholders.h"

#include <algorithm>

NumberedPlaceholders NumberedPlaceholders::of(const QString& sql, const Bindings& values) {
    if (values.isEmpty())
        return {sql, {}};
    NumberedPlaceholders numbered;
    numbered.sql.reserve(sql.size());
    QList<QStringView> numberedNames;
    const qsizetype length = sql.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = sql.at(i);
        // Quoted text and quoted names are copied as they are.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = sql.indexOf(c, i + 1);
            // An unclosed quote copies the rest of the text. A doubled quote, as in 'it''s',
            // passes as two quoted pieces side by side.
            const qsizetype stop = end < 0 ? length : end + 1;
            numbered.sql += QStringView(sql).mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < length &&
            (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_')) &&
            (i == 0 || sql.at(i - 1) != QLatin1Char(':'))) {
            qsizetype end = i + 1;
            while (end < length && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
                ++end;
            // The view includes the colon, so the names in `values` must carry it too.
            const QStringView name = QStringView(sql).mid(i, end - i);
            const auto bound =
                std::find_if(values.begin(), values.end(),
                             [&](const std::pair<QString, QVariant>& value) { return value.first == name; });
            if (bound != values.end()) {
                qsizetype number = numberedNames.indexOf(name);
                // "a = :x AND b = :y OR c = :x" becomes "a = $1 AND b = $2 OR c = $1", with two
                // values.
                if (number < 0) {
                    number = numberedNames.size();
                    numberedNames.append(name);
                    numbered.values.append(bound->second);
                }
                numbered.sql += QLatin1Char('$') + QString::number(number + 1);
                i = end;
                continue;
            }
        }
        numbered.sql += c;
        ++i;
    }
    return numbered;
}
