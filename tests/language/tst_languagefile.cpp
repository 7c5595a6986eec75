#include "TestFolder.h"
#include "language/EnglishTexts.h"
#include "language/LanguageFile.h"

#include <QFile>
#include <QSet>
#include <QTest>

namespace {

// The first line has to equal this text exactly; the acceptance rows show that an added blank,
// another version or another case is refused.
const QByteArray header = "** Language file Version 1.2 for Quentara **";

// Lines 1 to 10, 15 to 17, 44, 45 and 76 to 78 are not read.
bool isFreeLine(int line) {
    // These ranges must match the lines that fromLines() passes over.
    // readsEveryMeaningfulLineAndNoFreeLine() fails if a line listed here is used, and also if one
    // not listed is ignored.
    return (line >= 1 && line <= 10) || (line >= 15 && line <= 17) || line == 44 || line == 45 ||
           (line >= 76 && line <= 78);
}

// A language file whose line n (after the header) reads "L<n>", so that every text shows the line
// it came from.
QByteArray numberedFile(int lineCount, const QByteArray& lineEnd = "\r\n", bool finalBreak = true,
                        const QByteArray& firstLine = header) {
    // lineCount includes the header, so numberedFile(139) ends with "L138".
    QByteArray bytes;
    for (int line = 0; line < lineCount; ++line) {
        bytes += line == 0 ? firstLine : "L" + QByteArray::number(line);
        if (finalBreak || line + 1 < lineCount)
            bytes += lineEnd;
    }
    return bytes;
}

// Stops at the last original line, so sets built from these lines take the appended slots from
// English.
QStringList numberedLines() {
    return LanguageFile::parse(numberedFile(LanguageFile::LineCount));
}

// Gives the target of an entry, leaving entry.text out, as strings that can be compared in lists.
// Two sets with different texts thus compare equal if they fill the same controls.
QStringList textsOf(const ControlText& entry) {
    return {entry.window, entry.control, QString::number(static_cast<int>(entry.property)),
            QString::number(entry.column)};
}

// Joins all matches instead of stopping at the first, so a target filled twice yields something
// like "L28,L61" and fails. No match gives an empty string, which the rows for absent entries
// expect.
QString targetText(const TextSet& set, const QString& window, const QString& control, TextProperty property,
                   int column) {
    QStringList found;
    for (const ControlText& entry : set.controls) {
        if (entry.window == window && entry.control == control && entry.property == property && entry.column == column)
            found.append(entry.text);
    }
    return found.join(QLatin1Char(','));
}

} // namespace

class TestLanguageFile : public QObject {
    Q_OBJECT

private slots:
    void acceptsLanguageFilesOnly_data();
    void acceptsLanguageFilesOnly();
    void mapsLinesToControls_data();
    void mapsLinesToControls();
    void mapsLinesToSlots_data();
    void mapsLinesToSlots();
    void appendedSlotsFallBackToEnglish_data();
    void appendedSlotsFallBackToEnglish();
    void readsEveryMeaningfulLineAndNoFreeLine();
    void commentLinesChangeNothing();
    void fillsTheControlsOfTheBuiltInSets();
    void filesAndSettingsEntry();
    void keepsFileNamesInsideProgramFolder_data();
    void keepsFileNamesInsideProgramFolder();
    void boundsWhatItKeeps_data();
    void boundsWhatItKeeps();
    void readsFromDisk_data();
    void readsFromDisk();
    void reportsUnreadableFile_data();
    void reportsUnreadableFile();
};

