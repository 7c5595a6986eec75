/*
 * Polls a busy database from a timer inside a local event loop. Each tick asks first whether the
 * user cancelled, then whether the database is still held, and only then tries to open it. The
 * outcome starts as the caller's error, is cleared by a successful open or replaced by a different
 * error, and is returned once the loop has quit.
 */
#include "results/store/MaintenanceWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

QString MaintenanceWait::waitingText(const QString& location) {
    return QCoreApplication::translate("MaintenanceWait",
                                       "The results database in \"%1\" is being restructured by another program. "
                                       "Waiting until the restructuring has ended ...")
        .arg(location);
}

MaintenanceWait::MaintenanceWait(std::function<bool()> cancelled, std::function<bool()> stillHeld,
                                 std::function<void()> tryOpen)
    : m_cancelled(std::move(cancelled))
    , m_stillHeld(std::move(stillHeld))
    , m_tryOpen(std::move(tryOpen)) {}

std::optional<EngineError> MaintenanceWait::untilOpen(const EngineError& inUse) {
    std::optional<EngineError> outcome = inUse;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(PollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (m_cancelled()) {
            // The outcome still holds `inUse` here, which is what a cancelled wait returns.
            loop.quit();
            return;
        }
        if (m_stillHeld())
            return;
        try {
            m_tryOpen();
            outcome.reset();
            loop.quit();
        } catch (const EngineError& error) {
            // Another instance may have taken it again in the moment between the two looks.
            if (!error.hasCode(EngineError::DatabaseInUse)) {
                outcome = error;
                loop.quit();
            }
        }
    });
    poll.start();
    loop.exec();
    return outcome;
}
