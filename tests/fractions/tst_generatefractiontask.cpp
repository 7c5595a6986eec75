/*
 * Checks how a fraction task is made from a series of random draws: the two texts shown, the
 * operation and the expected mixed number. For addition and multiplication the drawn fractions are
 * the ones shown. For subtraction and division a/b is the answer instead, and the first fraction
 * shown is worked out from it, so the result never has to be negative or awkward. Small cases are
 * compared with fixed results, while very large ones are recomputed in 128 bits. A fake random
 * source supplies the draws and logs the range asked for each time.
 */
#include "FakeRandomSource.h"
#include "fractions/GenerateFractionTask.h"

#include <QTest>
#include <numeric>

// The optional type needs its own declaration, as an empty value stands for the mixed drill in the
// test columns.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(std::optional<Operation>)

namespace {

using Wide = __int128;

// The draws that yield a/b and c/d: b, c and d are drawn as Random(NR) + 1.
QList<qint64> drawsOf(qint64 a, qint64 b, qint64 c, qint64 d) {
    // Only a can be 0, so it is not shifted; drawsOf(0, 3, 4, 8) gives {0, 2, 3, 7}.
    return {a, b - 1, c - 1, d - 1};
}

// Returns -1/-1 unless the text has exactly one slash; the check for a positive denominator then
// fails and prints the text.
std::pair<qint64, qint64> fractionOf(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return {-1, -1};
    return {parts[0].toLongLong(), parts[1].toLongLong()};
}

// Writes the numbers as they are, without reducing them, so 4/8 stays 4/8.
QString written(qint64 numerator, qint64 denominator) {
    return QString::number(numerator) + QLatin1Char('/') + QString::number(denominator);
}

} // namespace

class TestGenerateFractionTask : public QObject {
    Q_OBJECT

private slots:
    void posesTask_data();
    void posesTask();
    void drawsInOrder_data();
    void drawsInOrder();
    void hugeRangeGivesRightTasks_data();
    void hugeRangeGivesRightTasks();
};

void TestGenerateFractionTask::posesTask_data() {
    QTest::addColumn<std::optional<Operation>>("operation"); // none: the mixed drill
    QTest::addColumn<qint64>("range");
    QTest::addColumn<QList<qint64>>("draws");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<Operation>("posed");
    QTest::addColumn<MixedNumber>("expected");

    using O = std::optional<Operation>;
    const QList<qint64> threeQuartersFiveSixths = drawsOf(3, 4, 5, 6);
    // 18/24 + 20/24 = 38/24, which gives 1 14/24 and, reduced, 1 7/12.
    QTest::newRow("add 3/4 5/6") << O(Operation::Add) << qint64(12) << threeQuartersFiveSixths << "3/4"
                                 << "5/6" << Operation::Add << MixedNumber{1, 7, 12};
    // The answer is the drawn 3/4. The first fraction shown is 3/4 + 5/6 = 19/12, so that 19/12 -
    // 5/6 leads back to it.
    QTest::newRow("subtract 3/4 5/6") << O(Operation::Subtract) << qint64(12) << threeQuartersFiveSixths << "19/12"
                                      << "5/6" << Operation::Subtract << MixedNumber{0, 3, 4};
    QTest::newRow("multiply 3/4 5/6") << O(Operation::Multiply) << qint64(12) << threeQuartersFiveSixths << "3/4"
                                      << "5/6" << Operation::Multiply << MixedNumber{0, 5, 8};
    // The first fraction shown is 3/4 * 5/6 = 15/24 = 5/8, and 5/8 divided by 5/6 is 3/4 again.
    QTest::newRow("divide 3/4 5/6") << O(Operation::Divide) << qint64(12) << threeQuartersFiveSixths << "5/8"
                                    << "5/6" << Operation::Divide << MixedNumber{0, 3, 4};
    QTest::newRow("1/2 + 1/2 keeps the unreduced denominator")
        << O(Operation::Add) << qint64(12) << drawsOf(1, 2, 1, 2) << "1/2"
        << "1/2" << Operation::Add << MixedNumber{1, 0, 4};
    // 0 is not reduced to 0/1: the text keeps 4 * 6 = 24 as its denominator, and the answer keeps
    // the drawn 4.
    QTest::newRow("divide with a = 0 shows 0 over the unreduced product")
        << O(Operation::Divide) << qint64(12) << drawsOf(0, 4, 5, 6) << "0/24"
        << "5/6" << Operation::Divide << MixedNumber{0, 0, 4};
    // 0/3 + 4/8 = 12/24, shown as 1/2. The second fraction is shown as drawn, so 4/8 stays
    // unreduced.
    QTest::newRow("subtract with a = 0 shows the second fraction reduced")
        << O(Operation::Subtract) << qint64(12) << drawsOf(0, 3, 4, 8) << "1/2"
        << "4/8" << Operation::Subtract << MixedNumber{0, 0, 3};
    QTest::newRow("subtract 8/6") << O(Operation::Subtract) << qint64(12) << drawsOf(8, 6, 5, 6) << "13/6"
                                  << "5/6" << Operation::Subtract << MixedNumber{1, 1, 3};
    QTest::newRow("divide 8/6") << O(Operation::Divide) << qint64(12) << drawsOf(8, 6, 5, 6) << "10/9"
                                << "5/6" << Operation::Divide << MixedNumber{1, 1, 3};
    // 84/10 becomes 8 4/10 and then 8 2/5; only the answer is reduced and split, not the fractions
    // shown.
    QTest::newRow("multiply shows improper fractions as they are")
        << O(Operation::Multiply) << qint64(12) << drawsOf(12, 5, 7, 2) << "12/5"
        << "7/2" << Operation::Multiply << MixedNumber{8, 2, 5};
    QTest::newRow("range 1: 1/1 + 1/1") << O(Operation::Add) << qint64(1) << drawsOf(1, 1, 1, 1) << "1/1"
                                        << "1/1" << Operation::Add << MixedNumber{2, 0, 1};
    QTest::newRow("range 1: 0/1 - 1/1") << O(Operation::Subtract) << qint64(1) << drawsOf(0, 1, 1, 1) << "1/1"
                                        << "1/1" << Operation::Subtract << MixedNumber{0, 0, 1};
    QTest::newRow("range below 1 read as 1") << O(Operation::Add) << qint64(0) << drawsOf(1, 1, 1, 1) << "1/1"
                                             << "1/1" << Operation::Add << MixedNumber{2, 0, 1};
    QTest::newRow("mixed draws multiply first")
        << O() << qint64(12) << (QList<qint64>{2} + threeQuartersFiveSixths) << "3/4"
        << "5/6" << Operation::Multiply << MixedNumber{0, 5, 8};
    QTest::newRow("mixed draws subtract first")
        << O() << qint64(12) << (QList<qint64>{1} + threeQuartersFiveSixths) << "19/12"
        << "5/6" << Operation::Subtract << MixedNumber{0, 3, 4};
}

