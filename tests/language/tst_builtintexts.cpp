/*
 * Checks the English and German text sets returned by englishTexts() and germanTexts(). Most tests
 * are table-driven: a slot ending in _data fills rows, Qt Test runs the slot of the same name once
 * per row, and textsOf() turns the row's language into a TextSet. Texts are found either by slot
 * number or by window, control, property and column, and a lookup that finds nothing gives a
 * visible marker instead of an empty text. The last test compares the two sets with each other, so
 * a control added to one language alone fails there.
 */
#include "language/EnglishTexts.h"
#include "language/GermanTexts.h"
#include "language/SystemFileUpdateAddress.h"
#include "language/TextSlots.h"

#include <QTest>
#include <set>
#include <tuple>

namespace {

enum class Language { English, German };

// Any value other than English gives the German set, so a third language needs its own branch
// here.
TextSet textsOf(Language language) {
    return language == Language::English ? englishTexts() : germanTexts();
}

// Returns the first entry whose four keys all match, so a second entry for the same target would
// go unnoticed here; the last test of the class rules such duplicates out. The default column of
// -1 stands for a text that is not a column title.
QString controlText(const TextSet& set, const QString& window, const QString& control, TextProperty property,
                    int column = -1) {
    for (const ControlText& entry : set.controls) {
        if (entry.window == window && entry.control == control && entry.property == property && entry.column == column)
            return entry.text;
    }
    // The marker tells a missing entry from one that exists with an empty text, and it shows up in
    // the output of a failed QCOMPARE.
    return QStringLiteral("<not assigned>");
}

// Where a text goes, without the text: what the two languages must agree on.
using Target = std::tuple<QString, QString, TextProperty, int>;

// Keeps the order of set.controls, so comparing two of these lists checks the order of the entries
// as well as their targets.
QList<Target> targetsOf(const TextSet& set) {
    QList<Target> targets;
    for (const ControlText& entry : set.controls)
        targets.append({entry.window, entry.control, entry.property, entry.column});
    return targets;
}

} // namespace

// Qt Test finds the tests through the private slots. A slot named like another plus _data is not
// run as a test but supplies the rows for it, so the two names must be changed together.
class TestBuiltInTexts : public QObject {
    Q_OBJECT

private slots:
    void slotTexts_data();
    void slotTexts();
    void controlTexts_data();
    void controlTexts();
    void filesAndSettingsEntry_data();
    void filesAndSettingsEntry();
    void unusedSlotsAreLeftOut_data();
    void unusedSlotsAreLeftOut();
    void menuCaptionsHaveNoAccelerator_data();
    void menuCaptionsHaveNoAccelerator();
    void bothLanguagesFillTheSameControlsInTheSameOrder();
};

// The rows pick texts with characters that are easily lost in editing: CR LF at the end, CRs
// without LF, umlauts, an unpaired quote, an ampersand, a leading or trailing blank. The
// comparison is exact, so tidying any of these in the text set fails the row.
void TestBuiltInTexts::slotTexts_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<Slot>("slot");
    QTest::addColumn<QString>("text");

    // Both update texts must end with this same address directly after their CR LF. Taking it from
    // the constant lets the address change without touching the rows.
    const QString address = SystemFileUpdateAddress.toString();
    QTest::newRow("en file not found ends in CR LF")
        << Language::English << Slot::txtFileNotFound << QStringLiteral("Could not find the file:\r\n");
    QTest::newRow("de file not found ends in CR LF")
        << Language::German << Slot::txtFileNotFound << QStringLiteral("Konnte folgende Datei nicht finden:\r\n");
    QTest::newRow("de umlaut in bad language file")
        << Language::German << Slot::txtBadLanguageFile
        << QStringLiteral("Dies ist keine gültige Sprache Datei für diese Version von Quentara!");
    // The %s is expected as it stands: the set holds the message with its field still unfilled.
    // The two CRs here have no LF, while the line before the address ends in CR LF.
    QTest::newRow("en update text two CRs then address")
        << Language::English << Slot::txtSystemFileUpdate
        << QStringLiteral(" It should be version %s.\r\rGet an update to this file from \r\n") + address;
    QTest::newRow("de update text then address")
        << Language::German << Slot::txtSystemFileUpdate
        << QStringLiteral(" Es sollte Version %s sein.\r\rHolen Sie sich ein Update bei \r\n") + address;
    QTest::newRow("en lone double quote kept")
        << Language::English << Slot::txtLocalOnly
        << QStringLiteral("This option is available only localy. Set \"Network settings on local!");
    QTest::newRow("de capital umlaut") << Language::German << Slot::txtMemoryCaption
                                       << QStringLiteral("Übungsdaten: Trainigs - Record");
    QTest::newRow("de quotes and umlauts")
        << Language::German << Slot::txtSelectImportFolder
        << QStringLiteral(
               "Wählen Sie ein \"ScoreQen\" - Verzeichnis: Die Datenbank aus der Daten importiert werden sollen");
    QTest::newRow("en new button keeps accelerator")
        << Language::English << Slot::txtNewButton << QStringLiteral("&New");
    QTest::newRow("en new prefix trailing blank") << Language::English << Slot::txtNewPrefix << QStringLiteral("New: ");
    QTest::newRow("de place suffix leading dot")
        << Language::German << Slot::txtPlaceSuffix << QStringLiteral(". Rang");
    QTest::newRow("en last slot") << Language::English << Slot::txtExportCsv
                                  << QStringLiteral("Export database as CSV files.");
}

