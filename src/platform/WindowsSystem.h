#pragma once

#include <QString>

// What the network settings need of Windows besides the registry: which family runs, the system
// folder, the version of a file and the shell's restart dialog. A Windows build supplies the real
// one; on other systems the family is Other and the network-client tuning does nothing.
class WindowsSystem {
public:
    enum class Family { Windows9x, WindowsNt, Other };
    struct FileVersion {
        quint32 high = 0; // major << 16 | minor
        quint32 low = 0;  // release << 16 | build
    };

    virtual ~WindowsSystem() = default;
    virtual Family family() const = 0;
    virtual QString systemFolder() const = 0;
    // Both words 0 when the file has no version information.
    virtual FileVersion fileVersion(const QString& path) const = 0;
    // The shell's dialog that offers to restart Windows now or later.
    virtual void offerRestart() = 0;
};
