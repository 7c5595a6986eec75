#pragma once

#include "exercises/TileLayout.h"

#include <QList>
#include <QSize>
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;

// The main window's child windows as the window commands and the launcher see them.
namespace MdiWindows {

// All child windows, the most recently activated first. A new child window counts as activated
// when it is added, so it comes first even while it is disabled.
QList<QMdiSubWindow*> windowOrder(const QMdiArea& area);

// Minimises every child window, from the one activated longest ago to the most recent.
void minimizeAll(QMdiArea& area);

// Places the given windows in one row or column over the area's visible part, in the order given,
// none wider than `widest`. Each window takes the size of its place (see fit).
void tile(QMdiArea& area, const QList<QMdiSubWindow*>& windows, TileDirection direction, int widest = QWIDGETSIZE_MAX);

// Sizes a window to the room it has. A drill window keeps its designed size where there is room
// for it and shrinks where there is not, down to its minimum; other windows take the whole room.
void fit(QMdiSubWindow& window, QSize room);

// The child windows that are not minimised, in the order they were created.
QList<QMdiSubWindow*> normalWindows(const QMdiArea& area);

} // namespace MdiWindows
