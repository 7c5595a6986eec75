/*
 * Checks how the results database treats its files: it makes missing ones, finds existing ones in
 * any spelling of case, cleans up after killed writers and reports the ones it cannot use. Many
 * tests open a folder through the bed, close it, change its files and open it again, then record a
 * result to see that tables and counters still agree. Plain SQLite connections play other
 * programs, and further ResultsDatabase objects play other instances that share the control lock.
 * Errors are caught directly, or sent through runGuarded where the message shown matters.
 */
#include "ResultsTestBed.h"
#include "results/EngineErrorGuard.h"
#include "results/store/ResultsErrorCodes.h"
#include "results/store/SqliteMemory.h"

#include <QFile>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <sqlite3.h>
#include <utility>

// No bed here is given an engine. The tests look at SQLite's own files, journals and result codes,
// so they depend on the bed's default.
class TestResultsDatabase : public QObject {
    Q_OBJECT

private slots:
    void newFolderGetsFourTables_data();
    void newFolderGetsFourTables();
    void firstNumbersAreOneThenTwo_data();
    void firstNumbersAreOneThenTwo();
    void existingFilesAreFoundWithoutRegardToCase();
    void emptyFilesAreNoTables_data();
    void emptyFilesAreNoTables();
    void lostCounterCostsNoResult_data();
    void lostCounterCostsNoResult();
    void counterBehindItsTableCatchesUp_data();
    void counterBehindItsTableCatchesUp();
    void missingFolderIsAnEngineError();
    void unusableNamenFileFailsWhenUsed_data();
    void unusableNamenFileFailsWhenUsed();
    void messagesNameTheFile_data();
    void messagesNameTheFile();
    void unnamedSuperJournalsGoJournalsStay_data();
    void unnamedSuperJournalsGoJournalsStay();
    void anotherWritersJournalOutlastsAStart();
    void crashedWritersJournalIsRolledBackAtOpen();
    void writeAheadLogIsRefused();
    void controlFileShowsOtherInstances();
    void folderWithoutNetDirOpensWithoutControlLock();
    void tableOfManyPagesReadsBackWhole();
};

void TestResultsDatabase::newFolderGetsFourTables_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QString>("table");
    // name, declared type, required (1) or not (0)
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("secondaryIndexes");

    // Namen.DB is the main database and the other files are attached to it under schema names of
    // their own, so the schema tells in which file a table lies.
    QTest::newRow("Namen") << "Namen.DB"
                           << "main"
                           << "Namen" << QStringList{"NameNr INTEGER 1", "Name VARCHAR(50) 1", "Datei VARCHAR(50) 1"}
                           << QStringList{"Datei", "DateiName", "Name"};
    // Score is the one column of this table that may be null.
    QTest::newRow("Dat") << "Dat.DB"
                         << "DatFile"
                         << "Dat"
                         << QStringList{"DatNr INTEGER 1", "NameNr INTEGER 1", "Datum TEXT 1", "Score INTEGER 0"}
                         << QStringList{"Datum", "NameNr", "Score"};
    QTest::newRow("NamenID") << "NamenID.DB"
                             << "NamenIdFile"
                             << "NamenID" << QStringList{"ID1 INTEGER 0"} << QStringList{};
    QTest::newRow("DatId") << "DatId.DB"
                           << "DatIdFile"
                           << "DatId" << QStringList{"ID2 INTEGER 0"} << QStringList{};
}

void TestResultsDatabase::newFolderGetsFourTables() {
    QFETCH(QString, fileName);
    QFETCH(QString, schema);
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, secondaryIndexes);

    ResultsTestBed bed;
    bed.open();
    QVERIFY(QFile::exists(bed.file(fileName)));
    QCOMPARE(bed.rows(QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info('%1', '%2') ORDER BY cid")
                          .arg(table, schema)),
             columns);
    // Indexes that SQLite makes by itself have names starting with sqlite_ and are left out. No
    // digit follows the percent sign of the pattern, so arg does not take it for a marker.
    QCOMPARE(bed.rows(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'index' AND name NOT LIKE "
                                     "'sqlite_%' ORDER BY name")
                          .arg(schema)),
             secondaryIndexes);
    // A counter table has to start with exactly one row holding 0, the state from which the first
    // number becomes 1.
    if (table == QLatin1String("NamenID") || table == QLatin1String("DatId"))
        QCOMPARE(bed.rows(QStringLiteral("SELECT * FROM ") + table), QStringList{QStringLiteral("0")});
}

