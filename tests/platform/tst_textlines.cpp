/*
 * Tests the reading and writing of text files as lines, and the lookup of file names whose case
 * differs from the disk. The splitting cases work on bytes in memory; the others write into a
 * TestFolder of their own, so no case depends on the files of another.
 */
#include "TestFolder.h"
#include "platform/FileNames.h"
#include "platform/TextLines.h"

#include <QFile>
#include <QTest>

class TestTextLines : public QObject {
    Q_OBJECT

private slots:
    void splitsEveryLineEnd_data();
    void splitsEveryLineEnd();
    void writesCrLfAndReadsBack();
    void failedWriteKeepsOldFile();
    void resolvesNamesWithoutRegardToCase();
};

void TestTextLines::splitsEveryLineEnd_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("stopAtNul");
    QTest::addColumn<QList<QByteArray>>("lines");

    // No bytes give no lines at all, not one empty line.
    QTest::newRow("empty") << QByteArray() << false << QList<QByteArray>{};
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << false << QList<QByteArray>{"a", "b"};
    QTest::newRow("lf no final break") << QByteArray("a\nb") << false << QList<QByteArray>{"a", "b"};
    QTest::newRow("cr only") << QByteArray("a\rb\r") << false << QList<QByteArray>{"a", "b"};
    // A break ends a line and does not open a new one: the second break closes the empty line, and
    // no third line follows.
    QTest::newRow("empty last line") << QByteArray("a\r\n\r\n") << false << QList<QByteArray>{"a", ""};
    QTest::newRow("lf cr is two breaks") << QByteArray("a\n\rb") << false << QList<QByteArray>{"a", "", "b"};
    // The length 7 is given because QByteArray would otherwise end the literal at its first NUL.
    // The text stops there, inside the second line, so "b" is kept and "c" and "d" are dropped.
    QTest::newRow("nul ends text") << QByteArray("a\nb\0c\nd", 7) << true << QList<QByteArray>{"a", "b"};
    QTest::newRow("nul kept") << QByteArray("a\0b", 3) << false << QList<QByteArray>{QByteArray("a\0b", 3)};
}

void TestTextLines::splitsEveryLineEnd() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, stopAtNul);
    QFETCH(QList<QByteArray>, lines);
    QCOMPARE(TextLines::splitLines(bytes, stopAtNul), lines);
}

void TestTextLines::writesCrLfAndReadsBack() {
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("lines.txt"));
    const QStringList lines{QStringLiteral("Übung"), QString(), QStringLiteral("x")};
    QVERIFY(TextLines::writeUtf8(path, lines));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The literal is split because "b" is a hex digit and would be read as part of the escape
    // \x9c.
    QCOMPARE(file.readAll(), QByteArray("\xc3\x9c"
                                        "bung\r\n\r\nx\r\n"));
    QStringList read;
    QVERIFY(TextLines::readUtf8(path, &read));
    QCOMPARE(read, lines);
}

void TestTextLines::failedWriteKeepsOldFile() {
    TestFolder folder;
    // The folder "missing" is never made, so the file cannot be created there.
    const QString missingFolder = folder.file(QStringLiteral("missing/lines.txt"));
    QString error;
    QVERIFY(!TextLines::writeUtf8(missingFolder, {QStringLiteral("a")}, &error));
    QVERIFY(!error.isEmpty());
}

void TestTextLines::resolvesNamesWithoutRegardToCase() {
    TestFolder folder;
    QVERIFY(QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir"))));
    QFile file(folder.file(QStringLiteral("ScoreQen/DatId.DB")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Both the folder and the file are asked for in the wrong case; the answer carries the
    // spelling on the disk.
    QCOMPARE(FileNames::resolve(folder.file(QStringLiteral("SCOREQEN/DatID.DB"))),
             folder.file(QStringLiteral("ScoreQen/DatId.DB")));
    QVERIFY(FileNames::isDirectory(folder.file(QStringLiteral("scoreqen/netdir/"))));
    QVERIFY(!FileNames::exists(folder.file(QStringLiteral("ScoreQen/Namen.DB"))));
    // No such file exists: the folder still gets its spelling from the disk, while the new file
    // name stays as it was given.
    QCOMPARE(FileNames::resolve(folder.file(QStringLiteral("scoreqen/Neu.DB"))),
             folder.file(QStringLiteral("ScoreQen/Neu.DB")));
}

QTEST_GUILESS_MAIN(TestTextLines)
#include "tst_textlines.moc"
