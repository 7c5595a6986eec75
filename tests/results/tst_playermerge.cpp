/*
 * Checks that PlayerMerge gives a player's results another name, on SQLite and on a PostgreSQL
 * server, without losing or renumbering anything. The usual path is this: seven results are
 * recorded in a new bed, plan works out the steps, carryOut writes them, and the tables are
 * compared with expected rows or with a copy read beforehand. When the merge fails halfway or the
 * plan is out of date, the tables must be as they were. One test plays a merge by hand against a
 * recording in a second thread, and the last asks only for the names to offer.
 */
#include "ResultsTestBed.h"
#include "results/PlayerMerge.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <thread>

namespace {

// The exercise keys as Namen.Datei holds them. A pair is one name with one key, so a player has as
// many pairs as exercises played.
const QString Add = QStringLiteral("Add-12 No10");
const QString Sub = QStringLiteral("Sub-12 No10");
const QString Mul = QStringLiteral("Mul-12 No10");

// Two spellings of one player and another player: pairs 1 anna/Add, 2 Anna/Add, 3 anna/Sub,
// 4 Anna/Sub, 5 anna/Mul, 6 Ben/Add; results 1 to 7.
void recordPlayers(ResultsTestBed& bed) {
    // anna/Add comes twice, as results 1 and 4, so that merging pair 1 has more than one result to
    // move. The array holds references to the keys, which outlive it.
    const std::pair<const char*, const QString&> recordings[] = {
        {"anna", Add}, {"Anna", Add}, {"anna", Sub}, {"anna", Add}, {"Anna", Sub}, {"anna", Mul}, {"Ben", Add}};
    int minute = 0;
    for (const auto& [name, key] : recordings) {
        // The minute is raised before use and goes into the score as well: result 1 is stored at
        // 09:01 with 51, result 7 at 09:07 with 57. As no two results are alike in date or score,
        // results that changed places would be noticed.
        bed.clock.current = QDateTime(QDate(2026, 3, 5), QTime(9, ++minute));
        QVERIFY(bed.recorder.recordResult(QString::fromLatin1(name), key, 50 + minute) > 0);
    }
}

QString taskTable(const ResultsTestBed& bed) {
    // On SQLite the table is reached through its schema name, on the server by its bare name.
    // Whether bed.server is set is how these helpers tell the engines apart.
    return bed.server ? QStringLiteral("Tasks") : QStringLiteral("TasksFile.Tasks");
}

// Two tasks per result in the task record, which the store makes beside the results (its own file
// on SQLite).
void addTaskRecord(ResultsTestBed& bed) {
    // NameNr is copied from Dat, so a task starts under the pair of its result. This has to run
    // after recordPlayers, as an empty Dat would give no tasks; with its seven results it makes 14
    // rows.
    DatabaseConnection& connection = bed.database.connection();
    for (int pos = 1; pos <= 2; ++pos)
        connection.execute(QStringLiteral("INSERT INTO %1 (DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum) "
                                          "SELECT DatNr, :pos, NameNr, '7*8', '56', 'correct', 900, "
                                          "'2026-03-05 09:00:00' FROM Dat")
                               .arg(taskTable(bed)),
                           {{QStringLiteral(":pos"), pos}});
}

// Every update of the task record fails, as a full disk or a damaged file would make it fail.
void refuseTaskUpdates(ResultsTestBed& bed) {
    // A trigger lets the failure strike inside carryOut, after the plan was made. It fires only
    // when a row is updated, so the tasks have to be added first; without them the merge would
    // have nothing to be refused.
    DatabaseConnection& connection = bed.database.connection();
    if (!bed.server) {
        // SQLite's ABORT undoes just the failing statement and leaves the transaction open with
        // its earlier changes. Results already moved therefore go back only if the merge rolls
        // back.
        connection.execute(QStringLiteral("CREATE TRIGGER TasksFile.Refused BEFORE UPDATE ON Tasks "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        return;
    }
    // A PostgreSQL trigger calls a function, which must exist first. The function's body is itself
    // a quoted literal, hence the doubled quotes around refused.
    connection.execute(QStringLiteral("CREATE FUNCTION refused() RETURNS trigger LANGUAGE plpgsql AS "
                                      "'BEGIN RAISE EXCEPTION ''refused''; END'"));
    connection.execute(
        QStringLiteral("CREATE TRIGGER Refused BEFORE UPDATE ON Tasks FOR EACH ROW EXECUTE FUNCTION refused()"));
}

// A row comes back as its columns joined by blanks, such as "1 anna Add-12 No10". The fixed order
// lets whole lists be compared.
QStringList pairs(ResultsTestBed& bed) {
    return bed.rows(QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr"));
}
QStringList results(ResultsTestBed& bed) {
    return bed.rows(QStringLiteral("SELECT DatNr, NameNr, Datum, Score FROM Dat ORDER BY DatNr"));
}
// Both number counters in one text. A merge must leave them alone: it gives out no new number and
// does not free the number of a removed pair.
QString counters(ResultsTestBed& bed) {
    return QStringLiteral("%1 %2").arg(bed.scalar(QStringLiteral("SELECT ID1 FROM NamenID")),
                                       bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")));
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot's _data function before
// it; the test then runs once for each row. Each run declares its own bed, so no test builds on
// what another one stored.
class TestPlayerMerge : public QObject {
    Q_OBJECT

private slots:
    void movesPairsKeepingNumbersAndCounters_data();
    void movesPairsKeepingNumbersAndCounters();
    void tasksMoveWithTheirResults_data();
    void tasksMoveWithTheirResults();
    void failureOnTheWayChangesNothing_data();
    void failureOnTheWayChangesNothing();
    void pairsChangedSinceThePlanWriteNothing_data();
    void pairsChangedSinceThePlanWriteNothing();
    void recordingDuringAMergeKeepsItsResult();
    void offersTheOtherNames_data();
    void offersTheOtherNames();
};

// nameNr picks a pair, and with everyExercise the pairs of the same name in other exercises go
// along: pair 3 with "Hanna" also renames pairs 1 and 5. merges counts the pairs whose new name
// already exists for their key; these are dissolved into the existing pair, while the others are
// renamed and keep their number.
void TestPlayerMerge::movesPairsKeepingNumbersAndCounters_data() {
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<int>("nameNr");
    QTest::addColumn<bool>("everyExercise");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("merges");
    QTest::addColumn<QStringList>("expectedPairs");   // NameNr Name Datei
    QTest::addColumn<QStringList>("expectedResults"); // DatNr NameNr

    struct Case {
        const char* name;
        int nameNr;
        bool every;
        const char* newName;
        int merges;
        QStringList pairs;
        QStringList results;
    };
    // The expectation when pairs are only renamed, since a result refers to the number of its pair
    // and not to the name. Result 4 is under pair 1 because it is the second recording of
    // anna/Add.
    const QStringList untouched{"1 1", "2 2", "3 3", "4 1", "5 4", "6 5", "7 6"};
    // The first case, traced: pairs 1 and 3 meet Anna's pairs 2 and 4, so results 1 and 4 go to 2,
    // result 3 goes to 4, and pairs 1 and 3 vanish. Anna has no Mul, so pair 5 only changes its
    // name. In the last case "6 Ben  Add-12 No10" has two blanks: one belongs to the name, the
    // other joins the columns.
    const Case cases[] = {
        {"anna merged into Anna in every exercise, Mul renamed",
         1,
         true,
         "Anna",
         2,
         {"2 Anna Add-12 No10", "4 Anna Sub-12 No10", "5 Anna Mul-12 No10", "6 Ben Add-12 No10"},
         {"1 2", "2 2", "3 4", "4 2", "5 4", "6 5", "7 6"}},
        {"one pair renamed",
         1,
         false,
         "Hanna",
         0,
         {"1 Hanna Add-12 No10", "2 Anna Add-12 No10", "3 anna Sub-12 No10", "4 Anna Sub-12 No10", "5 anna Mul-12 No10",
          "6 Ben Add-12 No10"},
         untouched},
        {"a name renamed in every exercise",
         3,
         true,
         "Hanna",
         0,
         {"1 Hanna Add-12 No10", "2 Anna Add-12 No10", "3 Hanna Sub-12 No10", "4 Anna Sub-12 No10",
          "5 Hanna Mul-12 No10", "6 Ben Add-12 No10"},
         untouched},
        {"one pair onto an existing pair joins it",
         3,
         false,
         "Anna",
         1,
         {"1 anna Add-12 No10", "2 Anna Add-12 No10", "4 Anna Sub-12 No10", "5 anna Mul-12 No10", "6 Ben Add-12 No10"},
         {"1 1", "2 2", "3 4", "4 1", "5 4", "6 5", "7 6"}},
        {"the other way round",
         2,
         false,
         "anna",
         1,
         {"1 anna Add-12 No10", "3 anna Sub-12 No10", "4 Anna Sub-12 No10", "5 anna Mul-12 No10", "6 Ben Add-12 No10"},
         {"1 1", "2 1", "3 3", "4 1", "5 4", "6 5", "7 6"}},
        {"a trailing blank makes another name",
         6,
         true,
         "Ben ",
         0,
         {"1 anna Add-12 No10", "2 Anna Add-12 No10", "3 anna Sub-12 No10", "4 Anna Sub-12 No10", "5 anna Mul-12 No10",
          "6 Ben  Add-12 No10"},
         untouched},
    };
    for (const auto& [engineName, engine] : BothEngines)
        for (const Case& c : cases)
            QTest::addRow("%s: %s", engineName, c.name)
                << engine << c.nameNr << c.every << QString::fromLatin1(c.newName) << c.merges << c.pairs << c.results;
}

void TestPlayerMerge::movesPairsKeepingNumbersAndCounters() {
    QFETCH(Engine, engine);
    QFETCH(int, nameNr);
    QFETCH(bool, everyExercise);
    QFETCH(QString, newName);
    QFETCH(int, merges);
    QFETCH(QStringList, expectedPairs);
    QFETCH(QStringList, expectedResults);

    ENGINE_BED(bed, engine)
    bed.open();
    recordPlayers(bed);
    // NameNr is left out, being the one column of Dat that a merge may change; the rest has to be
    // equal afterwards in every case.
    const QStringList datesAndScores = bed.rows(QStringLiteral("SELECT DatNr, Datum, Score FROM Dat ORDER BY DatNr"));
    const QString countersBefore = counters(bed);

    const PlayerMerge::Plan plan = PlayerMerge::plan(bed.database.connection(), nameNr, everyExercise, newName);
    QCOMPARE(plan.merges(), merges);
    // Receives the steps that were really carried out, which must be the planned ones. The
    // argument is optional, as the other tests show.
    PlayerMerge::Plan done;
    QCOMPARE(PlayerMerge::carryOut(bed.numbers, plan, &done), PlayerMerge::Outcome::Done);
    QVERIFY(done.steps == plan.steps);

    QCOMPARE(pairs(bed), expectedPairs);
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, NameNr FROM Dat ORDER BY DatNr")), expectedResults);
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, Datum, Score FROM Dat ORDER BY DatNr")), datesAndScores);
    QCOMPARE(counters(bed), countersBefore);
    QVERIFY(bed.dialogs.messages.isEmpty());
}

void TestPlayerMerge::tasksMoveWithTheirResults_data() {
    QTest::addColumn<Engine>("engine");
    for (const auto& [engineName, engine] : BothEngines)
        QTest::newRow(engineName) << engine;
}

void TestPlayerMerge::tasksMoveWithTheirResults() {
    QFETCH(Engine, engine);
    ENGINE_BED(bed, engine)
    bed.open();
    recordPlayers(bed);
    addTaskRecord(bed);
    QVERIFY(PlayerMerge::hasTaskTable(bed.database.connection()));

    // This merge has both kinds of step. The tasks of results 1, 3 and 4 change pair, from 1 to 2
    // and from 3 to 4, while those of result 6 stay under pair 5, which is only renamed.
    const PlayerMerge::Plan plan = PlayerMerge::plan(bed.database.connection(), 1, true, QStringLiteral("Anna"));
    QCOMPARE(PlayerMerge::carryOut(bed.numbers, plan), PlayerMerge::Outcome::Done);

    // Every task is under its result's pair again, none lost.
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, Pos, NameNr FROM %1 ORDER BY DatNr, Pos").arg(taskTable(bed))),
             QStringList({"1 1 2", "1 2 2", "2 1 2", "2 2 2", "3 1 4", "3 2 4", "4 1 2", "4 2 2", "5 1 4", "5 2 4",
                          "6 1 5", "6 2 5", "7 1 6", "7 2 6"}));
}

void TestPlayerMerge::failureOnTheWayChangesNothing_data() {
    // This test too needs one row per engine and nothing else, so it shares that list.
    tasksMoveWithTheirResults_data();
}

void TestPlayerMerge::failureOnTheWayChangesNothing() {
    QFETCH(Engine, engine);
    ENGINE_BED(bed, engine)
    bed.open();
    recordPlayers(bed);
    addTaskRecord(bed);
    refuseTaskUpdates(bed);
    const QStringList pairsBefore = pairs(bed);
    const QStringList resultsBefore = results(bed);
    const QString countersBefore = counters(bed);
    const QString tasks = QStringLiteral("SELECT DatNr, Pos, NameNr FROM %1 ORDER BY DatNr, Pos").arg(taskTable(bed));
    const QStringList tasksBefore = bed.rows(tasks);

    // The first pair's results have moved when its tasks fail to follow.
    const PlayerMerge::Plan plan = PlayerMerge::plan(bed.database.connection(), 1, true, QStringLiteral("Anna"));
    QVERIFY_THROWS_EXCEPTION(EngineError, PlayerMerge::carryOut(bed.numbers, plan));

    // A transaction still open here would mean that the exception left carryOut without a
    // rollback. The reads below use the same connection and would then see half a merge or, on the
    // server, be refused.
    QVERIFY(!bed.database.connection().inTransaction());
    QCOMPARE(pairs(bed), pairsBefore);
    QCOMPARE(results(bed), resultsBefore);
    QCOMPARE(counters(bed), countersBefore);
    QCOMPARE(bed.rows(tasks), tasksBefore);
}

void TestPlayerMerge::pairsChangedSinceThePlanWriteNothing_data() {
    tasksMoveWithTheirResults_data();
}

void TestPlayerMerge::pairsChangedSinceThePlanWriteNothing() {
    QFETCH(Engine, engine);
    ENGINE_BED(bed, engine)
    bed.open();
    recordPlayers(bed);
    const PlayerMerge::Plan plan = PlayerMerge::plan(bed.database.connection(), 1, true, QStringLiteral("Anna"));
    // Meanwhile "Anna" plays Mul for the first time: anna's Mul pair would now be merged, not renamed,
    // which the user was not asked about.
    QVERIFY(bed.recorder.recordResult(QStringLiteral("Anna"), Mul, 75) > 0);
    // Read after the extra recording, which has to survive as well.
    const QStringList pairsBefore = pairs(bed);
    const QStringList resultsBefore = results(bed);

    // The plan counted two merges, but the tables now call for three. carryOut has to notice this
    // before it writes, and report it as an outcome, not as an exception.
    QCOMPARE(PlayerMerge::carryOut(bed.numbers, plan), PlayerMerge::Outcome::Changed);
    QCOMPARE(pairs(bed), pairsBefore);
    QCOMPARE(results(bed), resultsBefore);
    QVERIFY(!bed.database.connection().inTransaction());
}

// On a server, a recording of "anna" that starts while a merge of anna into Anna holds its locks
// stores its result under a pair that exists once both have committed, never under the one the
// merge removed. (With SQLite the write lock keeps them apart whole.)
void TestPlayerMerge::recordingDuringAMergeKeepsItsResult() {
    ENGINE_BED(bed, Engine::PostgreSQL)
    bed.open();
    QVERIFY(bed.recorder.recordResult(QStringLiteral("anna"), Add, 50) > 0);
    QVERIFY(bed.recorder.recordResult(QStringLiteral("Anna"), Add, 60) > 0);

    // Another instance merges pair 1 (anna) into pair 2 (Anna), as a merge does it: both counters
    // held, the results moved, the pair removed; it has not committed yet.
    ResultsDatabase merging;
    merging.openServer(bed.server->address());
    DatabaseConnection& merge = merging.connection();
    merge.begin();
    // FOR UPDATE keeps the counter rows locked until the commit, so a recording that needs one of
    // them has to wait. The order, NamenID before DatId, matters: transactions that took the two
    // in opposite orders could block each other.
    merge.select(QStringLiteral("SELECT ID1 FROM NamenID FOR UPDATE"));
    merge.select(QStringLiteral("SELECT ID2 FROM DatId FOR UPDATE"));
    merge.execute(QStringLiteral("UPDATE Dat SET NameNr = 2 WHERE NameNr = 1"));
    merge.execute(QStringLiteral("DELETE FROM Namen WHERE NameNr = 1"));

    // The thread writes recorded and this one reads it only after join, so it needs no lock of its
    // own. Until then bed's connection belongs to the thread, and the main thread works with its
    // own two connections.
    int recorded = 0;
    std::thread recording([&] { recorded = bed.recorder.recordResult(QStringLiteral("anna"), Add, 70); });
    // The merge commits while the recording waits for one of its locks.
    ResultsDatabase watching;
    watching.openServer(bed.server->address());
    QElapsedTimer waited;
    waited.start();
    // A session that waits for a lock has a row in pg_locks that is not granted, which tells that
    // the recording has begun and is held up. If none appears within ten seconds the merge commits
    // all the same, so the test ends instead of hanging.
    while (watching.connection()
                   .select(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE NOT granted"))
                   .value(0)
                   .value(0)
                   .toInt() == 0 &&
           waited.elapsed() < 10000)
        QThread::usleep(200);
    merge.commit();
    recording.join();

    QVERIFY(recorded > 0);
    // Pair 1 is gone by now. A recording that had looked it up before the commit and kept its
    // number would leave a result without a pair, which is counted here.
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat WHERE NameNr NOT IN (SELECT NameNr FROM Namen)")), 0);
    // The thread's result must be under a pair named anna, made anew, and not under Anna, who took
    // over the earlier one.
    QCOMPARE(bed.rows(QStringLiteral("SELECT N.Name, D.Score FROM Dat D JOIN Namen N ON N.NameNr = D.NameNr "
                                     "WHERE D.DatNr = %1")
                          .arg(recorded)),
             QStringList{QStringLiteral("anna 70")});
}

void TestPlayerMerge::offersTheOtherNames_data() {
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("names");
    // The player's own name is left out, but a spelling with other capitals is another player.
    // Names are expected in binary order, capitals first, so Ben comes before anna. anna has three
    // pairs and Anna two, yet either is listed once.
    for (const auto& [engineName, engine] : BothEngines) {
        QTest::addRow("%s: with a pair of the key", engineName)
            << engine << QStringLiteral("Anna") << Add << QStringList{"Ben", "anna"};
        // Pair 5 is the only one with Mul and belongs to the player asked about, so nothing is
        // left to offer.
        QTest::addRow("%s: nobody else has the key", engineName)
            << engine << QStringLiteral("anna") << Mul << QStringList{};
        QTest::addRow("%s: every other name, each once", engineName)
            << engine << QStringLiteral("Ben") << QString() << QStringList{"Anna", "anna"};
    }
}

void TestPlayerMerge::offersTheOtherNames() {
    QFETCH(Engine, engine);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QStringList, names);
    ENGINE_BED(bed, engine)
    bed.open();
    recordPlayers(bed);
    QCOMPARE(PlayerMerge::otherNames(bed.database.connection(), name, key), names);
}

// The tests need no window, so an application object without GUI is enough. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPlayerMerge)
#include "tst_playermerge.moc"