void TestResultsDatabase::firstNumbersAreOneThenTwo_data() {
    QTest::addColumn<RecordNumbers::Counter>("counter");
    // Reads the counter that is not being tested, hence the crossed names in the rows. It has to
    // stay at 0 while the other one counts, which would show a mix-up of the two.
    QTest::addColumn<QString>("otherCounterSql");
    QTest::newRow("NamenID") << RecordNumbers::Counter::NameNumbers << "SELECT ID2 FROM DatId";
    QTest::newRow("DatId") << RecordNumbers::Counter::ResultNumbers << "SELECT ID1 FROM NamenID";
}

void TestResultsDatabase::firstNumbersAreOneThenTwo() {
    QFETCH(RecordNumbers::Counter, counter);
    QFETCH(QString, otherCounterSql);
    ResultsTestBed bed;
    bed.open();
    QCOMPARE(bed.numbers.nextId(counter, 1), 1);
    QCOMPARE(bed.numbers.nextId(counter, 1), 2);
    QCOMPARE(bed.scalar(otherCounterSql), 0);
    QVERIFY(bed.dialogs.messages.isEmpty());
}

// Where the file system tells upper from lower case, opening by the usual names would miss the
// renamed files and start an empty set beside them.
void TestResultsDatabase::existingFilesAreFoundWithoutRegardToCase() {
    ResultsTestBed bed;
    bed.open();
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 1);
    bed.database.close();
    // Both lists have to keep the same order, since the loop renames them entry by entry.
    const QStringList oddCase{QStringLiteral("namen.db"), QStringLiteral("DAT.db"), QStringLiteral("NAMENID.DB"),
                              QStringLiteral("DatID.DB"), QStringLiteral("TASKS.db")};
    const QStringList asCreated{QStringLiteral("Namen.DB"), QStringLiteral("Dat.DB"), QStringLiteral("NamenID.DB"),
                                QStringLiteral("DatId.DB"), QStringLiteral("Tasks.DB")};
    for (qsizetype i = 0; i < oddCase.size(); ++i)
        QVERIFY(QFile::rename(bed.file(asCreated.at(i)), bed.file(oddCase.at(i))));

    bed.database.openResultsDatabase(bed.root() + QStringLiteral("SCOREQEN"));
    QCOMPARE(bed.database.folder(), bed.databaseFolder());
    // Result 2 and pair 2 show that the counters were read from the renamed files and not started
    // anew.
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Ben"), QStringLiteral("Add-12 No10"), 70), 2);
    QCOMPARE(bed.rows(QStringLiteral("SELECT NameNr, Name FROM Namen ORDER BY NameNr")),
             (QStringList{QStringLiteral("1 Anna"), QStringLiteral("2 Ben")}));
    // The names come as they are on disk, so the comparison fails if the opening renamed a file or
    // added one.
    QStringList files = QDir(bed.databaseFolder()).entryList(QDir::Files);
    files.sort();
    QStringList expected = oddCase;
    expected.sort();
    QCOMPARE(files, expected);
}

// SQLite creates a table file empty the moment it opens it; an instance killed then leaves such files.
void TestResultsDatabase::emptyFilesAreNoTables_data() {
    QTest::addColumn<QStringList>("emptyFiles");
    QTest::newRow("all four") << QStringList{"Namen.DB", "Dat.DB", "NamenID.DB", "DatId.DB"};
    QTest::newRow("results table") << QStringList{"Dat.DB"};
    // Combines both difficulties: an empty file has to be recognised under another spelling as
    // well.
    QTest::newRow("counters, odd case") << QStringList{"namenid.db", "DatID.DB"};
}

void TestResultsDatabase::emptyFilesAreNoTables() {
    QFETCH(QStringList, emptyFiles);
    ResultsTestBed bed;
    for (const QString& name : emptyFiles) {
        // Opening for writing creates the file without a single byte, and the end of the loop body
        // closes it before the database is opened.
        QFile file(bed.file(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    bed.open();
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 1);
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Ben"), QStringLiteral("Add-12 No10"), 70), 2);
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, NameNr, Score FROM Dat ORDER BY DatNr")),
             (QStringList{QStringLiteral("1 1 80"), QStringLiteral("2 2 70")}));
    // In the first row Namen.DB was there before the opening, yet it has to get its indexes along
    // with the table.
    QCOMPARE(bed.rows(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'index' AND name NOT LIKE "
                                     "'sqlite_%' ORDER BY name")),
             (QStringList{QStringLiteral("Datei"), QStringLiteral("DateiName"), QStringLiteral("Name")}));
    QVERIFY(bed.dialogs.messages.isEmpty());
}

