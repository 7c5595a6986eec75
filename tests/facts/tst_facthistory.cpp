/*
 * Checks against a real database that a player's facts are loaded from the recorded tasks, and
 * that a review read ahead is handed out only while it still holds. Each test opens a test bed,
 * writes name pairs and task rows through its connection, and then loads them with FactHistory.
 * The prefetch test compares that direct load with what ReviewPrefetch read by itself. Except for
 * the test without a task table, the tests run once for each engine in BothEngines.
 */
#include "../results/ResultsTestBed.h"
#include "facts/FactHistory.h"
#include "facts/ReviewPrefetch.h"

#include <QTest>

namespace {

// Each pair of a name and an exercise key has its own number, so one player can own several. Tasks
// refer to that number.
void addPair(DatabaseConnection& connection, int nameNr, const char* name, const char* key) {
    connection.execute(QStringLiteral("INSERT INTO Namen (NameNr, Name, Datei) VALUES (:nr, :name, :key)"),
                       {{QStringLiteral(":nr"), nameNr},
                        {QStringLiteral(":name"), QString::fromLatin1(name)},
                        {QStringLiteral(":key"), QString::fromLatin1(key)}});
}

// The row holds no player name, only nameNr, so the pair has to be added under the same number for
// the task to count for someone. The answer text stays empty; the tests judge by verdict and time.
void addTask(DatabaseConnection& connection, int datNr, int pos, int nameNr, const char* task, const char* verdict,
             int millis, const char* datum) {
    connection.execute(QStringLiteral("INSERT INTO Tasks (DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum) "
                                      "VALUES (:dat, :pos, :name, :task, '', :verdict, :millis, :datum)"),
                       {{QStringLiteral(":dat"), datNr},
                        {QStringLiteral(":pos"), pos},
                        {QStringLiteral(":name"), nameNr},
                        {QStringLiteral(":task"), QString::fromLatin1(task)},
                        {QStringLiteral(":verdict"), QString::fromLatin1(verdict)},
                        {QStringLiteral(":millis"), millis},
                        {QStringLiteral(":datum"), QString::fromLatin1(datum)}});
}

} // namespace

class TestFactHistory : public QObject {
    Q_OBJECT

private slots:
    void readsEveryPairOfTheName_data();
    void readsEveryPairOfTheName();
    void databaseWithoutTaskRecordHasNoFacts();
    void readAheadReviewServesOnlyItsPlayerAndMoment_data();
    void readAheadReviewServesOnlyItsPlayerAndMoment();
};

void TestFactHistory::readsEveryPairOfTheName_data() {
    QTest::addColumn<Engine>("engine");
    for (const auto& [engineName, engine] : BothEngines)
        QTest::newRow(engineName) << engine;
}

void TestFactHistory::readsEveryPairOfTheName() {
    QFETCH(Engine, engine);
    ENGINE_BED(bed, engine)
    bed.open();
    DatabaseConnection& connection = bed.database.connection();
    addPair(connection, 1, "Ada", "Multiply-10 No5");
    addPair(connection, 2, "Ada", "Divide-10 No5");
    addPair(connection, 3, "Bob", "Multiply-10 No5");
    addPair(connection, 4, "Ada", "FractAdd-10 No5");
    // Ada's 7*8 and 56/7 lie under two exercise keys but are one fact. Bob's 6*9 is a miss, so it
    // would show up as weak if the names were mixed.
    addTask(connection, 1, 1, 1, "7*8", "correct", 1500, "2026-03-01 10:00:00");
    addTask(connection, 2, 1, 2, "56/7", "wrong", 2500, "2026-03-02 10:00:00");
    addTask(connection, 3, 1, 3, "6*9", "wrong", 2500, "2026-03-02 10:00:00");
    addTask(connection, 4, 1, 4, "1/2+1/4", "unreduced", 8000, "2026-03-03 10:00:00");

    const FactMap map = FactHistory::load(connection, QStringLiteral("Ada"));
    const FactSummary product = map.summaryOf(FactKind::Multiplication, 8, 7);
    QCOMPARE(product.answers, 2);
    QCOMPARE(product.state, FactState::Weak);
    // Bob's tasks are his own.
    QCOMPARE(map.summaryOf(FactKind::Multiplication, 6, 9).state, FactState::NotSeen);
    QStringList weakest;
    for (const FactSummary& summary : map.weakest())
        weakest.append(summary.fact.text);
    // Both have one miss; 7*8 was last practised on the 2nd and the fraction on the 3rd, so 7*8
    // comes first.
    QCOMPARE(weakest, (QStringList{"7*8", "1/2+1/4"}));
}

