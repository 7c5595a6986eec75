#include "ResultsTestBed.h"
#include "exercises/ExerciseKey.h"
#include "results/store/ResultsErrorCodes.h"

#include <QFile>
#include <QTest>

class TestResultRecorder : public QObject {
    Q_OBJECT

private slots:
    void recordsPairsAndResults_data();
    void recordsPairsAndResults();
    void storesLocalTimeOfRecording_data();
    void storesLocalTimeOfRecording();
    void remembersKeyBeforeTouchingTables();
    void counterFileDeletedWhileOpenIsMadeAgain_data();
    void counterFileDeletedWhileOpenIsMadeAgain();
};

// A recording is "name|key|percentage".
void TestResultRecorder::recordsPairsAndResults_data() {
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QStringList>("recordings");
    QTest::addColumn<QStringList>("pairs");   // NameNr Name Datei
    QTest::addColumn<QStringList>("results"); // DatNr NameNr Score

    const QString plain = ExerciseKey::build(QStringLiteral("Add"), 12, false, 100, 10);
    const QString timed = ExerciseKey::build(QStringLiteral("Add"), 12, true, 100, 10);
    const QString timedOddTicks = ExerciseKey::build(QStringLiteral("Add"), 12, true, 105, 10);
    const QString longName = QString(60, QLatin1Char('x'));

    struct Case {
        const char* name;
        QStringList recordings;
        QStringList pairs;
        QStringList results;
    };
    const Case cases[] = {
        {"first result", QStringList{"Anna|" + plain + "|80"}, QStringList{"1 Anna Add-12 No10"},
         QStringList{"1 1 80"}},
        {"same player and key adds only a result", QStringList{"Anna|" + plain + "|80", "Anna|" + plain + "|90"},
         QStringList{"1 Anna Add-12 No10"}, QStringList{"1 1 80", "2 1 90"}},
        {"time limit on is another key", QStringList{"Anna|" + plain + "|80", "Anna|" + timed + "|70"},
         QStringList{"1 Anna Add-12 No10", "2 Anna Add-12 T10sec No10"}, QStringList{"1 1 80", "2 2 70"}},
        {"105 ticks share the key of 100", QStringList{"Anna|" + timed + "|70", "Anna|" + timedOddTicks + "|60"},
         QStringList{"1 Anna Add-12 T10sec No10"}, QStringList{"1 1 70", "2 1 60"}},
        {"score 0 is stored as 0", QStringList{"Anna|" + plain + "|0"}, QStringList{"1 Anna Add-12 No10"},
         QStringList{"1 1 0"}},
        {"Anna and anna are two players",
         QStringList{"Anna|" + plain + "|80", "anna|" + plain + "|50", "Anna|" + plain + "|60"},
         QStringList{"1 Anna Add-12 No10", "2 anna Add-12 No10"}, QStringList{"1 1 80", "2 2 50", "3 1 60"}},
        {"names match exactly, blanks included", QStringList{"Anna|" + plain + "|80", "Anna |" + plain + "|50"},
         QStringList{"1 Anna Add-12 No10", "2 Anna  Add-12 No10"}, QStringList{"1 1 80", "2 2 50"}},
        {"multi-player round, one key",
         QStringList{"Anna|" + plain + "|80", "Ben|" + plain + "|100", "Cleo|" + plain + "|90"},
         QStringList{"1 Anna Add-12 No10", "2 Ben Add-12 No10", "3 Cleo Add-12 No10"},
         QStringList{"1 1 80", "2 2 100", "3 3 90"}},
        {"long name kept to its field, found again",
         QStringList{longName + "|" + plain + "|80", longName + "|" + plain + "|90"},
         QStringList{"1 " + longName.left(50) + " Add-12 No10"}, QStringList{"1 1 80", "2 1 90"}},
    };
    for (const auto& [engineName, engine] : BothEngines)
        for (const Case& c : cases)
            QTest::addRow("%s: %s", engineName, c.name) << engine << c.recordings << c.pairs << c.results;
}