void TestResultsDatabase::lostCounterCostsNoResult_data() {
    QTest::addColumn<QStringList>("lostFiles");
    QTest::newRow("result counter") << QStringList{"DatId.DB"};
    QTest::newRow("name counter") << QStringList{"NamenID.DB"};
    QTest::newRow("both counters") << QStringList{"NamenID.DB", "DatId.DB"};
}

// A folder with results whose counter files are lost: the next recordings store every result under
// new numbers, without a refusal.
void TestResultsDatabase::lostCounterCostsNoResult() {
    QFETCH(QStringList, lostFiles);
    // Player 0 to Player 2 take turns, so the highest numbers in use before the loss are 3 in
    // Namen and 12 in Dat.
    constexpr int Players = 3;
    constexpr int Results = 12;
    ResultsTestBed bed;
    bed.open();
    for (int i = 0; i < Results; ++i)
        bed.recorder.recordResult(QStringLiteral("Player %1").arg(i % Players), QStringLiteral("Add-12 No10"), i);
    bed.database.close();
    for (const QString& name : lostFiles)
        QVERIFY(QFile::remove(bed.file(name)));

    bed.open();
    // The opening alone has to restore the counters, before anything is recorded.
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID1 FROM NamenID")), Players);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), Results);
    for (int i = 0; i < Results; ++i) {
        // One player more than before: i = 3 brings in Player 3, who gets pair 4, while the others
        // find their old pairs. The results take the numbers 13 to 24.
        const QString player = QStringLiteral("Player %1").arg(i % (Players + 1));
        QCOMPARE(bed.recorder.recordResult(player, QStringLiteral("Add-12 No10"), 50), Results + 1 + i);
    }
    QVERIFY(bed.dialogs.messages.isEmpty());
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 2 * Results);
    QCOMPARE(bed.rows(QStringLiteral("SELECT NameNr, Name FROM Namen WHERE Name = 'Player 3'")),
             QStringList{QStringLiteral("4 Player 3")});
}

void TestResultsDatabase::counterBehindItsTableCatchesUp_data() {
    QTest::addColumn<QString>("setBack");
    QTest::addColumn<QString>("player");
    // From 1 the counter offers result 2, which is Ben's. Anna has her pair already, so the name
    // counter plays no part.
    QTest::newRow("result counter") << "UPDATE DatId SET ID2 = 1"
                                    << "Anna";
    // Dora is new and needs a pair number; from 0 the counter offers 1, which is Anna's.
    QTest::newRow("name counter, new pair") << "UPDATE NamenID SET ID1 = 0"
                                            << "Dora";
    // Two clashes in one recording: 2 is offered for the pair and 1 for the result. A single call
    // still has to succeed.
    QTest::newRow("both counters, new pair") << "UPDATE NamenID SET ID1 = 1; UPDATE DatId SET ID2 = 0"
                                             << "Dora";
}

// A counter that falls behind its table while the folder is open (a counter file put back from an
// old copy): the clashing number moves the counter past the highest number in use and the same
// recording is made once more, so the result is stored.
void TestResultsDatabase::counterBehindItsTableCatchesUp() {
    QFETCH(QString, setBack);
    QFETCH(QString, player);
    ResultsTestBed bed;
    bed.open();
    for (const QString name : {"Anna", "Ben", "Cleo"})
        bed.recorder.recordResult(name, QStringLiteral("Add-12 No10"), 70);
    for (const QString& statement : setBack.split(QStringLiteral("; ")))
        bed.database.connection().execute(statement);

    // Three results exist, so 4 is the first free number whichever counter was set back.
    QCOMPARE(bed.recorder.recordResult(player, QStringLiteral("Add-12 No10"), 90), 4);
    QVERIFY(bed.dialogs.messages.isEmpty());
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), 4);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 4);
    QCOMPARE(bed.rows(QStringLiteral("SELECT Name FROM Namen JOIN Dat USING (NameNr) WHERE DatNr = 4")),
             QStringList{player});
    // Compared with the table and not with a fixed number, because Anna's row leaves three pairs
    // and Dora's rows make a fourth.
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID1 FROM NamenID")),
             bed.scalar(QStringLiteral("SELECT MAX(NameNr) FROM Namen")));
}

