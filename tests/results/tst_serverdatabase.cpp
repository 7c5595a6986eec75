#include "ResultsTestBed.h"
#include "results/DataRootSetting.h"
#include "results/NetworkSettings.h"
#include "results/RankingQuery.h"
#include "results/RecordExport.h"
#include "results/ResultImport.h"
#include "results/ResultsStore.h"
#include "results/ServerUnavailableText.h"
#include "results/TrainingRecordQueries.h"
#include "results/store/DatabaseMaintenance.h"
#include "results/store/ResultsErrorCodes.h"
#include "results/store/ServerAddress.h"
#include "results/store/SqlErrors.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <algorithm>

// The results database on a PostgreSQL server (the test server of the CTest fixture): the same
// tables and indexes, the same answers as the SQLite files for the same data, the busy case, errors,
// maintenance, and how the network settings and the start-up take a server address.
class TestServerDatabase_ : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readsAddresses_data();
    void readsAddresses();
    void createsTablesWithFieldsAndNamedIndexes();
    void answersAsTheFilesDoForTheSameData();
    void lockedCounterIsBusyThenAsks();
    void otherErrorsKeepAllTheirEntries();
    void counterBehindItsTableCatchesUp();
    void maintenanceNeedsTheServerToItself();
    void passwordComesFromLibpqsSources();
    void unreachableServerIsNamedWithTheReason();
    void networkSettingsTryTheAddressAtOnce();
    void startUpTakesAReachableServerOnly();
    void startUpSaysWhyAServerWithoutTablesIsNotUsed();
    void storeRecordsOnTheServer();

private:
    // Records the same recordings into a bed: "name|key|percentage|yyyy-MM-dd HH:mm:ss".
    static void record(ResultsTestBed& bed, const QStringList& recordings);
};

void TestServerDatabase_::init() {
    if (TestServer::socketFolder().isEmpty())
        QSKIP("no test server: run the tests through CTest, whose fixture starts one");
}

void TestServerDatabase_::record(ResultsTestBed& bed, const QStringList& recordings) {
    for (const QString& recording : recordings) {
        const QStringList parts = recording.split(QLatin1Char('|'));
        bed.clock.current = QDateTime::fromString(parts.at(3), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY(bed.recorder.recordResult(parts.at(0), parts.at(1), parts.at(2).toInt()) > 0);
    }
}

void TestServerDatabase_::readsAddresses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("options"); // without the added connect_timeout and application_name

    QTest::newRow("user, host, port, database")
        << "postgresql://teacher@school.example:5433/quentara" << true << "school.example:5433"
        << "quentara"
        << "teacher"
        << "host='school.example';port='5433'";
    QTest::newRow("libpq parameters kept")
        << "postgresql://db.school/results?sslmode=require&connect_timeout=3" << true << "db.school"
        << "results"
        << ""
        << "host='db.school';sslmode='require';connect_timeout='3'";
    QTest::newRow("socket folder as a parameter")
        << "postgresql:///results?host=/run/postgresql" << true << "/run/postgresql"
        << "results"
        << ""
        << "host='/run/postgresql'";
    QTest::newRow("percent-encoded socket folder") << "postgres://%2Fvar%2Frun@/x" << true << "localhost"
                                                   << "x"
                                                   << "/var/run"
                                                   << "";
    QTest::newRow("IPv6 host") << "postgresql://[::1]:5432/q" << true << "::1:5432"
                               << "q"
                               << ""
                               << "host='::1';port='5432'";
    QTest::newRow("two hosts") << "postgresql://a:1,b:2/q" << true << "a,b:1,2"
                               << "q"
                               << ""
                               << "host='a,b';port='1,2'";
    QTest::newRow("password refused") << "postgresql://teacher:secret@school/q" << false << ""
                                      << ""
                                      << ""
                                      << "";
    QTest::newRow("password parameter refused") << "postgresql://school/q?password=secret" << false << ""
                                                << ""
                                                << ""
                                                << "";
}

