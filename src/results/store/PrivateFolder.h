#pragma once

#include <QString>
#include <QStringList>

// The folder for this instance's temporary files of the storage engine, chosen once at start-up:
// the first candidate that exists and is not in use by another running instance. An instance marks
// its folder with a lock file that it holds locked (flock) for the run; a lock file left behind by
// a crashed instance is no longer locked and does not count. With no free candidate SQLite keeps
// its own default. SQLite reads the folder (SQLITE_TMPDIR) when it starts, so the folder must be
// claimed before the first table is opened.
class PrivateFolder {
public:
    static constexpr const char* LockFileName = "Quentara.lck";

    PrivateFolder() = default;
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // This platform's folders in order of preference: /tmp/, then Qt's temporary location.
    static QStringList platformCandidates();
    // The first candidate that exists and holds no lock file of a running instance; empty when
    // there is none.
    static QString choose(const QStringList& candidates);

    // Marks `folder` as this instance's (creating the lock file) and points SQLite's temporary files
    // there. False when the lock file cannot be made or is held by another instance.
    bool claim(const QString& folder);
    void release();
    // The claimed folder with a trailing "/"; empty when none.
    QString path() const { return m_folder; }

private:
    int m_fd = -1;
    QString m_folder;
};
