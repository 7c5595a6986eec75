/*
 * Moves a fixed list of Windows registry values from an old setting to a new one and, on Windows
 * 9x, first warns about two system files older than a required version. TuneNetworkClient() runs
 * the version checks and then the registry pass, where tune() picks the rows of changes() for the
 * running family and TuneRegistryValue() applies them one by one. Each write sets
 * m_registryChanged, which decides at the end whether a restart is offered.
 */
#include "results/NetworkClientTuning.h"

#include "language/TextSlots.h"
#include "platform/Messages.h"

#include <QtEndian>

namespace {
using Family = WindowsSystem::Family;

const QString FileSystem = QStringLiteral("System\\CurrentControlSet\\Control\\FileSystem");
const QString Requester = QStringLiteral("Network\\Novell\\System Config\\Netware Dos Requester");
const QString Server = QStringLiteral("System\\CurrentControlSet\\Services\\LanmanServer\\Parameters");
const QString Workstation = QStringLiteral("System\\CurrentControlSet\\Services\\LanmanWorkStation\\Parameters");

// The quint32 type matters: TuneRegistryValue() tells numbers from texts by the type held in the
// variant.
QVariant number(quint32 value) {
    return QVariant::fromValue(value);
}

// The first byteCount bytes of the number's little-endian form.
QByteArray littleEndian(quint32 value, int byteCount) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes.left(byteCount);
}

// Fills printf-style %s and %d in their order.
QString fill(QString format, const QStringList& arguments) {
    qsizetype from = 0;
    for (const QString& argument : arguments) {
        qsizetype at = from;
        while ((at = format.indexOf(QLatin1Char('%'), at)) >= 0 && at + 1 < format.size() &&
               format.at(at + 1) != QLatin1Char('s') && format.at(at + 1) != QLatin1Char('d'))
            at += 2;
        if (at < 0 || at + 1 >= format.size())
            break;
        format.replace(at, 2, argument);
        // The search goes on behind the inserted text, so a "%d" inside an argument is not filled:
        // "%s %d" with "a%d" and "4" gives "a%d 4". Arguments left over when the placeholders run
        // out are dropped.
        from = at + argument.size();
    }
    return format;
}
} // namespace

const QList<NetworkClientTuning::Change>& NetworkClientTuning::changes() {
    // The last column picks the stored form: above 0 it is a binary value of that many bytes; at 0
    // the type of the data decides between a number and a string. Old and new data differ in each
    // row, so a value already changed no longer matches its old data and is left alone on the next
    // run.
    static const QList<Change> table{
        {Family::Windows9x, QStringLiteral("System\\CurrentControlSet\\Services\\VxD\\VREDIR"),
         QStringLiteral("DiscardCacheOnOpen"), number(0x00), number(0x01), 1},
        {Family::Windows9x, QStringLiteral("System\\CurrentControlSet\\Services\\VxD\\NWREDIR"),
         QStringLiteral("ReadCaching"), number(0x01), number(0x00), 1},
        {Family::Windows9x, Requester, QStringLiteral("Cache Writes"), QStringLiteral("Yes"), QStringLiteral("No"), 0},
        {Family::Windows9x, Requester, QStringLiteral("Opportunistic Locking"), QStringLiteral("Yes"),
         QStringLiteral("No"), 0},
        {Family::Windows9x, FileSystem, QStringLiteral("DriveWriteBehind"), number(0xFFFFFFFF), number(0x00000000), 4},
        {Family::Windows9x, FileSystem, QStringLiteral("SoftCompatMode"), number(0x00000001), number(0x00000000), 4},
        {Family::Windows9x, FileSystem, QStringLiteral("AsyncFileCommit"), number(0x00), number(0x01), 1},
        {Family::WindowsNt, Server, QStringLiteral("EnableOpLocks"), number(1), number(0), 0},
        {Family::WindowsNt, Server, QStringLiteral("CachedOpenLimit"), number(1), number(0), 0},
        {Family::WindowsNt, Workstation, QStringLiteral("UseOpportunisticLocking"), number(1), number(0), 0},
        {Family::WindowsNt, Workstation, QStringLiteral("UtilizeNtCaching"), number(1), number(0), 0},
        {Family::WindowsNt, QStringLiteral("System\\CurrentControlSet\\Services\\NWCWorkstation\\Parameters"),
         QStringLiteral("DisablePopup"), number(1), number(0), 0},
    };
    return table;
}

