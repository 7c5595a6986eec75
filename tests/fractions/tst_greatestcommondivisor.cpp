/*
 * Checks GreatestCommonDivisor against a table of pairs with known divisors. A zero argument is
 * expected to give 1, not the other number.
 */
#include "fractions/GreatestCommonDivisor.h"

#include <QTest>

class TestGreatestCommonDivisor : public QObject {
    Q_OBJECT

private slots:
    void divides_data();
    void divides();
};

void TestGreatestCommonDivisor::divides_data() {
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("divisor");

    QTest::newRow("0 and 7 give 1, not 7") << qint64(0) << qint64(7) << qint64(1);
    QTest::newRow("7 and 0 give 1") << qint64(7) << qint64(0) << qint64(1);
    QTest::newRow("0 and 0 give 1") << qint64(0) << qint64(0) << qint64(1);
    QTest::newRow("12 and 18") << qint64(12) << qint64(18) << qint64(6);
    QTest::newRow("18 and 12") << qint64(18) << qint64(12) << qint64(6);
    QTest::newRow("equal") << qint64(7) << qint64(7) << qint64(7);
    QTest::newRow("1 and 9") << qint64(1) << qint64(9) << qint64(1);
    // 38 is 2 * 19 and 24 * 5 + 1 is 121, or 11 * 11, so the two share no factor.
    QTest::newRow("coprime") << qint64(38) << qint64(24 * 5 + 1) << qint64(1);
    QTest::newRow("beyond 32 bits") << qint64(4000000000000000000) << qint64(6000000000000000000)
                                    << qint64(2000000000000000000);
    // Dividing such a pair by Euclid's method gives quotient 1 at every step but the last, so the
    // numbers shrink as slowly as they can. The next Fibonacci number would not fit in qint64.
    QTest::newRow("consecutive Fibonacci numbers")
        << qint64(4660046610375530309) << qint64(7540113804746346429) << qint64(1);
}

void TestGreatestCommonDivisor::divides() {
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, divisor);
    QCOMPARE(GreatestCommonDivisor(a, b), divisor);
}

QTEST_GUILESS_MAIN(TestGreatestCommonDivisor)
#include "tst_greatestcommondivisor.moc"
