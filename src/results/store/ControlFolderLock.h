#pragma once

#include <QString>

// The lock file in a database folder's NetDir/: every running instance holds a shared lock on it
// for as long as it has the database open. An idle SQLite connection holds no lock at all, so this
// file is how instances see each other; maintenance takes it exclusively first. flock() locks are
// held per open file, so two connections in one process see each other as well, and a crashed
// instance loses its lock with its process.
class ControlFolderLock {
public:
    static constexpr const char* FileName = "Quentara.net";
    // How long acquireShared() waits while another instance holds the file exclusively.
    static constexpr int ExclusiveWaitMs = 2000;

    ControlFolderLock() = default;
    ~ControlFolderLock();
    ControlFolderLock(const ControlFolderLock&) = delete;
    ControlFolderLock& operator=(const ControlFolderLock&) = delete;

    // Takes the shared lock on the control file in `controlFolder`, creating the file when needed.
    // Waits up to ExclusiveWaitMs while another instance holds it exclusively.
    // Returns false, holding nothing, when the folder does not exist, or when the file is missing in
    // a folder this user may not write (a lock on a file this user may only read is taken). Throws EngineError: 10248
    // when another program holds the database exclusively, 20003 when the file cannot be used.
    bool acquireShared(const QString& controlFolder);
    // Turns the shared lock into an exclusive one. Throws EngineError 10248 when another instance
    // holds its shared lock; this instance then keeps its shared lock.
    void tryExclusive();
    // Back to the shared lock after maintenance.
    void releaseExclusive();
    void release();

    // Another instance holds the control file in `controlFolder` exclusively (maintenance) at this
    // moment; asks without waiting and keeps no lock.
    static bool heldExclusively(const QString& controlFolder);

    bool isHeld() const { return m_fd >= 0; }
    bool isExclusive() const { return m_exclusive; }
    QString filePath() const { return m_path; }

private:
    void retakeShared();

    int m_fd = -1;
    bool m_exclusive = false;
    QString m_path;
};