void TestBuiltInTexts::slotTexts() {
    QFETCH(Language, language);
    QFETCH(Slot, slot);
    QFETCH(QString, text);
    // slotTexts is keyed by plain numbers, hence the cast. The default makes an absent slot differ
    // from one that holds an empty text.
    QCOMPARE(textsOf(language).slotTexts.value(static_cast<int>(slot), QStringLiteral("<missing>")), text);
}

// An empty control name addresses the window itself, for instance the hint of PasswordForm as a
// whole. The column is -1 except for column titles, which count from 0, so column 2 of DBGrid1 is
// the third one.
void TestBuiltInTexts::controlTexts_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<TextProperty>("property");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");

    const QString main = QStringLiteral("MainForm");
    const QString score = QStringLiteral("ScoreForm");
    // The mark in player's is U+00B4, an acute accent. Replacing it with an ordinary apostrophe
    // fails this row.
    QTest::newRow("en acute accent in player's")
        << Language::English << main << QStringLiteral("Entername1") << TextProperty::Hint << -1
        << QStringLiteral("Enter name to mark forms with player\u00B4s names");
    QTest::newRow("de training record caption") << Language::German << main << QStringLiteral("Uebungsdaten")
                                                << TextProperty::Caption << -1 << QStringLiteral("Übungsdaten");
    QTest::newRow("de sharp s spelt ss") << Language::German << main << QStringLiteral("Closeall1")
                                         << TextProperty::Caption << -1 << QStringLiteral("Alles schliessen");
    QTest::newRow("en hint with short and long part")
        << Language::English << main << QStringLiteral("RxSpinEdit1") << TextProperty::Hint << -1
        << QStringLiteral("Range of numbers|Range of numbers, Maximum for summands und factors");
    // The text starts with the bar, so the short part of the hint is empty and the sentence is the
    // long part.
    QTest::newRow("en password dialog own hint")
        << Language::English << QStringLiteral("PasswordForm") << QString() << TextProperty::Hint << -1
        << QStringLiteral("|If you forgot your password, press F1");
    QTest::newRow("de network dialog caption") << Language::German << QStringLiteral("NetDialogForm") << QString()
                                               << TextProperty::Caption << -1 << QStringLiteral("SERVER");
    QTest::newRow("de network button keeps accelerator")
        << Language::German << QStringLiteral("NetDialogForm") << QStringLiteral("Button1") << TextProperty::Caption
        << -1 << QStringLiteral("&lokal");
    QTest::newRow("en blanks around from") << Language::English << score << QStringLiteral("Label2")
                                           << TextProperty::Caption << -1 << QStringLiteral(" from ");
    QTest::newRow("de column 2") << Language::German << score << QStringLiteral("DBGrid1") << TextProperty::ColumnTitle
                                 << 2 << QStringLiteral("% richtig");
    QTest::newRow("en results window own hint") << Language::English << score << QString() << TextProperty::Hint << -1
                                                << QStringLiteral("Resize form to fit your results table!");
}

void TestBuiltInTexts::controlTexts() {
    QFETCH(Language, language);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(TextProperty, property);
    QFETCH(int, column);
    QFETCH(QString, text);
    QCOMPARE(controlText(textsOf(language), window, control, property, column), text);
}

