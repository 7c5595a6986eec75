#pragma once

#include <QProcess>
#include <memory>
#include <vector>

// Starts the recording of every worker process at once: each waits for "go" on its input. QProcess
// writes only while waiting, so the bytes are waited for; without that each worker would start
// when the one before it has finished. False when a worker did not start or the word did not reach it.
inline bool releaseWorkers(const std::vector<std::unique_ptr<QProcess>>& workers) {
    for (const auto& worker : workers)
        if (!worker->waitForStarted())
            return false;
    for (const auto& worker : workers)
        worker->write("go\n");
    for (const auto& worker : workers)
        if (!worker->waitForBytesWritten())
            return false;
    return true;
}