void TestResultsDatabase::missingFolderIsAnEngineError() {
    ResultsTestBed bed;
    try {
        bed.database.openResultsDatabase(bed.root() + QStringLiteral("Nowhere/ScoreQen"));
        QFAIL("a missing folder opened");
    } catch (const EngineError& error) {
        // The message names the folder, so the user knows what is missing.
        QVERIFY(error.describe().contains(QStringLiteral("Nowhere/ScoreQen")));
    }
    QVERIFY(!bed.database.isOpen());
    // A failed opening must not create the folder, or a wrong path would turn into a new, empty
    // database.
    QVERIFY(!QDir(bed.root() + QStringLiteral("Nowhere")).exists());
}

void TestResultsDatabase::unusableNamenFileFailsWhenUsed_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("failsAtOpen");
    QTest::addColumn<int>("code");
    // 26 and 11 are SQLite's codes SQLITE_NOTADB and SQLITE_CORRUPT. Text in place of the header
    // is noticed at the opening, while damage behind an intact first page shows only when those
    // pages are read.
    QTest::newRow("not a database") << "text" << true << 26;
    QTest::newRow("damaged pages") << "pages" << false << 11;
}

void TestResultsDatabase::unusableNamenFileFailsWhenUsed() {
    QFETCH(QString, damage);
    QFETCH(bool, failsAtOpen);
    QFETCH(int, code);

    ResultsTestBed bed;
    bed.open();
    // Enough pairs for the table and its indexes to fill several pages, written in one go.
    bed.database.connection().execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                       "INSERT INTO Namen (NameNr, Name, Datei) "
                       "SELECT i, 'Player with a rather long name ' || i, 'Add-12 No10' FROM n"));
    bed.database.close();
    QFile namen(bed.file(QStringLiteral("Namen.DB")));
    if (damage == QLatin1String("text")) {
        QVERIFY(namen.open(QIODevice::WriteOnly | QIODevice::Truncate));
        namen.write("Name,Datei\r\nAnna,Add-12 No10\r\n");
    } else {
        // Keeps the header page with the schema and overwrites every page of the table and its indexes.
        QVERIFY(namen.open(QIODevice::ReadWrite));
        const qint64 size = namen.size();
        // More than 12,288 bytes means that several pages follow the first one, so there is
        // something to damage.
        QVERIFY(size > 3 * 4096);
        // The first page takes the bytes 0 to 4095. Writing from 4096 on leaves it whole, and the
        // file keeps its length.
        namen.seek(4096);
        namen.write(QByteArray(static_cast<int>(size - 4096), '\xff'));
    }
    namen.close();

    int shownCode = 0;
    // Notes the error code on its way through and throws the error on, because runGuarded has to
    // see it to show the message. The result is true if the operation went through.
    const auto catchCode = [&](auto&& operation) {
        return runGuarded(bed.messages, [&] {
            try {
                operation();
            } catch (const EngineError& error) {
                shownCode = error.entries().first().code;
                throw;
            }
        });
    };
    const bool opened = catchCode([&] { bed.open(); });
    QCOMPARE(opened, !failsAtOpen);
    if (opened) {
        QVERIFY(bed.dialogs.messages.isEmpty());
        QVERIFY(
            !catchCode([&] { bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 5); }));
        // The recording failed, but its key was remembered before the tables were touched.
        QCOMPARE(bed.recorder.lastExerciseName(), QStringLiteral("Add-12 No10"));
    } else {
        QVERIFY(!bed.database.isOpen());
    }
    QCOMPARE(shownCode, code);
    // One fault gives one message and one beep. In the row that opens, the list was still empty
    // before the recording.
    QCOMPARE(bed.dialogs.messages.size(), 1);
    QCOMPARE(bed.dialogs.messages.first().kind, MessageKind::Error);
    QVERIFY(bed.dialogs.messages.first().text.contains(QStringLiteral("(%1). ").arg(code)));
    QCOMPARE(bed.sound.beeps, QList<BeepKind>{BeepKind::Error});
}

