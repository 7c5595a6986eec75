#pragma once

#include "exercises/TileLayout.h"

#include <QList>

class QMdiArea;
class QMdiSubWindow;

// The main window's child windows as the window commands and the launcher see them.
namespace MdiWindows {

// All child windows, the most recently activated first. A new child window counts as activated
// when it is added, so it comes first even while it is disabled.
QList<QMdiSubWindow*> windowOrder(const QMdiArea& area);

// Minimises every child window, from the one activated longest ago to the most recent.
void minimizeAll(QMdiArea& area);

// Places the given windows in one row or column over the area's visible part, in the order given.
// Windows of fixed size keep their size and move to the top-left corner of their place.
void tile(QMdiArea& area, const QList<QMdiSubWindow*>& windows, TileDirection direction);

// The child windows that are not minimised, in the order they were created.
QList<QMdiSubWindow*> normalWindows(const QMdiArea& area);

} // namespace MdiWindows