NetworkClientTuning::NetworkClientTuning(Registry& registry, WindowsSystem& system, Messages& messages,
                                         const TextSlots& texts)
    : m_registry(registry)
    , m_system(system)
    , m_messages(messages)
    , m_texts(texts) {}

void NetworkClientTuning::TuneNetworkClient() {
    if (m_system.family() == Family::Windows9x)
        CheckRedirectorVersions();
    TuneRegistry();
}

void NetworkClientTuning::CheckRedirectorVersions() {
    const QString folder = m_system.systemFolder();
    // The high word holds the major version and the low word the minor one, so 4.0 is 4 * 65536 =
    // 262144.
    constexpr quint32 Version40 = 4u << 16;
    CheckFileVersion(folder + QStringLiteral("\\VREDIR.VXD"), QStringLiteral("4.0.1116"), Version40, 1116);
    CheckFileVersion(folder + QStringLiteral("\\VNETSUP.VXD"), QStringLiteral("4.0.1112"), Version40, 1112);
}

QString NetworkClientTuning::oldFileMessage(const TextSlots& texts, const QString& path,
                                            WindowsSystem::FileVersion version, const QString& required) {
    const QString major = QString::number(version.high >> 16);
    const QString minor = QString::number(version.high & 0xFFFF);
    const QString release = QString::number(version.low >> 16);
    const QString build = QString::number(version.low & 0xFFFF);
    // A release part of 0 is left out of the message: a low half of 950 is shown as build 950
    // alone. Otherwise an extra "%d." between the two texts takes the release, so the first text
    // must hold the places for path, major and minor, and the second those for build and required
    // version.
    if ((version.low >> 16) == 0)
        return fill(texts.txtOldSystemFile() + texts.txtSystemFileUpdate(), {path, major, minor, build, required});
    return fill(texts.txtOldSystemFile() + QStringLiteral("%d.") + texts.txtSystemFileUpdate(),
                {path, major, minor, release, build, required});
}

void NetworkClientTuning::CheckFileVersion(const QString& path, const QString& required, quint32 high, quint32 low) {
    const WindowsSystem::FileVersion version = m_system.fileVersion(path);
    // The low half counts only when the high halves are equal: 4.1.0 passes a required 4.0.1116,
    // while 4.0.950 does not.
    if (version.high > high || (version.high == high && version.low >= low))
        return;
    m_messages.warning(oldFileMessage(m_texts, path, version, required), 12);
}

void NetworkClientTuning::TuneRegistry() {
    const Family family = m_system.family();
    if (family == Family::Windows9x || family == Family::WindowsNt)
        tune(family);
    // Asked once after all rows, so several changes lead to a single offer.
    if (m_registryChanged)
        m_system.offerRestart();
}

void NetworkClientTuning::tune(Family family) {
    for (const Change& change : changes())
        if (change.family == family)
            TuneRegistryValue(change.key, change.value, change.oldData, change.newData, change.byteCount);
}

void NetworkClientTuning::TuneRegistryValue(const QString& key, const QString& value, const QVariant& oldData,
                                            const QVariant& newData, int byteCount) {
    const std::unique_ptr<Registry::Key> open = m_registry.openKey(key, true);
    if (!open)
        return;
    // A value that does not exist is created with the new data; an existing one is replaced only
    // if it still holds the old data, so any other setting is kept.
    const bool exists = open->valueExists(value);
    if (byteCount == 0 && oldData.typeId() != QMetaType::QString) {
        if (exists && open->readNumber(value) != oldData.toUInt())
            return;
        open->writeNumber(value, newData.toUInt());
    } else if (byteCount > 0) {
        // The stored bytes are laid over the old number's four bytes, so bytes not stored count as
        // matching. With old data 0 and one byte, a stored 01 gives 01 00 00 00, which differs
        // from 00 00 00 00, and the value stays as it is.
        QByteArray buffer = littleEndian(oldData.toUInt(), 4);
        if (exists) {
            const QByteArray stored = open->readBinary(value, byteCount);
            buffer.replace(0, stored.size(), stored);
        }
        if (buffer != littleEndian(oldData.toUInt(), 4))
            return;
        open->writeBinary(value, littleEndian(newData.toUInt(), byteCount));
    } else {
        if (exists && open->readString(value) != oldData.toString())
            return;
        open->writeString(value, newData.toString());
    }
    m_registryChanged = true;
}
