/*
 * Runs DatabaseMaintenance and ResultsStore on database files in a fresh folder for each test. The
 * first tests fill the tables with generated rows, restructure them and compare contents,
 * counters, file sizes and indexes before and after. The others are about the lock in the NetDir
 * folder: an open database holds it shared, maintenance needs it exclusively, so maintenance gives
 * way to a second open database, and a store that starts during maintenance waits or is cancelled.
 * The lock tests play both sides inside one process, with fake dialogs standing in for the user.
 */
#include "ResultsTestBed.h"
#include "results/ResultsStore.h"
#include "results/store/ControlFolderLock.h"
#include "results/store/DatabaseMaintenance.h"
#include "results/store/ResultsErrorCodes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

// Maintenance over real database files: rebuilt indexes, reclaimed room, a damaged index set
// discarded and built anew, a folder in use by another instance left alone, and a program that
// starts while another one restructures the database.
class TestMaintenance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void healthyDatabaseKeepsEveryRowAndNumber();
    void deletedRowsMakeTheFilesSmallerAndLeaveTheCounters();
    void damagedIndexIsDiscardedAndBuiltAnew_data();
    void damagedIndexIsDiscardedAndBuiltAnew();
    void anotherInstanceLeavesEveryFileByteIdentical();
    void folderWithoutControlFolderIsTakenAsInUse();
    void startDuringMaintenanceWaitsUntilItEnds();
    void cancelledWaitOpensAtTheNextRecording();
    void recordingIntoAClosedDatabaseSaysTheResultWasNotStored();

private:
    // Namen rows for `pairs` pairs and Dat rows for `results` results, numbered from 1, two Tasks
    // rows for each result, the counters at the highest numbers.
    void fill(int pairs, int results);
    QByteArray checksum() const;
    QStringList snapshot();
    // The control file held exclusively, as another instance's maintenance holds it.
    void holdAsMaintenance(ControlFolderLock& lock);

    // Made in init() and dropped in cleanup(), so rows, numbers, locks and recorded dialog
    // messages never carry over from one test or data row to the next.
    std::unique_ptr<ResultsTestBed> m_bed;
};

void TestMaintenance::init() {
    m_bed = std::make_unique<ResultsTestBed>();
    m_bed->open();
}

// Qt Test calls this after a failed test too. The stores, locks and maintenance objects that a
// test holds as local variables are already gone by then, so the bed outlives its users.
void TestMaintenance::cleanup() {
    m_bed.reset();
}

// Expects the empty tables that init() leaves, since it numbers its rows from 1 itself. Both
// counts must be at least 1: the recursive query yields its first row before it looks at :count,
// and the pair of a result is found with a remainder by :pairs.
void TestMaintenance::fill(int pairs, int results) {
    DatabaseConnection& connection = m_bed->database.connection();
    connection.begin();
    connection.execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
                       "INSERT INTO Namen (NameNr, Name, Datei) SELECT i, 'Player ' || i, "
                       "'Add-' || (i % 20) || ' No10' FROM n"),
        {{QStringLiteral(":count"), pairs}});
    // Result i belongs to pair 1 + i % pairs, so with 50 pairs result 49 goes to pair 50 and
    // result 50 to pair 1, and no result points outside Namen. Days stop at 28 to exist in every
    // month, and scores run from 0 to 100. Result 1 is dated 2026-02-02 10:01:00 with score 1.
    connection.execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) SELECT i, 1 + i % :pairs, "
                       "printf('2026-%02d-%02d 10:%02d:00', 1 + i % 12, 1 + i % 28, i % 60), i % 101 "
                       "FROM n"),
        {{QStringLiteral(":count"), results}, {QStringLiteral(":pairs"), pairs}});
    // Two tasks for each result.
    connection.execute(QStringLiteral("INSERT INTO Tasks (DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum) "
                                      "SELECT DatNr, p, NameNr, DatNr || '+' || p, DatNr + p, 'correct', 100 * p, "
                                      "Datum FROM Dat, (SELECT 1 AS p UNION ALL SELECT 2)"));
    // The inserts bring their own numbers and do not touch the counters, so these are set by hand;
    // otherwise the next recording could be given a number that is already in use.
    connection.execute(QStringLiteral("UPDATE NamenID SET ID1 = :id"), {{QStringLiteral(":id"), pairs}});
    connection.execute(QStringLiteral("UPDATE DatId SET ID2 = :id"), {{QStringLiteral(":id"), results}});
    connection.commit();
}