// The six strings stand in the order in which filesAndSettingsEntry() lists the members: settings
// name, help file, readme file, praise wave, reduce wave, fractions. A new member has to be added
// at the same place in both lists.
void TestBuiltInTexts::filesAndSettingsEntry_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("english") << Language::English << QStringList{"English",   "QuentaraEn.hlp", "ReadMeEn.txt",
                                                                 "great.wav", "cancel.wav",     "Fractions"};
    QTest::newRow("german") << Language::German << QStringList{"Deutsch", "QuentaraDe.hlp", "ReadMeDe.txt",
                                                               "gut.wav", "kuerzen.wav",    "Bruchrechnen"};
}

void TestBuiltInTexts::filesAndSettingsEntry() {
    QFETCH(Language, language);
    QFETCH(QStringList, expected);
    const TextSet set = textsOf(language);
    // The extra parentheses keep the commas inside the braces from being read as separate
    // arguments of the QCOMPARE macro.
    QCOMPARE(
        (QStringList{set.settingsName, set.helpFile, set.readmeFile, set.praiseWave, set.reduceWave, set.fractions}),
        expected);
    // Their own files are the fallbacks; no other name to try.
    QVERIFY(set.praiseFallback.isEmpty());
    QVERIFY(set.reduceFallback.isEmpty());
    // languageName is filled when a set is read from a language file; the built-in sets leave it
    // empty.
    QVERIFY(set.languageName.isEmpty());
}

void TestBuiltInTexts::unusedSlotsAreLeftOut_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("english") << Language::English;
    QTest::newRow("german") << Language::German;
}

void TestBuiltInTexts::unusedSlotsAreLeftOut() {
    QFETCH(Language, language);
    const TextSet set = textsOf(language);
    for (int slot = 1; slot <= TextSlots::Count; ++slot) {
        const bool unused = slot >= 28 && slot <= 30;
        // The two sides must differ: slot 27 is in use and has to be present, slot 29 is unused
        // and has to be absent. Either mistake makes them equal and reports the slot number.
        QVERIFY2(set.slotTexts.contains(slot) != unused, qPrintable(QString::number(slot)));
        if (!unused)
            QVERIFY2(!set.slotTexts.value(slot).isEmpty(), qPrintable(QString::number(slot)));
    }
    // The loop looks at slots 1 to Count alone. The size also catches a key outside that range,
    // such as 0 or Count + 1.
    QCOMPARE(set.slotTexts.size(), TextSlots::Count - 3);
}

// Shares the two language rows with the other test, so a row added there runs here too.
void TestBuiltInTexts::menuCaptionsHaveNoAccelerator_data() {
    unusedSlotsAreLeftOut_data();
}

void TestBuiltInTexts::menuCaptionsHaveNoAccelerator() {
    QFETCH(Language, language);
    int captions = 0;
    // The loop binds to a member of the temporary TextSet, which keeps the whole set alive until
    // the loop ends.
    for (const ControlText& entry : textsOf(language).controls) {
        // The check is limited to captions of MainForm, because buttons elsewhere do carry an
        // accelerator, such as "&lokal" in NetDialogForm.
        if (entry.window == QLatin1String("MainForm") && entry.property == TextProperty::Caption) {
            ++captions;
            QVERIFY2(!entry.text.contains(QLatin1Char('&')), qPrintable(entry.control));
        }
    }
    // Without this the test would pass on a set that has no MainForm captions at all, for example
    // after the window was renamed.
    QVERIFY(captions > 0);
}

void TestBuiltInTexts::bothLanguagesFillTheSameControlsInTheSameOrder() {
    const QList<Target> english = targetsOf(englishTexts());
    QCOMPARE(targetsOf(germanTexts()), english);
    // Each control gets each kind of text once: a second entry would silently overwrite the first.
    QCOMPARE(std::set<Target>(english.cbegin(), english.cend()).size(), static_cast<size_t>(english.size()));
    // A column number of 0 or more goes with a column title and with nothing else. Looping over
    // the English set is enough, since the comparison above gives the German set the same targets.
    for (const ControlText& entry : englishTexts().controls)
        QCOMPARE(entry.property == TextProperty::ColumnTitle, entry.column >= 0);
}

// The guiless main creates a QCoreApplication, so the tests need no display. The .moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBuiltInTexts)
#include "tst_builtintexts.moc"
