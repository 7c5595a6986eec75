#include "platform/WaveFormat.h"
#include "platform/ui/QtSoundSystem.h"
#include "platform/ui/QtWavePlayer.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QTest>

class TestRealSound : public QObject {
    Q_OBJECT

private slots:
    void programSoundsAreShortPcmWaves_data();
    void programSoundsAreShortPcmWaves();
    void playsEachSoundToItsEnd_data();
    void playsEachSoundToItsEnd();
    void missingFileIsReportedWithItsName();
    void playerOpenedBeforeTheOutputPlays_data();
    void playerOpenedBeforeTheOutputPlays();

private:
    static void soundFiles();
};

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
    if (QMediaDevices::audioOutputs().isEmpty())
        QSKIP("This machine has no audio output; start a PulseAudio null sink to play the sounds.");
    QFETCH(QString, path);
    QtWavePlayer player;
    player.setFileName(path);
    QString error;
    QVERIFY2(player.open(&error), qPrintable(error));
    // Qt Multimedia decodes the file in the background; it must come out ready, not failed.
    QTRY_VERIFY_WITH_TIMEOUT(player.isReady() || player.hasFailed(), 5000);
    QVERIFY2(!player.hasFailed(), "Qt Multimedia could not decode the sound");
    bool ended = false;
    QElapsedTimer clock;
    clock.start();
    player.playThen([&ended] { ended = true; });
    // The audio output itself reports that the sound plays.
    QTRY_VERIFY_WITH_TIMEOUT(player.startedPlays() == 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(ended, 5000);
    // The next step waits for the sound: it does not come before the sound's own length.
    QVERIFY(clock.elapsed() >= WaveFormat::inspect(path).durationMs);
}

void TestRealSound::missingFileIsReportedWithItsName() {
    if (QMediaDevices::audioOutputs().isEmpty())
        QSKIP("This machine has no audio output, which is the first reason a load fails.");
    QtWavePlayer player;
    player.setFileName(QStringLiteral("/nonexistent/NO.wav"));
    QString error;
    QVERIFY(!player.open(&error));
    QVERIFY(error.contains(QStringLiteral("/nonexistent/NO.wav")));
    QVERIFY(!player.isLoaded());
    bool ran = false;
    player.playThen([&ran] { ran = true; });
    QVERIFY(ran); // nothing to wait for
}

// The program opens its sounds before the first frame and connects to the sound output after it: a
// player opened before waits, and plays once the output is prepared, or when it is played first.
void TestRealSound::playerOpenedBeforeTheOutputPlays_data() {
    QTest::addColumn<bool>("prepareFirst");
    QTest::newRow("output prepared after the first frame") << true;
    QTest::newRow("played before the output was prepared") << false;
}

void TestRealSound::playerOpenedBeforeTheOutputPlays() {
    QtSoundSystem system;
    const std::unique_ptr<WavePlayer> created = system.createPlayer();
    auto& player = static_cast<QtWavePlayer&>(*created);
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
        QTRY_VERIFY_WITH_TIMEOUT(player.isReady() || player.hasFailed(), 5000);
    }
    player.play();
    QVERIFY(system.outputPrepared());
    if (QMediaDevices::audioOutputs().isEmpty())
        QSKIP("This machine has no audio output; start a PulseAudio null sink to play the sounds.");
    QTRY_VERIFY_WITH_TIMEOUT(player.startedPlays() == 1, 5000);
    QVERIFY(!player.hasFailed());
}

QTEST_MAIN(TestRealSound)
#include "tst_realsound.moc"