// One hash over the bytes of the five table files, read in a fixed order. Unlike snapshot() it
// also notices a file that was rewritten with the same rows. A file that cannot be opened adds
// nothing to it.
QByteArray TestMaintenance::checksum() const {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char* name : {"Namen.DB", "Dat.DB", "NamenID.DB", "DatId.DB", "Tasks.DB"}) {
        QFile file(m_bed->file(QLatin1String(name)));
        if (file.open(QIODevice::ReadOnly))
            hash.addData(file.readAll());
    }
    return hash.result().toHex();
}

// The contents as a query sees them, with both counters at the end. Each table is sorted by its
// numbers, so the list stays the same when a rebuild moves rows to other places in the file.
QStringList TestMaintenance::snapshot() {
    return m_bed->rows(QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr")) +
           m_bed->rows(QStringLiteral("SELECT DatNr, NameNr, Datum, Score FROM Dat ORDER BY DatNr")) +
           m_bed->rows(QStringLiteral("SELECT DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum FROM Tasks "
                                      "ORDER BY DatNr, Pos")) +
           m_bed->rows(QStringLiteral("SELECT ID1 FROM NamenID")) +
           m_bed->rows(QStringLiteral("SELECT ID2 FROM DatId"));
}

void TestMaintenance::healthyDatabaseKeepsEveryRowAndNumber() {
    fill(50, 500);
    const QStringList before = snapshot();
    DatabaseMaintenance maintenance(m_bed->database);
    QCOMPARE(maintenance.RestructureDatabase(), DatabaseMaintenance::Outcome::Restructured);
    QCOMPARE(snapshot(), before);
    // Rebuilding sound indexes must not count as discarding them; that is kept for damaged ones.
    QCOMPARE(maintenance.discardedIndexSets(ResultsTable::Namen), 0);
    QCOMPARE(maintenance.discardedIndexSets(ResultsTable::Dat), 0);
    // The indexes are all there and the lock is shared again: a second run works as well.
    QCOMPARE(m_bed->scalar(QStringLiteral("SELECT COUNT(*) FROM DatFile.sqlite_master WHERE type = 'index'")), 3);
    // SQLite lists the indexes it creates by itself for constraints here too, so a changed table
    // definition can alter these counts. For Tasks the index is therefore looked up by name.
    QCOMPARE(m_bed->scalar(QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master WHERE type = 'index'")), 3);
    QCOMPARE(m_bed->scalar(QStringLiteral("SELECT COUNT(*) FROM TasksFile.sqlite_master WHERE type = 'index' AND "
                                          "name = 'TasksNameNrDatum'")),
             1);
    QCOMPARE(maintenance.RestructureDatabase(), DatabaseMaintenance::Outcome::Restructured);
}

// Deleting rows in SQLite normally leaves the freed room inside the file, so the files shrink only
// if maintenance really writes them anew. The sizes are taken after the deletes for that reason.
void TestMaintenance::deletedRowsMakeTheFilesSmallerAndLeaveTheCounters() {
    fill(500, 100000);
    m_bed->database.connection().execute(QStringLiteral("DELETE FROM Dat WHERE DatNr % 10 = 0"));
    m_bed->database.connection().execute(QStringLiteral("DELETE FROM Tasks WHERE DatNr % 10 = 0"));
    // Results of the pairs above 250 stay in Dat without their pair. Maintenance has to keep such
    // rows too, as the count of 90000 below shows.
    m_bed->database.connection().execute(QStringLiteral("DELETE FROM Namen WHERE NameNr > 250"));
    const qint64 tasksBefore = QFileInfo(m_bed->file(QStringLiteral("Tasks.DB"))).size();
    const qint64 datBefore = QFileInfo(m_bed->file(QStringLiteral("Dat.DB"))).size();
    const qint64 namenBefore = QFileInfo(m_bed->file(QStringLiteral("Namen.DB"))).size();
    QCOMPARE(DatabaseMaintenance(m_bed->database).RestructureDatabase(), DatabaseMaintenance::Outcome::Restructured);
    QVERIFY2(QFileInfo(m_bed->file(QStringLiteral("Dat.DB"))).size() < datBefore, "Dat.DB is not smaller");
    QVERIFY2(QFileInfo(m_bed->file(QStringLiteral("Namen.DB"))).size() < namenBefore, "Namen.DB is not smaller");
    QVERIFY2(QFileInfo(m_bed->file(QStringLiteral("Tasks.DB"))).size() < tasksBefore, "Tasks.DB is not smaller");
    QCOMPARE(m_bed->scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 90000);
    // Two tasks for each of 100000 results make 200000, less the 20000 that belonged to the
    // deleted results.
    QCOMPARE(m_bed->scalar(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 180000);
    // The counters must not fall back to the highest number still stored, which is 250 in Namen
    // and 99999 in Dat; a number once given out would then be given out again.
    QCOMPARE(m_bed->scalar(QStringLiteral("SELECT ID1 FROM NamenID")), 500);
    QCOMPARE(m_bed->scalar(QStringLiteral("SELECT ID2 FROM DatId")), 100000);
}

// Each row names one index by its file, the schema name under which that file is attached, and its
// table. The table travels as an int and is cast back to ResultsTable::Id in the test.
void TestMaintenance::damagedIndexIsDiscardedAndBuiltAnew_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("table");
    QTest::newRow("Name of Namen.DB") << "Namen.DB"
                                      << "main"
                                      << "Name" << int(ResultsTable::Namen);
    QTest::newRow("DateiName of Namen.DB") << "Namen.DB"
                                           << "main"
                                           << "DateiName" << int(ResultsTable::Namen);
    QTest::newRow("Score of Dat.DB") << "Dat.DB"
                                     << "DatFile"
                                     << "Score" << int(ResultsTable::Dat);
    QTest::newRow("NameNr of Dat.DB") << "Dat.DB"
                                      << "DatFile"
                                      << "NameNr" << int(ResultsTable::Dat);
    QTest::newRow("TasksNameNrDatum of Tasks.DB") << "Tasks.DB"
                                                  << "TasksFile"
                                                  << "TasksNameNrDatum" << int(ResultsTable::Tasks);
}

void TestMaintenance::damagedIndexIsDiscardedAndBuiltAnew() {
    QFETCH(QString, file);
    QFETCH(QString, schema);
    QFETCH(QString, index);
    QFETCH(int, table);
    fill(300, 3000);
    const QStringList before = snapshot();
    const int rootPage =
        m_bed->scalar(QStringLiteral("SELECT rootpage FROM %1.sqlite_master WHERE type = 'index' AND name = '%2'")
                          .arg(schema, index));
    const int pageSize = m_bed->scalar(QStringLiteral("PRAGMA %1.page_size").arg(schema));
    // Page 1 of an SQLite file holds the header and the schema. Overwriting it would ruin the
    // whole file instead of a single index.
    QVERIFY(rootPage > 1);
    // Closed before the file is changed, so that no open connection goes on working with pages it
    // read earlier.
    m_bed->database.close();

    // The index's root page overwritten with rubbish.
    QFile damaged(m_bed->file(file));
    // ReadWrite keeps the existing contents, whereas WriteOnly alone would empty the file. Pages
    // count from 1, so page 5 with 4096 bytes to a page starts at byte 16384.
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    QVERIFY(damaged.seek(qint64(rootPage - 1) * pageSize));
    damaged.write(QByteArray(pageSize, '\x5a'));
    damaged.close();

    m_bed->open();
    // Depending on the index, the check may list what it found or fail with an error; either
    // counts as damage seen. Without this proof the test could pass on a file that was never
    // harmed.
    bool damagedSeen = false;
    try {
        damagedSeen = m_bed->rows(QStringLiteral("PRAGMA %1.integrity_check").arg(schema)) != QStringList{"ok"};
    } catch (const EngineError& error) {
        damagedSeen = error.hasCode(11);
    }
    QVERIFY(damagedSeen);
    DatabaseMaintenance maintenance(m_bed->database);
    QCOMPARE(maintenance.RestructureDatabase(), DatabaseMaintenance::Outcome::Restructured);
    QCOMPARE(maintenance.discardedIndexSets(static_cast<ResultsTable::Id>(table)), 1);
    QCOMPARE(m_bed->rows(QStringLiteral("PRAGMA %1.integrity_check").arg(schema)), QStringList{"ok"});
    QCOMPARE(snapshot(), before);
    // The index serves its lookups again.
    QCOMPARE(m_bed->scalar(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'index' AND name = '%2'")
                               .arg(schema, index)),
             1);
    // INDEXED BY makes SQLite refuse the statement if it cannot use that index, so a silent scan
    // of the table cannot pass for a working index. Only pair 7 has this name.
    QCOMPARE(m_bed->scalar(QStringLiteral("SELECT COUNT(*) FROM Namen INDEXED BY Name WHERE Name = 'Player 7'")), 1);
}

void TestMaintenance::anotherInstanceLeavesEveryFileByteIdentical() {
    fill(50, 500);
    // Leaves room to reclaim, so a maintenance that went ahead in spite of the other instance
    // would change the files.
    m_bed->database.connection().execute(QStringLiteral("DELETE FROM Dat WHERE DatNr % 2 = 0"));
    ResultsDatabase other;
    other.openResultsDatabase(m_bed->databaseFolder());
    // Taken once the second database is open, so that only what maintenance does can make a
    // difference.
    const QByteArray before = checksum();
    QCOMPARE(DatabaseMaintenance(m_bed->database).RestructureDatabase(), DatabaseMaintenance::Outcome::DatabaseInUse);
    QCOMPARE(checksum(), before);
    // The other instance still records.
    QVERIFY(m_bed->recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90) > 0);
    other.close();
    // The refusal was only for the time being: the same open database can be restructured once the
    // other one has closed.
    QCOMPARE(DatabaseMaintenance(m_bed->database).RestructureDatabase(), DatabaseMaintenance::Outcome::Restructured);
}

// The lock lives in NetDir. Without that folder maintenance cannot rule out another instance, so
// it must refuse and leave the files alone, although the database itself still opens.
void TestMaintenance::folderWithoutControlFolderIsTakenAsInUse() {
    m_bed->database.close();
    QVERIFY(QDir(m_bed->databaseFolder() + QStringLiteral("/NetDir")).removeRecursively());
    m_bed->open();
    const QByteArray before = checksum();
    QCOMPARE(DatabaseMaintenance(m_bed->database).RestructureDatabase(), DatabaseMaintenance::Outcome::DatabaseInUse);
    QCOMPARE(checksum(), before);
}

// The bed's own database has to be closed first, because its shared hold would keep the lock from
// becoming exclusive. Tests that call this go on with a ResultsStore of their own on the same
// folder.
void TestMaintenance::holdAsMaintenance(ControlFolderLock& lock) {
    m_bed->database.close();
    QVERIFY(lock.acquireShared(m_bed->databaseFolder() + QStringLiteral("/NetDir")));
    lock.tryExclusive();
    QVERIFY(lock.isExclusive());
}

void TestMaintenance::startDuringMaintenanceWaitsUntilItEnds() {
    ControlFolderLock maintenance;
    holdAsMaintenance(maintenance);
    FakeUserDialogs& dialogs = m_bed->dialogs;
    // The maintenance ends while the starting program waits.
    dialogs.onCheck = [&](int check) {
        // Runs inside store.open(), while the store is waiting, so the test needs no second thread
        // to end the maintenance.
        if (check == 3)
            maintenance.release();
    };
    ResultsStore store(m_bed->messages, m_bed->random, m_bed->texts, m_bed->clock, m_bed->root());
    store.settle(m_bed->root());
    QVERIFY(store.open());
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(dialogs.progress.size(), 1);
    QVERIFY2(dialogs.progress.first().text.contains(QStringLiteral("restructured")),
             qPrintable(dialogs.progress.first().text));
    // The lock is free only from the third check on, so a smaller count would mean that the store
    // had not waited for it.
    QVERIFY(dialogs.progress.first().checks >= 3);
    QVERIFY(!dialogs.progress.first().open);

    store.RecordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90);
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(store.database().connection().select(QStringLiteral("SELECT COUNT(*) FROM Dat")).value(0).value(0), 1);
}

void TestMaintenance::cancelledWaitOpensAtTheNextRecording() {
    ControlFolderLock maintenance;
    holdAsMaintenance(maintenance);
    FakeUserDialogs& dialogs = m_bed->dialogs;
    // The fake user gives up while the lock is still held, so open() has to return false instead
    // of waiting on.
    dialogs.cancelAfterChecks = 2;
    ResultsStore store(m_bed->messages, m_bed->random, m_bed->texts, m_bed->clock, m_bed->root());
    store.settle(m_bed->root());
    QVERIFY(!store.open());
    QCOMPARE(dialogs.messages.size(), 1); // the user is told that the database is in use
    QVERIFY(!store.database().isOpen());

    // After the maintenance, the next recording opens the database and is stored: no restart.
    maintenance.release();
    // No open() before this call: RecordResult has to open the database itself. The message count
    // stays at 1, the one from the cancelled start.
    store.RecordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90);
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(store.database().isOpen());
    QCOMPARE(store.database().connection().select(QStringLiteral("SELECT Score FROM Dat")).value(0).value(0), 90);
    store.RecordResult(QStringLiteral("Ben"), QStringLiteral("Add-12 No10"), 70);
    QCOMPARE(store.database().connection().select(QStringLiteral("SELECT COUNT(*) FROM Dat")).value(0).value(0), 2);
    QCOMPARE(dialogs.messages.size(), 1);
}

