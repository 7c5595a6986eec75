/*
 * Checks that a results folder can be read through BrowsedDatabase while a separate worker process
 * records into it, and that reading leaves the folder as it was. Each test builds its own
 * ResultsTestBed; the tests that need results record them and close the bed's database before they
 * browse. browseOnce makes one full read and returns a count to compare, and fingerprint turns the
 * folder into a list that can be compared before and after.
 */
#include "ResultsTestBed.h"
#include "results/RecordExport.h"
#include "results/TrainingRecordQueries.h"
#include "results/store/BrowsedDatabase.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Another results folder looked through by the training record: read-only, without a lock file,
// so that neither side blocks the other and no byte of the folder changes.
class TestBrowsedDatabase : public QObject {
    Q_OBJECT

private slots:
    void browsingWhileAnotherProcessRecordsBlocksNeitherSide();
    void browsingChangesNoByteOfTheFolder();
    void folderWithoutTablesIsAnError();

private:
    // Every file below the folder with its checksum.
    static QStringList fingerprint(const QString& folder);
    static int browseOnce(const QString& folder);
};

QStringList TestBrowsedDatabase::fingerprint(const QString& folder) {
    QStringList files;
    // Hidden files are listed too, so a stray file left anywhere below the folder shows up as an
    // extra entry.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("unreadable ") + path};
        files.append(path + QLatin1Char(' ') +
                     QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()));
    }
    // QDirIterator promises no order, so unsorted lists of the same files could differ.
    files.sort();
    return files;
}

// Opens the folder, reads every pair with its results and both export files' contents; returns the
// number of results seen.
int TestBrowsedDatabase::browseOnce(const QString& folder) {
    BrowsedDatabase browsed(folder);
    const DatabaseConnection::Rows pairs =
        TrainingRecordQueries::pairs(browsed.connection(), TrainingRecordQueries::PairOrder::ByName);
    int results = 0;
    for (const QVariantList& pair : pairs)
        results += int(TrainingRecordQueries::resultsOf(browsed.connection(), pair.value(0).toInt()).size());
    // The exports go to a temporary folder of their own, so writing them cannot change the folder
    // being browsed.
    QTemporaryDir exports;
    RecordExport::saveNamen(browsed.connection(), TrainingRecordQueries::PairOrder::ByName,
                            exports.filePath(QStringLiteral("Namen.csv")), nullptr);
    RecordExport::saveDat(browsed.connection(), exports.filePath(QStringLiteral("Dat.csv")), nullptr);
    return results;
}

void TestBrowsedDatabase::browsingWhileAnotherProcessRecordsBlocksNeitherSide() {
    ResultsTestBed bed;
    bed.open();
    QVERIFY(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 50));
    bed.database.close();

    QProcess recorder;
    recorder.start(QStringLiteral(QUENTARA_RECORD_WORKER),
                   {QStringLiteral("record"), bed.databaseFolder(), QStringLiteral("150"), QStringLiteral("3"),
                    QStringLiteral("Ben"), QStringLiteral("Cleo")});
    QVERIFY(recorder.waitForStarted());
    // The worker opens the folder first and then blocks on stdin, so recording starts only with
    // this line.
    recorder.write("go\n");
    int rounds = 0;
    int seen = 0;
    while (recorder.state() != QProcess::NotRunning) {
        try {
            const int now = browseOnce(bed.databaseFolder());
            // Results are only added during the run, so the count may stand still or grow, but a
            // drop means a browse missed committed rows.
            QVERIFY2(now >= seen, "a browse saw fewer results than the one before");
            seen = now;
        } catch (const EngineError& error) {
            QFAIL(qPrintable(QStringLiteral("browsing failed: ") + error.describe()));
        }
        ++rounds;
        // Besides pausing for up to 5 ms, this lets QProcess notice the exit; no event loop runs
        // here to update state().
        recorder.waitForFinished(5);
    }
    QCOMPARE(recorder.exitStatus(), QProcess::NormalExit);
    QVERIFY2(recorder.exitCode() == 0, recorder.readAllStandardError().constData());
    QVERIFY(rounds > 1);
    // Anna's one result and the worker's 150 make 151.
    QCOMPARE(browseOnce(bed.databaseFolder()), 151);
}

void TestBrowsedDatabase::browsingChangesNoByteOfTheFolder() {
    ResultsTestBed bed;
    bed.open();
    for (int i = 0; i < 20; ++i)
        QVERIFY(bed.recorder.recordResult(QStringLiteral("Player %1").arg(i % 4), QStringLiteral("Add-12 No10"), i));
    bed.database.close();
    const QStringList before = fingerprint(bed.databaseFolder());
    QCOMPARE(browseOnce(bed.databaseFolder()), 20);
    // Only the part below the root is put in upper case, so the folder must be found whatever the
    // case of its name.
    QCOMPARE(browseOnce(bed.databaseFolder().toUpper().replace(bed.root().toUpper(), bed.root())), 20);
    QCOMPARE(fingerprint(bed.databaseFolder()), before);
}

void TestBrowsedDatabase::folderWithoutTablesIsAnError() {
    ResultsTestBed bed;
    // The bed is not opened here, so its folder holds no tables.
    const QStringList before = fingerprint(bed.databaseFolder());
    QVERIFY_THROWS_EXCEPTION(EngineError, BrowsedDatabase(bed.databaseFolder()));
    QVERIFY_THROWS_EXCEPTION(EngineError, BrowsedDatabase(bed.root() + QStringLiteral("missing/ScoreQen")));
    // Nothing was created by looking.
    QCOMPARE(fingerprint(bed.databaseFolder()), before);
}

QTEST_GUILESS_MAIN(TestBrowsedDatabase)
#include "tst_browseddatabase.moc"
