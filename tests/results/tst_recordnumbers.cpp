#include "ResultsTestBed.h"
#include "results/store/WriteTransaction.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

// Another program instance that holds the database's write lock, as NextId meets it on a shared
// folder, or (reading) a read transaction on Dat.DB, which lets a write begin but not commit.
class LockHolder {
public:
    enum Kind { Writing, Reading };
    LockHolder(const QString& folder, int milliseconds, Kind kind = Writing) {
        m_process.start(
            QStringLiteral(QUENTARA_RECORD_WORKER),
            {kind == Writing ? QStringLiteral("hold") : QStringLiteral("read"), folder, QString::number(milliseconds)});
    }
    ~LockHolder() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    bool waitUntilHeld() {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(10000))
                return false;
        return m_process.readLine().trimmed() == "held";
    }
    void release() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

// A lock wait of a millisecond for the cases that meet a lock held for good or for a while: their
// rounds of MaxAttempts refused attempts pass in a moment instead of seconds, and ask as they would.
constexpr int ShortBusyTimeoutMs = 1;

class TestRecordNumbers : public QObject {
    Q_OBJECT

private slots:
    void waitsForBrieflyHeldLock();
    void asksWhenLockIsHeldForGood();
    void readerHeldForAWhileEndsWithResultStored();
    void cancelWhileReaderHoldsSaysResultNotStored();
    void numberIsUsedOnlyByACommittedRow();
    void otherErrorIsShownWithItsEntries();
};

void TestRecordNumbers::waitsForBrieflyHeldLock() {
    ResultsTestBed bed;
    bed.open();
    LockHolder holder(bed.databaseFolder(), 300);
    QVERIFY(holder.waitUntilHeld());

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(bed.numbers.nextId(RecordNumbers::Counter::ResultNumbers, 1), 1);
    QVERIFY2(timer.elapsed() >= 150, "NextId did not wait for the lock");
    QVERIFY(bed.dialogs.questions.isEmpty());
    QVERIFY(bed.dialogs.messages.isEmpty());
    QVERIFY(bed.sound.beeps.isEmpty());
    // Pending events were handled between the attempts, as often as the random source said.
    QVERIFY(bed.random.ranges.size() >= 2);
    QVERIFY(std::all_of(bed.random.ranges.cbegin(), bed.random.ranges.cend(), [](qint64 n) { return n == 20; }));
}

void TestRecordNumbers::asksWhenLockIsHeldForGood() {
    ResultsTestBed bed;
    bed.database.setBusyTimeout(ShortBusyTimeoutMs);
    bed.open();
    LockHolder holder(bed.databaseFolder(), -1);
    QVERIFY(holder.waitUntilHeld());

    // Yes waits another round of attempts; Cancel gives up with 0.
    bed.dialogs.answers = {true, false};
    QCOMPARE(bed.numbers.nextId(RecordNumbers::Counter::NameNumbers, 1), 0);
    QCOMPARE(bed.dialogs.questions, QStringList(2, QStringLiteral("Database is busy! Try again?")));
    QCOMPARE(bed.sound.beeps, QList<BeepKind>(2, BeepKind::Error));
    QCOMPARE(bed.random.ranges.size(), 2 * RecordNumbers::MaxAttempts);

    // A recording that gets no number writes nothing and returns normally.
    bed.dialogs.questions.clear();
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 0);
    QCOMPARE(bed.dialogs.questions.size(), 1);
    QCOMPARE(bed.recorder.lastExerciseName(), QStringLiteral("Add-12 No10"));

    holder.release();
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Namen")), 0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID1 FROM NamenID")), 0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), 0);
    // The cancelled recording says so, naming the folder.
    QCOMPARE(bed.dialogs.messages.size(), 1);
    QVERIFY(bed.dialogs.messages.first().text.contains(QLatin1String("not stored")));
    QVERIFY(bed.dialogs.messages.first().text.contains(bed.databaseFolder()));
    // Once the other instance lets go, recording works again without reopening.
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 1);
}

