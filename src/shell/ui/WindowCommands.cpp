#include "WindowCommands.h"

#include "exercises/SessionSettings.h"
#include "exercises/ui/MdiWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>

namespace {
// The child windows from the one activated longest ago to the most recent.
QList<QMdiSubWindow*> oldestFirst(const QMdiArea& area) {
    QList<QMdiSubWindow*> order = MdiWindows::windowOrder(area);
    std::reverse(order.begin(), order.end());
    return order;
}
} // namespace

WindowCommands::WindowCommands(QMdiArea& area, const SessionSettings& session)
    : m_area(area)
    , m_session(session) {}

void WindowCommands::tileSideBySide() {
    MdiWindows::tile(m_area, MdiWindows::normalWindows(m_area), TileDirection::SideBySide);
}

void WindowCommands::cascade() {
    m_area.cascadeSubWindows();
}

void WindowCommands::arrangeIcons() {
    const QRect area = m_area.viewport()->rect();
    int x = 0;
    int bottom = area.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow* window : m_area.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        window->move(x, bottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

void WindowCommands::restoreAll() {
    const QList<QMdiSubWindow*> windows = oldestFirst(m_area);
    for (QMdiSubWindow* window : windows)
        window->showNormal();
    // In a round the windows of the players not on turn stay disabled; a window more than the
    // round has players is left over from an earlier round, and then every window may be used.
    if (windows.size() > m_session.playerCount) {
        for (QMdiSubWindow* window : windows)
            window->setEnabled(true);
    }
}

void WindowCommands::minimizeAll() {
    MdiWindows::minimizeAll(m_area);
}

bool WindowCommands::closeAll() {
    QList<QPointer<QMdiSubWindow>> windows;
    for (QMdiSubWindow* window : oldestFirst(m_area))
        windows.append(window);
    for (const QPointer<QMdiSubWindow>& window : windows) {
        if (window && !window->close())
            return false;
    }
    return true;
}