// A file is accepted if its header is exact and it has at least 139 lines, whichever line ends it
// uses. More lines than this version knows are no reason to refuse it.
void TestLanguageFile::acceptsLanguageFilesOnly_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("139 lines crlf") << numberedFile(139) << true;
    // The last line counts even without a line end, so this is still 139 lines.
    QTest::newRow("139 lines no final break") << numberedFile(139, "\r\n", false) << true;
    QTest::newRow("139 lines lf") << numberedFile(139, "\n") << true;
    QTest::newRow("139 lines cr only") << numberedFile(139, "\r") << true;
    QTest::newRow("139 lines cr only no final break") << numberedFile(139, "\r", false) << true;
    QTest::newRow("138 lines") << numberedFile(138) << false;
    // Slots were appended after line 138: a file may carry some, all or more than this version reads.
    QTest::newRow("140 lines") << numberedFile(140) << true;
    QTest::newRow("every appended slot") << numberedFile(LanguageFile::KnownLineCount) << true;
    QTest::newRow("more lines than known") << numberedFile(LanguageFile::KnownLineCount + 20) << true;
    QTest::newRow("empty line after last") << numberedFile(139) + "\r\n" << true;
    QTest::newRow("header trailing blank") << numberedFile(139, "\r\n", true, header + " ") << false;
    QTest::newRow("header leading blank") << numberedFile(139, "\r\n", true, " " + header) << false;
    QTest::newRow("other version") << numberedFile(139, "\r\n", true, "** Language file Version 1.1 for Quentara **")
                                   << false;
    QTest::newRow("other case") << numberedFile(139, "\r\n", true, header.toLower()) << false;
    // The three bytes of the byte order mark count as part of the first line, which then no longer
    // equals the header.
    QTest::newRow("utf-8 bom before header") << "\xEF\xBB\xBF" + numberedFile(139) << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("header only") << header + "\r\n" << false;
    QTest::newRow("no header") << numberedFile(139, "\r\n", true, "L0") << false;
    QTest::newRow("nul ends text early") << numberedFile(139).replace("L100\r\n", QByteArray("L1\0\r\n", 5)) << false;
    QTest::newRow("nul after last line") << numberedFile(139) + QByteArray("\0L139\r\n", 7) << true;
}

void TestLanguageFile::acceptsLanguageFilesOnly() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QCOMPARE(LanguageFile::isAccepted(LanguageFile::parse(bytes)), accepted);
}

// Each row name starts with the line number that the expected text repeats. An empty control name
// stands for the window itself.
void TestLanguageFile::mapsLinesToControls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<TextProperty>("property");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("texts");

    const QString main = QStringLiteral("MainForm");
    const QString score = QStringLiteral("ScoreForm");
    const auto caption = TextProperty::Caption;
    const auto hint = TextProperty::Hint;
    QTest::newRow("18 choice menu") << main << "Choice1" << caption << -1 << "L18";
    QTest::newRow("21 help button hint") << main << "ToolButton12" << hint << -1 << "L21";
    QTest::newRow("22 add item") << main << "Add1" << caption << -1 << "L22";
    QTest::newRow("26 mixed item") << main << "Mixed1" << caption << -1 << "L26";
    QTest::newRow("28 close item") << main << "Close1" << caption << -1 << "L28";
    QTest::newRow("29 range spin edit hint") << main << "RxSpinEdit1" << hint << -1 << "L29";
    QTest::newRow("36 minimise all hint") << main << "Minimizeall1" << hint << -1 << "L36";
    QTest::newRow("43 players hint") << main << "ComboBox1" << hint << -1 << "L43";
    QTest::newRow("46 training record") << main << "Uebungsdaten" << caption << -1 << "L46";
    QTest::newRow("53 restructure hint") << main << "Pack1" << hint << -1 << "L53";
    QTest::newRow("72 restore all") << main << "Restoreall1" << caption << -1 << "L72";
    QTest::newRow("75 no results table hint") << main << "Noresultstable1" << hint << -1 << "L75";
    QTest::newRow("54 password label") << "PasswordForm"
                                       << "Label1" << caption << -1 << "L54";
    QTest::newRow("56 password own hint") << "PasswordForm"
                                          << "" << hint << -1 << "L56";
    QTest::newRow("57 network caption") << "NetDialogForm"
                                        << "" << caption << -1 << "L57";
    QTest::newRow("59 network own hint") << "NetDialogForm"
                                         << "" << hint << -1 << "L59";
    QTest::newRow("60 network label") << "NetDialogForm"
                                      << "Label1" << caption << -1 << "L60";
    QTest::newRow("28 results close button") << score << "CloseButton" << hint << -1 << "L28";
    QTest::newRow("61 results print") << score << "PrintButton" << hint << -1 << "L61";
    QTest::newRow("63 results exercise choice") << score << "ComboBox1" << hint << -1 << "L63";
    QTest::newRow("64 results own hint") << score << "" << hint << -1 << "L64";
    QTest::newRow("66 results to") << score << "Label3" << caption << -1 << "L66";
    QTest::newRow("69 rank column") << score << "DBGrid1" << TextProperty::ColumnTitle << 0 << "L69";
    QTest::newRow("71 percent column") << score << "DBGrid1" << TextProperty::ColumnTitle << 2 << "L71";
    // The date column and the OK button are derived from other texts afterwards.
    QTest::newRow("no date column") << score << "DBGrid1" << TextProperty::ColumnTitle << 3 << "";
    QTest::newRow("no ok button") << score << "OK" << hint << -1 << "";
}

