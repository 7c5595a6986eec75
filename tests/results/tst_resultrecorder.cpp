/*
 * Records results into real database files in a test bed and reads the rows back as text: player
 * and exercise pairs, numbered scores, and the tasks of a drill. The recordings go straight to the
 * recorder except in one test, where a drill session reports to a host that passes them on. Slots
 * with _data rows naming an engine run once per storage engine. Other tests disturb something in
 * between, such as a counter file, an index or a whole process, and check that a recording is
 * stored complete or leaves nothing.
 */
#include "FakeExerciseHost.h"
#include "FakeExerciseView.h"
#include "FakeRoundControl.h"
#include "ResultsTestBed.h"
#include "exercises/DrillVariant.h"
#include "exercises/ExerciseKey.h"
#include "exercises/WholeNumberSession.h"
#include "results/store/ResultsErrorCodes.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

// The main window as a drill sees it, storing the results in the test bed's database.
struct RecordingHost : FakeExerciseHost {
    explicit RecordingHost(ResultRecorder& target)
        : recorder(target) {}
    void recordResult(const QString& name, const QString& exerciseName, int percentage,
                      const AnsweredTasks& tasks) override {
        FakeExerciseHost::recordResult(name, exerciseName, percentage, tasks);
        // The suffix completes the drill's name to the form of a key. It is fixed text that
        // matches the numberRange of 12 and the taskCount of 5 set in the drill test.
        recorder.recordResult(name, exerciseName + QStringLiteral("-12 No5"), percentage, tasks);
    }
    // Not owned: it refers to the recorder inside the bed, so the bed has to be declared before
    // the host.
    ResultRecorder& recorder;
};

// Three tasks with three different verdicts. Their order matters, since the first is stored as
// position 1 and the last as position 3. The last field is the answering time in milliseconds, so
// 8100 is 8.1 seconds.
AnsweredTasks someTasks() {
    return {{QStringLiteral("7*8"), QStringLiteral("56"), TaskVerdict::Correct, 1200},
            {QStringLiteral("6*9"), QStringLiteral("45"), TaskVerdict::Wrong, 8100},
            {QStringLiteral("3/4+1/6"), QStringLiteral("1_1/12"), TaskVerdict::Unreduced, 700}};
}

} // namespace

// Qt Test runs a slot once for each row set up by the slot of the same name ending in _data. Every
// test makes its own bed, so numbering starts afresh in each.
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
    void recordsTheTasksOfANamedDrill_data();
    void recordsTheTasksOfANamedDrill();
    void refusedTasksLeaveNoResult_data();
    void refusedTasksLeaveNoResult();
    void folderFromBeforeTasksGetsTheTable();
    void killedBeforeItsCommitLeavesNeitherResultNorTasks();
};

// A recording is "name|key|percentage".
void TestResultRecorder::recordsPairsAndResults_data() {
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QStringList>("recordings");
    QTest::addColumn<QStringList>("pairs");   // NameNr Name Datei
    QTest::addColumn<QStringList>("results"); // DatNr NameNr Score

    // Built by ExerciseKey rather than written out, so the rows below also check its texts: 100
    // ticks with the time limit on give T10sec, and 105 ticks give the same.
    const QString plain = ExerciseKey::build(QStringLiteral("Add"), 12, false, 100, 10);
    const QString timed = ExerciseKey::build(QStringLiteral("Add"), 12, true, 100, 10);
    const QString timedOddTicks = ExerciseKey::build(QStringLiteral("Add"), 12, true, 105, 10);
    // 60 characters for a field of 50. SQLite does not enforce the length in VARCHAR(50), so the
    // name has to be cut before it is written. The second recording must search for the cut name
    // too, or it would add a second pair.
    const QString longName = QString(60, QLatin1Char('x'));

    // The pairs and results are the complete tables expected afterwards, with the columns of a row
    // joined by one blank. This is why the name with a trailing blank shows two blanks before its
    // key.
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
    // Result numbers start at 1 in a new folder and rise by one per recording, whoever plays, so a
    // plain count predicts the return value.
    int expectedDatNr = 0;
    QString lastKey;
    for (const QString& recording : recordings) {
        const QStringList parts = recording.split(QLatin1Char('|'));
        lastKey = parts.at(1);
        QCOMPARE(bed.recorder.recordResult(parts.at(0), lastKey, parts.at(2).toInt()), ++expectedDatNr);
    }
    QCOMPARE(bed.rows(QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr")), pairs);
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, NameNr, Score FROM Dat ORDER BY DatNr")), results);
    // A counter holds the last number given out, which without gaps equals the number of rows.
    // Anna, anna and Anna again leave 2 in NamenID and 3 in DatId.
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
    // Month, day, hour, minute and second all have a single digit, so the comparison shows that
    // the stored text is padded with zeros. Without the padding, sorting it as text would not
    // follow the time.
    bed.clock.current = QDateTime(QDate(2001, 3, 5), QTime(9, 7, 3));
    bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80);
    bed.clock.advanceSeconds(24 * 3600);
    bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90);
    QCOMPARE(bed.rows(QStringLiteral("SELECT Datum FROM Dat ORDER BY DatNr")),
             (QStringList{QStringLiteral("2001-03-05 09:07:03"), QStringLiteral("2001-03-06 09:07:03")}));
}

