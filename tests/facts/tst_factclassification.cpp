/*
 * Checks how answers to arithmetic tasks are gathered under the fact they share, how a fact's
 * state follows from its recent answers, and in which order facts and review tasks come out. The
 * map tests feed a FactMap one answer at a time through addTask, call finish after the last one,
 * and only then read summaries, the weakest list or the review tasks. Answers may go in out of
 * order, since their dates, result numbers and places decide the sequence. A test with a table
 * takes its rows from the function of the same name ending in _data.
 */
#include "facts/FactMap.h"

#include <QTest>

// Lets a FactState travel in a QVariant, which test columns and QFETCH rely on.
Q_DECLARE_METATYPE(FactState)

namespace {

struct Answer {
    const char* verdict;
    qint64 millis;
};

// One fact's answers in the order given, each in a drill of its own a minute apart.
FactMap mapOf(const QString& task, const QList<Answer>& answers) {
    FactMap map;
    int minute = 0;
    for (const Answer& answer : answers) {
        // The minute is padded to two digits because the time is passed as text: the third answer
        // gets 10:02:00 and result number 3. A list of more than 60 answers would run past
        // 10:59:00, the last minute of that hour.
        map.addTask(QStringLiteral("Multiply-10 No10"), task, QString::fromLatin1(answer.verdict), answer.millis,
                    QStringLiteral("2026-03-01 10:%1:00").arg(minute, 2, 10, QLatin1Char('0')), minute + 1, 1);
        ++minute;
    }
    // Runs for an empty list too, so the caller can read the map at once.
    map.finish();
    return map;
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which must
// happen at global scope, and after Answer because it needs the type.
Q_DECLARE_METATYPE(QList<Answer>)

class TestFactClassification : public QObject {
    Q_OBJECT

private slots:
    void tasksNameTheirFact_data();
    void tasksNameTheirFact();
    void stateFollowsTheLastThreeAnswers_data();
    void stateFollowsTheLastThreeAnswers();
    void figuresCountEveryAnswer();
    void tasksOfOneFactMeetInAnyOrderAndDrill();
    void weakestComeFirstThenLeastRecent();
    void reviewPosesWeakThenLearningAsLastPosed();
    void answersTakeTheOrderOfTheirDates_data();
    void answersTakeTheOrderOfTheirDates();
};

void TestFactClassification::tasksNameTheirFact_data() {
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("fact"); // empty: no fact

    QTest::newRow("product") << "7*8"
                             << "7*8";
    QTest::newRow("product, operands turned") << "8*7"
                                              << "7*8";
    // 56/8 gives 7, so the fact is the divisor with the quotient, smaller factor first.
    QTest::newRow("division is its product") << "56/8"
                                             << "7*8";
    QTest::newRow("division by the other factor") << "56/7"
                                                  << "7*8";
    QTest::newRow("sum") << "12+5"
                         << "5+12";
    // 13-5 gives 8, so the fact is the sum of 5 and 8 that makes 13.
    QTest::newRow("subtraction is its sum") << "13-5"
                                            << "5+8";
    QTest::newRow("subtraction to zero") << "6-6"
                                         << "0+6";
    // The quotient 0 becomes a factor like any other; only a zero divisor rules a division out.
    QTest::newRow("zero factor") << "0/9"
                                 << "0*9";
    QTest::newRow("beyond ten by ten") << "144/12"
                                       << "12*12";
    // 8 goes into 57 seven times with 1 left over, so no product of whole numbers stands behind
    // it.
    QTest::newRow("division with remainder") << "57/8"
                                             << "";
    QTest::newRow("division by zero") << "7/0"
                                      << "";
    QTest::newRow("subtraction below zero") << "3-5"
                                            << "";
    QTest::newRow("fraction text") << "3/4+1/6"
                                   << "";
    QTest::newRow("spaces") << "7 * 8"
                            << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("no second operand") << "7*"
                                       << "";
    QTest::newRow("no first operand") << "*8"
                                      << "";
    QTest::newRow("signed operand") << "+7*8"
                                    << "";
    QTest::newRow("two signs") << "7*-8"
                               << "";
    // The second operand is an Arabic-Indic eight, which Unicode counts as a digit. Only 0 to 9
    // may be taken, so a general digit test would let this row through.
    QTest::newRow("a digit of another script") << QStringLiteral("7*\u0668") << "";
    // Eighteen digits always fit a signed 64-bit integer. The next row is one digit longer and
    // names no fact, although that particular number would still fit.
    QTest::newRow("eighteen digits") << "999999999999999999+1"
                                     << "1+999999999999999999";
    QTest::newRow("nineteen digits") << "1000000000000000000+1"
                                     << "";
    // The fact's text is written from the numbers, not copied from the task, so 07 and 7 meet in
    // one fact.
    QTest::newRow("leading zeros") << "07*008"
                                   << "7*8";
}

void TestFactClassification::tasksNameTheirFact() {
    QFETCH(QString, task);
    QFETCH(QString, fact);
    const std::optional<Fact> found = wholeNumberFact(task);
    // A null QString compares equal to an empty one, so a task without a fact matches the empty
    // column.
    QCOMPARE(found ? found->text : QString(), fact);
}

// The rows pin down three rules. A miss or a right answer slower than 6 s among the last three
// makes a fact weak, three right answers of at most 3 s each make it mastered, and anything else
// that was answered is learning. Both limits are tested on the millisecond at each side.
void TestFactClassification::stateFollowsTheLastThreeAnswers_data() {
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<FactState>("state");

    QTest::newRow("never answered") << QList<Answer>{} << FactState::NotSeen;
    QTest::newRow("only skipped") << QList<Answer>{{"skipped", 9000}} << FactState::NotSeen;
    QTest::newRow("three right at 3 s") << QList<Answer>{{"correct", 3000}, {"correct", 2000}, {"correct", 3000}}
                                        << FactState::Mastered;
    QTest::newRow("one of three just over 3 s")
        << QList<Answer>{{"correct", 3001}, {"correct", 1000}, {"correct", 1000}} << FactState::Learning;
    // Speed alone is not enough: mastery needs three answers, and here there are two.
    QTest::newRow("two right, quickly") << QList<Answer>{{"correct", 1000}, {"correct", 1000}} << FactState::Learning;
    QTest::newRow("right at 6 s is not weak") << QList<Answer>{{"correct", 6000}} << FactState::Learning;
    QTest::newRow("right after 6 s is weak") << QList<Answer>{{"correct", 6001}} << FactState::Weak;
    QTest::newRow("wrong") << QList<Answer>{{"wrong", 1000}} << FactState::Weak;
    QTest::newRow("unreduced") << QList<Answer>{{"unreduced", 1000}} << FactState::Weak;
    QTest::newRow("late") << QList<Answer>{{"late", 10000}} << FactState::Weak;
    // Four answers, of which the window keeps the last three, all right at 1 s.
    QTest::newRow("a miss before the last three is forgotten")
        << QList<Answer>{{"wrong", 1000}, {"correct", 1000}, {"correct", 1000}, {"correct", 1000}}
        << FactState::Mastered;
    QTest::newRow("a miss third from last still counts")
        << QList<Answer>{{"correct", 1000}, {"wrong", 1000}, {"correct", 1000}, {"correct", 1000}} << FactState::Weak;
    QTest::newRow("mastered, then missed")
        << QList<Answer>{{"correct", 1000}, {"correct", 1000}, {"correct", 1000}, {"wrong", 1000}} << FactState::Weak;
    // The skip takes no place in the window. If it did, only two right answers would be left among
    // the last three and the fact could not be mastered.
    QTest::newRow("a skipped task is no answer")
        << QList<Answer>{{"correct", 1000}, {"correct", 1000}, {"skipped", 20000}, {"correct", 1000}}
        << FactState::Mastered;
}

void TestFactClassification::stateFollowsTheLastThreeAnswers() {
    QFETCH(QList<Answer>, answers);
    QFETCH(FactState, state);
    const FactMap map = mapOf(QStringLiteral("7*8"), answers);
    // With no answers the fact was never added, yet the summary can still be asked for and reads
    // NotSeen.
    QCOMPARE(map.summaryOf(FactKind::Multiplication, 7, 8).state, state);
}

void TestFactClassification::figuresCountEveryAnswer() {
    const FactMap map =
        mapOf(QStringLiteral("6*9"), {{"correct", 1000}, {"wrong", 9000}, {"correct", 5000}, {"correct", 2000}});
    // Asked for as 9 and 6 although the task was 6*9: the order of the factors must not matter.
    const FactSummary summary = map.summaryOf(FactKind::Multiplication, 9, 6);
    QCOMPARE(summary.answers, 4);
    QCOMPARE(summary.right, 3);
    // The median of 1000, 2000, 5000, 9000.
    QCOMPARE(summary.typicalMillis, 3500);
    // The last three are wrong, correct, correct. The totals above cover four answers, this figure
    // only those three.
    QCOMPARE(summary.recentMisses, 1);
}

void TestFactClassification::tasksOfOneFactMeetInAnyOrderAndDrill() {
    FactMap map;
    // Read in no particular order: the newest first.
    map.addTask(QStringLiteral("Divide-10 No10"), QStringLiteral("56/7"), u"wrong", 4000,
                QStringLiteral("2026-03-04 09:00:00"), 40, 2);
    map.addTask(QStringLiteral("Multiply-10 No10"), QStringLiteral("8*7"), u"correct", 1000,
                QStringLiteral("2026-03-03 09:00:00"), 30, 1);
    map.addTask(QStringLiteral("Mixed-10 No10"), QStringLiteral("56/8"), u"correct", 1000,
                QStringLiteral("2026-03-02 09:00:00"), 20, 5);
    map.addTask(QStringLiteral("Multiply-10 No10"), QStringLiteral("7*8"), u"correct", 1000,
                QStringLiteral("2026-03-01 09:00:00"), 10, 3);
    map.finish();
    QCOMPARE(map.facts().size(), 1);
    const FactSummary summary = map.summaryOf(FactKind::Multiplication, 8, 7);
    QCOMPARE(summary.answers, 4);
    // By date the last three are correct, correct, wrong, hence weak. In the order read they would
    // be three quick right answers, hence mastered, so this fails if finish does not sort.
    QCOMPARE(summary.state, FactState::Weak);
    // The task as it was posed, not the fact's text 7*8.
    QCOMPARE(summary.lastTask, QStringLiteral("56/7"));
    QCOMPARE(summary.lastPractised, QStringLiteral("2026-03-04 09:00:00"));
    // The same text in a fraction drill is a fraction task, not this fact.
    QCOMPARE(map.summaryOf(FactKind::Addition, 7, 8).state, FactState::NotSeen);
}

void TestFactClassification::weakestComeFirstThenLeastRecent() {
    FactMap map;
    const QString key = QStringLiteral("Mixed-12 No10");
    const auto add = [&map](const QString& exerciseKey, const char* task, const char* verdict, const char* datum) {
        // Static, so the number keeps rising from call to call and no two answers share one.
        static int datNr = 0;
        map.addTask(exerciseKey, QString::fromLatin1(task), QString::fromLatin1(verdict), 1000,
                    QString::fromLatin1(datum), ++datNr, 1);
    };
    // Two misses of the last three.
    add(key, "7*8", "wrong", "2026-03-05 10:00:00");
    add(key, "7*8", "wrong", "2026-03-06 10:00:00");
    // One miss each: practised on the 2nd, the 4th and (a fraction task) the 3rd.
    add(key, "12-5", "wrong", "2026-03-04 10:00:00");
    add(key, "6*9", "late", "2026-03-02 10:00:00");
    add(QStringLiteral("FractAdd-10 No10"), "3/4+1/6", "unreduced", "2026-03-03 10:00:00");
    // Learning and mastered.
    add(key, "3+4", "correct", "2026-03-01 10:00:00");
    // Three right answers at 1 s master 2*2, which keeps it out of the expected list.
    for (const char* datum : {"2026-03-01 11:00:00", "2026-03-01 12:00:00", "2026-03-01 13:00:00"})
        add(key, "2*2", "correct", datum);
    map.finish();

    QStringList order;
    for (const FactSummary& summary : map.weakest())
        order.append(summary.fact.text);
    // 12-5 appears as its fact 5+7, while the fraction task keeps its own text. 3+4 was practised
    // longest ago but still comes last, because a weak fact goes before a learning one whatever
    // the dates. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    QCOMPARE(order, (QStringList{"7*8", "6*9", "3/4+1/6", "5+7", "3+4"}));
}

void TestFactClassification::reviewPosesWeakThenLearningAsLastPosed() {
    FactMap map;
    const QString key = QStringLiteral("Mixed-10 No10");
    // At 4 s it is too slow for mastery and too quick to be weak, so it is learning.
    map.addTask(key, QStringLiteral("3+4"), u"correct", 4000, QStringLiteral("2026-03-01 10:00:00"), 1, 1);
    map.addTask(key, QStringLiteral("13-5"), u"wrong", 2000, QStringLiteral("2026-03-02 10:00:00"), 2, 1);
    map.addTask(key, QStringLiteral("56/8"), u"correct", 7000, QStringLiteral("2026-03-01 10:00:00"), 1, 2);
    map.addTask(QStringLiteral("FractMixed-10 No5"), QStringLiteral("1/2:3/4"), u"wrong", 2000,
                QStringLiteral("2026-03-01 10:00:00"), 3, 1);
    for (int day = 1; day <= 3; ++day)
        map.addTask(key, QStringLiteral("2*2"), u"correct", 900, QStringLiteral("2026-03-0%1 11:00:00").arg(day),
                    10 + day, 1);
    map.finish();
    // The fraction task and the mastered fact are left out; the slow 56/8, practised longer ago than
    // 13-5, comes first of the two weak ones.
    const QList<ReviewTask> expected{{Operation::Divide, 56, 8}, {Operation::Subtract, 13, 5}, {Operation::Add, 3, 4}};
    // The tasks keep the form they were last posed in: 56/8 returns as a division, not as 7*8. 3+4
    // has the same date as 56/8 but follows both weak tasks.
    QCOMPARE(map.reviewTasks(), expected);
}

void TestFactClassification::answersTakeTheOrderOfTheirDates_data() {
    QTest::addColumn<QString>("earlierDatum");
    QTest::addColumn<int>("earlierDatNr");
    QTest::addColumn<int>("earlierPos");
    QTest::addColumn<QString>("laterDatum");
    QTest::addColumn<int>("laterDatNr");
    QTest::addColumn<int>("laterPos");

    // The result numbers 9 and 2 run against the dates, so ordering by number would fail here.
    QTest::newRow("a second apart") << "2026-03-01 10:00:59" << 9 << 1 << "2026-03-01 10:01:00" << 2 << 1;
    QTest::newRow("a year apart") << "2025-12-31 23:59:59" << 9 << 1 << "2026-01-01 00:00:00" << 2 << 1;
    // The places 9 and 1 run against the result numbers, so the place must not be looked at before
    // the number.
    QTest::newRow("same second, the result decides")
        << "2026-03-01 10:00:00" << 2 << 9 << "2026-03-01 10:00:00" << 3 << 1;
    QTest::newRow("same result, the place decides")
        << "2026-03-01 10:00:00" << 2 << 3 << "2026-03-01 10:00:00" << 2 << 4;
    // A date of another form orders by its text against the others.
    QTest::newRow("date of another form, earlier") << "2026-02-28T10:00" << 9 << 1 << "2026-03-01 10:00:01" << 2 << 1;
    // The texts first differ in the last digit of the day, 2 against 1, so the shorter date is the
    // later one.
    QTest::newRow("date of another form, later") << "2026-03-01 10:00:01" << 9 << 1 << "2026-03-02" << 2 << 1;
}

void TestFactClassification::answersTakeTheOrderOfTheirDates() {
    QFETCH(QString, earlierDatum);
    QFETCH(int, earlierDatNr);
    QFETCH(int, earlierPos);
    QFETCH(QString, laterDatum);
    QFETCH(int, laterDatNr);
    QFETCH(int, laterPos);
    // The later answer is read first, and the last answer is the one that counts: a wrong one.
    FactMap map;
    map.addTask(QStringLiteral("Multiply-10 No10"), QStringLiteral("8*7"), u"wrong", 1000, laterDatum, laterDatNr,
                laterPos);
    // Ends up before 8*7 although it is added after it; were the reading order kept, 56/8 would be
    // the last task.
    map.addTask(QStringLiteral("Divide-10 No10"), QStringLiteral("56/8"), u"correct", 1000, earlierDatum, earlierDatNr,
                earlierPos);
    map.finish();
    const FactSummary summary = map.summaryOf(FactKind::Multiplication, 7, 8);
    QCOMPARE(summary.lastTask, QStringLiteral("8*7"));
    QCOMPARE(summary.lastPractised, laterDatum);
}

QTEST_APPLESS_MAIN(TestFactClassification)
#include "tst_factclassification.moc"
