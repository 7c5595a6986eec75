/*
 * Cuts an area into equal strips along one axis; a count below 1 gives an empty list.
 */
#include "TileLayout.h"

QList<QRect> tileLayout(const QRect& area, int count, TileDirection direction) {
    QList<QRect> places;
    if (count < 1)
        return places;
    const bool sideBySide = direction == TileDirection::SideBySide;
    const int total = sideBySide ? area.width() : area.height();
    const int step = total / count;
    for (int i = 0; i < count; ++i) {
        const int start = i * step;
        // For a total of 100 and 3 windows the step is 33: strips start at 0, 33 and 66, and the
        // last is 34 long.
        const int length = (i == count - 1) ? total - start : step;
        if (sideBySide)
            places.append(QRect(area.left() + start, area.top(), length, area.height()));
        else
            places.append(QRect(area.left(), area.top() + start, area.width(), length));
    }
    return places;
}
