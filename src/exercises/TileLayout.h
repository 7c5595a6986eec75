#pragma once

#include <QList>
#include <QRect>

// The main window arranges its child windows in one row or one column; its MDI frame itself only
// tiles in a grid.
enum class TileDirection {
    SideBySide, // columns of equal width, each the full height
    Stacked,    // rows of equal height, each the full width
};

// The places of `count` windows tiled over `area`, first window left or top. The last place takes
// the pixels that do not divide evenly.
QList<QRect> tileLayout(const QRect& area, int count, TileDirection direction);
