#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "language/TextSlots.h"
#include "platform/InMemoryRegistry.h"
#include "platform/Messages.h"
#include "results/NetworkClientTuning.h"

#include <QHash>
#include <QTest>

namespace {

// Answers from plain fields that a test sets directly, and counts restart offers. The family
// starts as Windows NT, so a test that sets none takes the NT path. A path missing from versions
// yields a default-constructed FileVersion, as QHash::value does for an unknown key.
struct FakeWindows : WindowsSystem {
    Family family() const override { return current; }
    QString systemFolder() const override { return QStringLiteral("C:\\WINDOWS\\SYSTEM"); }
    FileVersion fileVersion(const QString& path) const override { return versions.value(path); }
    void offerRestart() override { ++restartOffers; }

    Family current = Family::WindowsNt;
    QHash<QString, FileVersion> versions;
    int restartOffers = 0;
};

const QString Server = QStringLiteral("System\\CurrentControlSet\\Services\\LanmanServer\\Parameters");
const QString FileSystem = QStringLiteral("System\\CurrentControlSet\\Control\\FileSystem");
const QString Requester = QStringLiteral("Network\\Novell\\System Config\\Netware Dos Requester");

// The three builders fill the same four fields in order: kind, text, number, bytes. Fields that
// don't belong to the kind stay empty or zero, so a test can compare all four without looking at
// the kind.
InMemoryRegistry::Value binary(QByteArray bytes) {
    return {InMemoryRegistry::Kind::Binary, {}, 0, std::move(bytes)};
}
InMemoryRegistry::Value number(quint32 value) {
    return {InMemoryRegistry::Kind::Number, {}, value, {}};
}
InMemoryRegistry::Value text(const QString& value) {
    return {InMemoryRegistry::Kind::String, value, 0, {}};
}

} // namespace

// Lets QTest carry a registry value as a column of a data table. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(InMemoryRegistry::Value)

// The registry tuning of the network settings against a registry held in memory.
class TestNetworkClientTuning : public QObject {
    Q_OBJECT

private slots:
    void init();

    void absentValueIsCreatedAndRestartOffered();
    void secondConfirmationOffersTheRestartAgain();
    void valueIsWrittenOnlyOverItsOldData_data();
    void valueIsWrittenOnlyOverItsOldData();
    void valueOfAnotherTypeIsARegistryError_data();
    void valueOfAnotherTypeIsARegistryError();
    void keysThatDoNotOpenAreLeftAloneSilently();
    void otherSystemsChangeNothing();
    void oldRedirectorFilesAreNamedWithTheirVersion();

private:
    // Each call gives a new object over the same fakes: its changed flag starts clear while the
    // registry keeps what earlier objects wrote.
    std::unique_ptr<NetworkClientTuning> tuning() {
        return std::make_unique<NetworkClientTuning>(registry, windows, messages, texts);
    }

    InMemoryRegistry registry;
    FakeWindows windows;
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    Messages messages{sound, dialogs};
    TextSlots texts;
};

// QTest calls this before each test function and before each row of a data-driven one, so no row
// sees another's writes. The two texts are fixed here so that the warnings can be compared word
// for word.
void TestNetworkClientTuning::init() {
    registry = InMemoryRegistry();
    windows = FakeWindows();
    dialogs = FakeUserDialogs();
    sound.beeps.clear();
    texts.setText(Slot::txtOldSystemFile, QStringLiteral("You need a newer system file. %s is version %d.%d.%d."));
    texts.setText(Slot::txtSystemFileUpdate, QStringLiteral(" It should be version %s. Get it."));
}

// With an empty registry the Windows NT values are missing and get created with their new data,
// for EnableOpLocks the number 0. The rows of the other family are skipped without even creating
// their key.
void TestNetworkClientTuning::absentValueIsCreatedAndRestartOffered() {
    auto tune = tuning();
    tune->TuneNetworkClient();
    const InMemoryRegistry::Value* created = registry.value(Server, QStringLiteral("EnableOpLocks"));
    QVERIFY(created);
    QCOMPARE(created->kind, InMemoryRegistry::Kind::Number);
    QCOMPARE(created->number, 0u);
    QCOMPARE(registry.writes(), 5); // the five Windows NT values
    QVERIFY(tune->RegistryChanged());
    QCOMPARE(windows.restartOffers, 1);
    QVERIFY(!registry.hasKey(FileSystem)); // no Windows 9x row on Windows NT
}

