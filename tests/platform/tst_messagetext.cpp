/*
 * Feeds MessageText::fit a table of texts and compares each result with the exact string expected.
 * A line longer than rowLength counts as several rows, though no break is put into it; a text that
 * needs more than maxRows rows is cut and ends in "…".
 */
#include "platform/MessageText.h"

#include <QTest>

class TestMessageText : public QObject {
    Q_OBJECT

private slots:
    void fitsIntoRows_data();
    void fitsIntoRows();
};

void TestMessageText::fitsIntoRows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rowLength");
    QTest::addColumn<int>("maxRows");
    QTest::addColumn<QString>("fitted");
    QTest::newRow("short text unchanged")
        << "Database is busy! Try again?" << 40 << 5 << "Database is busy! Try again?";
    QTest::newRow("lines within rows unchanged") << "one\r\ntwo\r\nthree" << 10 << 3 << "one\r\ntwo\r\nthree";
    // Four rows are needed and three allowed. The third is an empty line, so the "…" stands there
    // alone.
    QTest::newRow("empty lines count as rows") << "a\n\n\nb" << 10 << 3 << "a\n\n…";
    QTest::newRow("too many lines") << "1\n2\n3\n4\n5" << 10 << 3 << "1\n2\n3…";
    QTest::newRow("long line wraps onto rows")
        << QString(25, QLatin1Char('x')) << 10 << 3 << QString(25, QLatin1Char('x'));
    // Three rows of 10 hold 30 characters, and the "…" takes the last place: 29 + 1.
    QTest::newRow("long line cut at the last row")
        << QString(35, QLatin1Char('x')) << 10 << 3 << QString(29, QLatin1Char('x')) + QStringLiteral("…");
    // "ab" uses up a whole row, which leaves two rows of 10 for 19 y's and the "…".
    QTest::newRow("wrapped line and more lines") << QStringLiteral("ab\n") + QString(30, QLatin1Char('y')) + "\nc" << 10
                                                 << 3 << QStringLiteral("ab\n") + QString(19, QLatin1Char('y')) + "…";
}

void TestMessageText::fitsIntoRows() {
    QFETCH(QString, text);
    QFETCH(int, rowLength);
    QFETCH(int, maxRows);
    QFETCH(QString, fitted);
    QCOMPARE(MessageText::fit(text, rowLength, maxRows), fitted);
}

QTEST_GUILESS_MAIN(TestMessageText)
#include "tst_messagetext.moc"