void TestServerDatabase_::readsAddresses() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, host);
    QFETCH(QString, database);
    QFETCH(QString, user);
    QFETCH(QString, options);
    QVERIFY(ServerAddress::isAddress(text));
    const ServerAddress address(text);
    QCOMPARE(address.valid(), valid);
    if (!valid) {
        QVERIFY(address.problem().contains(QStringLiteral("~/.pgpass")));
        QVERIFY(!address.problem().contains(QStringLiteral("secret")));
        return;
    }
    QCOMPARE(address.hostText(), host);
    QCOMPARE(address.database(), database);
    QCOMPARE(address.user(), user);
    QString given = address.connectOptions();
    given.remove(QStringLiteral(";application_name='Quentara'"));
    given.remove(QStringLiteral(";connect_timeout='10'"));
    given.remove(QStringLiteral("connect_timeout='10'"));
    if (given.startsWith(QLatin1Char(';')))
        given.remove(0, 1);
    QCOMPARE(given, options);
    QVERIFY(!ServerAddress::isAddress(QStringLiteral("/srv/share/")));
}

// The four tables in the schema scoreqen with the fields, types and required flags of the files, and
// the named indexes (Namen's primary key renamed, since the schema holds Dat's NameNr index too).
void TestServerDatabase_::createsTablesWithFieldsAndNamedIndexes() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    bed.open();
    QCOMPARE(
        bed.rows(QStringLiteral(
            "SELECT table_name, column_name, data_type, COALESCE(character_maximum_length, 0), is_nullable "
            "FROM information_schema.columns WHERE table_schema = 'scoreqen' ORDER BY table_name, ordinal_position")),
        (QStringList{"dat datnr integer 0 NO", "dat namenr integer 0 NO", "dat datum timestamp without time zone 0 NO",
                     "dat score smallint 0 YES", "datid id2 integer 0 YES", "namen namenr integer 0 NO",
                     "namen name character varying 50 NO", "namen datei character varying 50 NO",
                     "namenid id1 integer 0 YES", "tasks datnr integer 0 NO", "tasks pos integer 0 NO",
                     "tasks namenr integer 0 NO", "tasks task character varying 40 NO",
                     "tasks answer character varying 40 NO", "tasks verdict character varying 10 NO",
                     "tasks millis integer 0 NO", "tasks datum timestamp without time zone 0 NO"}));
    QCOMPARE(bed.rows(QStringLiteral("SELECT tablename, indexname FROM pg_indexes WHERE schemaname = 'scoreqen' "
                                     "ORDER BY tablename, indexname")),
             (QStringList{"dat Datum", "dat NameNr", "dat Score", "dat Table2Index1", "namen Datei", "namen DateiName",
                          "namen Name", "namen Namen_NameNr", "tasks TasksKey", "tasks TasksNameNrDatum"}));
    QCOMPARE(bed.rows(QStringLiteral("SELECT indexdef LIKE '%(namenr, datum, score)' FROM pg_indexes "
                                     "WHERE indexname = 'NameNr'")),
             QStringList{"true"});
    QCOMPARE(bed.rows(QStringLiteral("SELECT ID1, ID2 FROM NamenID, DatId")), QStringList{"0 0"});
    // Opening again changes nothing.
    bed.database.close();
    bed.open();
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM NamenID")), 1);
    // A server database from before tasks were kept gets the table at its next opening.
    bed.database.connection().execute(QStringLiteral("DROP TABLE Tasks"));
    bed.database.close();
    bed.open();
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_tables WHERE schemaname = 'scoreqen' AND "
                                       "tablename = 'tasks'")),
             1);
}

