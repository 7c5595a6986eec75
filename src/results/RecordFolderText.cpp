/*
 * Compares and cuts folder texts as plain strings with "/" separators, without looking at the
 * disk.
 */
#include "results/RecordFolderText.h"

namespace RecordFolderText {

QString localText(const QString& exeDir) {
    return exeDir + QStringLiteral("SCOREQEN/");
}

bool isLocal(const QString& text, const QString& exeDir) {
    return text.compare(exeDir + QStringLiteral("ScoreQen/"), Qt::CaseInsensitive) == 0;
}

bool namesDatabaseFolder(const QString& text) {
    return text.endsWith(QStringLiteral("SCOREQEN/"), Qt::CaseInsensitive);
}

bool acceptsSelection(const QString& path) {
    QString trimmed = path;
    // Trailing slashes go first, so "C:/ScoreQen//" is accepted; the size test keeps a lone "/"
    // from becoming empty.
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed.endsWith(QStringLiteral("SCOREQEN"), Qt::CaseInsensitive);
}

QString folderOf(const QString& text) {
    return text.endsWith(QLatin1Char('/')) ? text.chopped(1) : text;
}

} // namespace RecordFolderText