// The key is remembered before the database is used, so it is still there when the recording
// fails. The error code is checked to make sure that the missing database was the reason.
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
    // Anna gets pair 1 and Ben pair 2, so after three results the highest numbers in use are 2 in
    // Namen and 3 in Dat. The new counter files have to go on from these.
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), key, 80), 1);
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Ben"), key, 70), 2);
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), key, 90), 3);
    for (const QString& name : deleted)
        QVERIFY(QFile::remove(bed.file(name)));

    // Cleo is new and takes a number from both counters: pair 3 and result 4. Anna already has her
    // pair, so her recording takes just result 5.
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Cleo"), key, 60), 4);
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), key, 85), 5);
    QVERIFY2(bed.dialogs.messages.isEmpty(), qPrintable(bed.dialogs.messages.value(0).text));
    // The files must be back on disk. An engine that went on writing to a deleted file could
    // return the right numbers here and lose them at the next start.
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

void TestResultRecorder::recordsTheTasksOfANamedDrill_data() {
    QTest::addColumn<Engine>("engine");
    for (const auto& [engineName, engine] : BothEngines)
        QTest::newRow(engineName) << engine;
}

// Ada's multiplication drill of five tasks, the second and fourth answered wrong first: the drill
// hands its tasks to the host, which records them with the result.
void TestResultRecorder::recordsTheTasksOfANamedDrill() {
    QFETCH(Engine, engine);
    ENGINE_BED(bed, engine)
    bed.open();
    // This clock dates the rows and stands still, while host.fakeClock times the answers. The five
    // tasks therefore share one Datum although their times differ.
    bed.clock.current = QDateTime(QDate(2026, 5, 4), QTime(10, 15, 30));
    RecordingHost host(bed.recorder);
    host.switches.enterName = true;
    host.switches.soundOn = false;
    host.userDialogs.textAnswers = {QStringLiteral("Ada")};
    host.sessionSettings.taskCount = 5;
    host.sessionSettings.numberRange = 12;
    // Ten numbers for five tasks of two factors, none above the number range. The expected rows
    // take the factors from the view, so they do not depend on how the drill draws them.
    host.randomSource.sequence = {7, 8, 6, 9, 3, 4, 12, 11, 2, 5};
    FakeExerciseView view;
    FakeRoundControl round;
    WholeNumberSession session(host, round, view, *wholeNumberDrill(ExerciseType::Multiply));
    // The session needs the view when it is constructed and the callback needs the session, so the
    // two can be connected only now.
    view.onAnswerChanged = [&](const QString& text) { session.answerEdited(text); };
    session.windowCreated();

    QStringList expected;
    for (int task = 1; task <= 5; ++task) {
        session.startNextTask();
        const QString shown = view.text(ViewText::FirstNumber) + QLatin1Char('*') + view.text(ViewText::SecondNumber);
        const QString right = session.expectedAnswer();
        // Task 1 is answered after 1050 milliseconds and task 5 after 5050. The times differ, so
        // one stored with the wrong task is noticed.
        host.fakeClock.advanceMillis(1000 * task + 50);
        const bool wrong = task == 2 || task == 4;
        const QString first = wrong ? right + QStringLiteral("1") : right;
        view.answer = first;
        session.answerEdited(first);
        if (wrong) {
            // The correction takes three more seconds that must not count: the row of task 2 keeps
            // its first answer and 2050 milliseconds, not 5050.
            host.fakeClock.advanceMillis(3000);
            view.answer = right;
            session.answerEdited(right);
        }
        session.answerConfirmed(view.answer);
        // In order: result, position, pair, task, first answer, verdict, milliseconds and date. A
        // call of arg fills the lowest markers still left, so the calls have to stay in this
        // order.
        expected.append(QStringLiteral("1 %1 1 %2 %3 %4 %5 2026-05-04 10:15:30")
                            .arg(task)
                            .arg(shown, first, wrong ? QStringLiteral("wrong") : QStringLiteral("correct"))
                            .arg(1000 * task + 50));
    }

    QVERIFY(session.finished());
    QCOMPARE(host.recorded.size(), 1);
    // Three of five tasks were right at the first answer, which makes 60 percent. A corrected
    // answer still counts as wrong.
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, NameNr, Datum, Score FROM Dat")),
             QStringList{QStringLiteral("1 1 2026-05-04 10:15:30 60")});
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum FROM Tasks "
                                     "ORDER BY DatNr, Pos")),
             expected);
    QVERIFY(bed.dialogs.messages.isEmpty());
}

void TestResultRecorder::refusedTasksLeaveNoResult_data() {
    QTest::addColumn<Engine>("engine");
    for (const auto& [engineName, engine] : BothEngines)
        QTest::newRow(engineName) << engine;
}