void TestGenerateFractionTask::posesTask() {
    QFETCH(std::optional<Operation>, operation);
    QFETCH(qint64, range);
    QFETCH(QList<qint64>, draws);
    QFETCH(QString, firstText);
    QFETCH(QString, secondText);
    QFETCH(Operation, posed);
    QFETCH(MixedNumber, expected);

    FakeRandomSource random;
    random.sequence = draws;
    const FractionTask task = GenerateFractionTask(random, range, operation);

    QCOMPARE(task.firstText, firstText);
    QCOMPARE(task.secondText, secondText);
    QCOMPARE(task.operation, posed);
    QCOMPARE(task.expected.whole, expected.whole);
    QCOMPARE(task.expected.numerator, expected.numerator);
    QCOMPARE(task.expected.denominator, expected.denominator);
    // In the mixed drill the first draw picks the operation, so the four numbers start one place
    // later.
    const qsizetype offset = operation ? 0 : 1;
    // The task keeps the numbers as drawn, not as shown: for the subtraction 19/12 - 5/6 these
    // fields hold 3, 4, 5 and 6.
    QCOMPARE(task.firstNumerator, draws[offset]);
    QCOMPARE(task.firstDenominator, draws[offset + 1] + 1);
    QCOMPARE(task.secondNumerator, draws[offset + 2] + 1);
    QCOMPARE(task.secondDenominator, draws[offset + 3] + 1);
}

void TestGenerateFractionTask::drawsInOrder_data() {
    QTest::addColumn<std::optional<Operation>>("operation");
    QTest::addColumn<QList<qint64>>("ranges");

    // The first numerator is drawn from a range one larger, 13 for a range of 12, which lets it be
    // anything from 0 to 12. The denominators and the second numerator run from 1 to 12.
    QTest::newRow("add") << std::optional<Operation>(Operation::Add) << QList<qint64>{13, 12, 12, 12};
    QTest::newRow("divide") << std::optional<Operation>(Operation::Divide) << QList<qint64>{13, 12, 12, 12};
    QTest::newRow("mixed draws the operation first") << std::optional<Operation>() << QList<qint64>{4, 13, 12, 12, 12};
}

void TestGenerateFractionTask::drawsInOrder() {
    QFETCH(std::optional<Operation>, operation);
    QFETCH(QList<qint64>, ranges);
    FakeRandomSource random;
    // Only the logged ranges matter here, so the task itself is dropped.
    GenerateFractionTask(random, 12, operation);
    QCOMPARE(random.ranges, ranges);
}

