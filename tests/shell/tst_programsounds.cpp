#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "platform/Messages.h"
#include "shell/ProgramSounds.h"
#include "shell/SettingsLines.h"

#include <QTest>

// The program's sounds when the sound output is connected to only after the first frame: the
// sounds of the start wait for it, and a machine without sound output is told once, as when the
// loads themselves fail.
class TestProgramSounds : public QObject {
    Q_OBJECT

private slots:
    void soundsLoadedBeforeTheOutput_data();
    void soundsLoadedBeforeTheOutput();
    void missingFileIsReportedAtOnce();
    void startConnectsOnlyWhileNoRunHasFoundOut_data();
    void startConnectsOnlyWhileNoRunHasFoundOut();
};

namespace {
struct Fixture {
    FakeSoundSystem system;
    FakeUserDialogs dialogs;
    Messages messages{system, dialogs};
    SettingsLines settings;
    int switchedOff = 0;
    ProgramSounds sounds{system, messages, settings, [this] { ++switchedOff; }};

    explicit Fixture(const QString& marker) {
        system.outputWaits = true;
        settings.setLine(SettingsLines::SoundAvailability, marker);
    }
    // The three sounds the start loads.
    void loadStartSounds() {
        for (Wave wave : {Wave::Wrong, Wave::Whistle, Wave::Correct})
            QVERIFY(sounds.LoadWave(wave, QStringLiteral("/sounds/%1.wav").arg(static_cast<int>(wave))));
    }
    QString marker() const { return settings.line(SettingsLines::SoundAvailability); }
};
} // namespace

void TestProgramSounds::soundsLoadedBeforeTheOutput_data() {
    QTest::addColumn<QString>("marker"); // from the last run
    QTest::addColumn<bool>("noDevice");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("markerAfter");

    QTest::newRow("output") << "Sound available" << false << 0 << "Sound available";
    QTest::newRow("output, no sound last run") << "No sound" << false << 0 << "Sound available";
    QTest::newRow("no output") << "Sound available" << true << 1 << "No sound";
    QTest::newRow("no output, already told") << "No sound" << true << 0 << "No sound";
}

void TestProgramSounds::soundsLoadedBeforeTheOutput() {
    QFETCH(QString, marker);
    QFETCH(bool, noDevice);
    QFETCH(int, messages);
    QFETCH(QString, markerAfter);
    Fixture f(marker);
    f.system.noDevice = noDevice;
    f.loadStartSounds();
    // Until the output is known nothing is decided: no message, the marker as the last run left it.
    QVERIFY(f.dialogs.messages.isEmpty());
    QCOMPARE(f.marker(), marker);
    QCOMPARE(f.switchedOff, 0);

    f.sounds.prepareOutput();
    QCOMPARE(f.system.outputPreparations, 1);
    QCOMPARE(f.dialogs.messages.size(), messages);
    if (messages > 0)
        QCOMPARE(f.system.beeps, QList<BeepKind>{BeepKind::Error});
    QCOMPARE(f.marker(), markerAfter);
    QCOMPARE(f.switchedOff > 0, noDevice);
    // The first sound after the start plays when there is an output, and nothing plays without one.
    f.sounds.player(Wave::Correct).play();
    QCOMPARE(f.system.plays.size(), noDevice ? 0 : 1);
    QCOMPARE(f.sounds.player(Wave::Wrong).isLoaded(), !noDevice);

    // Preparing again changes nothing and tells nothing again.
    f.sounds.prepareOutput();
    QCOMPARE(f.dialogs.messages.size(), messages);
    QCOMPARE(f.marker(), markerAfter);
}

// A file that cannot be loaded is known before the output: it is reported at once, and the output
// prepared later does not report the machine again.
void TestProgramSounds::missingFileIsReportedAtOnce() {
    Fixture f(QStringLiteral("Sound available"));
    f.system.failingFiles.insert(QStringLiteral("/sounds/missing.wav"));
    QVERIFY(!f.sounds.LoadWave(Wave::Whistle, QStringLiteral("/sounds/missing.wav")));
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.marker(), QStringLiteral("No sound"));
    QCOMPARE(f.switchedOff, 1);
    QVERIFY(f.sounds.LoadWave(Wave::Correct, QStringLiteral("/sounds/ok.wav")));
    f.system.noDevice = true;
    f.sounds.prepareOutput();
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.marker(), QStringLiteral("No sound"));
}

// After the first frame the start connects to the output only while the marker is unset, as at the
// first start, so that its message comes then; a later start leaves the sound library unloaded.
void TestProgramSounds::startConnectsOnlyWhileNoRunHasFoundOut_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("connects");
    QTest::newRow("first start") << QString() << true;
    QTest::newRow("sound available last run") << "Sound available" << false;
    QTest::newRow("no sound last run") << "No sound" << false;
}

void TestProgramSounds::startConnectsOnlyWhileNoRunHasFoundOut() {
    QFETCH(QString, marker);
    QFETCH(bool, connects);
    Fixture f(marker);
    f.system.noDevice = true;
    f.loadStartSounds();
    f.sounds.prepareOutputAtStart();
    QCOMPARE(f.system.outputPreparations, connects ? 1 : 0);
    QCOMPARE(f.dialogs.messages.size(), connects ? 1 : 0);
    QCOMPARE(f.marker(), connects ? QStringLiteral("No sound") : marker);
}

QTEST_GUILESS_MAIN(TestProgramSounds)
#include "tst_programsounds.moc"