void TestLanguageFile::mapsLinesToControls() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(TextProperty, property);
    QFETCH(int, column);
    QFETCH(QString, texts);
    // The path given here supplies just the settings name, so no file called x.lgqt has to exist.
    const TextSet set = LanguageFile::fromLines(numberedLines(), QStringLiteral("x.lgqt"));
    QCOMPARE(targetText(set, window, control, property, column), texts);
}

void TestLanguageFile::mapsLinesToSlots_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");

    QTest::newRow("79 first slot") << 1 << "L79";
    QTest::newRow("94 time limit") << 16 << "L94";
    QTest::newRow("105 authorisation denied") << 27 << "L105";
    // A file fills slot 28 like any other, whereas the built-in sets leave out slots 28 to 30.
    QTest::newRow("106 unused slot still filled") << 28 << "L106";
    QTest::newRow("138 last slot") << 60 << "L138";
}

void TestLanguageFile::mapsLinesToSlots() {
    QFETCH(int, slot);
    QFETCH(QString, text);
    const TextSet set = LanguageFile::fromLines(numberedLines(), QStringLiteral("x.lgqt"));
    QCOMPARE(set.slotTexts.value(slot), text);
    // The lines end at 138, which is slot 60, yet all slots are present, because the later ones
    // are filled from English.
    QCOMPARE(set.slotTexts.size(), TextSlots::Count);
}

void TestLanguageFile::appendedSlotsFallBackToEnglish_data() {
    QTest::addColumn<QByteArray>("bytes");
    // slots 61, 66, 67 and 74: the first appended slot and three after it
    QTest::addColumn<QStringList>("texts");
    const TextSet english = englishTexts();
    // Captures english by reference, which holds because the lambda is used within this method and
    // the rows store copies of the texts.
    const auto englishOf = [&english](int slot) { return english.slotTexts.value(slot); };
    QTest::newRow("original 139 lines") << numberedFile(139)
                                        << QStringList{englishOf(61), englishOf(66), englishOf(67), englishOf(74)};
    QTest::newRow("every appended line") << numberedFile(LanguageFile::KnownLineCount)
                                         << QStringList{"L139", "L144", "L145", "L152"};
    QTest::newRow("the first six appended lines")
        << numberedFile(145) << QStringList{"L139", "L144", englishOf(67), englishOf(74)};
    // The line is emptied but its line end stays, so later lines keep their numbers: slot 66 alone
    // turns to English, and slot 67 still reads "L145".
    QTest::newRow("an empty appended line")
        << numberedFile(153).replace("L144\r\n", "\r\n") << QStringList{"L139", englishOf(66), "L145", "L152"};
    QTest::newRow("lines after the last known slot are not read")
        << numberedFile(LanguageFile::KnownLineCount + 3) << QStringList{"L139", "L144", "L145", "L152"};
}

void TestLanguageFile::appendedSlotsFallBackToEnglish() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    const QStringList lines = LanguageFile::parse(bytes);
    QVERIFY(LanguageFile::isAccepted(lines));
    const TextSet set = LanguageFile::fromLines(lines, QStringLiteral("x.lgqt"));
    // Checks slots on both sides of the place where the six-line row ends, 66 and 67, besides the
    // first appended slot and a late one. The outer parentheses protect the commas from the macro.
    QCOMPARE((QStringList{set.slotTexts.value(61), set.slotTexts.value(66), set.slotTexts.value(67),
                          set.slotTexts.value(74)}),
             texts);
    // The original slots come from their lines whatever follows them.
    QCOMPARE(set.slotTexts.value(60), QStringLiteral("L138"));
    QCOMPARE(set.slotTexts.size(), TextSlots::Count);
}

void TestLanguageFile::readsEveryMeaningfulLineAndNoFreeLine() {
    const TextSet set = LanguageFile::fromLines(numberedLines(), QStringLiteral("x.lgqt"));
    // settingsName and readmeFile are left out of this collection, since they do not come from a
    // line: the first is taken from the path and the second is fixed.
    QSet<QString> used{set.languageName, set.helpFile, set.praiseWave, set.reduceWave, set.fractions};
    for (const ControlText& entry : set.controls)
        used.insert(entry.text);
    for (const QString& text : set.slotTexts)
        used.insert(text);
    for (int line = 1; line < LanguageFile::LineCount; ++line) {
        const QString text = QStringLiteral("L%1").arg(line);
        QVERIFY2(used.contains(text) != isFreeLine(line), qPrintable(text));
    }
}