void TestResultsDatabase::messagesNameTheFile_data() {
    // The first word chooses what is done and the last one names the file or table concerned. The
    // rows read only and folder gone are matched or handled as a whole.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("named"); // a file of the folder, or "" for the folder itself
    QTest::addColumn<int>("code");
    QTest::newRow("not a database") << "text in Dat.DB"
                                    << "Dat.DB" << 26;
    QTest::newRow("counter not a database") << "text in NamenID.DB"
                                            << "NamenID.DB" << 26;
    QTest::newRow("malformed") << "damaged Dat.DB"
                               << "Dat.DB" << 11;
    // The table goes but its file remains a valid database, so the fault shows when the recording
    // looks for the table. 1 is SQLite's general code, SQLITE_ERROR.
    QTest::newRow("no such table") << "drop Namen"
                                   << "Namen.DB" << 1;
    QTest::newRow("no such counter table") << "drop DatId"
                                           << "DatId.DB" << 1;
    // A connection set to query_only refuses writes with SQLITE_READONLY, which is 8. For this row
    // it is enough that the message names the folder.
    QTest::newRow("readonly database") << "read only"
                                       << "" << 8;
    QTest::newRow("not open") << "folder gone"
                              << "" << ResultsErrorCodes::DatabaseNotOpen;
}

// Whatever goes wrong in the storage engine, the message names the file concerned, or at least the
// folder, so that the user knows where to look.
void TestResultsDatabase::messagesNameTheFile() {
    QFETCH(QString, fault);
    QFETCH(QString, named);
    QFETCH(int, code);
    ResultsTestBed bed;
    bed.open();
    // The padded Datum in 400 rows makes Dat.DB long enough for the size check further down.
    bed.database.connection().execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) "
                       "SELECT i, 1, '2001-03-05 14:30:00 and some more text to fill the pages', 50 FROM n"));
    if (fault.startsWith(QLatin1String("text in ")) || fault.startsWith(QLatin1String("damaged "))) {
        bed.database.close();
        QFile file(bed.file(fault.section(QLatin1Char(' '), -1)));
        if (fault.startsWith(QLatin1String("text in "))) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("Name,Datei\r\nAnna,Add-12 No10\r\n");
        } else {
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 3 * 4096);
            file.seek(4096);
            file.write(QByteArray(static_cast<int>(file.size() - 4096), '\xff'));
        }
        file.close();
    } else if (fault.startsWith(QLatin1String("drop "))) {
        // The word drop and its blank are five characters, so what remains is the table name.
        bed.database.connection().execute(QStringLiteral("DROP TABLE ") + fault.mid(5));
    } else if (fault == QLatin1String("read only")) {
        bed.database.connection().execute(QStringLiteral("PRAGMA query_only = 1"));
    } else {
        bed.database.close();
        QVERIFY(QDir(bed.databaseFolder()).removeRecursively());
    }

    int shownCode = 0;
    // True after text or damage, where the database is closed and the folder still there. The
    // dropped table and read only leave the database open, and with the folder gone the recording
    // has to meet a closed one.
    const bool reopen = !bed.database.isOpen() && QDir(bed.databaseFolder()).exists();
    runGuarded(bed.messages, [&] {
        try {
            // Opening and recording share one guard, since a fault may show in either of them.
            if (reopen)
                bed.open();
            bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80);
        } catch (const EngineError& error) {
            shownCode = error.entries().last().code;
            throw;
        }
    });
    QVERIFY(!bed.dialogs.messages.isEmpty());
    const QString text = bed.dialogs.messages.last().text;
    const QString place = named.isEmpty() ? bed.databaseFolder() : bed.file(named);
    QVERIFY2(text.contains(place), qPrintable(text));
    // 0 means that no code was noted on the way. The code is then looked for in the message, where
    // it stands in brackets, as in (26).
    if (shownCode != 0)
        QCOMPARE(shownCode, code);
    else
        QVERIFY2(text.contains(QStringLiteral("(%1). ").arg(code)), qPrintable(text));
}

void TestResultsDatabase::unnamedSuperJournalsGoJournalsStay_data() {
    QTest::addColumn<QString>("moment");
    QTest::newRow("start, alone") << "start";
    QTest::newRow("start beside another instance") << "start beside";
    QTest::newRow("maintenance") << "maintenance";
}

