#pragma once

#include "ProgramFolders.h"

#include <QString>

// Where the language file named in the settings is found at start-up. The settings hold only the
// file's name, which is looked up in the current folder. With a separate user folder (an installed
// program, or a program folder this user may not write) a name not found there is looked for in
// the user folder, where users put their own files, and then in the program folder, which holds
// the language files that come with the program. With one folder for everything nothing else is
// tried. Returns the path found, or the name unchanged, so that a missing file is named as the
// settings hold it.
QString findLanguageFile(const QString& name, const ProgramFolders& folders);
