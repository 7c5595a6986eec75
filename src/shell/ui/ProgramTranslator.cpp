#include "ProgramTranslator.h"

#include <cstring>

namespace {

struct Translation {
    const char* context;
    const char* english;
    const char* german;
};

constexpr Translation Translations[] = {
    {"QtWavePlayer", "No audio output device is available.", "Es ist kein Audioausgabegerät verfügbar."},
    {"WaveFormat", "The file \"%1\" does not exist.", "Die Datei \"%1\" existiert nicht."},
    {"WaveFormat", "The file \"%1\" cannot be opened: %2", "Die Datei \"%1\" kann nicht geöffnet werden: %2"},
    {"WaveFormat", "The file \"%1\" is not a wave file.", "Die Datei \"%1\" ist keine Wave-Datei."},
    {"WaveFormat", "The file \"%1\" is not an uncompressed PCM wave file.",
     "Die Datei \"%1\" ist keine unkomprimierte PCM-Wave-Datei."},
    {"WaveFormat", "The wave file \"%1\" has no valid format.", "Die Wave-Datei \"%1\" hat kein gültiges Format."},
    {"WaveFormat", "The wave file \"%1\" holds no sound.", "Die Wave-Datei \"%1\" enthält keinen Klang."},
};

} // namespace

QString ProgramTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    if (!context || !sourceText)
        return QString();
    for (const Translation& translation : Translations)
        if (std::strcmp(context, translation.context) == 0 && std::strcmp(sourceText, translation.english) == 0)
            return QString::fromUtf8(translation.german);
    return QString();
}