// Another program reads the results for a while, longer than a round of attempts: the recording's
// COMMIT is refused until it ends. The recording waits as NextId does, the user says Yes, and the
// result is stored.
void TestRecordNumbers::readerHeldForAWhileEndsWithResultStored() {
    ResultsTestBed bed;
    bed.database.setBusyTimeout(ShortBusyTimeoutMs);
    bed.open();
    LockHolder reader(bed.databaseFolder(), 800, LockHolder::Reading);
    QVERIFY(reader.waitUntilHeld());

    bed.dialogs.defaultAnswer = true;
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 1);
    QVERIFY(bed.dialogs.messages.isEmpty());
    QVERIFY(bed.random.ranges.size() >= 2);
    for (const QString& question : bed.dialogs.questions)
        QCOMPARE(question, QStringLiteral("Database is busy! Try again?"));
    QCOMPARE(bed.rows(QStringLiteral("SELECT DatNr, NameNr, Score FROM Dat")), QStringList{QStringLiteral("1 1 80")});
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), 1);
}

void TestRecordNumbers::cancelWhileReaderHoldsSaysResultNotStored() {
    ResultsTestBed bed;
    bed.database.setBusyTimeout(ShortBusyTimeoutMs);
    bed.open();
    LockHolder reader(bed.databaseFolder(), -1, LockHolder::Reading);
    QVERIFY(reader.waitUntilHeld());

    bed.dialogs.answers = {false};
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 0);
    QCOMPARE(bed.dialogs.questions, QStringList{QStringLiteral("Database is busy! Try again?")});
    QCOMPARE(bed.random.ranges.size(), RecordNumbers::MaxAttempts);
    QCOMPARE(bed.dialogs.messages.size(), 1);
    const QString shown = bed.dialogs.messages.first().text;
    QVERIFY2(shown.contains(QLatin1String("This result was not stored")) && shown.contains(bed.databaseFolder()),
             qPrintable(shown));
    QCOMPARE(bed.sound.beeps, (QList<BeepKind>{BeepKind::Error, BeepKind::Error}));

    reader.release();
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Namen")), 0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID1 FROM NamenID")), 0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), 0);
}

void TestRecordNumbers::numberIsUsedOnlyByACommittedRow() {
    ResultsTestBed bed;
    bed.open();
    {
        WriteTransaction transaction(bed.database.connection());
        QVERIFY(bed.numbers.beginWrite(transaction));
        QCOMPARE(bed.numbers.nextId(RecordNumbers::Counter::ResultNumbers, 1), 1);
        QCOMPARE(bed.numbers.nextId(RecordNumbers::Counter::ResultNumbers, 1), 2);
        // Left without COMMIT, as when the row cannot be written.
    }
    QCOMPARE(bed.numbers.nextId(RecordNumbers::Counter::ResultNumbers, 1), 1);
    {
        WriteTransaction transaction(bed.database.connection());
        QVERIFY(bed.numbers.beginWrite(transaction));
        QCOMPARE(bed.numbers.nextId(RecordNumbers::Counter::ResultNumbers, 5), 6);
        transaction.commit();
    }
    QCOMPARE(bed.numbers.nextId(RecordNumbers::Counter::ResultNumbers, 1), 7);
}

void TestRecordNumbers::otherErrorIsShownWithItsEntries() {
    ResultsTestBed bed;
    bed.open();
    bed.database.connection().execute(QStringLiteral("DROP TABLE NamenID"));
    QCOMPARE(bed.numbers.nextId(RecordNumbers::Counter::NameNumbers, 1), 0);
    QCOMPARE(bed.dialogs.messages.size(), 1);
    QCOMPARE(bed.dialogs.messages.first().kind, MessageKind::Error);
    QCOMPARE(bed.dialogs.messages.first().text,
             bed.file(QStringLiteral("NamenID.DB")) + ": no such table: NamenID (1). ");
    QVERIFY(bed.dialogs.questions.isEmpty());

    // Inside a recording the shown error ends it without a second box and without a row.
    bed.dialogs.messages.clear();
    QCOMPARE(bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80), 0);
    QCOMPARE(bed.dialogs.messages.size(), 1);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Namen")), 0);
    QCOMPARE(bed.scalar(QStringLiteral("SELECT ID2 FROM DatId")), 0);
}

QTEST_GUILESS_MAIN(TestRecordNumbers)
#include "tst_recordnumbers.moc"
