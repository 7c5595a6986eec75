#include "ResultsTestBed.h"
#include "results/EngineErrorGuard.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>
#include <memory>
#include <vector>

// The first start of the program on a folder without tables: real program instances starting at
// once, and instances killed at any moment while they set the folder up.
class TestFirstStart : public QObject {
    Q_OBJECT

private slots:
    void instancesStartingTogetherAllRecord();
    void killDuringFirstStartLeavesUsableFolder();

private:
    static QString memoryFolder();
    static std::unique_ptr<QProcess> startWorker(const QString& folder, int count, const QString& name);
    static bool waitForLine(QProcess& worker, const QByteArray& line);
};

// Locks and file contents behave on a memory file system as on a disk, without the flushes that
// would make hundreds of starts slow.
QString TestFirstStart::memoryFolder() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QString();
}

std::unique_ptr<QProcess> TestFirstStart::startWorker(const QString& folder, int count, const QString& name) {
    auto worker = std::make_unique<QProcess>();
    worker->setProcessChannelMode(QProcess::SeparateChannels);
    worker->start(QStringLiteral(QUENTARA_RECORD_WORKER),
                  {QStringLiteral("start"), folder, QString::number(count), name});
    return worker;
}

bool TestFirstStart::waitForLine(QProcess& worker, const QByteArray& line) {
    while (!worker.canReadLine())
        if (!worker.waitForReadyRead(20000))
            return false;
    return worker.readLine().trimmed() == line;
}

// Rounds on fresh folders, since which instance meets which step of another one differs each time.
void TestFirstStart::instancesStartingTogetherAllRecord() {
    constexpr int Rounds = 5;
    constexpr int Instances = 8;
    constexpr int EachRecords = 5;
    for (int round = 0; round < Rounds; ++round) {
        ResultsTestBed bed(memoryFolder());
        std::vector<std::unique_ptr<QProcess>> workers;
        for (int i = 0; i < Instances; ++i)
            workers.push_back(startWorker(bed.databaseFolder(), EachRecords, QStringLiteral("Player %1").arg(i)));
        // All of them loaded and waiting, so that they open the empty folder at the same moment.
        for (auto& worker : workers)
            QVERIFY(waitForLine(*worker, "ready"));
        for (auto& worker : workers)
            worker->write("go\n");
        for (auto& worker : workers)
            QVERIFY(worker->waitForBytesWritten());

        QSet<int> reported;
        for (auto& worker : workers) {
            QVERIFY(worker->waitForFinished(60000));
            QVERIFY2(worker->exitStatus() == QProcess::NormalExit && worker->exitCode() == 0,
                     worker->readAllStandardError().constData());
            const QList<QByteArray> lines = worker->readAllStandardOutput().trimmed().split('\n');
            QCOMPARE(lines.size(), EachRecords);
            for (const QByteArray& line : lines)
                reported.insert(line.trimmed().toInt());
        }
        QCOMPARE(reported.size(), Instances * EachRecords);
        bed.open();
        QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), Instances * EachRecords);
        QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Namen")), Instances);
        QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), Instances * EachRecords);
    }
}

// Each round kills a program instance at a random moment of its first start on an empty folder,
// then starts again on what it left: that start must record as if nothing had happened.
void TestFirstStart::killDuringFirstStartLeavesUsableFolder() {
    constexpr int Kills = 100;
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);

    // The length of a whole first start (open and one recording) sets the range of the kill moments.
    qint64 startMicroseconds = 0;
    {
        ResultsTestBed bed(memoryFolder());
        auto worker = startWorker(bed.databaseFolder(), 1, QStringLiteral("Anna"));
        QVERIFY(waitForLine(*worker, "ready"));
        QElapsedTimer timer;
        timer.start();
        worker->write("go\n");
        QVERIFY(worker->waitForFinished(20000));
        startMicroseconds = timer.nsecsElapsed() / 1000;
        QCOMPARE(worker->exitCode(), 0);
    }

    for (int round = 0; round < Kills; ++round) {
        ResultsTestBed bed(memoryFolder());
        auto worker = startWorker(bed.databaseFolder(), 1, QStringLiteral("Killed"));
        QVERIFY(waitForLine(*worker, "ready"));
        worker->write("go\n");
        QVERIFY(worker->waitForBytesWritten());
        const qint64 delay = random.bounded(startMicroseconds + 1);
        QThread::usleep(static_cast<unsigned long>(delay));
        worker->kill();
        QVERIFY(worker->waitForFinished());

        const QByteArray where =
            QStringLiteral("round %1, killed after %2 us, seed %3").arg(round).arg(delay).arg(seed).toUtf8();
        try {
            bed.open();
        } catch (const EngineError& error) {
            QFAIL((where + ": " + error.describe().toUtf8()).constData());
        }
        const bool recorded = runGuarded(bed.messages, [&] {
            bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80);
        });
        QVERIFY2(recorded && bed.dialogs.messages.isEmpty(),
                 (where + ": " +
                  (bed.dialogs.messages.isEmpty() ? QByteArray() : bed.dialogs.messages.first().text.toUtf8()))
                     .constData());
        for (const QString schema : {"main", "DatFile", "NamenIdFile", "DatIdFile"})
            QCOMPARE(bed.rows(QStringLiteral("PRAGMA %1.integrity_check").arg(schema)), QStringList{"ok"});
        QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Namen WHERE Name = 'Anna'")), 1);
    }
}

QTEST_GUILESS_MAIN(TestFirstStart)
#include "tst_firststart.moc"
