/*
 * Checks that applying a text set overwrites exactly the slots the set holds and leaves the rest
 * alone. Each data row pairs a set, built in or made from file lines, with the texts expected in a
 * sample of slots. The test marks every slot, applies the set, compares the sample and then sweeps
 * all slots. The marker has to be written first, because an untouched slot is recognised by it
 * alone.
 */
#include "language/EnglishTexts.h"
#include "language/GermanTexts.h"
#include "language/LanguageFile.h"
#include "language/TextSet.h"
#include "language/TextSlots.h"

#include <QTest>

namespace {

TextSet fileTexts() {
    QStringList lines{LanguageFile::Header.toString()};
    // The header takes index 0, so each text names its own index in the list, and a slot's text
    // tells which line filled it.
    for (int line = 1; line < LanguageFile::LineCount; ++line)
        lines.append(QStringLiteral("L%1").arg(line));
    return LanguageFile::fromLines(lines, QStringLiteral("x.lgqt"));
}

} // namespace

class TestTextSet : public QObject {
    Q_OBJECT

private slots:
    void appliesSlots_data();
    void appliesSlots();
};

void TestTextSet::appliesSlots_data() {
    QTest::addColumn<TextSet>("set");
    QTest::addColumn<QStringList>("expected"); // slots 1, 16, 27, 28, 30, 31, 60 and txtFractions

    const QString kept = QStringLiteral("kept");
    QTest::newRow("english leaves 28 to 30")
        << englishTexts()
        << QStringList{"Your name",
                       "Time limit",
                       "Authorisation denied!",
                       kept,
                       kept,
                       "If you use Quentara on a network, please set LOCAL SHARE to TRUE in the BDE Administrator on "
                       "your system page",
                       "Export database as CSV files.",
                       "Fractions"};
    QTest::newRow("german leaves 28 to 30")
        << germanTexts()
        << QStringList{"Ihr Name",
                       "Zeitlimite",
                       "Autorisation verweigert!",
                       kept,
                       kept,
                       "Falls Sie Quentara in einem Netzwerk benutzen, so setzen Sie bitte mit dem BDE Administrator "
                       "in Ihrer Systemsteuerung LOCAL SHARE auf TRUE",
                       "Datenbank als CSV-Dateien exportieren.",
                       "Bruchrechnen"};
    // In the sampled slots the line is the slot number plus 78: slot 1 reads L79 and slot 60 reads
    // L138. The fractions text comes from L27, outside that run.
    QTest::newRow("file fills every slot")
        << fileTexts() << QStringList{"L79", "L94", "L105", "L106", "L108", "L109", "L138", "L27"};
}

void TestTextSet::appliesSlots() {
    QFETCH(TextSet, set);
    QFETCH(QStringList, expected);
    TextSlots textSlots;
    for (int slot = 1; slot <= TextSlots::Count; ++slot)
        textSlots.setText(slot, QStringLiteral("kept"));
    textSlots.setFractions(QStringLiteral("kept"));

    applySlots(set, textSlots);

    const QStringList actual{textSlots.txtYourName(),  textSlots.txtTimeLimit(), textSlots.txtAuthorisationDenied(),
                             textSlots.text(28),       textSlots.text(30),       textSlots.txtLocalShareAdvice(),
                             textSlots.txtExportCsv(), textSlots.txtFractions()};
    QCOMPARE(actual, expected);
    for (int slot = 1; slot <= TextSlots::Count; ++slot) {
        // Works both ways: a slot in the set must have lost the marker, and one missing from it
        // must still hold it. No set may therefore contain the marker as a real text.
        const bool fromSet = set.slotTexts.contains(slot);
        QCOMPARE(textSlots.text(slot) == QLatin1String("kept"), !fromSet);
    }
}

QTEST_GUILESS_MAIN(TestTextSet)
#include "tst_textset.moc"
