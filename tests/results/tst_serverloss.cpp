#include "ResultsTestBed.h"
#include "results/ResultsStore.h"
#include "results/store/ResultsErrorCodes.h"
#include "results/ui/ResultsTableWindow.h"

#include <QDateEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A program whose results server goes away in the middle of a drill: the recording says plainly that
// the result was not stored and returns, and once the server is back the next recording is stored.
// One failed action is one message, however many of its reads meet the lost server.
// The server here is a private one of this test (pg_server.sh), since it is stopped and started.
class TestServerLoss : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lostServerIsToldAndTheNextRecordingWorks();
    void restartWhileIdleGoesUnnoticed();
    void lostServerIsOneMessagePerAction();

private:
    bool server(const QString& action);

    QTemporaryDir m_state;
    bool m_started = false;
};

bool TestServerLoss::server(const QString& action) {
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(qEnvironmentVariable("QUENTARA_PG_SCRIPT"), {action, m_state.path()});
    return script.waitForFinished(90000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

void TestServerLoss::initTestCase() {
    if (qEnvironmentVariableIsEmpty("QUENTARA_PG_SCRIPT"))
        QSKIP("no server script: run the tests through CTest");
    QVERIFY(m_state.isValid());
    QVERIFY(server(QStringLiteral("start")));
    m_started = true;
    // TestServer and TestServerDatabase use this test's own server from here on.
    qputenv("QUENTARA_PG_STATE", m_state.path().toLocal8Bit());
}

void TestServerLoss::cleanupTestCase() {
    if (m_started)
        server(QStringLiteral("stop"));
}

void TestServerLoss::lostServerIsToldAndTheNextRecordingWorks() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    ResultsStore store(bed.messages, bed.random, bed.texts, bed.clock, bed.root());
    QCOMPARE(store.settle(bed.location()), bed.location());
    QVERIFY(store.open());
    store.RecordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80);
    QVERIFY(bed.dialogs.messages.isEmpty());

    QVERIFY(server(QStringLiteral("halt")));
    store.RecordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90); // returns: the drill ends
    QCOMPARE(store.LastExerciseName(), QStringLiteral("Add-12 No10"));
    QCOMPARE(bed.dialogs.messages.size(), 1);
    const QString told = bed.dialogs.messages.first().text;
    QVERIFY2(told.contains(QStringLiteral("This result was not stored")) && told.contains(TestServer::socketFolder()) &&
                 told.contains(QStringLiteral("(20007)")),
             qPrintable(told));
    // Still down: told again, nothing else happens.
    store.RecordResult(QStringLiteral("Ben"), QStringLiteral("Add-12 No10"), 70);
    QCOMPARE(bed.dialogs.messages.size(), 2);

    QVERIFY(server(QStringLiteral("resume")));
    store.RecordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 100);
    QCOMPARE(bed.dialogs.messages.size(), 2);
    bed.open();
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, Score FROM Dat ORDER BY DatNr")),
             (QStringList{QStringLiteral("1 80"), QStringLiteral("2 100")}));
    // The session after the loss holds the use lock again: maintenance elsewhere is refused.
    ResultsDatabase other;
    other.openServer(bed.location());
    try {
        other.tryExclusive();
        QFAIL("maintenance took the database from a running instance");
    } catch (const EngineError& error) {
        QVERIFY(error.hasCode(EngineError::DatabaseInUse));
    }
}

void TestServerLoss::restartWhileIdleGoesUnnoticed() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    bed.open();
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 1);
    QVERIFY(server(QStringLiteral("halt")));
    QVERIFY(server(QStringLiteral("resume")));
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90), 2);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 2);
    QVERIFY(bed.dialogs.messages.isEmpty());
}

void TestServerLoss::lostServerIsOneMessagePerAction() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    const QString key = QStringLiteral("Add-12 No10");
    ResultsStore store(bed.messages, bed.random, bed.texts, bed.clock, bed.root());
    QCOMPARE(store.settle(bed.location()), bed.location());
    QVERIFY(store.open());
    store.RecordResult(QStringLiteral("Anna"), key, 80);
    ResultsTableWindow table(store.database(), bed.messages, bed.texts, bed.clock);

    QVERIFY(server(QStringLiteral("halt")));
    // The end of a round: its recording fails, and the results table of the round opens.
    store.RecordResult(QStringLiteral("Anna"), key, 90);
    QVERIFY(!store.lastResultStored());
    table.setUpAfterRound(key, !store.lastResultStored());
    table.show();
    QCOMPARE(bed.dialogs.messages.size(), 1);
    QVERIFY(bed.dialogs.messages.first().text.contains(QStringLiteral("This result was not stored")));
    table.hide();

    // The table opened from the menu, a key picked: one message each.
    table.setUpFromMenu();
    table.show();
    QCOMPARE(bed.dialogs.messages.size(), 2);
    table.hide();
    table.setUpAfterRound(key);
    table.show();
    QCOMPARE(bed.dialogs.messages.size(), 3);
    table.findChild<QDateEdit*>(QStringLiteral("DateEdit1"))->setDate(QDate(2020, 1, 1));
    QCOMPARE(bed.dialogs.messages.size(), 4);
    table.hide();

    QVERIFY(server(QStringLiteral("resume")));
    table.setUpAfterRound(key);
    table.show();
    QCOMPARE(bed.dialogs.messages.size(), 4);
    QCOMPARE(table.ranking().rowCount(), 1);
}

QTEST_MAIN(TestServerLoss)
#include "tst_serverloss.moc"