void TestNetworkClientTuning::secondConfirmationOffersTheRestartAgain() {
    auto tune = tuning();
    tune->TuneNetworkClient();
    const int writes = registry.writes();
    // Every value now holds its new data, so nothing is written, but the flag stays set.
    tune->TuneNetworkClient();
    QCOMPARE(registry.writes(), writes);
    QCOMPARE(windows.restartOffers, 2);
    // A run that has never written offers nothing.
    auto fresh = tuning();
    // The registry already holds the new data, so this object writes nothing, its flag stays clear
    // and the count remains 2.
    fresh->TuneNetworkClient();
    QCOMPARE(windows.restartOffers, 2);
}

void TestNetworkClientTuning::valueIsWrittenOnlyOverItsOldData_data() {
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<InMemoryRegistry::Value>("stored");
    QTest::addColumn<bool>("written");
    QTest::addColumn<InMemoryRegistry::Value>("expected");
    const int nine = int(WindowsSystem::Family::Windows9x);
    const int nt = int(WindowsSystem::Family::WindowsNt);
    // The length is given because a QByteArray made from a bare literal stops at the first zero
    // byte, here after 01. The old data is FF FF FF FF, as the next row shows, so 01 00 00 00 does
    // not match and stays.
    QTest::newRow("DriveWriteBehind 01 00 00 00 left alone")
        << nine << FileSystem << "DriveWriteBehind" << binary(QByteArray("\x01\x00\x00\x00", 4)) << false
        << binary(QByteArray("\x01\x00\x00\x00", 4));
    QTest::newRow("DriveWriteBehind FF FF FF FF changed")
        << nine << FileSystem << "DriveWriteBehind" << binary(QByteArray("\xFF\xFF\xFF\xFF", 4)) << true
        << binary(QByteArray(4, '\0'));
    QTest::newRow("AsyncFileCommit 00 changed to 01")
        << nine << FileSystem << "AsyncFileCommit" << binary(QByteArray(1, '\0')) << true
        << binary(QByteArray(1, '\x01'));
    // A shorter value is read over the start of the old data.
    QTest::newRow("SoftCompatMode 01 read over 01 00 00 00")
        << nine << FileSystem << "SoftCompatMode" << binary(QByteArray(1, '\x01')) << true
        << binary(QByteArray(4, '\0'));
    QTest::newRow("Cache Writes Yes") << nine << Requester << "Cache Writes" << text("Yes") << true << text("No");
    QTest::newRow("Cache Writes yes (case counts)")
        << nine << Requester << "Cache Writes" << text("yes") << false << text("yes");
    QTest::newRow("EnableOpLocks 1") << nt << Server << "EnableOpLocks" << number(1) << true << number(0);
    QTest::newRow("EnableOpLocks 2 left alone") << nt << Server << "EnableOpLocks" << number(2) << false << number(2);
}

void TestNetworkClientTuning::valueIsWrittenOnlyOverItsOldData() {
    QFETCH(int, family);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(InMemoryRegistry::Value, stored);
    QFETCH(InMemoryRegistry::Value, expected);
    windows.current = static_cast<WindowsSystem::Family>(family);
    // A version is two numbers, each packing two 16-bit parts: 4u << 16 is 4.0 and 1116 is 0.1116.
    // These are exactly the versions the warnings ask for, so no dialog appears and the last check
    // of this test holds.
    windows.versions.insert(QStringLiteral("C:\\WINDOWS\\SYSTEM\\VREDIR.VXD"), {4u << 16, 1116});
    windows.versions.insert(QStringLiteral("C:\\WINDOWS\\SYSTEM\\VNETSUP.VXD"), {4u << 16, 1112});
    registry.setValue(key, name, stored);
    tuning()->TuneNetworkClient();
    const InMemoryRegistry::Value* now = registry.value(key, name);
    QVERIFY(now);
    QCOMPARE(now->kind, expected.kind);
    QCOMPARE(now->bytes.toHex(), expected.bytes.toHex());
    QCOMPARE(now->text, expected.text);
    QCOMPARE(now->number, expected.number);
    QVERIFY(dialogs.messages.isEmpty());
}

