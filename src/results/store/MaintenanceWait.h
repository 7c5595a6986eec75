#pragma once

#include "platform/EngineError.h"

#include <QString>
#include <functional>
#include <optional>

// A database that another instance is restructuring (it holds the control file, or the server's use
// lock, exclusively) cannot be opened until the restructuring ends, and that may take minutes for a
// large database. The wait handles events meanwhile and tries again every PollMs, as long as the
// restructuring lasts or until the caller's progress window (waitingText, with Cancel) is cancelled.
class MaintenanceWait {
public:
    static constexpr int PollMs = 100;

    // The text of the progress window shown while waiting; `location` names the folder or server.
    static QString waitingText(const QString& location);

    // `cancelled` tells whether the user has cancelled the wait; `stillHeld` tells cheaply whether
    // the database is still held exclusively (an attempt to open is made only when it says no);
    // `tryOpen` opens it, throwing EngineError.
    MaintenanceWait(std::function<bool()> cancelled, std::function<bool()> stillHeld, std::function<void()> tryOpen);

    // Waits until the database has been opened (nothing returned) or the user cancelled, which gives
    // back `inUse`; another error while opening ends the wait with that error.
    std::optional<EngineError> untilOpen(const EngineError& inUse);

private:
    std::function<bool()> m_cancelled;
    std::function<bool()> m_stillHeld;
    std::function<void()> m_tryOpen;
};
