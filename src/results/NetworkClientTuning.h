#pragma once

#include "platform/Registry.h"
#include "platform/WindowsSystem.h"

#include <QList>
#include <QString>
#include <QVariant>

class Messages;
class TextSlots;

// The tuning of the Windows network clients for shared database files, run when the network
// dialog is confirmed with its check box ticked: on Windows 9x the redirector files are checked
// for their version, then the registry values of the table below are changed, each only when it is
// missing or holds exactly its old data, and the shell's restart dialog is offered once anything
// was ever written in this run. Registry errors (RegistryError) reach the caller.
class NetworkClientTuning {
public:
    // One registry value to change. byteCount: 0 for a 32-bit number or a string, 1 or 4 for binary
    // data taken from the little-endian form of the number.
    struct Change {
        WindowsSystem::Family family;
        QString key;
        QString value;
        QVariant oldData; // quint32 or QString
        QVariant newData;
        int byteCount;
    };

    static const QList<Change>& changes();

    NetworkClientTuning(Registry& registry, WindowsSystem& system, Messages& messages, const TextSlots& texts);

    // TuneNetworkClient: CheckRedirectorVersions on Windows 9x, then TuneRegistry.
    void TuneNetworkClient();
    void CheckRedirectorVersions();
    // Warns (help topic 12) when the file's version is below the required one.
    void CheckFileVersion(const QString& path, const QString& required, quint32 high, quint32 low);
    void TuneRegistry();
    // Writes newData when the value is missing or holds exactly oldData; sets RegistryChanged after
    // every write. A key that cannot be opened is left alone.
    void TuneRegistryValue(const QString& key, const QString& value, const QVariant& oldData, const QVariant& newData,
                           int byteCount);

    bool RegistryChanged() const { return m_registryChanged; }
    // The warning about an old redirector file, in the interface language.
    static QString oldFileMessage(const TextSlots& texts, const QString& path, WindowsSystem::FileVersion version,
                                  const QString& required);

private:
    void tune(WindowsSystem::Family family);

    Registry& m_registry;
    WindowsSystem& m_system;
    Messages& m_messages;
    const TextSlots& m_texts;
    bool m_registryChanged = false;
};