void TestNetworkClientTuning::valueOfAnotherTypeIsARegistryError_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<InMemoryRegistry::Value>("stored");
    QTest::newRow("number held as text") << Server << "EnableOpLocks" << text("1");
    // 0xFFFFFFFF has the same bits as the old data FF FF FF FF, but the stored type is a number,
    // and a type mismatch is an error before the data counts.
    QTest::newRow("binary held as number") << FileSystem << "DriveWriteBehind" << number(0xFFFFFFFF);
    QTest::newRow("binary longer than its byte count")
        << FileSystem << "AsyncFileCommit" << binary(QByteArray(2, '\0'));
}

void TestNetworkClientTuning::valueOfAnotherTypeIsARegistryError() {
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(InMemoryRegistry::Value, stored);
    // The key settles the family. Under the wrong one its row would be skipped and nothing would
    // be thrown.
    windows.current = key == Server ? WindowsSystem::Family::WindowsNt : WindowsSystem::Family::Windows9x;
    windows.versions.insert(QStringLiteral("C:\\WINDOWS\\SYSTEM\\VREDIR.VXD"), {4u << 16, 1116});
    windows.versions.insert(QStringLiteral("C:\\WINDOWS\\SYSTEM\\VNETSUP.VXD"), {4u << 16, 1112});
    registry.setValue(key, name, stored);
    auto tune = tuning();
    QVERIFY_THROWS_EXCEPTION(RegistryError, tune->TuneNetworkClient());
    QCOMPARE(windows.restartOffers, 0);
}

void TestNetworkClientTuning::keysThatDoNotOpenAreLeftAloneSilently() {
    // A key that cannot be opened means nothing to do: no write, no offer, no message. This
    // differs from a value of the wrong type, which throws.
    for (const NetworkClientTuning::Change& change : NetworkClientTuning::changes())
        registry.refuse(change.key);
    tuning()->TuneNetworkClient();
    QCOMPARE(registry.writes(), 0);
    QCOMPARE(windows.restartOffers, 0);
    QVERIFY(dialogs.messages.isEmpty());
}

void TestNetworkClientTuning::otherSystemsChangeNothing() {
    windows.current = WindowsSystem::Family::Other;
    tuning()->TuneNetworkClient();
    QCOMPARE(registry.writes(), 0);
    QCOMPARE(windows.restartOffers, 0);
}

void TestNetworkClientTuning::oldRedirectorFilesAreNamedWithTheirVersion() {
    windows.current = WindowsSystem::Family::Windows9x;
    // Both files are too old: 4.0.1111 against 4.0.1116, and 3.95.2.1000 against 4.0.1112. For the
    // second, (3u << 16) | 95 gives 3.95 and (2u << 16) | 1000 gives 2.1000. The expected texts
    // leave out a third part of zero, so the first version shows three numbers and the second
    // four.
    windows.versions.insert(QStringLiteral("C:\\WINDOWS\\SYSTEM\\VREDIR.VXD"), {4u << 16, 1111});
    windows.versions.insert(QStringLiteral("C:\\WINDOWS\\SYSTEM\\VNETSUP.VXD"), {(3u << 16) | 95, (2u << 16) | 1000});
    tuning()->TuneNetworkClient();
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(dialogs.messages.at(0).kind, MessageKind::Warning);
    QCOMPARE(dialogs.messages.at(0).helpTopic, 12);
    QCOMPARE(dialogs.messages.at(0).text,
             QStringLiteral("You need a newer system file. C:\\WINDOWS\\SYSTEM\\VREDIR.VXD is version 4.0.1111. It "
                            "should be version 4.0.1116. Get it."));
    QCOMPARE(dialogs.messages.at(1).text,
             QStringLiteral("You need a newer system file. C:\\WINDOWS\\SYSTEM\\VNETSUP.VXD is version 3.95.2.1000. It "
                            "should be version 4.0.1112. Get it."));
    QCOMPARE(sound.beeps, (QList<BeepKind>{BeepKind::Error, BeepKind::Error}));
    // The tuning goes on after the warnings.
    QVERIFY(registry.value(FileSystem, QStringLiteral("AsyncFileCommit")));
}

QTEST_GUILESS_MAIN(TestNetworkClientTuning)
#include "tst_networkclienttuning.moc"
