#include "platform/PluginLibrary.h"
#include "platform/SoundBackEnd.h"
#include "platform/SoundSystemStandIn.h"
#include "platform/WaveFormat.h"
#include "platform/WavePlayerStandIn.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

// The program's sound files played through the sound plug-in, as the program plays them. Its
// players report what Qt Multimedia itself says of the sound through their properties: ready,
// failed, and the plays the audio output has started.
class TestRealSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { PluginLibrary::setFolder({}); }
    void programSoundsAreShortPcmWaves_data();
    void programSoundsAreShortPcmWaves();
    void playsEachSoundToItsEnd_data();
    void playsEachSoundToItsEnd();
    void missingFileIsReportedWithItsName();
    void playerOpenedBeforeTheOutputPlays_data();
    void playerOpenedBeforeTheOutputPlays();

private:
    static void soundFiles();
    // The plug-in's sound system, connected to the output; nullptr on a machine without one.
    std::unique_ptr<SoundSystem> connectedSystem();
    static bool flag(const WavePlayer* player, const char* name) {
        auto* object = dynamic_cast<const QObject*>(player);
        return object && object->property(name).toBool();
    }
    static int startedPlays(const WavePlayer* player) {
        auto* object = dynamic_cast<const QObject*>(player);
        return object ? object->property("startedPlays").toInt() : 0;
    }

    SoundBackEnd* m_backEnd = nullptr;
};

void TestRealSound::initTestCase() {
    PluginLibrary::setFolder(qEnvironmentVariable("QUENTARA_PROGRAM_DIR") + QStringLiteral("/plugins"));
    QString error;
    m_backEnd = PluginLibrary::load<SoundBackEnd>(QStringLiteral("sound"), &error);
    QVERIFY2(m_backEnd, qPrintable(error));
}

std::unique_ptr<SoundSystem> TestRealSound::connectedSystem() {
    std::unique_ptr<SoundSystem> system = m_backEnd->createSoundSystem();
    QString error;
    if (!system->prepareOutput(&error))
        return nullptr;
    return system;
}

void TestRealSound::soundFiles() {
    QTest::addColumn<QString>("path");
    const QString folder = qEnvironmentVariable("QUENTARA_PROGRAM_DIR") + QLatin1Char('/');
    for (const char* name :
         {"NO.wav", "Pfiff.wav", "ok.wav", "great.wav", "gut.wav", "cancel.wav", "kuerzen.wav", "three.wav"})
        QTest::newRow(name) << folder + QString::fromLatin1(name);
}

void TestRealSound::programSoundsAreShortPcmWaves_data() {
    soundFiles();
}

void TestRealSound::programSoundsAreShortPcmWaves() {
    QFETCH(QString, path);
    const WaveFormat format = WaveFormat::inspect(path);
    QVERIFY2(format.valid, qPrintable(format.error));
    QCOMPARE(format.bitsPerSample, 16);
    QVERIFY(format.durationMs > 50);
    QVERIFY(format.durationMs < 3000);
}

void TestRealSound::playsEachSoundToItsEnd_data() {
    soundFiles();
}

void TestRealSound::playsEachSoundToItsEnd() {
    const std::unique_ptr<SoundSystem> system = connectedSystem();
    if (!system)
        QSKIP("This machine has no audio output; start a PulseAudio null sink to play the sounds.");
    QFETCH(QString, path);
    const std::unique_ptr<WavePlayer> player = system->createPlayer();
    player->setFileName(path);
    QString error;
    QVERIFY2(player->open(&error), qPrintable(error));
    // Qt Multimedia decodes the file in the background; it must come out ready, not failed.
    QTRY_VERIFY_WITH_TIMEOUT(flag(player.get(), "ready") || flag(player.get(), "failed"), 5000);
    QVERIFY2(!flag(player.get(), "failed"), "Qt Multimedia could not decode the sound");
    bool ended = false;
    QElapsedTimer clock;
    clock.start();
    player->playThen([&ended] { ended = true; });
    // The audio output itself reports that the sound plays.
    QTRY_VERIFY_WITH_TIMEOUT(startedPlays(player.get()) == 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(ended, 5000);
    // The next step waits for the sound: it does not come before the sound's own length.
    QVERIFY(clock.elapsed() >= WaveFormat::inspect(path).durationMs);
}

void TestRealSound::missingFileIsReportedWithItsName() {
    const std::unique_ptr<SoundSystem> system = connectedSystem();
    if (!system)
        QSKIP("This machine has no audio output, which is the first reason a load fails.");
    const std::unique_ptr<WavePlayer> player = system->createPlayer();
    player->setFileName(QStringLiteral("/nonexistent/NO.wav"));
    QString error;
    QVERIFY(!player->open(&error));
    QVERIFY(error.contains(QStringLiteral("/nonexistent/NO.wav")));
    QVERIFY(!player->isLoaded());
    bool ran = false;
    player->playThen([&ran] { ran = true; });
    QVERIFY(ran); // nothing to wait for
}

// The program opens its sounds before the first frame and loads the sound plug-in only when the
// output is needed: a player opened before waits, and plays once the output is prepared, or when it
// is played first.
void TestRealSound::playerOpenedBeforeTheOutputPlays_data() {
    QTest::addColumn<bool>("prepareFirst");
    QTest::newRow("output prepared before the first sound") << true;
    QTest::newRow("played before the output was prepared") << false;
}

void TestRealSound::playerOpenedBeforeTheOutputPlays() {
    SoundSystemStandIn system;
    const std::unique_ptr<WavePlayer> created = system.createPlayer();
    auto& player = static_cast<WavePlayerStandIn&>(*created);
    player.setFileName(qEnvironmentVariable("QUENTARA_PROGRAM_DIR") + QStringLiteral("/ok.wav"));
    QString error;
    QVERIFY2(player.open(&error), qPrintable(error));
    QVERIFY(!system.outputPrepared());
    QVERIFY(player.isWaiting());
    QVERIFY(player.isLoaded());
    QFETCH(bool, prepareFirst);
    if (prepareFirst) {
        const bool available = system.prepareOutput(&error);
        if (!available) {
            QVERIFY(!player.isLoaded());
            QSKIP("This machine has no audio output; start a PulseAudio null sink to play the sounds.");
        }
        QVERIFY(!player.isWaiting());
        QTRY_VERIFY_WITH_TIMEOUT(flag(player.backEndPlayer(), "ready") || flag(player.backEndPlayer(), "failed"), 5000);
    }
    player.play();
    QVERIFY(system.outputPrepared());
    if (!system.backEnd())
        QSKIP("This machine has no audio output; start a PulseAudio null sink to play the sounds.");
    QTRY_VERIFY_WITH_TIMEOUT(startedPlays(player.backEndPlayer()) == 1, 5000);
    QVERIFY(!flag(player.backEndPlayer(), "failed"));
}

QTEST_MAIN(TestRealSound)
#include "tst_realsound.moc"
