/*
 * Checks how a typed mixed number is judged against the expected one. Each row gives the expected
 * value, the texts of the three boxes and the judgement, and a single test passes them to
 * JudgeFractionAnswer. Boxes that match the expected text are correct, another form of the same
 * value is unreduced, and a different value or an unreadable box is wrong. The later rows go to
 * the edges of 32 and 64 bits, where rounding or overflow would change the result.
 */
#include "fractions/FractionJudgement.h"

#include <QTest>

// Both types are used as test columns, which pass their values through QVariant.
Q_DECLARE_METATYPE(MixedNumber)
Q_DECLARE_METATYPE(FractionJudgement)

namespace {

// The largest signed 32-bit value, held in 64 bits so that its square, 4611686014132420609, can be
// formed below without overflow.
constexpr qint64 Largest = 2147483647;

} // namespace

// The judgement of the confirmed boxes, as they read after empty whole and numerator boxes became
// "0". The window's colouring and counting are the session's, tested there.
class TestFractionJudgement : public QObject {
    Q_OBJECT

private slots:
    void judges_data();
    void judges();
};

void TestFractionJudgement::judges_data() {
    QTest::addColumn<MixedNumber>("expected");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<FractionJudgement>("judgement");

    const auto correct = FractionJudgement::Correct;
    const auto unreduced = FractionJudgement::Unreduced;
    const auto wrong = FractionJudgement::Wrong;

    const MixedNumber one{1, 0, 4}; // 1/2 + 1/2
    // With the expected whole number and a numerator of 0 the answer is complete, so the
    // denominator is not looked at. The next three rows put 4, 7 and even 0 there without changing
    // the judgement.
    QTest::newRow("1: whole number, denominator empty") << one << "1"
                                                        << "0"
                                                        << "" << correct;
    QTest::newRow("1: exact form 1 0/4") << one << "1"
                                         << "0"
                                         << "4" << correct;
    QTest::newRow("1: any denominator with numerator 0") << one << "1"
                                                         << "0"
                                                         << "7" << correct;
    QTest::newRow("1: even a denominator of 0") << one << "1"
                                                << "0"
                                                << "0" << correct;
    // 2/2 has the value 1 but not the expected form, so it is unreduced rather than wrong.
    QTest::newRow("1: 2/2") << one << "0"
                            << "2"
                            << "2" << unreduced;
    QTest::newRow("1: 4/4") << one << "0"
                            << "4"
                            << "4" << unreduced;
    // 01 is not the text 1, so the shortcut for whole numbers does not apply, and an empty
    // denominator cannot be read as a number.
    QTest::newRow("1: 01") << one << "01"
                           << "0"
                           << "" << wrong; // the denominator is then read
    QTest::newRow("1: 2, denominator empty") << one << "2"
                                             << "0"
                                             << "" << wrong;
    QTest::newRow("1: 2 0/4") << one << "2"
                              << "0"
                              << "4" << wrong;

    const MixedNumber sevenTwelfths{1, 7, 12}; // 3/4 + 5/6
    QTest::newRow("1 7/12: exact") << sevenTwelfths << "1"
                                   << "7"
                                   << "12" << correct;
    // 1 7/12 is 12/12 + 7/12 = 19/12: the right value with the whole left inside the fraction.
    QTest::newRow("1 7/12: improper 19/12") << sevenTwelfths << "0"
                                            << "19"
                                            << "12" << unreduced;
    QTest::newRow("1 7/12: 1 14/24") << sevenTwelfths << "1"
                                     << "14"
                                     << "24" << unreduced;
    // The value is right but the text is not the expected one, so even a harmless leading zero
    // costs the full mark. A leading blank and a plus sign are treated alike.
    QTest::newRow("1 7/12: leading zero") << sevenTwelfths << "01"
                                          << "7"
                                          << "12" << unreduced;
    QTest::newRow("1 7/12: leading blank") << sevenTwelfths << " 1"
                                           << "7"
                                           << "12" << unreduced;
    QTest::newRow("1 7/12: plus sign") << sevenTwelfths << "+1"
                                       << "7"
                                       << "12" << unreduced;
    // 2 - 5/12 is 24/12 - 5/12 = 19/12. A signed numerator is read and added to the whole with its
    // sign.
    QTest::newRow("1 7/12: 2 - 5/12") << sevenTwelfths << "2"
                                      << "-5"
                                      << "12" << unreduced;
    // The two signs cancel, and -19/-12 is 19/12 again.
    QTest::newRow("1 7/12: both signs negative") << sevenTwelfths << "0"
                                                 << "-19"
                                                 << "-12" << unreduced;
    QTest::newRow("1 7/12: denominator empty") << sevenTwelfths << "1"
                                               << "7"
                                               << "" << wrong;
    // A zero denominator is harmless only beside a numerator of 0 and the expected whole; here the
    // fraction has no value.
    QTest::newRow("1 7/12: denominator 0") << sevenTwelfths << "1"
                                           << "7"
                                           << "0" << wrong;
    QTest::newRow("1 7/12: 1 8/12") << sevenTwelfths << "1"
                                    << "8"
                                    << "12" << wrong;
    // A blank after the number makes the box unreadable, unlike the leading blank above.
    QTest::newRow("1 7/12: trailing blank") << sevenTwelfths << "1 "
                                            << "7"
                                            << "12" << wrong;
    QTest::newRow("1 7/12: fraction in one box") << sevenTwelfths << "1"
                                                 << "7/12"
                                                 << "" << wrong;
    // 1 - 7/12 is 5/12, a different value.
    QTest::newRow("1 7/12: negative denominator") << sevenTwelfths << "1"
                                                  << "7"
                                                  << "-12" << wrong;
    QTest::newRow("1 7/12: letters") << sevenTwelfths << "1"
                                     << "seven"
                                     << "12" << wrong;
    // 12 * 1252698794 is 15032385528 and 7 * 2147483647 is 15032385529, so the fractions differ by
    // 1 in the cross products, about 4 parts in 10^11. A comparison with a tolerance of a
    // billionth would call them equal.
    QTest::newRow("1 7/12: closer than a billionth") << sevenTwelfths << "1"
                                                     << "1252698794"
                                                     << "2147483647" << wrong;

    // Values that use the whole 32-bit range, against expected answers of 32 and 64 bits.
    const MixedNumber almostOne{0, Largest - 1, Largest};
    QTest::newRow("near 2^31: exact") << almostOne << "0"
                                      << "2147483646"
                                      << "2147483647" << correct;
    // The value is (2^31 - 2)/(2^31 - 1), exactly the expected one, reached from above through a
    // negative numerator.
    QTest::newRow("near 2^31: 1 - 1/(2^31 - 1)") << almostOne << "1"
                                                 << "-1"
                                                 << "2147483647" << unreduced;
    QTest::newRow("near 2^31: all negative") << almostOne << "0"
                                             << "-2147483646"
                                             << "-2147483647" << unreduced;
    // The whole number does not match, so the numerator of 0 gives no shortcut. The answer is off
    // by 1/(2^31 - 1).
    QTest::newRow("near 2^31: 1 is not quite it") << almostOne << "1"
                                                  << "0"
                                                  << "5" << wrong;
    QTest::newRow("near 2^31: one numerator less") << almostOne << "0"
                                                   << "2147483645"
                                                   << "2147483647" << wrong;
    // Numerator and denominator are both doubled, so the value would be equal, but neither fits 32
    // bits. Such a box counts as unreadable unless its text is the expected one.
    QTest::newRow("near 2^31: beyond 32 bits") << almostOne << "0"
                                               << "4294967292"
                                               << "4294967294" << wrong;
    const MixedNumber largestWhole{Largest, 0, 1};
    QTest::newRow("largest whole as improper fraction") << largestWhole << "0"
                                                        << "2147483647"
                                                        << "1" << unreduced;
    // The parts add up to -2147483648 - 2147483647 = -4294967295, which itself lies outside 32
    // bits.
    QTest::newRow("largest whole from the smallest") << largestWhole << "-2147483648"
                                                     << "2147483647"
                                                     << "-1" << wrong;
    // The fraction is one whole, and 2147483646 + 1 gives the expected number.
    QTest::newRow("largest whole less a whole") << largestWhole << "2147483646"
                                                << "2147483647"
                                                << "2147483647" << unreduced;
    const MixedNumber tiny{0, 1, Largest * Largest};
    // The denominator is far beyond 32 bits and still correct, because boxes equal to the expected
    // text need no conversion to numbers.
    QTest::newRow("64-bit denominator: exact text") << tiny << "0"
                                                    << "1"
                                                    << "4611686014132420609" << correct;
    // The typed value is 2147483647 + 1 = 2^31. As an improper fraction its numerator is near
    // 2^62, and multiplying that by the expected denominator, also near 2^62, would overflow 64
    // bits. The judgement must hold regardless.
    QTest::newRow("64-bit denominator: largest typed values") << tiny << "2147483647"
                                                              << "2147483647"
                                                              << "2147483647" << wrong;
    QTest::newRow("64-bit denominator: close but not equal") << tiny << "0"
                                                             << "1"
                                                             << "2147483647" << wrong;
    // The typed value is 0, about 2 parts in 10^19 below the expected one, and still not equal to
    // it.
    QTest::newRow("64-bit denominator: 0") << tiny << "0"
                                           << "0"
                                           << "1" << wrong;
}

void TestFractionJudgement::judges() {
    QFETCH(MixedNumber, expected);
    QFETCH(QString, whole);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(FractionJudgement, judgement);

    // The braces fill the answer in the order whole, numerator, denominator. All three are
    // strings, so swapping two would compile and only show up in the judgements.
    QCOMPARE(JudgeFractionAnswer({whole, numerator, denominator}, expected), judgement);
}

QTEST_GUILESS_MAIN(TestFractionJudgement)
#include "tst_fractionjudgement.moc"
