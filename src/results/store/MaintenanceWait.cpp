#include "results/store/MaintenanceWait.h"

#include "platform/UserDialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

MaintenanceWait::MaintenanceWait(UserDialogs& dialogs, const QString& location, std::function<bool()> stillHeld,
                                 std::function<void()> tryOpen)
    : m_dialogs(dialogs)
    , m_location(location)
    , m_stillHeld(std::move(stillHeld))
    , m_tryOpen(std::move(tryOpen)) {}

std::optional<EngineError> MaintenanceWait::untilOpen(const EngineError& inUse) {
    const std::unique_ptr<ProgressIndicator> progress = m_dialogs.showProgress(
        QCoreApplication::translate("MaintenanceWait",
                                    "The results database in \"%1\" is being restructured by another program. "
                                    "Waiting until the restructuring has ended ...")
            .arg(m_location),
        0);
    std::optional<EngineError> outcome = inUse;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(PollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (progress->cancelled()) {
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
