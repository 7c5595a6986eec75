#include "platform/EngineError.h"
#include "results/store/SqlErrors.h"

#include <QSqlError>
#include <QTest>

// How a failed server statement is told apart by its SQLSTATE: another session in the way (the
// write waits and is made again), the session lost, or a failure to report.
class TestSqlErrors : public QObject {
    Q_OBJECT

private slots:
    void classifiesServerStates_data();
    void classifiesServerStates();
};

void TestSqlErrors::classifiesServerStates_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("lost");

    QTest::newRow("lock timeout") << QStringLiteral("55P03") << true << false;
    QTest::newRow("deadlock") << QStringLiteral("40P01") << true << false;
    QTest::newRow("serialisation failure") << QStringLiteral("40001") << true << false;
    // A lock wait cut short by lock_timeout when the timeout's signal is taken for a cancel request
    // ("canceling statement due to user request ... while locking tuple").
    QTest::newRow("lock wait cancelled") << QStringLiteral("57014") << true << false;
    QTest::newRow("key violation") << QStringLiteral("23505") << false << false;
    QTest::newRow("missing table") << QStringLiteral("42P01") << false << false;
    QTest::newRow("read-only transaction") << QStringLiteral("25006") << false << false;
    QTest::newRow("connection failure") << QStringLiteral("08006") << false << true;
    QTest::newRow("server shut down") << QStringLiteral("57P01") << false << true;
    QTest::newRow("no answer") << QString() << false << true;
}

void TestSqlErrors::classifiesServerStates() {
    QFETCH(QString, state);
    QFETCH(bool, busy);
    QFETCH(bool, lost);
    const QSqlError error(QStringLiteral("driver"), QStringLiteral("ERROR:  the server's text"),
                          QSqlError::StatementError, state);
    QCOMPARE(SqlErrors::isServerBusy(error), busy);
    QCOMPARE(SqlErrors::isSessionLost(error), lost);
    const EngineError engineError = SqlErrors::toServerEngineError(error, QStringLiteral("server"));
    QCOMPARE(engineError.hasCode(EngineError::LockedByAnotherUser), busy);
}

QTEST_GUILESS_MAIN(TestSqlErrors)
#include "tst_sqlerrors.moc"
