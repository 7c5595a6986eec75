/*
 * Fills a source results folder, imports it into a separate local database with ResultImport and
 * checks both the returned summary and the rows that arrived. Each test function, and each data
 * row of it, gets two fresh folders from init(). The source's own connection is closed before
 * BrowsedDatabase opens the same folder for the import. The local side is reached through its
 * RecordNumbers object, so imported results get new local numbers, and its fake dialogs show
 * whether the import reported an error.
 */
#include "ResultsTestBed.h"
#include "results/ResultImport.h"
#include "results/TaskRows.h"
#include "results/store/BrowsedDatabase.h"

#include <QFile>
#include <QTest>

// Import from another results folder into the local database: rows that cannot be results are
// skipped and counted, names written by a Windows program arrive readable, a large folder is read
// in batches, and a cancelled import leaves the local database as it was.
class TestResultImport : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each data row, not just once per test
    // function, so no row sees what an earlier one imported.
    void init();
    void cleanup();

    void impossibleRowsAreSkippedAndCounted_data();
    void impossibleRowsAreSkippedAndCounted();
    void windowsNameArrivesReadable();
    void everyBatchIsImported();
    void cancelMidwayLeavesTheLocalDatabaseUnchanged();
    void tasksTravelWithTheirResults_data();
    void tasksTravelWithTheirResults();

private:
    // The source folder: a results database of its own, filled by plain SQL so that it may hold
    // what no recording would write.
    void fillSource(const QStringList& statements);
    // `pairs` pairs and `results` results spread over them, all valid.
    void fillSourceWith(int pairs, int results);
    // The text of all local rows and of both number counters, for comparing the database before
    // and after an import.
    QStringList localSnapshot();

    // The beds are held by pointer because init() builds new ones for each run.
    std::unique_ptr<ResultsTestBed> m_local;
    std::unique_ptr<ResultsTestBed> m_source;
};

void TestResultImport::init() {
    m_local = std::make_unique<ResultsTestBed>();
    m_local->open();
    m_source = std::make_unique<ResultsTestBed>();
    m_source->open();
}

void TestResultImport::cleanup() {
    m_source.reset();
    m_local.reset();
}

// Runs the statements in one transaction and then closes the source database. Afterwards the tests
// use m_source for its paths and open the folder anew through BrowsedDatabase.
void TestResultImport::fillSource(const QStringList& statements) {
    DatabaseConnection& connection = m_source->database.connection();
    connection.begin();
    for (const QString& statement : statements)
        connection.execute(statement);
    connection.commit();
    m_source->database.close();
}

// Each number i is turned into one valid result. With 40 pairs, i = 3500 belongs to pair 1 + 20 =
// 21, has the date 2026-09-01 10:20:00 and the score 66. Days stop at 28, so they exist in every
// month, and i % 101 keeps scores within 0 to 100. The source's number counters are not touched.
void TestResultImport::fillSourceWith(int pairs, int results) {
    fillSource({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO Namen (NameNr, Name, Datei) SELECT i, 'Player ' || i, 'Add-12 No10' FROM n")
                    .arg(pairs),
                // Not through arg(): printf's "%02d" would read as a place marker.
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") +
                    QString::number(results) +
                    QStringLiteral(") INSERT INTO Dat (DatNr, NameNr, Datum, Score) SELECT i, 1 + i % ") +
                    QString::number(pairs) +
                    QStringLiteral(", printf('2026-%02d-%02d 10:%02d:00', 1 + i % 12, 1 + i % 28, i % 60), "
                                   "i % 101 FROM n")});
}

// The counters belong to the snapshot because an import could leave the rows alone and still use
// up numbers. The ORDER BY clauses make two snapshots comparable as plain lists.
QStringList TestResultImport::localSnapshot() {
    return m_local->rows(QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr")) +
           m_local->rows(QStringLiteral("SELECT DatNr, NameNr, Datum, Score FROM Dat ORDER BY DatNr")) +
           m_local->rows(QStringLiteral("SELECT DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum FROM Tasks "
                                        "ORDER BY DatNr, Pos")) +
           m_local->rows(QStringLiteral("SELECT ID1 FROM NamenID")) +
           m_local->rows(QStringLiteral("SELECT ID2 FROM DatId"));
}

void TestResultImport::impossibleRowsAreSkippedAndCounted_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("score");
    // SQL expressions, stored as they are: the source folder may come from anywhere.
    QTest::newRow("score 500") << "'Anna'"
                               << "'2026-03-05 14:30:00'"
                               << "500";
    QTest::newRow("score below 0") << "'Anna'"
                                   << "'2026-03-05 14:30:00'"
                                   << "-1";
    QTest::newRow("score not a number") << "'Anna'"
                                        << "'2026-03-05 14:30:00'"
                                        << "'many'";
    // 50.5 lies within the allowed range but is refused, not rounded: a score has to be a whole
    // number.
    QTest::newRow("score with a fraction") << "'Anna'"
                                           << "'2026-03-05 14:30:00'"
                                           << "50.5";
    QTest::newRow("date not a date") << "'Anna'"
                                     << "'not a date'"
                                     << "80";
    // The text has the right form, so this case fails on the calendar, not on the pattern.
    QTest::newRow("day not in the calendar") << "'Anna'"
                                             << "'2026-02-30 14:30:00'"
                                             << "80";
    QTest::newRow("empty name") << "''"
                                << "'2026-03-05 14:30:00'"
                                << "80";
    // Blanks alone count as no name, just like the empty text above.
    QTest::newRow("blank name") << "'   '"
                                << "'2026-03-05 14:30:00'"
                                << "80";
}