// The tasks go in with the result or not at all: a Tasks table that refuses every row (here a
// unique index on the player, which the second task breaks) leaves neither the result nor its pair.
void TestResultRecorder::refusedTasksLeaveNoResult() {
    QFETCH(Engine, engine);
    ENGINE_BED(bed, engine)
    bed.open();
    // Under SQLite the Tasks table lies in an attached file, and the schema is then written before
    // the index name, not before the table. The other engine takes the index name without a
    // schema.
    const QString index = engine == Engine::SQLite
                              ? QStringLiteral("CREATE UNIQUE INDEX TasksFile.OneTaskEach ON Tasks (NameNr)")
                              : QStringLiteral("CREATE UNIQUE INDEX \"OneTaskEach\" ON Tasks (NameNr)");
    bed.database.connection().execute(index);
    try {
        // All three tasks belong to one player. The first fits the index and the second repeats
        // its NameNr, so the recording has to take back rows that were accepted as well as the one
        // refused.
        bed.recorder.recordResult(QStringLiteral("Ada"), QStringLiteral("Multiply-12 No5"), 60, someTasks());
        QFAIL("the refused tasks went unnoticed");
    } catch (const EngineError&) {
    }
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Namen")), 0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 0);
    // The counter is back at 0 too: a refused recording uses up no number, and the next one gets
    // 1.
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), 0);

    // With one task (a late one, without an answer) the same recording is stored.
    const AnsweredTasks late{{QStringLiteral("6*7"), QString(), TaskVerdict::Late, 10000}};
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Ada"), QStringLiteral("Multiply-12 No5"), 60, late), 1);
    // The missing answer reads back as empty text, hence the two blanks between the task and its
    // verdict.
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, Pos, Task, Answer, Verdict, Millis FROM Tasks")),
             QStringList{QStringLiteral("1 1 6*7  late 10000")});
}

// A folder written before tasks were kept has only the four files: the first opening for a
// recording adds Tasks.DB, and the old results stay as they were.
void TestResultRecorder::folderFromBeforeTasksGetsTheTable() {
    ResultsTestBed bed;
    bed.open();
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 1);
    bed.database.close();
    QVERIFY(QFile::remove(bed.file(QStringLiteral("Tasks.DB"))));

    bed.open();
    // Checked before anything is recorded, because the opening itself has to make the file.
    QVERIFY(QFileInfo::exists(bed.file(QStringLiteral("Tasks.DB"))));
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90, someTasks()), 2);
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, Score FROM Dat ORDER BY DatNr")),
             (QStringList{QStringLiteral("1 80"), QStringLiteral("2 90")}));
    // Tasks carry the number of their result. Result 1 was recorded without tasks, so there are
    // rows for result 2 alone.
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, Pos, Task, Answer, Verdict, Millis FROM Tasks ORDER BY Pos")),
             (QStringList{QStringLiteral("2 1 7*8 56 correct 1200"), QStringLiteral("2 2 6*9 45 wrong 8100"),
                          QStringLiteral("2 3 3/4+1/6 1_1/12 unreduced 700")}));
}

// Another instance killed while it records, its result and two of its tasks written but not
// committed: the next opening rolls all of it back, in every file.
void TestResultRecorder::killedBeforeItsCommitLeavesNeitherResultNorTasks() {
    ResultsTestBed bed;
    bed.open();
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80, someTasks()), 1);
    // Closed before the worker starts, so that the opening further down is the one that meets the
    // worker's leftovers.
    bed.database.close();
    QProcess worker;
    worker.start(QStringLiteral(QUENTARA_RECORD_WORKER), {QStringLiteral("die"), bed.databaseFolder()});
    QVERIFY(worker.waitForFinished(20000));
    QCOMPARE(worker.exitStatus(), QProcess::CrashExit);
    // The journal shows that the worker had begun to write Tasks.DB and had not committed. Without
    // this check, a worker that died too early would let the test pass.
    QVERIFY2(QFile::exists(bed.file(QStringLiteral("Tasks.DB-journal"))), "the tasks were never written");

    bed.open();
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, NameNr, Score FROM Dat")), QStringList{QStringLiteral("1 1 80")});
    QCOMPARE(bed.rows(QStringLiteral("SELECT NameNr, Name FROM Namen")), QStringList{QStringLiteral("1 Anna")});
    QCOMPARE(bed.rows(QStringLiteral("SELECT DISTINCT DatNr FROM Tasks")), QStringList{QStringLiteral("1")});
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 3);
    // The number taken by the killed recording is free again, so the next result becomes 2.
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), 1);
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Ada"), QStringLiteral("Multiply-12 No3"), 66, someTasks()), 2);
}

// The view and the dialogs are fakes, so an application object without a GUI is enough. The class
// is declared in a source file, which is why its moc output is included at the end.
QTEST_GUILESS_MAIN(TestResultRecorder)
#include "tst_resultrecorder.moc"