void TestFactHistory::databaseWithoutTaskRecordHasNoFacts() {
    ResultsTestBed bed;
    bed.open();
    DatabaseConnection& connection = bed.database.connection();
    // A database without the task record.
    connection.execute(QStringLiteral("DROP TABLE TasksFile.Tasks"));
    // The name is known, so the empty result comes from the absent table and not from an unknown
    // player. An exception from load would fail the test.
    addPair(connection, 1, "Ada", "Multiply-10 No5");
    const FactMap map = FactHistory::load(connection, QStringLiteral("Ada"));
    QVERIFY(map.facts().isEmpty());
}

QTEST_GUILESS_MAIN(TestFactHistory)
#include "tst_facthistory.moc"

void TestFactHistory::readAheadReviewServesOnlyItsPlayerAndMoment_data() {
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QString>("confirmed"); // the name the prompt gives back
    QTest::addColumn<bool>("recordedSince");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("used");
    for (const auto& [engineName, engine] : BothEngines) {
        // A QByteArray, because + cannot join two plain character pointers.
        const QByteArray name(engineName);
        QTest::newRow(name + ", the suggested name") << engine << "Ada" << false << true << true;
        QTest::newRow(name + ", another name") << engine << "Bob" << false << true << false;
        // The name must match exactly, including upper and lower case.
        QTest::newRow(name + ", the name in other case") << engine << "ada" << false << true << false;
        QTest::newRow(name + ", a result recorded since") << engine << "Ada" << true << true << false;
        QTest::newRow(name + ", no connection") << engine << "Ada" << false << false << false;
    }
}

void TestFactHistory::readAheadReviewServesOnlyItsPlayerAndMoment() {
    QFETCH(Engine, engine);
    QFETCH(QString, confirmed);
    QFETCH(bool, recordedSince);
    QFETCH(bool, opens);
    QFETCH(bool, used);
    ENGINE_BED(bed, engine)
    bed.open();
    DatabaseConnection& connection = bed.database.connection();
    addPair(connection, 1, "Ada", "Multiply-10 No5");
    addTask(connection, 1, 1, 1, "7*8", "wrong", 1500, "2026-03-01 10:00:00");
    addTask(connection, 1, 2, 1, "6*9", "correct", 7000, "2026-03-01 10:00:00");
    addTask(connection, 1, 3, 1, "2*3", "correct", 900, "2026-03-01 10:00:00");
    // Loaded before the counter is touched, as the measure for what the prefetch should have read.
    const QList<ReviewTask> review = FactHistory::load(connection, QStringLiteral("Ada")).reviewTasks();
    // 7*8 and 6*9 weak, 2*3 still learning.
    QCOMPARE(review.size(), 3);

    // The prefetch gets a way to open a connection of its own instead of sharing this one.
    DatabaseConnection::Opener open = connection.sameDatabase();
    // The lambda only throws, so its return type has to be spelled out; otherwise it would be void
    // and not fit the opener. The failed read must surface as an empty result from take, not as an
    // exception.
    if (!opens)
        open = []() -> std::unique_ptr<DatabaseConnection> { throw EngineError(20007, QStringLiteral("unreachable")); };
    ReviewPrefetch prefetch(open, QStringLiteral("Ada"));
    // The reading has to be over before the counter is raised below. Otherwise it might see the
    // new value, and the row with a result recorded since would depend on timing.
    prefetch.wait();
    // A recording raises the counter before its tasks are written: the tasks read ahead would lack them.
    if (recordedSince)
        connection.execute(QStringLiteral("UPDATE DatId SET ID2 = ID2 + 1"));
    // The confirmed name and the present state of the database are both checked here, at the
    // moment of use, not when the reading began.
    const std::optional<QList<ReviewTask>> readAhead = prefetch.take(confirmed, connection);
    QCOMPARE(readAhead.has_value(), used);
    if (used) {
        QCOMPARE(*readAhead, review);
        // Taken once only.
        QVERIFY(!prefetch.take(confirmed, connection));
    }
}
