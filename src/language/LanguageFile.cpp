#include "LanguageFile.h"

#include "EnglishTexts.h"
#include "RelativeFileName.h"
#include "TextSlots.h"
#include "Windows1252.h"
#include "platform/TextLines.h"

#include <QFile>
#include <QFileInfo>

namespace LanguageFile {

namespace {

constexpr int LanguageNameLine = 11;
constexpr int HelpFileLine = 12;
constexpr int PraiseWaveLine = 13;
constexpr int ReduceWaveLine = 14;
constexpr int FractionsLine = 27;
// Line FirstSlotLine + n - 1 fills slot n.
constexpr int FirstSlotLine = 79;

struct LineTarget {
    int line;
    QStringView window;
    QStringView control;
    TextProperty property;
    int column = -1;
};

using enum TextProperty;
using namespace WindowName;

// The controls that a language file fills, in the order they are assigned: the main window, then the
// password dialog, the network dialog and the results table. Each line takes the place of the text
// that the built-in sets assign to the same control; line 28 is the one line with two targets, and
// the Close item of the Choice menu, which the built-in sets leave to the derived texts.
constexpr LineTarget lineTargets[] = {
    {18, MainForm, u"Choice1", Caption},
    {19, MainForm, u"Options1", Caption},
    {20, MainForm, u"Windows1", Caption},
    {21, MainForm, u"ToolButton12", Hint},
    {22, MainForm, u"Add1", Caption},
    {23, MainForm, u"Subtract1", Caption},
    {24, MainForm, u"Multiply1", Caption},
    {25, MainForm, u"Divide1", Caption},
    {26, MainForm, u"Mixed1", Caption},
    {28, MainForm, u"Close1", Caption},
    {29, MainForm, u"RxSpinEdit1", Hint},
    {30, MainForm, u"RxSpinEdit2", Hint},
    {31, MainForm, u"RxSpinEdit3", Hint},
    {32, MainForm, u"ToolButton9", Hint},
    {33, MainForm, u"Sidebyside1", Caption},
    {34, MainForm, u"Cascade1", Caption},
    {35, MainForm, u"Minimizeall1", Caption},
    {36, MainForm, u"Minimizeall1", Hint},
    {37, MainForm, u"Closeall1", Caption},
    {38, MainForm, u"Closeall1", Hint},
    {39, MainForm, u"Arrange1", Caption},
    {40, MainForm, u"Stress1", Hint},
    {41, MainForm, u"Entername1", Caption},
    {42, MainForm, u"Entername1", Hint},
    {43, MainForm, u"ComboBox1", Hint},
    {46, MainForm, u"Uebungsdaten", Caption},
    {47, MainForm, u"Uebungsdaten", Hint},
    {48, MainForm, u"Mogelnverhindern1", Caption},
    {49, MainForm, u"Mogelnverhindern1", Hint},
    {50, MainForm, u"Netz1", Caption},
    {51, MainForm, u"Netz1", Hint},
    {52, MainForm, u"Pack1", Caption},
    {53, MainForm, u"Pack1", Hint},
    {72, MainForm, u"Restoreall1", Caption},
    {73, MainForm, u"Restoreall1", Hint},
    {74, MainForm, u"Noresultstable1", Caption},
    {75, MainForm, u"Noresultstable1", Hint},

    {54, PasswordForm, u"Label1", Caption},
    {55, PasswordForm, u"Label2", Caption},
    {56, PasswordForm, u"", Hint},

    {57, NetDialogForm, u"", Caption},
    {58, NetDialogForm, u"Button1", Caption},
    {59, NetDialogForm, u"", Hint},
    {60, NetDialogForm, u"Label1", Caption},

    {61, ScoreForm, u"PrintButton", Hint},
    {62, ScoreForm, u"ExportButton", Hint},
    {28, ScoreForm, u"CloseButton", Hint},
    {63, ScoreForm, u"ComboBox1", Hint},
    {64, ScoreForm, u"", Hint},
    {65, ScoreForm, u"Label2", Caption},
    {66, ScoreForm, u"Label3", Caption},
    {67, ScoreForm, u"DateEdit1", Hint},
    {68, ScoreForm, u"DateEdit2", Hint},
    {69, ScoreForm, u"DBGrid1", ColumnTitle, 0},
    {70, ScoreForm, u"DBGrid1", ColumnTitle, 1},
    {71, ScoreForm, u"DBGrid1", ColumnTitle, 2},
};

// The bytes up to and including the line end of line `count`, so that a file of countless short
// lines is never split as a whole. A CR LF pair counts once, as when the lines are split.
QByteArrayView firstLines(QByteArrayView bytes, qsizetype count) {
    qsizetype seen = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool lineEnd = c == '\n' || (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
        if (lineEnd && ++seen == count)
            return bytes.first(i + 1);
    }
    return bytes;
}

} // namespace

bool read(const QString& path, QStringList* lines, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.size() > MaxFileSize) {
        lines->clear();
        return true;
    }
    // Read one byte past the limit: a device whose size is not known beforehand shows here that it
    // is too large.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (bytes.size() > MaxFileSize) {
        lines->clear();
        return true;
    }
    *lines = parse(bytes);
    return true;
}

QStringList parse(QByteArrayView bytes) {
    const QByteArrayView kept = firstLines(bytes, KnownLineCount);
    const QList<QByteArray> rawLines = TextLines::splitLines(QByteArray::fromRawData(kept.data(), kept.size()), true);
    QStringList lines;
    lines.reserve(rawLines.size());
    for (const QByteArray& raw : rawLines)
        lines.append(Windows1252::decode(QByteArrayView(raw).first(qMin(raw.size(), MaxLineLength))));
    return lines;
}

bool isAccepted(const QStringList& lines) {
    return !lines.isEmpty() && lines.first() == Header && lines.size() >= LineCount;
}

TextSet fromLines(const QStringList& lines, const QString& fileName) {
    TextSet set;
    set.settingsName = QFileInfo(fileName).fileName();
    set.languageName = lines.value(LanguageNameLine);
    set.helpFile = safeRelativeFileName(lines.value(HelpFileLine));
    // A language file has no read-me of its own.
    set.readmeFile = QStringLiteral("ReadMeEn.txt");
    set.praiseWave = safeRelativeFileName(lines.value(PraiseWaveLine));
    set.reduceWave = safeRelativeFileName(lines.value(ReduceWaveLine));
    set.praiseFallback = QStringLiteral("great.wav");
    set.reduceFallback = QStringLiteral("cancel.wav");
    set.fractions = lines.value(FractionsLine);
    set.controls.reserve(std::size(lineTargets));
    for (const LineTarget& target : lineTargets)
        set.controls.append({target.window.toString(), target.control.toString(), target.property,
                             lines.value(target.line), target.column});
    for (int slot = 1; slot <= TextSlots::OriginalCount; ++slot)
        set.slotTexts.insert(slot, lines.value(FirstSlotLine + slot - 1));
    // An appended slot that an older file does not carry, or leaves empty, keeps the English text:
    // an empty caption or hint would leave a control without any text.
    const TextSet english = englishTexts();
    for (int slot = TextSlots::OriginalCount + 1; slot <= TextSlots::Count; ++slot) {
        const QString line = lines.value(FirstSlotLine + slot - 1);
        set.slotTexts.insert(slot, line.isEmpty() ? english.slotTexts.value(slot) : line);
    }
    return set;
}

} // namespace LanguageFile