void TestLanguageFile::commentLinesChangeNothing() {
    const QStringList lines = numberedLines();
    QStringList commented = lines;
    for (int line = 1; line < commented.size(); ++line) {
        // The comment contains a bar, an ampersand and a non-ASCII letter, characters that mean
        // something in hints, captions or decoding, to show that they have no effect on these
        // lines.
        if (isFreeLine(line))
            commented[line] = QStringLiteral("; comment | with & and \u00e9");
    }
    QCOMPARE(LanguageFile::fromLines(commented, QStringLiteral("x.lgqt")),
             LanguageFile::fromLines(lines, QStringLiteral("x.lgqt")));
}

void TestLanguageFile::fillsTheControlsOfTheBuiltInSets() {
    // Every line takes the place of a built-in text, in the same order. Line 28 also goes to the
    // Close menu item, which the built-in sets leave to the derived texts.
    QList<QStringList> fromFile;
    for (const ControlText& entry : LanguageFile::fromLines(numberedLines(), QStringLiteral("x.lgqt")).controls) {
        if (entry.control != QLatin1String("Close1"))
            fromFile.append(textsOf(entry));
    }
    QList<QStringList> builtIn;
    for (const ControlText& entry : englishTexts().controls)
        builtIn.append(textsOf(entry));
    // Equal lists mean the same targets in the same order. A line assigned to a wrong control or a
    // swapped pair shows up here, even if mapsLinesToControls() has no row for it.
    QCOMPARE(fromFile, builtIn);
}

void TestLanguageFile::filesAndSettingsEntry() {
    const TextSet set = LanguageFile::fromLines(numberedLines(), QStringLiteral("/some/folder/Esperanto.lgqt"));
    QCOMPARE(set.settingsName, QStringLiteral("Esperanto.lgqt"));
    QCOMPARE(set.languageName, QStringLiteral("L11"));
    QCOMPARE(set.helpFile, QStringLiteral("L12"));
    QCOMPARE(set.praiseWave, QStringLiteral("L13"));
    QCOMPARE(set.reduceWave, QStringLiteral("L14"));
    QCOMPARE(set.fractions, QStringLiteral("L27"));
    QCOMPARE(set.readmeFile, QStringLiteral("ReadMeEn.txt"));
    QCOMPARE(set.praiseFallback, QStringLiteral("great.wav"));
    QCOMPARE(set.reduceFallback, QStringLiteral("cancel.wav"));
}

// A relative name is kept, with backslashes turned into slashes. A name that is absolute, has a
// drive letter or contains ".." as a whole path part is dropped and leaves an empty name.
void TestLanguageFile::keepsFileNamesInsideProgramFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");

    QTest::newRow("plain") << "gut.wav"
                           << "gut.wav";
    // Blanks are not trimmed, so the name is kept exactly as the line has it.
    QTest::newRow("blanks kept") << " gut.wav"
                                 << " gut.wav";
    QTest::newRow("subfolder") << "sounds/gut.wav"
                               << "sounds/gut.wav";
    QTest::newRow("backslash folder") << "sounds\\gut.wav"
                                      << "sounds/gut.wav";
    // The two dots are part of a longer name here and not a path part of their own, so a plain
    // search for ".." would refuse too much.
    QTest::newRow("dots inside a name") << "a..b.wav"
                                        << "a..b.wav";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("absolute") << "/etc/passwd"
                              << "";
    QTest::newRow("parent") << "../gut.wav"
                            << "";
    // The first ".." leads back to the program folder and the second one out of it, although the
    // name starts with a subfolder.
    QTest::newRow("parent further in") << "sounds/../../gut.wav"
                                       << "";
    QTest::newRow("parent at end") << "sounds/.."
                                   << "";
    QTest::newRow("backslash parent") << "..\\gut.wav"
                                      << "";
    // Even with its backslashes turned into slashes this name does not start with a slash, so a
    // check for a leading slash alone would let it through.
    QTest::newRow("drive letter") << "C:\\Windows\\gut.wav"
                                  << "";
    QTest::newRow("unc path") << "\\\\server\\share\\gut.wav"
                              << "";
}