// The same recordings, a result without a percentage and an import give the same ranking, exercise
// list, training-record rows and exports on both engines.
void TestServerDatabase_::answersAsTheFilesDoForTheSameData() {
    const QStringList recordings{
        "Anna|Add-12 No10|70|2026-03-01 10:00:00",         "Ben|Add-12 No10|95|2026-03-02 11:00:00",
        "Cleo|Add-12 T10sec No10|100|2026-03-02 12:00:00", "Dora|Add-12 No10|80|2026-03-03 09:30:00",
        "Anna|Add-12 No10|85|2026-03-04 08:00:00",         "anna|Add-12 No10|80|2026-03-04 23:59:59",
        "Émile|Add-12 No10|60|2026-03-05 00:00:00",        "Ben|Sub-12 No10|50|2026-03-05 14:30:00",
        "Lee, Pupil|Add-12 No10|80|2026-03-05 15:00:00",   "=Zed|Add-12 No10|0|2026-02-01 00:00:00"};
    QStringList answers[2];
    QByteArray exports[2][2];
    for (const auto& [engineName, engine] : BothEngines) {
        ENGINE_BED(bed, engine)
        bed.open();
        record(bed, recordings);
        DatabaseConnection& connection = bed.database.connection();
        connection.execute(QStringLiteral("INSERT INTO Dat (DatNr, NameNr, Datum, Score) "
                                          "VALUES (100, 2, '2026-03-04 12:00:00', NULL)"));
        QVERIFY(ResultImport::importResult(bed.numbers, {QStringLiteral("Ben"), QStringLiteral("Add-12 No10"),
                                                         QStringLiteral("2026-03-03 07:00:00"), QVariant(90)}) > 0);
        QVERIFY(ResultImport::importResult(bed.numbers, {QStringLiteral("Fay"), QStringLiteral("Add-12 No10"),
                                                         QStringLiteral("2026-03-03 07:00:00"), QVariant()}) > 0);
        QStringList& answer = answers[engine == Engine::SQLite ? 0 : 1];
        // Equal percentages rank in the engine's order: within them the rows are compared sorted.
        QList<RankingRow> ranking =
            RankingQuery::rank(connection, QStringLiteral("Add-12 No10"), QDate(2026, 1, 1), QDate(2026, 3, 6));
        QStringList ranked;
        for (const RankingRow& row : ranking)
            ranked.append(QStringLiteral("%1|%2|%3 %4")
                              .arg(row.score.isNull() ? QStringLiteral("null") : row.score.toString(), row.name,
                                   row.recordedDay.toString(Qt::ISODate), row.recordedTime.toString(Qt::ISODate)));
        answer.append(QStringLiteral("ranks ") + QString::number(ranking.size()));
        for (int i = 0; i < ranking.size(); ++i)
            answer.append(QStringLiteral("rank %1 %2").arg(ranking.at(i).rank).arg(ranked.at(i).section('|', 0, 0)));
        std::sort(ranked.begin(), ranked.end());
        answer += ranked;
        answer += RankingQuery::exerciseList(connection);
        for (const QVariantList& row :
             TrainingRecordQueries::pairs(connection, TrainingRecordQueries::PairOrder::ByNumber))
            answer.append(row.value(0).toString() + QLatin1Char(' ') + row.value(1).toString() + QLatin1Char(' ') +
                          row.value(2).toString());
        // Ordered by name or key, rows of equal names or keys come in the engine's order: the field
        // ordered by is compared.
        for (const QVariantList& row :
             TrainingRecordQueries::pairs(connection, TrainingRecordQueries::PairOrder::ByName))
            answer.append(QStringLiteral("by name ") + row.value(1).toString());
        for (const QVariantList& row :
             TrainingRecordQueries::pairs(connection, TrainingRecordQueries::PairOrder::ByKey))
            answer.append(QStringLiteral("by key ") + row.value(2).toString());
        for (const QVariantList& row : TrainingRecordQueries::resultsOf(connection, 1))
            answer.append(row.value(2).toString() + QLatin1Char(' ') + row.value(3).toString());
        QTemporaryDir exported;
        const QString namen = exported.filePath(QStringLiteral("Namen.csv"));
        const QString dat = exported.filePath(QStringLiteral("Dat.csv"));
        QVERIFY(RecordExport::saveNamen(connection, TrainingRecordQueries::PairOrder::ByNumber, namen, nullptr));
        QVERIFY(RecordExport::saveDat(connection, dat, nullptr));
        for (int file = 0; file < 2; ++file) {
            QFile written(file == 0 ? namen : dat);
            QVERIFY(written.open(QIODevice::ReadOnly));
            exports[engine == Engine::SQLite ? 0 : 1][file] = written.readAll();
        }
        QVERIFY(TrainingRecordQueries::deleteResult(bed.numbers, 100));
        QVERIFY(TrainingRecordQueries::deletePair(bed.numbers, 3));
        answer += bed.rows(QStringLiteral("SELECT COUNT(*), MAX(DatNr) FROM Dat"));
        answer += bed.rows(QStringLiteral("SELECT ID1, ID2 FROM NamenID, DatId"));
        QVERIFY(bed.dialogs.messages.isEmpty());
    }
    QVERIFY(answers[0].contains(QStringLiteral("rank 1 95")));
    QVERIFY(answers[0].contains(QStringLiteral("rank 11 null")));
    QCOMPARE(answers[1], answers[0]);
    QCOMPARE(exports[1][0], exports[0][0]);
    QCOMPARE(exports[1][1], exports[0][1]);
}

