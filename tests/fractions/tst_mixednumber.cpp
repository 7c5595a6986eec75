/*
 * Feeds pairs of mixed numbers, written as whole part, numerator and denominator, to sameValue and
 * checks whether they count as equal. Parts may carry any mix of signs, and the value is the whole
 * part plus the fraction.
 */
#include "fractions/MixedNumber.h"

#include <QTest>
#include <limits>

Q_DECLARE_METATYPE(MixedNumber)

namespace {

constexpr qint64 Max = std::numeric_limits<qint64>::max();
constexpr qint64 Min = std::numeric_limits<qint64>::min();

} // namespace

// The value comparison at the limits of 64 bits, where any product of two parts would overflow.
class TestMixedNumber : public QObject {
    Q_OBJECT

private slots:
    void comparesValues_data();
    void comparesValues();
};

void TestMixedNumber::comparesValues_data() {
    QTest::addColumn<MixedNumber>("a");
    QTest::addColumn<MixedNumber>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("mixed and improper") << MixedNumber{1, 1, 2} << MixedNumber{0, 3, 2} << true;
    QTest::newRow("both signs negative") << MixedNumber{1, 1, 2} << MixedNumber{0, -3, -2} << true;
    QTest::newRow("negative numerator") << MixedNumber{1, 1, 2} << MixedNumber{2, -2, 4} << true;
    QTest::newRow("negative value") << MixedNumber{-1, -1, 2} << MixedNumber{-2, 1, 2} << true;
    // The two fractions differ by 1 / (Max * (Max - 1)), far below what a double could resolve, so
    // the comparison has to be exact.
    QTest::newRow("differ by a tiny step") << MixedNumber{0, Max - 1, Max} << MixedNumber{0, Max - 2, Max - 1} << false;
    QTest::newRow("largest whole as a fraction") << MixedNumber{Max, 0, 1} << MixedNumber{0, Max, 1} << true;
    QTest::newRow("largest parts, one whole apart")
        << MixedNumber{Max, Max - 1, Max} << MixedNumber{Max - 1, Max - 1, Max} << false;
    // Max - 1/Max equals (Max - 1) + (Max - 1)/Max, so the values agree though no part but the
    // denominator does.
    QTest::newRow("largest parts, one whole moved into the fraction")
        << MixedNumber{Max, -1, Max} << MixedNumber{Max - 1, Max - 1, Max} << true;
    // Min / Min is 1, which makes the value Min + 1. Negating Min to normalise the signs would
    // overflow.
    QTest::newRow("smallest whole over smallest denominator")
        << MixedNumber{Min, Min, Min} << MixedNumber{Min + 1, 0, 7} << true;
    QTest::newRow("largest whole plus almost one")
        << MixedNumber{Max, Max - 1, Max} << MixedNumber{Max, Max - 1, Max} << true;
    QTest::newRow("same whole, fractions apart") << MixedNumber{Max, 1, Max} << MixedNumber{Max, 1, Max - 1} << false;
    // A zero denominator has no value, so it differs from 1 even with numerator 0.
    QTest::newRow("denominator 0") << MixedNumber{1, 0, 0} << MixedNumber{1, 0, 1} << false;
}

void TestMixedNumber::comparesValues() {
    QFETCH(MixedNumber, a);
    QFETCH(MixedNumber, b);
    QFETCH(bool, same);
    QCOMPARE(sameValue(a, b), same);
    // Equality must not depend on the order of the arguments.
    QCOMPARE(sameValue(b, a), same);
}

QTEST_GUILESS_MAIN(TestMixedNumber)
#include "tst_mixednumber.moc"