void TestResultRecorder::recordsPairsAndResults() {
    QFETCH(Engine, engine);
    QFETCH(QStringList, recordings);
    QFETCH(QStringList, pairs);
    QFETCH(QStringList, results);

    ENGINE_BED(bed, engine)
    bed.open();
    int expectedDatNr = 0;
    QString lastKey;
    for (const QString& recording : recordings) {
        const QStringList parts = recording.split(QLatin1Char('|'));
        lastKey = parts.at(1);
        QCOMPARE(bed.recorder.recordResult(parts.at(0), lastKey, parts.at(2).toInt()), ++expectedDatNr);
    }
    QCOMPARE(bed.rows(QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr")), pairs);
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, NameNr, Score FROM Dat ORDER BY DatNr")), results);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID1 FROM NamenID")), pairs.size());
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), results.size());
    QCOMPARE(bed.recorder.lastExerciseName(), lastKey);
    QVERIFY(bed.dialogs.messages.isEmpty());
    QVERIFY(bed.dialogs.questions.isEmpty());
}

void TestResultRecorder::storesLocalTimeOfRecording_data() {
    QTest::addColumn<Engine>("engine");
    for (const auto& [engineName, engine] : BothEngines)
        QTest::newRow(engineName) << engine;
}

void TestResultRecorder::storesLocalTimeOfRecording() {
    QFETCH(Engine, engine);
    ENGINE_BED(bed, engine)
    bed.open();
    bed.clock.current = QDateTime(QDate(2001, 3, 5), QTime(9, 7, 3));
    bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80);
    bed.clock.advanceSeconds(24 * 3600);
    bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90);
    QCOMPARE(bed.rows(QStringLiteral("SELECT Datum FROM Dat ORDER BY DatNr")),
             (QStringList{QStringLiteral("2001-03-05 09:07:03"), QStringLiteral("2001-03-06 09:07:03")}));
}

void TestResultRecorder::remembersKeyBeforeTouchingTables() {
    ResultsTestBed bed; // never opened
    try {
        bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Mixed-12 No10"), 80);
        QFAIL("recorded without a database");
    } catch (const EngineError& error) {
        QVERIFY(error.hasCode(ResultsErrorCodes::DatabaseNotOpen));
    }
    QCOMPARE(bed.recorder.lastExerciseName(), QStringLiteral("Mixed-12 No10"));
    bed.recorder.clearLastExerciseName();
    QVERIFY(bed.recorder.lastExerciseName().isEmpty());
}

void TestResultRecorder::counterFileDeletedWhileOpenIsMadeAgain_data() {
    QTest::addColumn<QStringList>("deleted");
    QTest::newRow("result counter") << QStringList{QStringLiteral("DatId.DB")};
    QTest::newRow("name counter") << QStringList{QStringLiteral("NamenID.DB")};
    QTest::newRow("both counters") << QStringList{QStringLiteral("DatId.DB"), QStringLiteral("NamenID.DB")};
}

// A counter file deleted while the database is open (by hand, or by a clean-up program): the next
// recordings make it again as a start would, counting on after the highest number in use.
void TestResultRecorder::counterFileDeletedWhileOpenIsMadeAgain() {
    QFETCH(QStringList, deleted);
    ResultsTestBed bed;
    bed.open();
    const QString key = QStringLiteral("Add-12 No10");
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), key, 80), 1);
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Ben"), key, 70), 2);
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), key, 90), 3);
    for (const QString& name : deleted)
        QVERIFY(QFile::remove(bed.file(name)));

    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Cleo"), key, 60), 4);
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), key, 85), 5);
    QVERIFY2(bed.dialogs.messages.isEmpty(), qPrintable(bed.dialogs.messages.value(0).text));
    for (const QString& name : deleted)
        QVERIFY2(QFile::exists(bed.file(name)), qPrintable(name));
    QCOMPARE(bed.rows(QStringLiteral("SELECT NameNr, Name FROM Namen ORDER BY NameNr")),
             (QStringList{QStringLiteral("1 Anna"), QStringLiteral("2 Ben"), QStringLiteral("3 Cleo")}));
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, NameNr, Score FROM Dat ORDER BY DatNr")),
             (QStringList{QStringLiteral("1 1 80"), QStringLiteral("2 2 70"), QStringLiteral("3 1 90"),
                          QStringLiteral("4 3 60"), QStringLiteral("5 1 85")}));

    // What was counted went to the new files: a new start counts on from there.
    bed.database.close();
    bed.open();
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID1 FROM NamenID")), 3);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), 5);
}

QTEST_GUILESS_MAIN(TestResultRecorder)
#include "tst_resultrecorder.moc"
