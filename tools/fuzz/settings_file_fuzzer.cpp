// Fuzz target for the settings file reader: the file is the user's to edit, so no content may crash
// the program. The reader takes a path, so each input goes through a file in a private folder.
#include "shell/SettingsLines.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quentara.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    SettingsLines settings;
    settings.load(path);
    if (settings.lines().size() < 18)
        std::abort();
    for (const QString& line : settings.lines())
        if (line.size() > SettingsLines::MaxLineLength)
            std::abort();
    const auto numbers = settings.readNumbers();
    const auto switches = settings.readSwitches();
    settings.storeForClose(numbers, switches);
    static_cast<void>(settings.readNumbers());
    return 0;
}