void TestGenerateFractionTask::hugeRangeGivesRightTasks_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<qint64>("range");
    QTest::addColumn<QList<qint64>>("fractions"); // a, b, c, d

    const qint64 big = 2000000000;
    // The largest 32-bit signed integer. With it, a * d + c * b is at most 2 * 2147483647 *
    // 2147483647, just under the 64-bit limit.
    const qint64 largest = 2147483647;
    const QList<QList<qint64>> cases{
        {big, big, big, big},
        {big, big - 1, big - 2, big - 3},
        {big - 1, 2, big, 3},
        {0, big, big, big - 7},
        {1, 1, big, 1},
        {1999999999, 1999999998, 1999999997, 1999999996},
        {1234567890, 1987654321, 1876543210, 1765432109},
    };
    // The numbers 0 to 3 are cast to Operation in the test, which covers the four operations
    // without the mixed drill.
    for (int operation = 0; operation < 4; ++operation) {
        for (qsizetype i = 0; i < cases.size(); ++i)
            QTest::addRow("operation %d, range 2e9, case %d", operation, int(i)) << operation << big << cases[i];
        QTest::addRow("operation %d, largest range", operation)
            << operation << largest << QList<qint64>{largest, largest, largest, largest - 1};
    }
}

// Checked against the plain arithmetic of the drawn fractions in 128 bits, with the standard
// library's divisor: whatever the range accepts, the texts and the expected answer are right.
void TestGenerateFractionTask::hugeRangeGivesRightTasks() {
    QFETCH(int, operation);
    QFETCH(qint64, range);
    QFETCH(QList<qint64>, fractions);
    const qint64 a = fractions[0], b = fractions[1], c = fractions[2], d = fractions[3];

    FakeRandomSource random;
    random.sequence = drawsOf(a, b, c, d);
    const FractionTask task = GenerateFractionTask(random, range, static_cast<Operation>(operation));

    // The unreduced answer, and the first fraction as the task shows it.
    Wide num = 0, den = 1, shownNum = a, shownDen = b;
    switch (static_cast<Operation>(operation)) {
    case Operation::Add:
        // One factor is widened first, so that the products and the sum are computed in 128 bits.
        num = Wide(a) * d + Wide(c) * b;
        den = Wide(b) * d;
        break;
    case Operation::Subtract:
        // For subtraction and division the answer is a/b itself, and the first fraction shown is
        // the computed one.
        num = a;
        den = b;
        shownNum = Wide(a) * d + Wide(c) * b;
        shownDen = Wide(b) * d;
        break;
    case Operation::Multiply:
        num = Wide(a) * c;
        den = Wide(b) * d;
        break;
    case Operation::Divide:
        num = a;
        den = b;
        shownNum = Wide(a) * c;
        shownDen = Wide(b) * d;
        break;
    }
    QCOMPARE(task.secondText, written(c, d));
    const auto [firstTextNumerator, firstTextDenominator] = fractionOf(task.firstText);
    QVERIFY2(firstTextDenominator > 0, qPrintable(task.firstText));
    // Compares the two fractions by cross-multiplying, which needs no division and so loses
    // nothing to rounding. The products stay near 2^125 at most, within 128 bits.
    QVERIFY(Wide(firstTextNumerator) * shownDen == shownNum * firstTextDenominator);
    // Three cases for the first text: as drawn for addition and multiplication, 0 over the full
    // product of the denominators, or else fully reduced.
    if (operation == int(Operation::Add) || operation == int(Operation::Multiply))
        QCOMPARE(task.firstText, written(a, b));
    else if (firstTextNumerator == 0)
        QVERIFY(Wide(firstTextDenominator) == shownDen);
    else
        QCOMPARE(std::gcd(firstTextNumerator, firstTextDenominator), qint64(1));

    const MixedNumber& expected = task.expected;
    QVERIFY(expected.numerator >= 0);
    QVERIFY(expected.numerator < expected.denominator);
    // Turns the mixed number back into one fraction and cross-multiplies it with the unreduced
    // answer: for 1 7/12 and 38/24, 19 * 24 = 38 * 12.
    QVERIFY((Wide(expected.whole) * expected.denominator + expected.numerator) * den == num * expected.denominator);
    // A whole-number answer keeps the unreduced denominator, as in 1 0/4; any other must have no
    // common divisor left.
    if (expected.numerator == 0)
        QVERIFY(Wide(expected.denominator) == den);
    else
        QCOMPARE(std::gcd(expected.numerator, expected.denominator), qint64(1));
}

QTEST_GUILESS_MAIN(TestGenerateFractionTask)
#include "tst_generatefractiontask.moc"