// Another instance holds the counter row: every attempt ends after the lock timeout as busy (55P03,
// 10241), pending events are handled, and after 100 attempts the Yes/Cancel question comes; Cancel
// stores nothing and says so.
void TestServerDatabase_::lockedCounterIsBusyThenAsks() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    bed.open();
    QVERIFY(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80) == 1);

    DatabaseConnection other{ServerAddress(bed.location())};
    other.begin();
    other.select(QStringLiteral("SELECT ID2 FROM DatId FOR UPDATE"));
    try {
        DatabaseConnection& connection = bed.database.connection();
        connection.begin();
        const auto end = qScopeGuard([&] { connection.rollback(); });
        connection.select(QStringLiteral("SELECT ID2 FROM DatId FOR UPDATE"));
        QFAIL("the locked row was taken");
    } catch (const EngineError& error) {
        QVERIFY2(error.hasCode(EngineError::LockedByAnotherUser), qPrintable(error.describe()));
        QVERIFY2(error.describe().contains(QStringLiteral("55P03")), qPrintable(error.describe()));
    }

    bed.random.sequence = {2};
    bed.dialogs.answers = {true, false}; // Yes, then Cancel
    QElapsedTimer waited;
    waited.start();
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90), 0);
    QCOMPARE(bed.dialogs.questions, (QStringList{QStringLiteral("Database is busy! Try again?"),
                                                 QStringLiteral("Database is busy! Try again?")}));
    QVERIFY2(waited.elapsed() >= 2 * RecordNumbers::MaxAttempts * DatabaseConnection::BusyTimeoutMs * 9 / 10,
             qPrintable(QString::number(waited.elapsed())));
    QCOMPARE(bed.dialogs.messages.size(), 1);
    QVERIFY(bed.dialogs.messages.first().text.contains(QStringLiteral("(20005)")));
    other.rollback();
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 1);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), 1);

    // Held for a moment only: the recording waits quietly and stores its result.
    other.begin();
    other.select(QStringLiteral("SELECT ID2 FROM DatId FOR UPDATE"));
    QTimer::singleShot(300, [&] { other.rollback(); });
    bed.dialogs.questions.clear();
    bed.dialogs.messages.clear();
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90), 2);
    QVERIFY(bed.dialogs.questions.isEmpty());
    QVERIFY(bed.dialogs.messages.isEmpty());
}