void TestLanguageFile::keepsFileNamesInsideProgramFolder() {
    QFETCH(QString, name);
    QFETCH(QString, kept);
    QStringList lines = numberedLines();
    lines[12] = lines[13] = lines[14] = name;
    const TextSet set = LanguageFile::fromLines(lines, QStringLiteral("x.lgqt"));
    QCOMPARE(set.helpFile, kept);
    QCOMPARE(set.praiseWave, kept);
    QCOMPARE(set.reduceWave, kept);
}

// parse() keeps at most KnownLineCount lines and cuts a line to MaxLineLength, so the result stays
// small however large the input is.
void TestLanguageFile::boundsWhatItKeeps_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("lineCount");
    QTest::addColumn<qsizetype>("longest");

    // Qt Test wants a row value to have exactly the type of its column, hence the conversion to
    // qsizetype.
    const auto known = qsizetype(LanguageFile::KnownLineCount);
    QTest::newRow("many empty lines") << QByteArray(500000, '\n') << known << qsizetype(0);
    QTest::newRow("many cr lf lines") << QByteArray("x\r\n").repeated(100000) << known << qsizetype(1);
    // CR LF counts as one line end just in that order. Reversed, each of the 60 breaks makes two,
    // which gives 60 texts and 60 empty lines, 120 in all, with the header as the longest.
    QTest::newRow("lf cr is two line ends") << numberedFile(60, "\n\r") << qsizetype(120) << qsizetype(header.size());
    QTest::newRow("one long line") << QByteArray(100000, 'x') << qsizetype(1) << LanguageFile::MaxLineLength;
    // A line of exactly the maximum length is kept whole, and its line end is still seen, so "y"
    // becomes a second line.
    QTest::newRow("line at the limit") << QByteArray(LanguageFile::MaxLineLength, 'x') + "\r\ny" << qsizetype(2)
                                       << LanguageFile::MaxLineLength;
}

void TestLanguageFile::boundsWhatItKeeps() {
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, lineCount);
    QFETCH(qsizetype, longest);
    const QStringList lines = LanguageFile::parse(bytes);
    QCOMPARE(lines.size(), lineCount);
    qsizetype max = 0;
    for (const QString& line : lines)
        max = qMax(max, line.size());
    QCOMPARE(max, longest);
}

void TestLanguageFile::readsFromDisk_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");

    // The NUL ends the text, so the padding added behind it changes the file size but not the
    // lines.
    const QByteArray file = numberedFile(139) + '\0';
    QTest::newRow("language file") << numberedFile(139) << true;
    QTest::newRow("padded to the size limit")
        << file + QByteArray(LanguageFile::MaxFileSize - file.size(), 'x') << true;
    // Differs from the row before by one byte of padding, so the size alone decides that this file
    // is not accepted.
    QTest::newRow("one byte over the size limit")
        << file + QByteArray(LanguageFile::MaxFileSize - file.size() + 1, 'x') << false;
}

void TestLanguageFile::readsFromDisk() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("Test.lgqt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closing writes out what QFile still buffers; read() opens the file by its path and would
    // otherwise find it incomplete.
    file.close();

    // The old entry shows whether read() replaces the list or appends to it: a leftover "previous"
    // would make the comparison at the end fail.
    QStringList lines{QStringLiteral("previous")};
    QString error;
    // read() succeeds for the oversized file too and leaves error empty; it is isAccepted() that
    // turns the resulting lines down.
    QVERIFY(LanguageFile::read(path, &lines, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(LanguageFile::isAccepted(lines), accepted);
    if (accepted)
        QCOMPARE(lines, numberedLines());
}

void TestLanguageFile::reportsUnreadableFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "Missing.lgqt";
    QTest::newRow("folder") << "Folder.lgqt";
}

void TestLanguageFile::reportsUnreadableFile() {
    QFETCH(QString, name);
    TestFolder folder;
    // The folder is created for both rows, but the row "missing" asks for a different name. In the
    // other row the path exists and still cannot be read as a file.
    QVERIFY(QDir().mkpath(folder.file(QStringLiteral("Folder.lgqt"))));
    QStringList lines{QStringLiteral("previous")};
    QString error;
    QVERIFY(!LanguageFile::read(folder.file(name), &lines, &error));
    QVERIFY(!error.isEmpty());
    // On failure the caller's list keeps its former content, so lines loaded earlier are not lost.
    QCOMPARE(lines, QStringList{QStringLiteral("previous")});
}

QTEST_GUILESS_MAIN(TestLanguageFile)
#include "tst_languagefile.moc"
