#include "platform/PluginLibrary.h"
#include "platform/SoundSystemStandIn.h"
#include "platform/WavePlayerStandIn.h"

#include <QFileInfo>
#include <QTest>

// The program's sound system stands in for the sound plug-in: its players check their files at once
// and wait, the first sound or prepareOutput() loads the plug-in and hands them the plug-in's
// players, and a plug-in that is missing, of another kind or without output means no sound.
class TestSoundSystemStandIn : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PluginLibrary::setFolder(QStringLiteral(TEST_PLUGIN_FOLDER)); }
    void cleanupTestCase() { PluginLibrary::setFolder({}); }

    void waitingPlayersGetThePluginsPlayers_data();
    void waitingPlayersGetThePluginsPlayers();
    void unplayableFileIsReportedAtOnce_data();
    void unplayableFileIsReportedAtOnce();
    void withoutPluginOrOutputThereIsNoSound_data();
    void withoutPluginOrOutputThereIsNoSound();
    void playersMayOutliveTheSystem();

private:
    static QString wave() { return qEnvironmentVariable("QUENTARA_PROGRAM_DIR") + QStringLiteral("/ok.wav"); }
    static int plays(const WavePlayerStandIn& player) {
        auto* backEnd = dynamic_cast<QObject*>(player.backEndPlayer());
        return backEnd ? backEnd->property("plays").toInt() : -1;
    }
};

void TestSoundSystemStandIn::waitingPlayersGetThePluginsPlayers_data() {
    QTest::addColumn<bool>("prepareFirst");
    QTest::newRow("output prepared, then played") << true;
    QTest::newRow("played while waiting") << false;
}

void TestSoundSystemStandIn::waitingPlayersGetThePluginsPlayers() {
    QFETCH(bool, prepareFirst);
    SoundSystemStandIn system(QStringLiteral("fakesound"));
    auto played = system.createPlayer();
    auto closed = system.createPlayer();
    auto& player = static_cast<WavePlayerStandIn&>(*played);
    QString error;
    for (auto* each : {played.get(), closed.get()}) {
        each->setFileName(wave());
        QVERIFY2(each->open(&error), qPrintable(error));
    }
    closed->close();
    // Nothing is loaded or connected to yet; the player counts as loaded.
    QVERIFY(!system.outputPrepared());
    QVERIFY(player.isWaiting());
    QVERIFY(player.isLoaded());
    QVERIFY(!player.backEndPlayer());

    if (prepareFirst) {
        QVERIFY(system.prepareOutput(&error));
        QVERIFY(player.backEndPlayer());
        QCOMPARE(plays(player), 0);
    }
    player.play();
    QVERIFY(system.outputPrepared());
    QVERIFY(!player.isWaiting());
    QVERIFY(player.isLoaded());
    QCOMPARE(player.backEndPlayer()->fileName(), wave());
    QCOMPARE(plays(player), 1);
    bool ended = false;
    player.playThen([&ended] { ended = true; });
    QVERIFY(ended);
    QCOMPARE(plays(player), 2);
    // A player closed while waiting is given nothing.
    QVERIFY(!closed->isLoaded());
    QVERIFY(!static_cast<WavePlayerStandIn&>(*closed).backEndPlayer());

    // Opened after the output is known, a player opens the plug-in's player at once.
    auto later = system.createPlayer();
    later->setFileName(wave());
    QVERIFY2(later->open(&error), qPrintable(error));
    QVERIFY(static_cast<WavePlayerStandIn&>(*later).backEndPlayer());
    // Files by name and beeps go to the plug-in's sound system.
    system.playFile(wave());
    system.beep(BeepKind::Question);
    QCOMPARE(dynamic_cast<QObject*>(system.backEnd())->property("played").toStringList(),
             (QStringList{wave(), QStringLiteral("beep 1")}));
}

void TestSoundSystemStandIn::unplayableFileIsReportedAtOnce_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/NO.wav");
    QTest::newRow("no wave file") << QFINDTESTDATA("tst_soundsystemstandin.cpp");
}

void TestSoundSystemStandIn::unplayableFileIsReportedAtOnce() {
    QFETCH(QString, path);
    SoundSystemStandIn system(QStringLiteral("fakesound"));
    auto player = system.createPlayer();
    player->setFileName(path);
    QString error;
    QVERIFY(!player->open(&error));
    QVERIFY2(error.contains(QFileInfo(path).fileName()), qPrintable(error));
    QVERIFY(!player->isLoaded());
    // The file is checked without the plug-in.
    QVERIFY(!system.outputPrepared());
    QVERIFY(system.prepareOutput(&error));
    QVERIFY(!player->isLoaded());
}

void TestSoundSystemStandIn::withoutPluginOrOutputThereIsNoSound_data() {
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<bool>("loadErrorTold"); // the cause is kept for the log
    QTest::newRow("missing plug-in") << "nonexistent" << true;
    QTest::newRow("plug-in of another interface") << "greeting" << true;
    QTest::newRow("plug-in without output") << "fakesilent" << false;
}

void TestSoundSystemStandIn::withoutPluginOrOutputThereIsNoSound() {
    QFETCH(QString, plugin);
    QFETCH(bool, loadErrorTold);
    SoundSystemStandIn system(plugin);
    auto player = system.createPlayer();
    player->setFileName(wave());
    QString error;
    QVERIFY(player->open(&error));
    QVERIFY(player->isLoaded());

    QVERIFY(!system.prepareOutput(&error));
    QCOMPARE(error, SoundSystemStandIn::noOutputText());
    QCOMPARE(!system.loadError().isEmpty(), loadErrorTold);
    QVERIFY(!system.backEnd());
    QVERIFY(!player->isLoaded());
    // Nothing plays, and whatever waits for a sound goes on at once.
    bool ended = false;
    player->playThen([&ended] { ended = true; });
    QVERIFY(ended);
    player->play();
    system.playFile(wave());
    system.beep(BeepKind::Error);
    // A player opened now is told that there is no output.
    error.clear();
    QVERIFY(!player->open(&error));
    QCOMPARE(error, SoundSystemStandIn::noOutputText());
    // The answer stays.
    QVERIFY(!system.prepareOutput(nullptr));
}

// At the program's end the sound system may go before the players that wait for it.
void TestSoundSystemStandIn::playersMayOutliveTheSystem() {
    auto system = std::make_unique<SoundSystemStandIn>(QStringLiteral("fakesound"));
    auto player = system->createPlayer();
    player->setFileName(wave());
    QString error;
    QVERIFY(player->open(&error));
    system.reset();
    bool ended = false;
    player->playThen([&ended] { ended = true; });
    QVERIFY(ended);
    player->close();
    QVERIFY(!player->open(&error));
}

QTEST_GUILESS_MAIN(TestSoundSystemStandIn)
#include "tst_soundsystemstandin.moc"
