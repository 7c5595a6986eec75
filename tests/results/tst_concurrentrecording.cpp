#include "ReleaseWorkers.h"
#include "ResultsTestBed.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>
#include <memory>
#include <vector>

// Several program instances recording into one database folder at the same moment, and one that is
// killed in the middle of its work.
class TestConcurrentRecording : public QObject {
    Q_OBJECT

private slots:
    void instancesRecordAtTheSameMoment();
    void killedInstanceLosesNothingCommitted();
    void killsBesideTwoWritersLeaveNothingBehind();

private:
    static QString memoryFolder();
    static std::unique_ptr<QProcess> startWorker(const QString& folder, int count, int keys, const QStringList& names);
    static QList<int> committedNumbers(QProcess& worker);
    static void verifyConsistent(ResultsTestBed& bed);
};

// These tests are about locks and numbering, which a memory file system keeps exactly as a disk
// does (a killed process leaves its written pages behind there too). On a disk every recording
// waits for about ten flushes of the device, and the hundreds of recordings here would take
// minutes on a slow one.
QString TestConcurrentRecording::memoryFolder() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QString();
}

std::unique_ptr<QProcess> TestConcurrentRecording::startWorker(const QString& folder, int count, int keys,
                                                               const QStringList& names) {
    auto worker = std::make_unique<QProcess>();
    worker->setProcessChannelMode(QProcess::SeparateChannels);
    worker->start(QStringLiteral(QUENTARA_RECORD_WORKER),
                  QStringList{QStringLiteral("record"), folder, QString::number(count), QString::number(keys)} + names);
    return worker;
}

QList<int> TestConcurrentRecording::committedNumbers(QProcess& worker) {
    QList<int> numbers;
    for (const QByteArray& line : worker.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            numbers.append(line.trimmed().toInt());
    return numbers;
}

// Every table file whole, every result belonging to a pair, no pair twice, and no counter behind
// the numbers its table holds.
void TestConcurrentRecording::verifyConsistent(ResultsTestBed& bed) {
    for (const QString schema : {"main", "DatFile", "NamenIdFile", "DatIdFile"})
        QCOMPARE(bed.rows(QStringLiteral("PRAGMA %1.integrity_check").arg(schema)), QStringList{"ok"});
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat WHERE NameNr NOT IN (SELECT NameNr FROM Namen)")), 0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Namen GROUP BY Datei, Name "
                                       "HAVING COUNT(*) > 1)")),
             0);
    QVERIFY(bed.scalar(QStringLiteral("SELECT ID1 FROM NamenID")) >=
            bed.scalar(QStringLiteral("SELECT COALESCE(MAX(NameNr), 0) FROM Namen")));
    QVERIFY(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")) >=
            bed.scalar(QStringLiteral("SELECT COALESCE(MAX(DatNr), 0) FROM Dat")));
}

void TestConcurrentRecording::instancesRecordAtTheSameMoment() {
    constexpr int Workers = 4;
    constexpr int EachRecords = 200;
    constexpr int Keys = 20;
    ResultsTestBed bed(memoryFolder());
    bed.open();

    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < Workers; ++i) {
        // Every worker records the same two players under the same new keys in the same order, so
        // they keep racing to add the same new pairs.
        workers.push_back(
            startWorker(bed.databaseFolder(), EachRecords, Keys,
                        {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Worker %1").arg(i)}));
    }
    QVERIFY(releaseWorkers(workers));

    QSet<int> reported;
    for (auto& worker : workers) {
        QVERIFY(worker->waitForFinished(80000));
        QVERIFY2(worker->exitStatus() == QProcess::NormalExit && worker->exitCode() == 0,
                 worker->readAllStandardError().constData());
        const QList<int> numbers = committedNumbers(*worker);
        QCOMPARE(numbers.size(), EachRecords);
        for (const int number : numbers)
            reported.insert(number);
    }

    constexpr int Total = Workers * EachRecords;
    QCOMPARE(reported.size(), Total);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), Total);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(DISTINCT DatNr) FROM Dat")), Total);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), Total);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT MAX(DatNr) FROM Dat")), Total);
    constexpr int Pairs = (2 + Workers) * Keys;
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Namen")), Pairs);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID1 FROM NamenID")), Pairs);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT MAX(NameNr) FROM Namen")), Pairs);
    verifyConsistent(bed);
}

