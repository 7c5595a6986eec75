/*
 * Reads the French language file from the source tree and checks it at three levels: its raw
 * bytes, the texts parsed from it, and its agreement with the English set. initTestCase() runs
 * before all other tests and fills m_lines and m_set, which they then share and only read; if it
 * fails, Qt Test does not run them. The byte test opens the file again, because line ends are gone
 * once the file is split into lines.
 */
#include "language/EnglishTexts.h"
#include "language/LanguageFile.h"
#include "language/TextSlots.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// With the variable unset the path would start at /assets, which is why initTestCase() checks the
// variable before it uses the path.
QString frenchPath() {
    return qEnvironmentVariable("QUENTARA_SOURCE_DIR") + QStringLiteral("/assets/languages/Francais.lgqt");
}

// The printf-style fields of a message, which a translation must keep in number and order.
QStringList formatFields(const QString& text) {
    // Finds %s and %d in their order of appearance: "version %s." gives a list with the one entry
    // "%s". A field with a width, such as %5d, does not match.
    static const QRegularExpression field(QStringLiteral("%[sd]"));
    QStringList fields;
    for (auto it = field.globalMatch(text); it.hasNext();)
        fields.append(it.next().captured());
    return fields;
}

} // namespace

// The French language file that ships with the program: a real file read from disk as the program
// reads it, and a translation that keeps what the program relies on.
class TestFrenchLanguageFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void isWindows1252WithCrLf();
    void isAccepted();
    void texts_data();
    void texts();
    void everyTextIsTranslated();
    void keepsFormatFieldsAndHintParts();

private:
    QStringList m_lines;
    TextSet m_set;
};

void TestFrenchLanguageFile::initTestCase() {
    QVERIFY2(!qEnvironmentVariable("QUENTARA_SOURCE_DIR").isEmpty(), "QUENTARA_SOURCE_DIR is not set");
    QString error;
    // read() tells failure by its result and gives the reason in error, which becomes the failure
    // message here.
    QVERIFY2(LanguageFile::read(frenchPath(), &m_lines, &error), qPrintable(error));
    m_set = LanguageFile::fromLines(m_lines, frenchPath());
}

void TestFrenchLanguageFile::isWindows1252WithCrLf() {
    QFile file(frenchPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Three equal counts mean that each CR is followed by an LF and each LF preceded by a CR, so
    // no line ends in one of them alone.
    QCOMPARE(bytes.count("\r\n"), LanguageFile::LineCount);
    QCOMPARE(bytes.count('\r'), LanguageFile::LineCount);
    QCOMPARE(bytes.count('\n'), LanguageFile::LineCount);
    QVERIFY(bytes.endsWith("\r\n"));
    // The literal is split because a hex escape takes in all hex digits that follow: unsplit, the
    // "a" of "ais" would become part of \xE7. That byte is the c with cedilla in Windows-1252;
    // UTF-8 would need two bytes for it.
    QVERIFY(bytes.contains("\r\nFran\xE7"
                           "ais\r\n"));
    // Parsing ends at the first NUL, so one in the middle would cut off the texts behind it.
    QVERIFY(!bytes.contains('\0'));
}

void TestFrenchLanguageFile::isAccepted() {
    QVERIFY(LanguageFile::isAccepted(m_lines));
}

// The rows can hold values out of m_set because Qt Test calls initTestCase() before any _data
// slot.
void TestFrenchLanguageFile::texts_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    const QChar nbsp(0x00A0);
    QTest::newRow("language name") << m_set.languageName << QStringLiteral("Fran\u00e7ais");
    QTest::newRow("settings entry") << m_set.settingsName << QStringLiteral("Francais.lgqt");
    QTest::newRow("help file") << m_set.helpFile << QStringLiteral("QuentaraEn.hlp");
    QTest::newRow("praise wave") << m_set.praiseWave << QStringLiteral("great.wav");
    QTest::newRow("reduce wave") << m_set.reduceWave << QStringLiteral("cancel.wav");
    QTest::newRow("fractions") << m_set.fractions << QStringLiteral("Fractions");
    QTest::newRow("your name") << m_set.slotTexts.value(1) << QStringLiteral("Votre nom");
    QTest::newRow("time limit") << m_set.slotTexts.value(16) << QStringLiteral("Limite de temps");
    // A no-break space stands before the exclamation mark; an ordinary blank fails this row.
    QTest::newRow("authorisation denied")
        << m_set.slotTexts.value(27) << QStringLiteral("Autorisation refus\u00e9e") + nbsp + QLatin1Char('!');
    // Byte 0x92 is U+2019 in Windows-1252 but a control character in Latin-1, so this row fails if
    // the file is decoded as Latin-1.
    QTest::newRow("apostrophe from 0x92")
        << m_set.slotTexts.value(53) << QStringLiteral("Supprimer l\u2019enregistrement");
    QTest::newRow("minus") << m_set.slotTexts.value(59) << QStringLiteral("moins");
    // QString() equals an empty string, so the row passes whether slot 28 is empty or absent.
    QTest::newRow("unused slot") << m_set.slotTexts.value(28) << QString();
}

void TestFrenchLanguageFile::texts() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestFrenchLanguageFile::everyTextIsTranslated() {
    for (const ControlText& entry : m_set.controls)
        QVERIFY2(!entry.text.trimmed().isEmpty(), qPrintable(entry.window + '/' + entry.control));
    // Slots that the English set leaves out need no French text. A text of blanks alone counts as
    // untranslated.
    const TextSet english = englishTexts();
    for (int slot = 1; slot <= TextSlots::Count; ++slot) {
        if (english.slotTexts.contains(slot))
            QVERIFY2(!m_set.slotTexts.value(slot).trimmed().isEmpty(), qPrintable(QString::number(slot)));
    }
}

void TestFrenchLanguageFile::keepsFormatFieldsAndHintParts() {
    const TextSet english = englishTexts();
    for (auto it = english.slotTexts.cbegin(); it != english.slotTexts.cend(); ++it) {
        const QString french = m_set.slotTexts.value(it.key());
        QVERIFY2(formatFields(french) == formatFields(it.value()), qPrintable(QString::number(it.key())));
        // The accelerator of the New button.
        QVERIFY2(french.contains(QLatin1Char('&')) == it.value().contains(QLatin1Char('&')),
                 qPrintable(QString::number(it.key())));
    }
    // The same controls in the same order, the Close menu item aside.
    QList<ControlText> frenchControls;
    for (const ControlText& entry : m_set.controls) {
        if (entry.control != QLatin1String("Close1"))
            frenchControls.append(entry);
    }
    // The loop below indexes both lists with the same i. A failed QCOMPARE leaves the test, so the
    // lists have equal length by then.
    QCOMPARE(frenchControls.size(), english.controls.size());
    for (qsizetype i = 0; i < frenchControls.size(); ++i) {
        const QString& french = frenchControls.at(i).text;
        const QString& original = english.controls.at(i).text;
        const QByteArray where = (frenchControls.at(i).window + '/' + frenchControls.at(i).control).toUtf8();
        QVERIFY2(french.contains(QLatin1Char('|')) == original.contains(QLatin1Char('|')), where.constData());
        // A hint starting with the bar has an empty short part, and the French one must then start
        // with it as well.
        QVERIFY2(french.startsWith(QLatin1Char('|')) == original.startsWith(QLatin1Char('|')), where.constData());
    }
}

QTEST_GUILESS_MAIN(TestFrenchLanguageFile)
#include "tst_frenchlanguagefile.moc"