void TestResultImport::impossibleRowsAreSkippedAndCounted() {
    QFETCH(QString, name);
    QFETCH(QString, date);
    QFETCH(QString, score);
    // The doubtful result 2 stands between two good ones, so the import has to go on after
    // skipping it. Result 3 has no score, which is allowed.
    fillSource({QStringLiteral("INSERT INTO Namen VALUES (1, 'Ben', 'Add-12 No10')"),
                QStringLiteral("INSERT INTO Namen VALUES (2, %1, 'Add-12 No10')").arg(name),
                QStringLiteral("INSERT INTO Dat VALUES (1, 1, '2026-03-04 09:00:00', 70)"),
                QStringLiteral("INSERT INTO Dat VALUES (2, 2, %1, %2)").arg(date, score),
                QStringLiteral("INSERT INTO Dat VALUES (3, 1, '2026-03-06 09:00:00', NULL)")});
    BrowsedDatabase source(m_source->databaseFolder());
    FakeUserDialogs dialogs;
    const auto progress = dialogs.showProgress(QStringLiteral("Import"), 3);
    const ResultImport::Summary summary = ResultImport::importAll(source.connection(), m_local->numbers, *progress);
    // Imported and skipped add up to the three source rows. A skipped row is neither a
    // cancellation nor a reason to give up.
    QCOMPARE(summary.imported, 2);
    QCOMPARE(summary.skipped, 1);
    QVERIFY(!summary.cancelled && !summary.gaveUp);
    // The missing score arrives as NULL and does not turn into 0.
    QCOMPARE(
        m_local->rows(QStringLiteral("SELECT N.Name, D.Datum, D.Score FROM Dat D JOIN Namen N USING (NameNr) "
                                     "ORDER BY D.DatNr")),
        (QStringList{QStringLiteral("Ben 2026-03-04 09:00:00 70"), QStringLiteral("Ben 2026-03-06 09:00:00 null")}));

    // The single import of the same row, as the import button makes it, stores nothing either.
    const DatabaseConnection::Rows row = source.connection().select(
        QStringLiteral("SELECT N.Name, N.Datei, D.Datum, D.Score FROM Dat D JOIN Namen N USING (NameNr) "
                       "WHERE D.DatNr = 2"));
    // The score is handed over as the QVariant that was read, so a text or a fraction reaches the
    // check without being converted to a number first.
    const ResultImport::Result single{row.value(0).value(0).toString(), row.value(0).value(1).toString(),
                                      row.value(0).value(2).toString(), row.value(0).value(3)};
    // 0 means that no number was given and nothing was stored; the count below stays at the two
    // results of the whole import.
    QCOMPARE(ResultImport::importResult(m_local->numbers, single), 0);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 2);
    QVERIFY(m_local->dialogs.messages.isEmpty());
}

// The two encodings stand side by side in one folder, so the choice has to be made name by name.
// The byte FC is not valid UTF-8, which marks the first name as Windows text; reading the second
// name that way too would turn its ë into two wrong characters.
void TestResultImport::windowsNameArrivesReadable() {
    // "Jürgen" in Windows-1252 (and Latin-1) bytes, which are not UTF-8; and a name in UTF-8 beside it.
    fillSource({QStringLiteral("INSERT INTO Namen VALUES (1, CAST(X'4AFC7267656E' AS TEXT), 'Add-12 No10')"),
                QStringLiteral("INSERT INTO Namen VALUES (2, 'Zoë', 'Add-12 No10')"),
                QStringLiteral("INSERT INTO Dat VALUES (1, 1, '2026-03-04 09:00:00', 70)"),
                QStringLiteral("INSERT INTO Dat VALUES (2, 2, '2026-03-04 09:05:00', 75)")});
    BrowsedDatabase source(m_source->databaseFolder());
    FakeUserDialogs dialogs;
    const auto progress = dialogs.showProgress(QStringLiteral("Import"), 2);
    QCOMPARE(ResultImport::importAll(source.connection(), m_local->numbers, *progress).imported, 2);
    QCOMPARE(m_local->rows(QStringLiteral("SELECT Name FROM Namen ORDER BY NameNr")),
             (QStringList{QString::fromUtf8("Jürgen"), QString::fromUtf8("Zoë")}));
}

