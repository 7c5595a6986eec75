/*
 * Feeds typed text and the current player count to playerBoxChanged and checks the text to show
 * and the resulting count, which ends up between 1 and 4.
 */
#include "exercises/PlayerBox.h"

#include <QTest>

class TestPlayerBox : public QObject {
    Q_OBJECT

private slots:
    void appliesTypedText_data();
    void appliesTypedText();
};

void TestPlayerBox::appliesTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("playerCount");

    QTest::newRow("2") << "2" << 1 << "2" << 2;
    QTest::newRow("4 stays") << "4" << 1 << "4" << 4;
    QTest::newRow("0 becomes 1") << "0" << 3 << "1" << 1;
    QTest::newRow("negative becomes 1") << "-5" << 3 << "1" << 1;
    QTest::newRow("7 becomes 4") << "7" << 2 << "4" << 4;
    // Text without a number falls back to the current count, here 3, and not to the lower limit 1.
    QTest::newRow("letter brings back count") << "x" << 3 << "3" << 3;
    QTest::newRow("empty brings back count") << "" << 2 << "2" << 2;
    // Too large for an int, so it is treated like a letter and gives back 2; limiting it like the
    // 7 above would have given 4.
    QTest::newRow("beyond 32 bits is no number") << "99999999999" << 2 << "2" << 2;
}

void TestPlayerBox::appliesTypedText() {
    QFETCH(QString, typed);
    QFETCH(int, current);
    QFETCH(QString, shown);
    QFETCH(int, playerCount);

    const PlayerBoxChange change = playerBoxChanged(typed, current);
    QCOMPARE(change.text, shown);
    QCOMPARE(change.playerCount, playerCount);
}

QTEST_GUILESS_MAIN(TestPlayerBox)
#include "tst_playerbox.moc"