void TestConcurrentRecording::killedInstanceLosesNothingCommitted() {
    ResultsTestBed bed(memoryFolder());
    bed.open();
    bed.database.close();

    QSet<int> committed;
    // Killed after a different number of results each time, so the kill falls on different steps.
    for (const int killAfter : {5, 17, 40}) {
        auto worker = startWorker(bed.databaseFolder(), 100000, 5,
                                  {QStringLiteral("Anna"), QStringLiteral("Player %1").arg(killAfter)});
        QVERIFY(worker->waitForStarted());
        worker->write("go\n");
        QByteArray seen;
        while (seen.count('\n') < killAfter) {
            QVERIFY2(worker->waitForReadyRead(20000), "the worker stopped recording");
            seen += worker->readAllStandardOutput();
        }
        worker->kill(); // SIGKILL: no chance to finish a transaction or close a file
        QVERIFY(worker->waitForFinished());
        seen += worker->readAllStandardOutput();
        for (const QByteArray& line : seen.split('\n'))
            if (!line.trimmed().isEmpty())
                committed.insert(line.trimmed().toInt());

        bed.open();
        verifyConsistent(bed);
        QSet<int> stored;
        for (const QString& number : bed.rows(QStringLiteral("SELECT DatNr FROM Dat")))
            stored.insert(number.toInt());
        QVERIFY2(stored.contains(committed), "a result reported as committed is missing");
        bed.database.close();
    }
}

// Two instances record all the time while a third one is started and killed again and again at a
// random moment of its recordings, often in the middle of a commit across several files. Nothing
// committed is lost, the writers never notice, and once they have finished, a start alone in the
// folder leaves no journal behind.
void TestConcurrentRecording::killsBesideTwoWritersLeaveNothingBehind() {
    constexpr int Kills = 20;
    constexpr int EachWriterRecords = 300;
    ResultsTestBed bed(memoryFolder());
    bed.open();
    bed.database.close();
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);

    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString name : {"Writer A", "Writer B"}) {
        writers.push_back(startWorker(bed.databaseFolder(), EachWriterRecords, 5, {name, QStringLiteral("Anna")}));
        QVERIFY(writers.back()->waitForStarted());
        writers.back()->write("go\n");
        QVERIFY(writers.back()->waitForBytesWritten());
    }

    QSet<int> committed;
    for (int kill = 0; kill < Kills; ++kill) {
        auto victim = startWorker(bed.databaseFolder(), 100000, 5, {QStringLiteral("Victim %1").arg(kill)});
        QVERIFY(victim->waitForStarted());
        victim->write("go\n");
        QByteArray seen;
        const int killAfter = static_cast<int>(random.bounded(1, 8));
        while (seen.count('\n') < killAfter) {
            QVERIFY2(victim->waitForReadyRead(20000), "the victim stopped recording");
            seen += victim->readAllStandardOutput();
        }
        QThread::usleep(static_cast<unsigned long>(random.bounded(3000)));
        victim->kill();
        QVERIFY(victim->waitForFinished());
        seen += victim->readAllStandardOutput();
        for (const QByteArray& line : seen.split('\n'))
            if (!line.trimmed().isEmpty())
                committed.insert(line.trimmed().toInt());
    }
    for (auto& writer : writers) {
        QVERIFY(writer->waitForFinished(60000));
        QVERIFY2(writer->exitStatus() == QProcess::NormalExit && writer->exitCode() == 0,
                 writer->readAllStandardError().constData());
        const QList<int> numbers = committedNumbers(*writer);
        QCOMPARE(numbers.size(), EachWriterRecords);
        for (const int number : numbers)
            committed.insert(number);
    }

    bed.open();
    verifyConsistent(bed);
    QSet<int> stored;
    for (const QString& number : bed.rows(QStringLiteral("SELECT DatNr FROM Dat")))
        stored.insert(number.toInt());
    QVERIFY2(stored.contains(committed),
             qPrintable(QStringLiteral("a committed result is missing, seed %1").arg(seed)));
    // A killed writer may leave a journal that SQLite rolls back or discards, and a super-journal that
    // a journal still named when the folder was opened; after the next recording, which ends every
    // such journal, the next start removes what is left.
    QVERIFY(bed.recorder.recordResult(QStringLiteral("After the kills"), QStringLiteral("Add-12 No10"), 80) > 0);
    bed.database.close();
    bed.open();
    const QStringList left =
        QDir(bed.databaseFolder()).entryList({QStringLiteral("*-journal"), QStringLiteral("*-mj*")}, QDir::Files);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(TestConcurrentRecording)
#include "tst_concurrentrecording.moc"
