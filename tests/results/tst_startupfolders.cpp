#include "TestFolder.h"
#include "results/DataRootSetting.h"
#include "results/store/PrivateFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

class TestStartupFolders : public QObject {
    Q_OBJECT

private slots:
    void settlesDataRoot_data();
    void settlesDataRoot();
    void copiedProgramFolderUsesItsOwnDatabase_data();
    void copiedProgramFolderUsesItsOwnDatabase();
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
    // The local database is kept as an empty line, so that the line still means it in a copy.
    QCOMPARE(setting.line14, dataRoot == QLatin1String("program/") ? QString() : folder.file(dataRoot));
    QCOMPARE(setting.serverUnavailable, serverUnavailable);
    QCOMPARE(setting.databaseFolder(), folder.file(dataRoot) + QStringLiteral("ScoreQen"));
}

namespace {

// Line 14 of the settings file in folder, as the program writes it (CR LF after every line).
void writeSettings(const QString& folder, const QString& line14) {
    QStringList lines(18);
    lines[14] = line14;
    QFile file(folder + QStringLiteral("Quentara.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}

QString settingsLine14(const QString& folder) {
    QFile file(folder + QStringLiteral("Quentara.ini"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no settings file)");
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n")).value(14);
}

void copyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY(QDir().mkpath(to));
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir())
            QVERIFY(QDir().mkpath(target));
        else
            QVERIFY(QFile::copy(source, target));
    }
}

} // namespace

void TestStartupFolders::copiedProgramFolderUsesItsOwnDatabase_data() {
    // "original/" is a program folder with its results database; it is copied to "copy/" and the
    // copy starts. written: how the original's settings name its database folder ("now" as the
    // start-up step writes it, "older" as the absolute path of the original, as older versions
    // wrote it). shared: a shared folder "server/" that the original's settings name instead, with
    // a settings file of its own ("none", or "own" when it is itself a program folder whose line 14
    // names no folder). originalKept: the original folder still exists when the copy starts.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shared");
    QTest::addColumn<bool>("originalKept");
    QTest::addColumn<QString>("dataRoot");
    QTest::addColumn<bool>("serverUnavailable");

    QTest::newRow("local database, written now") << "now"
                                                 << "" << true << "copy/" << false;
    QTest::newRow("local database, written now, original removed") << "now"
                                                                   << "" << false << "copy/" << false;
    QTest::newRow("local database, written by an older version") << "older"
                                                                 << "" << true << "copy/" << false;
    QTest::newRow("shared folder kept") << "now"
                                        << "none" << true << "server/" << false;
    QTest::newRow("shared folder holding its own settings kept") << "now"
                                                                 << "own" << true << "server/" << false;
}

void TestStartupFolders::copiedProgramFolderUsesItsOwnDatabase() {
    QFETCH(QString, written);
    QFETCH(QString, shared);
    QFETCH(bool, originalKept);
    QFETCH(QString, dataRoot);
    QFETCH(bool, serverUnavailable);

    TestFolder folder;
    const QString original = folder.file(QStringLiteral("original/"));
    const QString copy = folder.file(QStringLiteral("copy/"));
    const QString server = folder.file(QStringLiteral("server/"));
    QVERIFY(QDir().mkpath(original + QStringLiteral("ScoreQen/NetDir")));
    QString line14;
    if (!shared.isEmpty()) {
        QVERIFY(QDir().mkpath(server + QStringLiteral("ScoreQen/NetDir")));
        if (shared == QLatin1String("own"))
            writeSettings(server, QString());
        line14 = DataRootSetting::settle(server, original).line14;
        QCOMPARE(line14, server);
    } else if (written == QLatin1String("now")) {
        line14 = DataRootSetting::settle(QString(), original).line14;
    } else {
        line14 = original;
    }
    writeSettings(original, line14);

    copyFolder(original, copy);
    if (!originalKept)
        QVERIFY(QDir(original).removeRecursively());
    const DataRootSetting setting = DataRootSetting::settle(settingsLine14(copy), copy);
    QCOMPARE(setting.dataRoot, folder.file(dataRoot));
    QCOMPARE(setting.databaseFolder(), folder.file(dataRoot) + QStringLiteral("ScoreQen"));
    QCOMPARE(setting.serverUnavailable, serverUnavailable);
    // What the copy writes back keeps naming its own database, wherever it is copied next.
    QCOMPARE(setting.line14, dataRoot == QLatin1String("copy/") ? QString() : folder.file(dataRoot));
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