// Leftovers of commits across several files that a kill interrupted: a super-journal that no journal
// names any more goes; one that a journal names stays, and so do the journals themselves (one with a
// zero header, an empty one), which SQLite takes over at the next write of their files.
void TestResultsDatabase::unnamedSuperJournalsGoJournalsStay() {
    QFETCH(QString, moment);
    ResultsTestBed bed;
    bed.open();
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 1);
    bed.database.close();
    // Declared out here so that in the row beside another instance it stays open until the test
    // ends.
    ResultsDatabase other;
    if (moment == QLatin1String("start beside"))
        other.openResultsDatabase(bed.databaseFolder());
    const QString unnamed = QStringLiteral("Namen.DB-mj0A1B2C3D");
    const QString named = QStringLiteral("Namen.DB-mj5E6F7A8B");
    const QStringList journals{QStringLiteral("Dat.DB-journal"), QStringLiteral("NamenID.DB-journal")};
    // A super-journal lists journal paths, each ended by a zero byte, and a journal names its
    // super-journal in return. The file in unnamed lists the journal of Dat.DB, which is empty and
    // names nothing. The file in named lists the journal of NamenID.DB, which does contain its
    // path, after 512 zero bytes.
    const QList<std::pair<QString, QByteArray>> files{
        {unnamed, QFile::encodeName(bed.file(QStringLiteral("Dat.DB-journal"))) + '\0'},
        {named, QFile::encodeName(bed.file(QStringLiteral("NamenID.DB-journal"))) + '\0'},
        {journals.at(0), QByteArray()},
        {journals.at(1), QByteArray(512, '\0') + QFile::encodeName(bed.file(named)) + '\0'}};
    for (const auto& [name, content] : files) {
        QFile file(bed.file(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    bed.open();
    if (moment == QLatin1String("maintenance")) {
        QVERIFY(!QFile::exists(bed.file(unnamed)));
        // The opening has already removed the file. It is made again, this time empty, to show
        // that taking and releasing exclusive use cleans up as well.
        QFile file(bed.file(unnamed));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        bed.database.tryExclusive();
        bed.database.releaseExclusive();
    }
    QVERIFY2(!QFile::exists(bed.file(unnamed)), qPrintable(unnamed));
    QVERIFY2(QFile::exists(bed.file(named)), qPrintable(named));
    for (const QString& name : journals)
        QVERIFY2(QFile::exists(bed.file(name)), qPrintable(name));
    // Ben is new, so the recording writes the name counter as well as the results. SQLite thus
    // takes over both leftover journals, and they are gone after the commit.
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Ben"), QStringLiteral("Add-12 No10"), 70), 2);
    QVERIFY(bed.dialogs.messages.isEmpty());
    for (const QString& name : journals)
        QVERIFY2(!QFile::exists(bed.file(name)), qPrintable(name));
}

namespace {
// Works on a plain connection, past the classes under test. Result rows are dropped; after a
// failure sqlite3_errmsg still gives the reason.
bool runSql(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}
} // namespace

// Another program (the sqlite3 shell, say) in the middle of a write on Dat.DB while an instance
// starts: its journal is its only way back, and its commit must still succeed.
void TestResultsDatabase::anotherWritersJournalOutlastsAStart() {
    ResultsTestBed bed;
    bed.open();
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 1);
    bed.database.close();

    sqlite3* writer = nullptr;
    // Opened without the create flag, so a wrong path fails here and does not make an empty
    // database.
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(bed.file(QStringLiteral("Dat.DB"))).constData(), &writer,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    // A failed check leaves the function at once. The guard closes the connection even then, which
    // also rolls back an open transaction.
    const auto closeWriter = qScopeGuard([&] { sqlite3_close(writer); });
    // Takes the write lock at once. Other connections can still read the file until the writer
    // begins to change it on disk.
    QVERIFY(runSql(writer, "BEGIN IMMEDIATE"));
    QVERIFY(runSql(writer, "INSERT INTO Dat (DatNr, NameNr, Datum, Score) VALUES (7, 1, '2026-01-01 08:00:00', 55)"));
    const QString journal = bed.file(QStringLiteral("Dat.DB-journal"));
    QVERIFY(QFile::exists(journal));

    bed.open();
    QVERIFY(QFile::exists(journal));
    // A commit with a rollback journal needs the file to itself for a moment, so a read lock left
    // behind by the opening would make it fail as busy.
    QVERIFY2(runSql(writer, "COMMIT"), sqlite3_errmsg(writer));
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, Score FROM Dat ORDER BY DatNr")),
             (QStringList{QStringLiteral("1 80"), QStringLiteral("7 55")}));
}