void TestMaintenance::recordingIntoAClosedDatabaseSaysTheResultWasNotStored() {
    ControlFolderLock maintenance;
    holdAsMaintenance(maintenance);
    FakeUserDialogs& dialogs = m_bed->dialogs;
    dialogs.cancelAfterChecks = 1;
    ResultsStore store(m_bed->messages, m_bed->random, m_bed->texts, m_bed->clock, m_bed->root());
    store.settle(m_bed->root());
    QVERIFY(!store.open());
    // Drops the message from the failed open(), so that the count below covers the recording
    // alone.
    dialogs.messages.clear();

    // Still restructured, and the user does not wait: one message says what became of the result.
    store.RecordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90);
    // The exercise counts as the last one done even though its result could not be stored.
    QCOMPARE(store.LastExerciseName(), QStringLiteral("Add-12 No10"));
    QCOMPARE(dialogs.messages.size(), 1);
    const QString told = dialogs.messages.first().text;
    QVERIFY2(told.startsWith(QStringLiteral("This result was not stored")) &&
                 told.contains(QStringLiteral("(%1)").arg(ResultsErrorCodes::DatabaseNotOpen)) &&
                 told.contains(QStringLiteral("(%1)").arg(EngineError::DatabaseInUse)),
             qPrintable(told));
    // Released before the bed opens the folder again, which would otherwise meet the exclusive
    // lock. The empty table then confirms what the message told the user.
    maintenance.release();
    m_bed->open();
    QCOMPARE(m_bed->scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 0);
}

QTEST_GUILESS_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
