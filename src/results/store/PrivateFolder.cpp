/*
 * Picks a temporary folder and reserves it through an flock on a file inside it. choose() only
 * probes, and claim() takes the lock and keeps its descriptor open, since the lock lasts as long
 * as that. Another instance can get in between the two, so the result of claim() decides. The
 * destructor releases the folder.
 */
#include "results/store/PrivateFolder.h"

#include "platform/FileNames.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
QString lockFilePath(const QString& folder) {
    return FileNames::withTrailingSlash(folder) + QLatin1String(PrivateFolder::LockFileName);
}

// A lock file counts only while the instance that made it is running and holds it locked.
bool inUseByRunningInstance(const QString& folder) {
    const QString path = lockFilePath(folder);
    if (!QFileInfo::exists(path))
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // A lock file that cannot be opened counts as in use, so choose() moves on to the next
    // candidate.
    if (fd < 0)
        return true;
    // LOCK_NB makes a held lock fail at once instead of waiting. A lock gained by this probe ends
    // with the close below.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}
} // namespace

PrivateFolder::~PrivateFolder() {
    release();
}

QStringList PrivateFolder::platformCandidates() {
    QStringList candidates{QStringLiteral("/tmp/")};
    const QString qtTemp = FileNames::withTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    if (!candidates.contains(qtTemp))
        candidates.append(qtTemp);
    return candidates;
}

QString PrivateFolder::choose(const QStringList& candidates) {
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isDir() && !inUseByRunningInstance(candidate))
            return FileNames::withTrailingSlash(candidate);
    }
    return {};
}

bool PrivateFolder::claim(const QString& folder) {
    release();
    // O_CLOEXEC keeps the descriptor from programs started by this one, which would otherwise hold
    // the lock on after it ends.
    const int fd = ::open(QFile::encodeName(lockFilePath(folder)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_folder = FileNames::withTrailingSlash(folder);
    qputenv("SQLITE_TMPDIR", QFile::encodeName(m_folder));
    return true;
}

void PrivateFolder::release() {
    if (m_fd < 0)
        return;
    // The file stays; only the lock tells whether an instance is using the folder.
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
    m_folder.clear();
}
