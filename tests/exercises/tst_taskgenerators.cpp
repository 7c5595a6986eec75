/*
 * Checks the task generators of the five whole number drills by scripting their random draws. The
 * exact rows compare the bounds a generator asks for as well as the task it builds; a second test
 * goes through many draws of a small range and checks the arithmetic of each task. Below, A is the
 * first number drawn and B the second, after the mixed drill's extra draw for the operation. The
 * last test covers the names and texts of each drill variant.
 */
#include "FakeRandomSource.h"
#include "exercises/DrillVariant.h"

#include <QTest>

class TestTaskGenerators : public QObject {
    Q_OBJECT

private slots:
    void drawsExactTasks_data();
    void drawsExactTasks();
    void everyDrawGivesAWholeAnswer_data();
    void everyDrawGivesAWholeAnswer();
    void variantsNameTheirDrill_data();
    void variantsNameTheirDrill();
};

namespace {

// Both lookups are dereferenced unchecked, so the type must be 1 to 5. The random source is passed
// by reference, which lets the caller read the recorded bounds afterwards.
Task generate(int exerciseType, FakeRandomSource& random, qint64 numberRange) {
    return wholeNumberDrill(*exerciseTypeOf(exerciseType))->generate(random, numberRange);
}

} // namespace

void TestTaskGenerators::drawsExactTasks_data() {
    QTest::addColumn<int>("exerciseType");
    QTest::addColumn<qint64>("numberRange");
    QTest::addColumn<QList<qint64>>("draws");
    // The bounds the generator must ask for, one per draw and each exclusive: 13 allows the
    // numbers 0 to 12.
    QTest::addColumn<QList<qint64>>("ranges");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("operation"); // -1: the drill shows no operation of its own

    QTest::newRow("add shows B plus A") << 1 << qint64(12) << QList<qint64>{5, 7} << QList<qint64>{13, 13} << "7"
                                        << "5"
                                        << "12" << -1;
    // Built backwards from the answer: A is 5 and B is 7, so 12 minus 5 is shown and the result 7
    // can't be negative.
    QTest::newRow("subtract shows A+B minus A")
        << 2 << qint64(12) << QList<qint64>{5, 7} << QList<qint64>{13, 13} << "12"
        << "5"
        << "7" << -1;
    QTest::newRow("multiply shows B times A") << 3 << qint64(12) << QList<qint64>{5, 7} << QList<qint64>{13, 13} << "7"
                                              << "5"
                                              << "35" << -1;
    // The divisor is drawn from 12 values and raised by 1: a draw of 4 gives A = 5. B = 7 is the
    // answer, and the product 35 is shown as the dividend.
    QTest::newRow("divide shows A*B divided A")
        << 4 << qint64(12) << QList<qint64>{4, 7} << QList<qint64>{12, 13} << "35"
        << "5"
        << "7" << -1;
    // A draw of 2 gives the divisor 3. B may be 0, which makes the task 0 divided by 3.
    QTest::newRow("divide quotient 0") << 4 << qint64(12) << QList<qint64>{2, 0} << QList<qint64>{12, 13} << "0"
                                       << "3"
                                       << "0" << -1;
    // The first of three draws picks the operation, here 0 for addition. A then comes from 12 * 12
    // = 144 values plus 1, so 99 gives 100, and B from 0 to 144.
    QTest::newRow("mixed add uses the square range")
        << 5 << qint64(12) << QList<qint64>{0, 99, 7} << QList<qint64>{4, 144, 145} << "7"
        << "100"
        << "107" << 0;
    QTest::newRow("mixed subtract") << 5 << qint64(12) << QList<qint64>{1, 99, 7} << QList<qint64>{4, 144, 145} << "107"
                                    << "100"
                                    << "7" << 1;
    // Multiplication and division keep to the plain range, hence the bounds 12 and 13 where
    // addition and subtraction have 144 and 145.
    QTest::newRow("mixed multiply uses the range")
        << 5 << qint64(12) << QList<qint64>{2, 4, 7} << QList<qint64>{4, 12, 13} << "7"
        << "5"
        << "35" << 2;
    QTest::newRow("mixed divide") << 5 << qint64(12) << QList<qint64>{3, 4, 7} << QList<qint64>{4, 12, 13} << "35"
                                  << "5"
                                  << "7" << 3;

    // Range 1: A and B from {0, 1}; the divisor is always 1; the mixed drill's A is always 1.
    QTest::newRow("range 1 add") << 1 << qint64(1) << QList<qint64>{1, 1} << QList<qint64>{2, 2} << "1"
                                 << "1"
                                 << "2" << -1;
    QTest::newRow("range 1 multiply") << 3 << qint64(1) << QList<qint64>{0, 1} << QList<qint64>{2, 2} << "1"
                                      << "0"
                                      << "0" << -1;
    QTest::newRow("range 1 divide") << 4 << qint64(1) << QList<qint64>{0, 1} << QList<qint64>{1, 2} << "1"
                                    << "1"
                                    << "1" << -1;
    QTest::newRow("range 1 mixed add") << 5 << qint64(1) << QList<qint64>{0, 0, 0} << QList<qint64>{4, 1, 2} << "0"
                                       << "1"
                                       << "1" << 0;

    // The largest range the tool row accepts: nothing overflows.
    const qint64 max = 2147483647;
    // This is max times max. Its double, 9223372028264841218, still fits below the qint64 limit of
    // 9223372036854775807.
    const qint64 square = 4611686014132420609;
    // The bound max + 1 is already too large for a 32-bit int, so bounds and draws have to be
    // qint64.
    QTest::newRow("huge add") << 1 << max << QList<qint64>{max, max} << QList<qint64>{max + 1, max + 1} << "2147483647"
                              << "2147483647"
                              << "4294967294" << -1;
    QTest::newRow("huge subtract") << 2 << max << QList<qint64>{max, max} << QList<qint64>{max + 1, max + 1}
                                   << "4294967294"
                                   << "2147483647"
                                   << "2147483647" << -1;
    QTest::newRow("huge multiply") << 3 << max << QList<qint64>{max, max} << QList<qint64>{max + 1, max + 1}
                                   << "2147483647"
                                   << "2147483647"
                                   << "4611686014132420609" << -1;
    QTest::newRow("huge divide") << 4 << max << QList<qint64>{max - 1, max} << QList<qint64>{max, max + 1}
                                 << "4611686014132420609"
                                 << "2147483647"
                                 << "2147483647" << -1;
    // square - 1 is raised to square for A, and B is square too, so the sum reaches the double of
    // square, the largest number in these rows.
    QTest::newRow("huge mixed add") << 5 << max << QList<qint64>{0, square - 1, square}
                                    << QList<qint64>{4, square, square + 1} << "4611686014132420609"
                                    << "4611686014132420609"
                                    << "9223372028264841218" << 0;
    QTest::newRow("huge mixed subtract") << 5 << max << QList<qint64>{1, square - 1, square}
                                         << QList<qint64>{4, square, square + 1} << "9223372028264841218"
                                         << "4611686014132420609"
                                         << "4611686014132420609" << 1;
}

