#include "results/store/StaleJournals.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>

namespace StaleJournals {

namespace {
// A journal names its super-journal near its end; journals of this program are never large, and a
// larger one is not read, which keeps every super-journal.
constexpr qint64 MaxReadSize = 64 * 1024 * 1024;

// The names of the folder's files that `matches` accepts. Compared by hand rather than by a name
// filter, which a folder listing turns into a regular expression: at every opening of the
// database that would load and compile the regular expression engine for two plain suffixes.
template <typename Matches> QStringList filesNamed(const QString& folder, Matches matches) {
    QStringList names;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        const QString name = entries.nextFileInfo().fileName();
        if (matches(name))
            names.append(name);
    }
    return names;
}
} // namespace

int removeUnnamedSuperJournals(const QString& folder) {
    const QDir dir(folder);
    QList<QByteArray> journals;
    const auto isJournal = [](const QString& name) {
        return name.endsWith(QLatin1String("-journal"), Qt::CaseInsensitive);
    };
    for (const QString& name : filesNamed(folder, isJournal)) {
        QFile journal(dir.filePath(name));
        if (!journal.open(QIODevice::ReadOnly) || journal.size() > MaxReadSize)
            return 0;
        journals.append(journal.readAll());
    }
    int removed = 0;
    const auto isSuperJournal = [](const QString& name) {
        return name.contains(QLatin1String("-mj"), Qt::CaseInsensitive);
    };
    for (const QString& name : filesNamed(folder, isSuperJournal)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const QByteArray bare = QFile::encodeName(name);
        bool named = false;
        for (const QByteArray& journal : journals)
            named = named || journal.contains(path) || journal.contains(bare);
        if (!named && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace StaleJournals
