/*
 * Counts the rows each line of a message takes and cuts the text at the first line that would
 * overflow the box.
 */
#include "MessageText.h"

#include <algorithm>

namespace MessageText {

QString fit(const QString& text, int rowLength, int maxRows) {
    // These minimums leave room for at least one character beside the ellipsis.
    rowLength = std::max(rowLength, 2);
    maxRows = std::max(maxRows, 1);
    const QChar ellipsis(0x2026);
    QString fitted;
    qsizetype rows = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        const qsizetype length = end - start;
        // Rounds up: 25 characters in rows of 10 take 3 rows. An empty line still takes one.
        const qsizetype needed = std::max<qsizetype>(1, (length + rowLength - 1) / rowLength);
        // A line that fills the last row is also cut when more text follows, as the ellipsis needs
        // a place.
        if (rows + needed > maxRows || (!last && rows + needed == maxRows)) {
            // The rows left hold what they can of this line and the mark of what is cut off.
            const qsizetype room = (maxRows - rows) * rowLength - 1;
            return fitted + text.mid(start, std::min(length, room)) + ellipsis;
        }
        rows += needed;
        fitted += text.mid(start, length);
        if (last)
            break;
        fitted += QLatin1Char('\n');
        start = end + 1;
    }
    return fitted;
}

} // namespace MessageText
