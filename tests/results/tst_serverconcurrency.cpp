#include "ReleaseWorkers.h"
#include "ResultsTestBed.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QThread>
#include <memory>
#include <vector>

// Thirty real program instances recording into one server database at the same moment, and the
// same with one of them killed in the middle of its transaction.
class TestServerConcurrency : public QObject {
    Q_OBJECT

private slots:
    void init();
    void thirtyInstancesRecordAtOnce();
    void killedInTheMiddleOfATransactionLeavesNothing();

private:
    static constexpr int Workers = 30;
    static constexpr int EachRecords = 200;
    static constexpr int Keys = 10;

    static std::unique_ptr<QProcess> startWorker(const QString& address, int count, const QStringList& names);
    // Starts the workers, lets them go at once, and collects the numbers each reports as committed.
    static void runWorkers(std::vector<std::unique_ptr<QProcess>>& workers, QSet<int>* reported);
    static void verifyConsistent(ResultsTestBed& bed, int results);
};

void TestServerConcurrency::init() {
    if (TestServer::socketFolder().isEmpty())
        QSKIP("no test server: run the tests through CTest, whose fixture starts one");
}

std::unique_ptr<QProcess> TestServerConcurrency::startWorker(const QString& address, int count,
                                                             const QStringList& names) {
    auto worker = std::make_unique<QProcess>();
    worker->setProcessChannelMode(QProcess::SeparateChannels);
    worker->start(QStringLiteral(QUENTARA_RECORD_WORKER),
                  QStringList{QStringLiteral("record"), address, QString::number(count), QString::number(Keys)} +
                      names);
    return worker;
}

void TestServerConcurrency::runWorkers(std::vector<std::unique_ptr<QProcess>>& workers, QSet<int>* reported) {
    QVERIFY(releaseWorkers(workers));
    for (auto& worker : workers) {
        QVERIFY(worker->waitForFinished(100000));
        QVERIFY2(worker->exitStatus() == QProcess::NormalExit && worker->exitCode() == 0,
                 worker->readAllStandardError().constData());
        int count = 0;
        for (const QByteArray& line : worker->readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty()) {
                reported->insert(line.trimmed().toInt());
                ++count;
            }
        QCOMPARE(count, EachRecords);
    }
}

// Exactly `results` results, no number twice, no pair twice, every result with its pair, and each
// counter at the highest number its table holds.
void TestServerConcurrency::verifyConsistent(ResultsTestBed& bed, int results) {
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), results);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(DISTINCT DatNr) FROM Dat")), results);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Namen GROUP BY Datei, Name "
                                       "HAVING COUNT(*) > 1) AS twice")),
             0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Namen GROUP BY NameNr "
                                       "HAVING COUNT(*) > 1) AS twice")),
             0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat WHERE NameNr NOT IN (SELECT NameNr FROM Namen)")), 0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Namen WHERE NameNr NOT IN (SELECT NameNr FROM Dat)")), 0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")),
             bed.scalar(QStringLiteral("SELECT MAX(DatNr) FROM Dat")));
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID1 FROM NamenID")),
             bed.scalar(QStringLiteral("SELECT MAX(NameNr) FROM Namen")));
    QCOMPARE(bed.scalar(QStringLiteral("SELECT MAX(DatNr) FROM Dat")), results);
}

void TestServerConcurrency::thirtyInstancesRecordAtOnce() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    bed.open();
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < Workers; ++i) {
        // All record the same two players under the same new keys in the same order, so they keep
        // racing to add the same new pairs, and one player of their own.
        workers.push_back(
            startWorker(bed.location(), EachRecords,
                        {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Worker %1").arg(i)}));
    }
    QElapsedTimer took;
    took.start();
    QSet<int> reported;
    runWorkers(workers, &reported);
    qInfo("%d instances recorded %d results each in %lld ms", Workers, EachRecords, took.elapsed());
    constexpr int Total = Workers * EachRecords;
    QCOMPARE(reported.size(), Total);
    verifyConsistent(bed, Total);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Namen")), (2 + Workers) * Keys);
}

// One instance is killed with SIGKILL while its recording has added its pair, advanced both counters
// and is in the middle of adding its result (held there by a trigger of this test that sleeps for
// that instance only). The server rolls its transaction back: none of it is stored, no counter moved
// for it, and the other 29 instances record all their results.
void TestServerConcurrency::killedInTheMiddleOfATransactionLeavesNothing() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    bed.open();
    DatabaseConnection& connection = bed.database.connection();
    connection.execute(QStringLiteral(
        "CREATE FUNCTION victim_pause() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF EXISTS (SELECT 1 FROM Namen WHERE NameNr = NEW.NameNr AND Name = 'Victim') THEN PERFORM pg_sleep(0.5); "
        "END IF; RETURN NEW; END $$"));
    connection.execute(QStringLiteral(
        "CREATE TRIGGER victim_pause BEFORE INSERT ON Dat FOR EACH ROW EXECUTE FUNCTION victim_pause()"));

    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < Workers - 1; ++i)
        workers.push_back(
            startWorker(bed.location(), EachRecords, {QStringLiteral("Anna"), QStringLiteral("Worker %1").arg(i)}));
    auto victim =
        startWorker(bed.server->address(QStringLiteral("quentara"), QStringLiteral("application_name=victim")),
                    EachRecords, {QStringLiteral("Victim")});
    QVERIFY(victim->waitForStarted());
    victim->write("go\n");
    QVERIFY(victim->waitForBytesWritten());

    // Started beside the victim; it is killed while they all record.
    QSet<int> reported;
    QVERIFY(releaseWorkers(workers));
    QElapsedTimer waited;
    waited.start();
    while (bed.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE application_name = 'victim' "
                                     "AND wait_event = 'PgSleep' AND xact_start IS NOT NULL")) == 0) {
        QVERIFY2(waited.elapsed() < 30000, "the victim never reached its result");
        QThread::msleep(5);
    }
    victim->kill();
    QVERIFY(victim->waitForFinished());
    QVERIFY(victim->readAllStandardOutput().trimmed().isEmpty()); // nothing was committed by it
    for (auto& worker : workers) {
        QVERIFY(worker->waitForFinished(100000));
        QVERIFY2(worker->exitStatus() == QProcess::NormalExit && worker->exitCode() == 0,
                 worker->readAllStandardError().constData());
        for (const QByteArray& line : worker->readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                reported.insert(line.trimmed().toInt());
    }
    // The victim's server session ends once the sleep is over and it finds its client gone.
    waited.restart();
    while (bed.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE application_name = 'victim'")) > 0) {
        QVERIFY2(waited.elapsed() < 30000, "the victim's session stayed");
        QThread::msleep(20);
    }
    constexpr int Total = (Workers - 1) * EachRecords;
    QCOMPARE(reported.size(), Total);
    verifyConsistent(bed, Total);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Namen WHERE Name = 'Victim'")), 0);
}

QTEST_GUILESS_MAIN(TestServerConcurrency)
#include "tst_serverconcurrency.moc"
