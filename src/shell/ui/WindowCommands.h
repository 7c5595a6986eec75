#pragma once

class QMdiArea;
struct SessionSettings;

// The commands of the Windows menu over the exercise windows. Each walks the windows from the one
// activated longest ago to the most recent. The enabled states belong to the launcher: only
// windows left over from an earlier round make Restore all enable every window.
class WindowCommands {
public:
    WindowCommands(QMdiArea& area, const SessionSettings& session);

    void tileSideBySide();
    void cascade();
    // Lines the minimised windows up along the bottom edge, left to right.
    void arrangeIcons();
    void restoreAll();
    void minimizeAll();
    // Asks every window to close; a window that refuses (it has told the user why) ends the
    // command, and it and the windows not yet asked stay open. True when all have closed.
    bool closeAll();

private:
    QMdiArea& m_area;
    const SessionSettings& m_session;
};
