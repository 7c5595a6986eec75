#include "results/store/StaleJournals.h"

#include <QDir>
#include <QFile>
#include <QList>

namespace StaleJournals {

namespace {
// A journal names its super-journal near its end; journals of this program are never large, and a
// larger one is not read, which keeps every super-journal.
constexpr qint64 MaxReadSize = 64 * 1024 * 1024;
} // namespace

int removeUnnamedSuperJournals(const QString& folder) {
    const QDir dir(folder);
    QList<QByteArray> journals;
    for (const QString& name : dir.entryList({QStringLiteral("*-journal")}, QDir::Files | QDir::Hidden)) {
        QFile journal(dir.filePath(name));
        if (!journal.open(QIODevice::ReadOnly) || journal.size() > MaxReadSize)
            return 0;
        journals.append(journal.readAll());
    }
    int removed = 0;
    for (const QString& name : dir.entryList({QStringLiteral("*-mj*")}, QDir::Files | QDir::Hidden)) {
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