void TestTaskGenerators::drawsExactTasks() {
    QFETCH(int, exerciseType);
    QFETCH(qint64, numberRange);
    QFETCH(QList<qint64>, draws);
    QFETCH(QList<qint64>, ranges);
    QFETCH(QString, firstText);
    QFETCH(QString, secondText);
    QFETCH(QString, expected);
    QFETCH(int, operation);

    FakeRandomSource random;
    random.sequence = draws;
    const Task task = generate(exerciseType, random, numberRange);
    // Compared before the texts: a wrong bound, an extra draw or a changed order fails here even
    // when the scripted draws still give the right task.
    QCOMPARE(random.ranges, ranges);
    QCOMPARE(task.firstText, firstText);
    QCOMPARE(task.secondText, secondText);
    QCOMPARE(task.expectedAnswer, expected);
    // A missing operation is turned into -1 because 0 already stands for addition.
    QCOMPARE(task.operation ? static_cast<int>(*task.operation) : -1, operation);
}

void TestTaskGenerators::everyDrawGivesAWholeAnswer_data() {
    QTest::addColumn<int>("exerciseType");
    QTest::newRow("add") << 1;
    QTest::newRow("subtract") << 2;
    QTest::newRow("multiply") << 3;
    QTest::newRow("divide") << 4;
    QTest::newRow("mixed") << 5;
}

