/*
 * Finds the on-disk spelling of a path whose letter case may differ. resolve() walks the path from
 * the left and lists a folder just when the next part is missing from it as written; exists() and
 * isDirectory() test what it returns. No result is kept, so each call looks at the disk again.
 */
#include "FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace FileNames {

QString resolve(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const bool trailingSlash = path.endsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    bool onDisk = true;
    for (const QString& part : parts) {
        QString next = current.isEmpty() || current.endsWith(QLatin1Char('/')) ? current + part : current + '/' + part;
        if (onDisk && !QFileInfo::exists(next)) {
            // A relative path starts from the current folder, listed as "." without that dot
            // entering the result.
            const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
            const QStringList entries =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            bool found = false;
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    next = current.isEmpty() || current.endsWith(QLatin1Char('/')) ? current + entry
                                                                                   : current + '/' + entry;
                    found = true;
                    break;
                }
            }
            // Nothing can exist below a part without a match, so the later parts are joined as
            // written with no further look at the disk.
            onDisk = found;
        }
        current = next;
    }
    // split() dropped the closing slash, so it is put back.
    if (trailingSlash && !current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    return current;
}

bool exists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(resolve(path));
}

bool isDirectory(const QString& path) {
    return !path.isEmpty() && QFileInfo(resolve(path)).isDir();
}

QString withTrailingSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace FileNames
