#include "language/LanguageFile.h"
#include "language/Windows1252.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Bytes that matter to the parser come up more often than in uniform noise.
char randomByte(QRandomGenerator& random) {
    static constexpr char special[] = {'\r', '\n', '\0', '|', '&', '*', '.', '/', '\\'};
    if (random.bounded(4) == 0)
        return special[random.bounded(static_cast<int>(sizeof special))];
    return static_cast<char>(random.bounded(256));
}

QByteArray randomBytes(QRandomGenerator& random, int maxSize) {
    QByteArray bytes(random.bounded(maxSize + 1), Qt::Uninitialized);
    for (char& byte : bytes)
        byte = randomByte(random);
    return bytes;
}

// A valid language file, so that mutations of it reach the line mapping, not only the header check.
QByteArray validFile() {
    QByteArray bytes = QByteArray(LanguageFile::Header.toLatin1()) + "\r\n";
    for (int line = 1; line < LanguageFile::LineCount; ++line)
        bytes += "text " + QByteArray::number(line) + "\r\n";
    return bytes;
}

} // namespace

// Random, truncated and mutated input for the decoder and the parser: nothing may crash, and what
// comes out stays within the parser's bounds.
class TestLanguageFileFuzz : public QObject {
    Q_OBJECT

private slots:
    void survivesHostileInput_data();
    void survivesHostileInput();

private:
    void check(const QByteArray& bytes);
    int m_accepted = 0;
};

void TestLanguageFileFuzz::check(const QByteArray& bytes) {
    QCOMPARE(Windows1252::decode(bytes).size(), bytes.size());
    const QStringList lines = LanguageFile::parse(bytes);
    QVERIFY(lines.size() <= LanguageFile::KnownLineCount);
    for (const QString& line : lines) {
        QVERIFY(line.size() <= LanguageFile::MaxLineLength);
        QVERIFY(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        QVERIFY(!line.contains(QChar(0)));
    }
    const TextSet set = LanguageFile::fromLines(lines, QStringLiteral("fuzz.lgqt"));
    QCOMPARE(set.slotTexts.size(), TextSlots::Count);
    for (const QString& name : {set.helpFile, set.praiseWave, set.reduceWave})
        QVERIFY(!name.startsWith(QLatin1Char('/')) && !name.split(QLatin1Char('/')).contains(QStringLiteral("..")));
    if (LanguageFile::isAccepted(lines))
        ++m_accepted;
}

void TestLanguageFileFuzz::survivesHostileInput_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("random bytes") << 0;
    QTest::newRow("truncated file") << 1;
    QTest::newRow("mutated file") << 2;
}

void TestLanguageFileFuzz::survivesHostileInput() {
    QFETCH(int, kind);
    QRandomGenerator random(20240611u + static_cast<quint32>(kind));
    const QByteArray valid = validFile();
    m_accepted = 0;
    for (int round = 0; round < 1500; ++round) {
        QByteArray bytes;
        switch (kind) {
        case 0:
            bytes = randomBytes(random, 2000);
            break;
        case 1:
            bytes = valid.left(random.bounded(valid.size() + 1));
            break;
        default:
            bytes = valid;
            for (int edits = random.bounded(1, 6); edits > 0; --edits)
                bytes[random.bounded(bytes.size())] = randomByte(random);
            break;
        }
        check(bytes);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(QString::fromLatin1(bytes.toHex()))));
    }
    // The mutations keep many files valid, so the mapping of accepted files was exercised.
    if (kind == 2)
        QVERIFY(m_accepted > 100);
}

QTEST_GUILESS_MAIN(TestLanguageFileFuzz)
#include "tst_languagefilefuzz.moc"