void TestResultImport::everyBatchIsImported() {
    // Recorded before the import, so this pair has the local number 1 while the source knows it as
    // number 3. The import must find it by name and exercise and must not carry the source's
    // number over.
    m_local->recorder.recordResult(QStringLiteral("Player 3"), QStringLiteral("Add-12 No10"), 55);
    fillSourceWith(40, 3500);
    BrowsedDatabase source(m_source->databaseFolder());
    FakeUserDialogs dialogs;
    const auto progress = dialogs.showProgress(QStringLiteral("Import"), 3500);
    // The last argument is the batch size: 3500 results in batches of 500 make seven rounds.
    const ResultImport::Summary summary =
        ResultImport::importAll(source.connection(), m_local->numbers, *progress, 500);
    QVERIFY2(m_local->dialogs.messages.isEmpty(), qPrintable(m_local->dialogs.messages.value(0).text));
    QCOMPARE(summary.imported, 3500);
    QCOMPARE(summary.skipped, 0);
    // Seven batches, each one told.
    QCOMPARE(dialogs.progress.first().done, (QList<qint64>{0, 500, 1000, 1500, 2000, 2500, 3000, 3500}));
    // 3500 imported results and the one recorded beforehand.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 3501);
    // The pair that was there keeps its number; the others are added once each.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(*) FROM Namen")), 40);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT NameNr FROM Namen WHERE Name = 'Player 3'")), 1);
    // Both counters stand at the last number given, so the next recording continues without a
    // collision.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT ID1 FROM NamenID")), 40);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT ID2 FROM DatId")), 3501);
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT MAX(DatNr) FROM Dat")), 3501);
    // Count, highest number and count of distinct numbers are all 3501, so no number was given
    // twice or left out.
    QCOMPARE(m_local->scalar(QStringLiteral("SELECT COUNT(DISTINCT DatNr) FROM Dat")), 3501);
    // Every result arrived under its own pair with its date and score.
    const auto scoresOfPlayer7 = QStringLiteral(
        "SELECT SUM(Score), MIN(Datum), MAX(Datum) FROM Dat D JOIN Namen N USING (NameNr) WHERE N.Name = 'Player 7'");
    // Player 7 has 88 results, i = 6, 46 and so on up to 3486, spread over all batches. Unlike
    // Player 3 it has no local result of its own, so the sums and dates of both databases must
    // agree exactly.
    QCOMPARE(m_local->database.connection().select(scoresOfPlayer7), source.connection().select(scoresOfPlayer7));
}

// The local database starts with a result and its task, so the test shows that existing rows
// survive and not merely that an empty database stays empty.
void TestResultImport::cancelMidwayLeavesTheLocalDatabaseUnchanged() {
    m_local->recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90,
                                   {{QStringLiteral("2*3"), QStringLiteral("6"), TaskVerdict::Correct, 800}});
    fillSourceWith(40, 3500);
    // Taken after the local recording and before the import; taken any earlier, it would differ
    // for reasons unrelated to the cancel.
    const QStringList before = localSnapshot();
    BrowsedDatabase source(m_source->databaseFolder());
    FakeUserDialogs dialogs;
    dialogs.cancelAfterChecks = 3; // Cancel pressed after three of the seven batches
    const auto progress = dialogs.showProgress(QStringLiteral("Import"), 3500);
    const ResultImport::Summary summary =
        ResultImport::importAll(source.connection(), m_local->numbers, *progress, 500);
    QVERIFY(summary.cancelled);
    // 1500 results had been worked through when the cancel was noticed, yet the summary counts
    // none, since none of them stays.
    QCOMPARE(summary.imported, 0);
    QCOMPARE(dialogs.progress.first().done, (QList<qint64>{0, 500, 1000, 1500}));
    QCOMPARE(localSnapshot(), before);
    QVERIFY(m_local->dialogs.messages.isEmpty());
}