// A writer killed in the middle of a large write leaves its changes half in Dat.DB and the old pages
// in a hot journal (here a copy of both taken while the write is under way): opening the folder
// rolls it back.
void TestResultsDatabase::crashedWritersJournalIsRolledBackAtOpen() {
    ResultsTestBed bed;
    bed.open();
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 1);
    bed.database.close();
    // A second bed with its own folder holds the state after the crash, while the writer goes on
    // working in the first.
    ResultsTestBed crashed;
    const QStringList files{QStringLiteral("Namen.DB"), QStringLiteral("Dat.DB"), QStringLiteral("NamenID.DB"),
                            QStringLiteral("DatId.DB")};
    // Copied while the database is closed, so the files agree with each other and contain result 1
    // as committed.
    for (const QString& name : files)
        QVERIFY(QFile::copy(bed.file(name), crashed.file(name)));

    sqlite3* writer = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(bed.file(QStringLiteral("Dat.DB"))).constData(), &writer,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    const auto closeWriter = qScopeGuard([&] { sqlite3_close(writer); });
    // A small cache makes SQLite write pages into the file before the commit.
    QVERIFY(runSql(writer, "PRAGMA cache_size = 5"));
    QVERIFY(runSql(writer, "BEGIN IMMEDIATE"));
    // Adds 2999 rows with 220 characters of Datum each, about 660,000 in all and far more than
    // five pages hold.
    QVERIFY(runSql(writer, "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO Dat (DatNr, NameNr, Datum, Score) "
                           "SELECT i, 1, printf('2026-01-01 08:00:00 %0200d', i), 50 FROM n"));
    // QFile::copy does not overwrite, so the earlier copy of Dat.DB has to go first. Both files
    // are taken before the ROLLBACK, which would undo the changes and end the journal.
    for (const QString& name : {QStringLiteral("Dat.DB"), QStringLiteral("Dat.DB-journal")}) {
        QFile::remove(crashed.file(name));
        QVERIFY2(QFile::copy(bed.file(name), crashed.file(name)), qPrintable(name));
    }
    QVERIFY(runSql(writer, "ROLLBACK"));
    QFile journal(crashed.file(QStringLiteral("Dat.DB-journal")));
    QVERIFY(journal.open(QIODevice::ReadOnly));
    // A journal that SQLite rolls back starts with eight marker bytes. With zeros there it would
    // be ignored, and the test would prove nothing about the rollback.
    QVERIFY2(journal.read(8).count('\0') < 8, "the copied journal is not hot");
    journal.close();

    crashed.open();
    QVERIFY(!QFile::exists(journal.fileName()));
    // The integrity check also compares the indexes with their table, which a write undone by half
    // would leave at odds.
    QCOMPARE(crashed.rows(QStringLiteral("PRAGMA DatFile.integrity_check")), QStringList{QStringLiteral("ok")});
    QCOMPARE(crashed.rows(QStringLiteral("SELECT DatNr, Score FROM Dat ORDER BY DatNr")),
             QStringList{QStringLiteral("1 80")});
    QCOMPARE(crashed.recorder.recordResult(QStringLiteral("Ben"), QStringLiteral("Add-12 No10"), 70), 2);
}

void TestResultsDatabase::writeAheadLogIsRefused() {
    ResultsTestBed bed;
    {
        // The block ends before removeDatabase, because Qt expects no QSqlDatabase or QSqlQuery of
        // the connection to be left by then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wal-maker"));
        db.setDatabaseName(bed.file(QStringLiteral("Dat.DB")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode = WAL")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE Dat (DatNr INTEGER PRIMARY KEY, NameNr INTEGER NOT NULL, "
                                          "Datum TEXT NOT NULL, Score INTEGER)")));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("wal-maker"));

    try {
        bed.open();
        QFAIL("a file in WAL mode was opened");
    } catch (const EngineError& error) {
        QVERIFY(error.hasCode(ResultsErrorCodes::WriteAheadLogRefused));
        QVERIFY(error.describe().contains(QLatin1String("Dat.DB")));
    }
    QVERIFY(!bed.database.isOpen());
    // The refusal has to give back the control lock as well, or this instance would go on counting
    // as one that has the folder open.
    QVERIFY(!bed.database.holdsControlLock());
}

