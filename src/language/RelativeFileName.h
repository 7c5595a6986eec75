#pragma once

#include <QString>

// A file name that a language file gives relative to the program folder, as a path below that
// folder, or an empty text when the name could lead out of it: an absolute path, a drive letter or
// a ".." component. A language file comes from anywhere, so it must not make the program open
// arbitrary files; the caller treats an empty name like a file that cannot be loaded and takes its
// fallback. Backslashes, the folder separator of the files' home platform, become "/".
QString safeRelativeFileName(const QString& name);