void TestResultImport::tasksTravelWithTheirResults_data() {
    QTest::addColumn<bool>("fromBeforeTasks"); // the source folder has only the four older files
    QTest::newRow("current folder") << false;
    QTest::newRow("folder from before tasks") << true;
}

// Imported results keep their tasks under their new local numbers, whole folders (in batches that
// split the source's results) and single results alike.
void TestResultImport::tasksTravelWithTheirResults() {
    QFETCH(bool, fromBeforeTasks);
    // Cleo's result takes the local result number 1 and pair number 1, so the imported numbers are
    // shifted against those of the source and a task that kept its old number would be noticed.
    m_local->recorder.recordResult(QStringLiteral("Cleo"), QStringLiteral("Add-12 No10"), 90,
                                   {{QStringLiteral("2*3"), QStringLiteral("6"), TaskVerdict::Correct, 800}});
    // Two tasks for one result, the late one without an answer, to see that order and empty
    // answers are kept.
    const AnsweredTasks adas{{QStringLiteral("7*8"), QStringLiteral("54"), TaskVerdict::Wrong, 5200},
                             {QStringLiteral("6*9"), QString(), TaskVerdict::Late, 10000}};
    const AnsweredTasks bens{{QStringLiteral("1/2:3/4"), QStringLiteral("2/3"), TaskVerdict::Correct, 3100}};
    // The source clock is set to a day other than the local one, so task dates taken from the
    // local clock would show up in the comparison.
    m_source->clock.current = QDateTime(QDate(2026, 2, 1), QTime(8, 0));
    m_source->recorder.recordResult(QStringLiteral("Ada"), QStringLiteral("Multiply-12 No2"), 0, adas);
    m_source->recorder.recordResult(QStringLiteral("Ben"), QStringLiteral("FractDivide-12 No1"), 100, bens);
    // Ada's second result holds just the late task, which therefore has position 1 here and
    // position 2 in her first result.
    m_source->recorder.recordResult(QStringLiteral("Ada"), QStringLiteral("Multiply-12 No2"), 50, adas.mid(1));
    // The database is closed before its file is removed, so no open connection still uses
    // Tasks.DB.
    m_source->database.close();
    if (fromBeforeTasks)
        QVERIFY(QFile::remove(m_source->file(QStringLiteral("Tasks.DB"))));

    BrowsedDatabase source(m_source->databaseFolder());
    FakeUserDialogs dialogs;
    const auto progress = dialogs.showProgress(QStringLiteral("Import"), 3);
    // A batch size of 2 splits the three results into two and one. Ada has results in both
    // batches, and both must end up under the same local pair.
    QCOMPARE(ResultImport::importAll(source.connection(), m_local->numbers, *progress, 2).imported, 3);
    const ResultImport::Result single{QStringLiteral("Ben"), QStringLiteral("FractDivide-12 No1"),
                                      QStringLiteral("2026-02-02 09:00:00"), 100};
    // Ben's result is imported a second time, now as a single one with a later date and the tasks
    // of source result 2. Its number is 5, after one local and three imported results. From a
    // folder without tasks the result is stored just the same.
    QCOMPARE(ResultImport::importResult(m_local->numbers, single, TaskRows::ofResult(source.connection(), 2)), 5);

    const QStringList cleos{QStringLiteral("1 1 1 2*3 6 correct 800 2026-03-05 14:30:00")};
    // Stays empty for the folder from before tasks, where Cleo's task must remain the only one.
    QStringList imported;
    if (!fromBeforeTasks)
        imported = QStringList{QStringLiteral("2 1 2 7*8 54 wrong 5200 2026-02-01 08:00:00"),
                               QStringLiteral("2 2 2 6*9  late 10000 2026-02-01 08:00:00"),
                               QStringLiteral("3 1 3 1/2:3/4 2/3 correct 3100 2026-02-01 08:00:00"),
                               QStringLiteral("4 1 2 6*9  late 10000 2026-02-01 08:00:00"),
                               QStringLiteral("5 1 3 1/2:3/4 2/3 correct 3100 2026-02-02 09:00:00")};
    // The columns are joined by blanks, so the empty answer of the late task shows as two blanks
    // in a row. Task dates follow their result: 1 February for the whole import, 2 February for
    // the single one.
    QCOMPARE(m_local->rows(QStringLiteral("SELECT DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum FROM Tasks "
                                          "ORDER BY DatNr, Pos")),
             cleos + imported);
    QVERIFY(m_local->dialogs.messages.isEmpty());
}

// The dialogs are fakes, so the tests run without a graphical application.
QTEST_GUILESS_MAIN(TestResultImport)
#include "tst_resultimport.moc"
