// libFuzzer target for the language-file reader: decoding, splitting, the header check and the
// mapping of lines to texts. Language files come from anywhere, so no input may crash the program.
#include "language/LanguageFile.h"
#include "language/TextSlots.h"

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QStringList lines = LanguageFile::parse(bytes);
    if (lines.size() > LanguageFile::KnownLineCount)
        std::abort();
    for (const QString& line : lines) {
        if (line.size() > LanguageFile::MaxLineLength)
            std::abort();
    }
    const TextSet set = LanguageFile::fromLines(lines, QStringLiteral("fuzz.lgqt"));
    if (set.slotTexts.size() != TextSlots::Count)
        std::abort();
    for (const QString& name : {set.helpFile, set.praiseWave, set.reduceWave}) {
        if (name.startsWith(QLatin1Char('/')) || name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            std::abort();
    }
    static_cast<void>(LanguageFile::isAccepted(lines));
    return 0;
}