// Any other error of the server is shown with all its entries: the message with the SQLSTATE, then
// its DETAIL.
void TestServerDatabase_::otherErrorsKeepAllTheirEntries() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    bed.open();
    QVERIFY(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80) > 0);
    try {
        bed.database.connection().execute(
            QStringLiteral("INSERT INTO Dat (DatNr, NameNr, Datum, Score) VALUES (1, 1, '2026-01-01 00:00:00', 5)"));
        QFAIL("a second row with DatNr 1 was stored");
    } catch (const EngineError& error) {
        QVERIFY(SqlErrors::isKeyViolation(error));
        QVERIFY(!error.hasCode(EngineError::LockedByAnotherUser));
        QCOMPARE(error.entries().size(), 2);
        QCOMPARE(error.entries().at(0).code, 23505);
        QVERIFY2(error.entries().at(0).text.contains(QStringLiteral("Table2Index1")) &&
                     error.entries().at(0).text.contains(QStringLiteral("(SQLSTATE 23505)")) &&
                     error.entries().at(0).text.startsWith(TestServer::socketFolder()),
                 qPrintable(error.describe()));
        QVERIFY2(error.entries().at(1).text.startsWith(QStringLiteral("DETAIL:")), qPrintable(error.describe()));
    }
    try {
        bed.database.connection().select(QStringLiteral("SELECT * FROM Nowhere"));
        QFAIL("a missing table was read");
    } catch (const EngineError& error) {
        QCOMPARE(error.entries().first().code, ResultsErrorCodes::ServerError);
        QVERIFY2(error.describe().contains(QStringLiteral("42P01")), qPrintable(error.describe()));
    }
}

// A counter put back behind its table: the refused recording writes nothing, the counters move past
// the highest numbers (GREATEST on the server), and the result is stored.
void TestServerDatabase_::counterBehindItsTableCatchesUp() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    bed.open();
    for (int i = 0; i < 3; ++i)
        QVERIFY(bed.recorder.recordResult(QStringLiteral("Anna %1").arg(i), QStringLiteral("Add-12 No10"), 80) > 0);
    bed.database.connection().execute(QStringLiteral("UPDATE NamenID SET ID1 = 1"));
    bed.database.connection().execute(QStringLiteral("UPDATE DatId SET ID2 = 0"));
    const int stored = bed.recorder.recordResult(QStringLiteral("Ben"), QStringLiteral("Add-12 No10"), 90);
    QVERIFY2(bed.dialogs.messages.isEmpty(), qPrintable(bed.dialogs.messages.value(0).text));
    QCOMPARE(stored, 4);
    QCOMPARE(bed.rows(QStringLiteral("SELECT ID1, ID2 FROM NamenID, DatId")), QStringList{"4 4"});
    QCOMPARE(bed.rows(QStringLiteral("SELECT NameNr FROM Namen WHERE Name = 'Ben'")), QStringList{"4"});
    QVERIFY(bed.dialogs.messages.isEmpty());
}