// An open instance holds a shared lock on the control file, and exclusive use requires that no
// other instance holds one. Two instances therefore block each other, one alone gets exclusive
// use, and that in turn keeps a newcomer out.
void TestResultsDatabase::controlFileShowsOtherInstances() {
    ResultsTestBed bed;
    bed.open();
    QVERIFY(bed.database.holdsControlLock());
    QVERIFY(QFile::exists(bed.file(QStringLiteral("NetDir/Quentara.net"))));

    ResultsDatabase other;
    other.openResultsDatabase(bed.databaseFolder());
    try {
        bed.database.tryExclusive();
        QFAIL("exclusive use granted while another instance has the database open");
    } catch (const EngineError& error) {
        QVERIFY(error.hasCode(EngineError::DatabaseInUse));
    }
    // The refused attempt keeps this instance's shared lock: the other one still cannot take it either.
    QVERIFY_THROWS_EXCEPTION(EngineError, other.tryExclusive());

    // Closing gives up the other instance's shared lock, which is what lets the next attempt
    // succeed.
    other.close();
    bed.database.tryExclusive();
    ResultsDatabase late;
    QVERIFY_THROWS_EXCEPTION(EngineError, late.openResultsDatabase(bed.databaseFolder()));
    QVERIFY(!late.isOpen());
    // Once exclusive use is given back, the object that was just refused can be opened without
    // being made anew.
    bed.database.releaseExclusive();
    late.openResultsDatabase(bed.databaseFolder());
    QVERIFY(late.isOpen());
}

void TestResultsDatabase::folderWithoutNetDirOpensWithoutControlLock() {
    ResultsTestBed bed;
    // The bed's folder comes with a NetDir inside, so it is removed whole and made again empty.
    // Results have to be stored without the lock, and the opening must not add the NetDir.
    QVERIFY(QDir(bed.databaseFolder()).removeRecursively());
    QVERIFY(QDir().mkpath(bed.databaseFolder()));
    bed.open();
    QVERIFY(bed.database.isOpen());
    QVERIFY(!bed.database.holdsControlLock());
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 1);
    QVERIFY(!QDir(bed.file(QStringLiteral("NetDir"))).exists());
}

// This may stand before the last test function, because the main function and the moc output need
// just the class declaration above.
QTEST_GUILESS_MAIN(TestResultsDatabase)
#include "tst_resultsdatabase.moc"

// SQLite's page caches take a page at a time (SqliteMemory) rather than twenty pages ahead: a
// results table of far more pages than that, written and read through the caches of one opening
// and again after the folder is opened anew, reads back whole and in order.
void TestResultsDatabase::tableOfManyPagesReadsBackWhole() {
    ResultsTestBed bed;
    bed.open();
    QVERIFY2(SqliteMemory::setUp(), "SQLite started before the results database was opened");
    // Pair numbers run from 1 to 50 and scores from 0 to 100, both worked out from DatNr, so the
    // expected values below can be calculated.
    bed.database.connection().execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) "
                       "SELECT i, i % 50 + 1, '2026-12-18 10:00:00', i % 101 FROM n"));
    const QString whole = QStringLiteral("SELECT COUNT(*), SUM(Score), MIN(DatNr), MAX(DatNr) FROM Dat");
    // The scores 0 to 100 add up to 5050 and come round 198 times by row 19,998, which makes
    // 999,900. The last two rows add 1 and 2, giving 999,903.
    const QStringList expected{QStringLiteral("20000 999903 1 20000")};
    QCOMPARE(bed.rows(whole), expected);
    // Makes sure that the table is well beyond twenty pages; a small one would show nothing about
    // the caches.
    QVERIFY(bed.scalar(QStringLiteral("SELECT page_count FROM pragma_page_count('DatFile')")) > 100);
    bed.database.close();

    // The new opening starts with empty caches, so the rows now have to come from the file.
    bed.open();
    QCOMPARE(bed.rows(whole), expected);
    // Pair 7 has the numbers that leave 6 when divided by 50, the highest being 19,956 and 19,906.
    // 197 times 101 is 19,897, which leaves the scores 59 and 9.
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, Score FROM Dat WHERE NameNr = 7 ORDER BY DatNr DESC LIMIT 2")),
             (QStringList{QStringLiteral("19956 59"), QStringLiteral("19906 9")}));
}
