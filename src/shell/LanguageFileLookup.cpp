/*
 * Resolves a language file's name to the path to open.
 */
#include "LanguageFileLookup.h"

#include <QFileInfo>

QString findLanguageFile(const QString& name, const ProgramFolders& folders) {
    // A name with a slash is never put behind a folder.
    if (QFileInfo(name).isFile() || !folders.separate() || name.contains(QLatin1Char('/')))
        return name;
    for (const QString& folder : {folders.userFolder, folders.programFolder})
        if (QFileInfo(folder + name).isFile())
            return folder + name;
    return name;
}