// Maintenance takes the use lock exclusively: refused (10248, nothing changed) while another
// instance has the database open; alone it reindexes, vacuums and keeps every row and counter.
void TestServerDatabase_::maintenanceNeedsTheServerToItself() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    bed.open();
    for (int i = 0; i < 20; ++i)
        QVERIFY(bed.recorder.recordResult(QStringLiteral("P%1").arg(i % 4), QStringLiteral("Add-12 No10"), i) > 0);
    TrainingRecordQueries::deletePair(bed.numbers, 2);
    const QStringList before = bed.rows(QStringLiteral("SELECT DatNr, NameNr, Datum, Score FROM Dat ORDER BY DatNr"));
    {
        ResultsDatabase second;
        second.openServer(bed.location());
        QVERIFY(second.holdsControlLock());
        DatabaseMaintenance maintenance(bed.database);
        QCOMPARE(maintenance.RestructureDatabase(), DatabaseMaintenance::Outcome::DatabaseInUse);
        // The second instance's own maintenance is refused just the same.
        DatabaseMaintenance other(second);
        QCOMPARE(other.RestructureDatabase(), DatabaseMaintenance::Outcome::DatabaseInUse);
    }
    DatabaseMaintenance maintenance(bed.database);
    QCOMPARE(maintenance.RestructureDatabase(), DatabaseMaintenance::Outcome::Restructured);
    QCOMPARE(maintenance.discardedIndexSets(ResultsTable::Namen), 0);
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, NameNr, Datum, Score FROM Dat ORDER BY DatNr")), before);
    QCOMPARE(bed.rows(QStringLiteral("SELECT ID1, ID2 FROM NamenID, DatId")), QStringList{"4 20"});
    // Namen's four, Dat's four and the two of Tasks.
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE schemaname = 'scoreqen'")), 10);

    // While maintenance holds it, a starting instance is told that the database is in use.
    bed.database.tryExclusive();
    ResultsDatabase starting;
    try {
        starting.openServer(bed.location());
        QFAIL("opened while maintenance held the database");
    } catch (const EngineError& error) {
        QVERIFY(error.hasCode(EngineError::DatabaseInUse));
    }
    bed.database.releaseExclusive();
    starting.openServer(bed.location());
    QVERIFY(starting.isOpen());
}

// No password is stored: libpq reads it from PGPASSFILE (or ~/.pgpass) or PGPASSWORD.
void TestServerDatabase_::passwordComesFromLibpqsSources() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    TestServer::administer(QStringLiteral("GRANT ALL ON DATABASE %1 TO pupil").arg(bed.server->name()));
    const QString address = bed.server->address(QStringLiteral("pupil"));
    const QByteArray savedFile = qgetenv("PGPASSFILE");
    const QByteArray savedPassword = qgetenv("PGPASSWORD");
    const auto restore = qScopeGuard([&] {
        qputenv("PGPASSFILE", savedFile);
        qputenv("PGPASSWORD", savedPassword);
    });
    QTemporaryFile empty;
    QVERIFY(empty.open());
    qputenv("PGPASSFILE", empty.fileName().toLocal8Bit());
    qunsetenv("PGPASSWORD");
    try {
        ServerProbe::hasSchema(address);
        QFAIL("logged in without a password");
    } catch (const EngineError& error) {
        QVERIFY(error.hasCode(ResultsErrorCodes::ServerUnavailable));
        QVERIFY2(error.describe().contains(TestServer::socketFolder()) &&
                     error.describe().contains(QStringLiteral("no password supplied")),
                 qPrintable(error.describe()));
    }

    QTemporaryFile passwords;
    QVERIFY(passwords.open());
    passwords.write("*:*:*:pupil:pupil-secret\n");
    passwords.flush();
    QVERIFY(passwords.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    qputenv("PGPASSFILE", passwords.fileName().toLocal8Bit());
    QVERIFY(ServerProbe::hasSchema(address));

    qputenv("PGPASSFILE", empty.fileName().toLocal8Bit());
    qputenv("PGPASSWORD", "pupil-secret");
    QVERIFY(ServerProbe::hasSchema(address));
    qputenv("PGPASSWORD", "wrong");
    try {
        ServerProbe::hasSchema(address);
        QFAIL("logged in with a wrong password");
    } catch (const EngineError& error) {
        QVERIFY2(error.describe().contains(QStringLiteral("password authentication failed")),
                 qPrintable(error.describe()));
        QVERIFY(!error.describe().contains(QStringLiteral("wrong")));
    }
}

