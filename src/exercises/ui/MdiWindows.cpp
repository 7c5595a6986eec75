/*
 * Orders, minimises, sizes and tiles the child windows of an MDI area. Nothing is stored here:
 * each call asks the area afresh. Tiling moves each window to its place and leaves the size to
 * fit.
 */
#include "MdiWindows.h"

#include "ExerciseWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace MdiWindows {

QList<QMdiSubWindow*> windowOrder(const QMdiArea& area) {
    // Qt lists the activation history with the most recent window last.
    QList<QMdiSubWindow*> order = area.subWindowList(QMdiArea::ActivationHistoryOrder);
    std::reverse(order.begin(), order.end());
    return order;
}

void minimizeAll(QMdiArea& area) {
    // The order is copied first, since minimising windows can change the activation history.
    QList<QMdiSubWindow*> order = windowOrder(area);
    std::for_each(order.rbegin(), order.rend(), [](QMdiSubWindow* window) { window->showMinimized(); });
}

void fit(QMdiSubWindow& window, QSize room) {
    QSize size = room;
    // A drill window hinted at 400x300 in a room of 600x250 becomes 400x250. The minimum is
    // applied last, so it wins even over a smaller room.
    if (dynamic_cast<ExerciseWindow*>(window.widget()))
        size = size.boundedTo(window.sizeHint());
    window.resize(size.expandedTo(window.minimumSize()));
}

void tile(QMdiArea& area, const QList<QMdiSubWindow*>& windows, TileDirection direction, int widest) {
    const QList<QRect> places = tileLayout(area.viewport()->rect(), static_cast<int>(windows.size()), direction);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        windows[i]->move(places[i].topLeft());
        // Only the width is capped; the height is bounded by itself and so stays.
        fit(*windows[i], places[i].size().boundedTo(QSize(widest, places[i].height())));
    }
}

QList<QMdiSubWindow*> normalWindows(const QMdiArea& area) {
    QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    windows.removeIf([](QMdiSubWindow* window) { return window->isMinimized(); });
    return windows;
}

} // namespace MdiWindows
