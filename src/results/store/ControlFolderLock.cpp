#include "results/store/ControlFolderLock.h"

#include "platform/EngineError.h"
#include "platform/FileNames.h"
#include "results/store/ResultsErrorCodes.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
EngineError inUse(const QString& path) {
    return EngineError(EngineError::DatabaseInUse,
                       QStringLiteral("The database is in use by another program (%1).").arg(path));
}
} // namespace

ControlFolderLock::~ControlFolderLock() {
    release();
}

bool ControlFolderLock::acquireShared(const QString& controlFolder) {
    release();
    if (!FileNames::isDirectory(controlFolder))
        return false;
    const QString path =
        FileNames::resolve(FileNames::withTrailingSlash(FileNames::resolve(controlFolder)) + QLatin1String(FileName));
    const QByteArray native = QFile::encodeName(path);
    int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // A folder this user may only read: a lock needs no write permission, and where the file
        // cannot be made nobody writes there, so there is nothing to coordinate.
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT)
            return false;
    }
    if (fd < 0)
        throw EngineError(ResultsErrorCodes::ControlFileUnusable,
                          path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    // An instance that is alone at its start holds the file exclusively for a moment while it
    // clears stale journals; maintenance holds it for longer.
    int waited = 0;
    while (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK && waited < ExclusiveWaitMs) {
        ::usleep(10 * 1000);
        waited += 10;
    }
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK)
            throw inUse(path);
        throw EngineError(ResultsErrorCodes::ControlFileUnusable,
                          path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(cause)));
    }
    m_fd = fd;
    m_path = path;
    return true;
}

bool ControlFolderLock::heldExclusively(const QString& controlFolder) {
    if (!FileNames::isDirectory(controlFolder))
        return false;
    const QString path =
        FileNames::resolve(FileNames::withTrailingSlash(FileNames::resolve(controlFolder)) + QLatin1String(FileName));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd); // gives back the shared lock taken, if any
    return held;
}

void ControlFolderLock::tryExclusive() {
    if (m_fd < 0 || m_exclusive)
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_exclusive = true;
        return;
    }
    // Converting a flock() lock is not atomic: a refused conversion may have dropped the shared
    // lock, so it is taken again.
    retakeShared();
    throw inUse(m_path);
}

void ControlFolderLock::releaseExclusive() {
    if (m_fd < 0 || !m_exclusive)
        return;
    m_exclusive = false;
    retakeShared();
}

// In the moment a conversion left this instance without a lock, another one may have taken the
// file exclusively (to clear stale journals at its start); it is waited for as at the start. Should
// the lock still not come back, this instance no longer claims to hold it.
void ControlFolderLock::retakeShared() {
    for (int waited = 0; ::flock(m_fd, LOCK_SH | LOCK_NB) != 0; waited += 10) {
        if (errno != EWOULDBLOCK || waited >= ExclusiveWaitMs) {
            ::close(m_fd);
            m_fd = -1;
            m_path.clear();
            return;
        }
        ::usleep(10 * 1000);
    }
}

void ControlFolderLock::release() {
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
    m_exclusive = false;
    m_path.clear();
}
