#include "TestFolder.h"
#include "results/DataRootSetting.h"
#include "results/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestStartupFolders : public QObject {
    Q_OBJECT

private slots:
    void settlesDataRoot_data();
    void settlesDataRoot();
    void choosesPrivateFolder_data();
    void choosesPrivateFolder();
};

void TestStartupFolders::settlesDataRoot_data() {
    // Folders below the test folder: "program/" is ExeDir, "server/" a shared folder. The created
    // list names the folders made before the step runs; line 14 names a folder or is empty.
    QTest::addColumn<QStringList>("created");
    QTest::addColumn<QString>("line14");
    QTest::addColumn<QString>("dataRoot");
    QTest::addColumn<bool>("serverUnavailable");

    QTest::newRow("empty line, program folder ready") << QStringList{"program/ScoreQen/NetDir"} << ""
                                                      << "program/" << false;
    QTest::newRow("empty line, program folder without NetDir") << QStringList{"program/ScoreQen"} << ""
                                                               << "program/" << true;
    QTest::newRow("line names the program folder") << QStringList{"program/ScoreQen/NetDir"} << "program/"
                                                   << "program/" << false;
    QTest::newRow("server reachable") << QStringList{"program/ScoreQen/NetDir", "server/ScoreQen/NetDir"} << "server/"
                                      << "server/" << false;
    QTest::newRow("server folder spelt in another case")
        << QStringList{"program/ScoreQen/NetDir", "server/SCOREQEN/netdir"} << "server/"
        << "server/" << false;
    QTest::newRow("server without NetDir") << QStringList{"program/ScoreQen/NetDir", "server/ScoreQen"} << "server/"
                                           << "program/" << true;
    QTest::newRow("server unreachable") << QStringList{"program/ScoreQen/NetDir"} << "server/"
                                        << "program/" << true;
}

void TestStartupFolders::settlesDataRoot() {
    QFETCH(QStringList, created);
    QFETCH(QString, line14);
    QFETCH(QString, dataRoot);
    QFETCH(bool, serverUnavailable);

    TestFolder folder;
    for (const QString& path : created)
        QVERIFY(QDir().mkpath(folder.file(path)));
    const QString exeDir = folder.file(QStringLiteral("program/"));
    const DataRootSetting setting = DataRootSetting::settle(line14.isEmpty() ? QString() : folder.file(line14), exeDir);
    QCOMPARE(setting.dataRoot, folder.file(dataRoot));
    QCOMPARE(setting.line14, folder.file(dataRoot));
    QCOMPARE(setting.serverUnavailable, serverUnavailable);
    QCOMPARE(setting.databaseFolder(), folder.file(dataRoot) + QStringLiteral("ScoreQen"));
}

void TestStartupFolders::choosesPrivateFolder_data() {
    // Candidates "first/" and "second/"; "missing" means the folder does not exist, "running" that
    // another instance holds it, "left over" that a crashed instance left its lock file behind.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("first free") << "free"
                                << "free"
                                << "first/";
    QTest::newRow("first held by a running instance") << "running"
                                                      << "free"
                                                      << "second/";
    QTest::newRow("lock file of a crashed instance") << "left over"
                                                     << "free"
                                                     << "first/";
    QTest::newRow("first missing") << "missing"
                                   << "free"
                                   << "second/";
    QTest::newRow("none free, engine default") << "running"
                                               << "missing"
                                               << "";
}

void TestStartupFolders::choosesPrivateFolder() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, chosen);

    TestFolder folder;
    PrivateFolder otherInstance;
    const QStringList candidates{folder.file(QStringLiteral("first/")), folder.file(QStringLiteral("second/"))};
    const QStringList states{first, second};
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (states.at(i) == QLatin1String("missing"))
            continue;
        QVERIFY(QDir().mkpath(candidates.at(i)));
        if (states.at(i) == QLatin1String("running")) {
            QVERIFY(otherInstance.claim(candidates.at(i)));
        } else if (states.at(i) == QLatin1String("left over")) {
            QFile stale(candidates.at(i) + QLatin1String(PrivateFolder::LockFileName));
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
    }
    const QString choice = PrivateFolder::choose(candidates);
    QCOMPARE(choice, chosen.isEmpty() ? QString() : folder.file(chosen));

    if (!choice.isEmpty()) {
        PrivateFolder mine;
        QVERIFY(mine.claim(choice));
        QCOMPARE(qEnvironmentVariable("SQLITE_TMPDIR"), choice);
        QVERIFY(PrivateFolder::choose({choice}).isEmpty());
        mine.release();
        QCOMPARE(PrivateFolder::choose({choice}), choice);
    }
}

QTEST_GUILESS_MAIN(TestStartupFolders)
#include "tst_startupfolders.moc"
