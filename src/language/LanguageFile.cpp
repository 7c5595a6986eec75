#include "LanguageFile.h"

#include "ControlSlots.h"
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
    set.controls.reserve(std::size(ControlSlotTargets));
    for (const ControlSlotTarget& target : ControlSlotTargets)
        set.controls.append(target.withText(lines.value(target.line)));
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
