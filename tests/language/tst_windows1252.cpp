/*
 * Checks the decoding of Windows-1252 bytes to Unicode in two ways. A table of samples pins exact
 * characters, including both ends of the 0x80 to 0x9F block, where the encoding departs from
 * Latin-1. A sweep over all 256 byte values then checks that each gives one UTF-16 unit and that
 * only the expected bytes change their number.
 */
#include "language/Windows1252.h"

#include <QTest>

class TestWindows1252 : public QObject {
    Q_OBJECT

private slots:
    void decodesEveryRange_data();
    void decodesEveryRange();
    void keepsOneCharacterPerByte();
};

void TestWindows1252::decodesEveryRange_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("Quentara 1.2") << QStringLiteral("Quentara 1.2");
    QTest::newRow("e acute") << QByteArray("\xE9") << QStringLiteral("\u00E9");
    QTest::newRow("u umlaut") << QByteArray("\xFC") << QStringLiteral("\u00FC");
    QTest::newRow("sharp s and capital umlaut") << QByteArray("\xDF\xDC") << QStringLiteral("\u00DF\u00DC");
    QTest::newRow("acute accent") << QByteArray("player\xB4s") << QStringLiteral("player\u00B4s");
    QTest::newRow("no-break space") << QByteArray("\xA0") << QStringLiteral("\u00A0");
    QTest::newRow("y diaeresis last byte") << QByteArray("\xFF") << QStringLiteral("\u00FF");
    QTest::newRow("euro first of 0x80 range") << QByteArray("\x80") << QStringLiteral("\u20AC");
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the a
    // and d of adresse would join the 92.
    QTest::newRow("right single quote") << QByteArray("l\x92"
                                                      "adresse")
                                        << QStringLiteral("l\u2019adresse");
    QTest::newRow("guillemets are latin-1") << QByteArray("\xAB\xBB") << QStringLiteral("\u00AB\u00BB");
    QTest::newRow("oe ligature") << QByteArray("\x9C") << QStringLiteral("\u0153");
    QTest::newRow("capital y diaeresis last of 0x80 range") << QByteArray("\x9F") << QStringLiteral("\u0178");
    QTest::newRow("undefined bytes keep their code point")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestWindows1252::decodesEveryRange() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Windows1252::decode(bytes), text);
}

void TestWindows1252::keepsOneCharacterPerByte() {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = Windows1252::decode(all);
    // Has to come before the loop: a failed QCOMPARE leaves the function, so at() below is not
    // called past the end of a short text.
    QCOMPARE(text.size(), all.size());
    for (int byte = 0; byte < 256; ++byte) {
        // Byte 0x80 becomes U+20AC, so its number changes and it must count as remapped; 0x81 and
        // 0xE9 keep their numbers, so for them both sides are false.
        const bool remapped = byte >= 0x80 && byte <= 0x9F && byte != 0x81 && byte != 0x8D && byte != 0x8F &&
                              byte != 0x90 && byte != 0x9D;
        // Nothing outside 0x80 to 0x9F moves, and nothing inside that range is left a control
        // character unless Windows-1252 leaves it undefined.
        QVERIFY2((text.at(byte).unicode() != byte) == remapped, qPrintable(QString::number(byte, 16)));
    }
}

QTEST_GUILESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