// Over every combination of draws of a small range: the answer is never negative, the divisor never
// 0, the numbers stay in their ranges, and the shown task is true.
void TestTaskGenerators::everyDrawGivesAWholeAnswer() {
    QFETCH(int, exerciseType);
    const qint64 range = 4;
    // With range 4 this is 17, the widest bound in use: the mixed drill asks for it when B may be
    // 0 to 16. Drills with smaller bounds are handed draws beyond them too.
    const qint64 largestDraw = range * range + 1;
    // Only the mixed drill draws an operation; the others need a single pass of the outer loop.
    const qint64 operations = exerciseType == 5 ? 4 : 1;
    for (qint64 op = 0; op < operations; ++op) {
        for (qint64 a = 0; a <= largestDraw; ++a) {
            for (qint64 b = 0; b <= largestDraw; ++b) {
                FakeRandomSource random;
                random.sequence = exerciseType == 5 ? QList<qint64>{op, a, b} : QList<qint64>{a, b};
                const Task task = generate(exerciseType, random, range);
                const qint64 first = task.firstText.toLongLong();
                const qint64 second = task.secondText.toLongLong();
                const qint64 answer = task.expectedAnswer.toLongLong();
                // Drills 1 to 4 follow the order of Operation, which starts at 0, so drill 3 gives
                // value 2, multiplication.
                const auto operation = task.operation ? *task.operation : static_cast<Operation>(exerciseType - 1);
                // The mixed drill's addition and subtraction go up to 16 here, everything else up
                // to 4.
                const qint64 limit = (exerciseType == 5 && op < 2) ? range * range : range;
                QVERIFY(answer >= 0);
                QVERIFY(second <= limit);
                switch (operation) {
                case Operation::Add:
                    QCOMPARE(first + second, answer);
                    break;
                case Operation::Subtract:
                    QCOMPARE(first - second, answer);
                    // The first number is the sum of A and B, so it may reach twice the limit: 8
                    // in the plain drill, 32 in the mixed one.
                    QVERIFY(first <= 2 * limit);
                    break;
                case Operation::Multiply:
                    QCOMPARE(first * second, answer);
                    break;
                case Operation::Divide:
                    // Needs its own check, since 0 divided by 0 with the answer 0 would pass the
                    // multiplication below.
                    QVERIFY2(second >= 1, "divisor 0");
                    // Multiplying back shows up a remainder that an integer division would drop: 7
                    // times 5 must give exactly 35.
                    QCOMPARE(answer * second, first);
                    break;
                }
                // Stricter than the plain drills, where A may be 0 in addition, subtraction and
                // multiplication.
                if (exerciseType == 5)
                    QVERIFY2(second >= 1, "the mixed drill's A is never 0");
            }
        }
    }
}

void TestTaskGenerators::variantsNameTheirDrill_data() {
    QTest::addColumn<int>("exerciseType");
    QTest::addColumn<QString>("exerciseName");
    // The slot is stored as an int, so the enum needs no metatype declaration.
    QTest::addColumn<int>("caption");
    QTest::addColumn<QString>("operationWord");

    QTest::newRow("add") << 1 << "Add" << int(Slot::txtAddTitle) << "plus";
    QTest::newRow("subtract") << 2 << "Subtract" << int(Slot::txtSubtractTitle) << "minus";
    QTest::newRow("multiply") << 3 << "Multiply" << int(Slot::txtMultiplyTitle) << "multiplied";
    QTest::newRow("divide") << 4 << "Divide" << int(Slot::txtDivideTitle) << "divided";
    // The operation isn't known before a task is drawn, so the mixed drill starts with this text,
    // which comes from none of the four slots set in the test.
    QTest::newRow("mixed") << 5 << "Mixed" << int(Slot::txtMixedTitle) << "- ? -";
}

void TestTaskGenerators::variantsNameTheirDrill() {
    QFETCH(int, exerciseType);
    QFETCH(QString, exerciseName);
    QFETCH(int, caption);
    QFETCH(QString, operationWord);

    TextSlots texts;
    texts.setText(Slot::txtPlus, QStringLiteral("plus"));
    texts.setText(Slot::txtMinus, QStringLiteral("minus"));
    texts.setText(Slot::txtMultiplied, QStringLiteral("multiplied"));
    texts.setText(Slot::txtDivided, QStringLiteral("divided"));
    const DrillVariant* variant = wholeNumberDrill(*exerciseTypeOf(exerciseType));
    // Stops the test on a null variant before the lines below use the pointer.
    QVERIFY(variant);
    QCOMPARE(variant->exerciseName, exerciseName);
    QCOMPARE(int(variant->caption), caption);
    QCOMPARE(variant->initialOperationWord(texts), operationWord);
    // Adding 5 leads to 6 to 10, the fraction drills: these are valid types, but they have no
    // whole number variant and must give null.
    QVERIFY(!wholeNumberDrill(*exerciseTypeOf(exerciseType + 5)));
}

QTEST_GUILESS_MAIN(TestTaskGenerators)
#include "tst_taskgenerators.moc"