void TestServerDatabase_::unreachableServerIsNamedWithTheReason() {
    const QString nowhere = QStringLiteral("postgresql://quentara@/x?host=/nonexistent-quentara-socket");
    try {
        ResultsDatabase database;
        database.openServer(nowhere);
        QFAIL("opened a server that is not there");
    } catch (const EngineError& error) {
        QVERIFY(error.hasCode(ResultsErrorCodes::ServerUnavailable));
        QVERIFY2(error.describe().contains(QStringLiteral("/nonexistent-quentara-socket")) &&
                     error.describe().contains(QStringLiteral("No such file or directory")),
                 qPrintable(error.describe()));
    }
    try {
        ServerProbe::hasSchema(TestServer::address(QStringLiteral("postgres"), QStringLiteral("stranger")));
        QFAIL("a role that does not exist logged in");
    } catch (const EngineError& error) {
        QVERIFY2(error.describe().contains(QStringLiteral("role \"stranger\" does not exist")),
                 qPrintable(error.describe()));
    }
}

// OK with an address tries it at once; a refused one keeps the current place with the reason shown.
// A server without the schema asks txtCreateDirectories: No keeps line 14, Yes creates the schema.
void TestServerDatabase_::networkSettingsTryTheAddressAtOnce() {
    ResultsTestBed bed;
    bed.texts.setText(Slot::txtCreateDirectories, QStringLiteral("create?"));
    NetworkSettings settings(bed.messages, bed.texts);
    const QString current = bed.root();

    QCOMPARE(settings.chosenFolder(true, QStringLiteral("postgresql://quentara@/x?host=/nonexistent-quentara-socket"),
                                   current),
             current);
    QCOMPARE(bed.dialogs.messages.size(), 1);
    QVERIFY(bed.dialogs.messages.first().text.contains(QStringLiteral("/nonexistent-quentara-socket")));
    QCOMPARE(settings.chosenFolder(true, QStringLiteral("postgresql://quentara:pw@/x"), current), current);
    QVERIFY(bed.dialogs.messages.last().text.contains(QStringLiteral("(20008)")));
    QVERIFY(!bed.dialogs.messages.last().text.contains(QStringLiteral("pw@")));
    bed.dialogs.messages.clear();

    TestServerDatabase fresh;
    QVERIFY2(fresh.error().isEmpty(), qPrintable(fresh.error()));
    const QString address = fresh.address();
    QCOMPARE(settings.chosenFolder(true, QStringLiteral(" ") + address, current), address);
    bed.dialogs.answers = {false};
    QCOMPARE(settings.acceptFolder(address, current).line14, current);
    QCOMPARE(bed.dialogs.questions, QStringList{QStringLiteral("create?")});
    QVERIFY(!ServerProbe::hasSchema(address));
    bed.dialogs.answers = {true};
    const NetworkSettings::Outcome accepted = settings.acceptFolder(address, current);
    QCOMPARE(accepted.line14, address);
    QCOMPARE(accepted.dataRoot, address);
    QVERIFY(ServerProbe::hasSchema(address));
    QCOMPARE(settings.acceptFolder(address, current).line14, address); // no question now
    QCOMPARE(bed.dialogs.questions.size(), 2);
    // Cancel with a server as the current place keeps it without a word.
    QCOMPARE(settings.chosenFolder(false, QStringLiteral("/elsewhere/"), address), address);
    QVERIFY(bed.dialogs.messages.isEmpty());
}

void TestServerDatabase_::startUpTakesAReachableServerOnly() {
    const QString exeDir = QStringLiteral("/opt/quentara/");
    TestServerDatabase fresh;
    QVERIFY2(fresh.error().isEmpty(), qPrintable(fresh.error()));
    const DataRootSetting noSchema = DataRootSetting::settle(fresh.address(), exeDir);
    QVERIFY(noSchema.serverUnavailable);
    QCOMPARE(noSchema.dataRoot, exeDir);
    QCOMPARE(noSchema.line14, QString()); // the local database
    ServerProbe::createSchema(fresh.address());
    const DataRootSetting reached = DataRootSetting::settle(fresh.address(), exeDir);
    QVERIFY(!reached.serverUnavailable);
    QCOMPARE(reached.dataRoot, fresh.address());
    QCOMPARE(reached.line14, fresh.address());
    const DataRootSetting unreachable =
        DataRootSetting::settle(QStringLiteral("postgresql://quentara@/x?host=/nonexistent-quentara-socket"), exeDir);
    QVERIFY(unreachable.serverUnavailable);
    QCOMPARE(unreachable.dataRoot, exeDir);
}

