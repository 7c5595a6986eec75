/*
 * Runs ReadWholeNumber over texts that a user might type and checks whether it returns a number
 * and which one. Accepted are leading blanks, one optional sign and then decimal digits up to the
 * end of the text, within the range of qint32.
 */
#include "fractions/ReadWholeNumber.h"

#include <QTest>

class TestReadWholeNumber : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
};

void TestReadWholeNumber::reads_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint32>("value");

    QTest::newRow("plain") << "12" << true << 12;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("leading blanks") << "  12" << true << 12;
    QTest::newRow("plus sign") << "+5" << true << 5;
    QTest::newRow("minus sign after blanks") << " -5" << true << -5;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // Written as a subtraction because 2147483648 does not fit in an int, so the minus sign would
    // be applied to a wider type.
    QTest::newRow("smallest") << "-2147483648" << true << qint32(-2147483647 - 1);
    QTest::newRow("one above the largest") << "2147483648" << false << 0;
    QTest::newRow("one below the smallest") << "-2147483649" << false << 0;
    QTest::newRow("twenty digits") << "99999999999999999999" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("blank inside") << "1 2" << false << 0;
    QTest::newRow("blank after sign") << "- 5" << false << 0;
    QTest::newRow("two signs") << "+-5" << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    QTest::newRow("fraction") << "7/12" << false << 0;
    QTest::newRow("hexadecimal") << "0x1A" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    // U+0663 is the Arabic-Indic digit three. QChar::isDigit accepts it, so a reader built on that
    // test would fail here.
    QTest::newRow("digit of another script") << QString(QChar(0x0663)) << false << 0;
    QTest::newRow("leading tab") << "\t5" << false << 0;
}

void TestReadWholeNumber::reads() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint32, value);

    const std::optional<qint32> read = ReadWholeNumber(text);
    QCOMPARE(read.has_value(), valid);
    // In the rejected rows the value 0 is only a filler, and an empty optional must not be
    // dereferenced.
    if (valid)
        QCOMPARE(*read, value);
}

QTEST_GUILESS_MAIN(TestReadWholeNumber)
#include "tst_readwholenumber.moc"