// The server is reached but holds no results tables: the message's second line says so, names the
// server and the way to create the tables; the first and last lines stay as they are.
void TestServerDatabase_::startUpSaysWhyAServerWithoutTablesIsNotUsed() {
    const QString exeDir = QStringLiteral("/opt/quentara/");
    const QString message = QStringLiteral("The connection to the server database could not be established!\r\n"
                                           "The local database will be used.");
    const QString networkCommand = QStringLiteral("Options > Network settings");
    TestServerDatabase fresh;
    QVERIFY2(fresh.error().isEmpty(), qPrintable(fresh.error()));
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    Messages messages{sound, dialogs};
    FakeRandomSource random;
    FakeClock clock;
    TextSlots texts;
    ResultsStore store(messages, random, texts, clock, exeDir);
    QCOMPARE(store.settle(fresh.address()), QString()); // the local database
    QVERIFY(store.serverUnavailable());
    const QStringList lines = ServerUnavailableText::compose(message, store.serverWithoutTables(), networkCommand)
                                  .split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("The connection to the server database could not be established!"));
    QVERIFY2(lines.at(1).contains(fresh.name()) && lines.at(1).contains(TestServer::socketFolder()) &&
                 lines.at(1).contains(QStringLiteral("no results tables")) && lines.at(1).contains(networkCommand),
             qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), QStringLiteral("The local database will be used."));

    // A server that cannot be reached at all keeps the message as it is.
    store.settle(QStringLiteral("postgresql://quentara@/x?host=/nonexistent-quentara-socket"));
    QVERIFY(store.serverUnavailable());
    QCOMPARE(ServerUnavailableText::compose(message, store.serverWithoutTables(), networkCommand), message);
}

void TestServerDatabase_::storeRecordsOnTheServer() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    ResultsStore store(bed.messages, bed.random, bed.texts, bed.clock, bed.root());
    QCOMPARE(store.settle(bed.location()), bed.location());
    QVERIFY(!store.serverUnavailable());
    QVERIFY(store.open());
    QVERIFY(store.database().isServer());
    const AnsweredTasks tasks{{QStringLiteral("12+5"), QStringLiteral("17"), TaskVerdict::Correct, 1500}};
    store.RecordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80, tasks);
    QCOMPARE(store.LastExerciseName(), QStringLiteral("Add-12 No10"));
    QCOMPARE(store.RestructureDatabase(), std::optional(DatabaseMaintenance::Outcome::Restructured));
    store.RecordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90, tasks);
    // The tasks of both results, those from before the restructuring kept.
    QCOMPARE(store.database().connection().select(
                 QStringLiteral("SELECT DatNr, Pos, NameNr, Task, Answer, Verdict, Millis FROM Tasks ORDER BY DatNr")),
             (DatabaseConnection::Rows{
                 {1, 1, 1, QStringLiteral("12+5"), QStringLiteral("17"), QStringLiteral("correct"), 1500},
                 {2, 1, 1, QStringLiteral("12+5"), QStringLiteral("17"), QStringLiteral("correct"), 1500}}));
    QCOMPARE(RankingQuery::rank(store.database().connection(), QStringLiteral("Add-12 No10"), QDate(2000, 1, 1),
                                QDate(2100, 1, 1))
                 .size(),
             2);
    QVERIFY(bed.dialogs.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestServerDatabase_)
#include "tst_serverdatabase.moc"
