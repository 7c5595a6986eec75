#include "StaleJournals.h"

#include <QDir>
#include <QFile>
#include <QList>

namespace StaleJournals {

namespace {
// A journal starts with an 8-byte magic number; SQLite zeroes it when it is done with the journal
// without deleting the file.
constexpr qint64 MagicSize = 8;
// A journal of a live transaction is never large in this program; larger files are left alone.
constexpr qint64 MaxReadSize = 64 * 1024 * 1024;

bool isZeroHeader(const QByteArray& start) {
    return start.size() < MagicSize || start.count('\0') == start.size();
}
} // namespace

int remove(const QString& folder) {
    const QDir dir(folder);
    int removed = 0;
    QList<QByteArray> liveJournals;
    for (const QString& name : dir.entryList({QStringLiteral("*-journal")}, QDir::Files | QDir::Hidden)) {
        QFile journal(dir.filePath(name));
        if (!journal.open(QIODevice::ReadOnly))
            continue;
        const QByteArray start = journal.read(MagicSize);
        if (isZeroHeader(start)) {
            journal.close();
            if (QFile::remove(dir.filePath(name)))
                ++removed;
        } else if (journal.size() <= MaxReadSize) {
            journal.seek(0);
            liveJournals.append(journal.readAll());
        } else {
            return removed; // a journal too large to read might name any super-journal: keep them all
        }
    }
    // A journal names its super-journal by its full path near its end.
    for (const QString& name : dir.entryList({QStringLiteral("*-mj*")}, QDir::Files | QDir::Hidden)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const QByteArray bare = QFile::encodeName(name);
        bool named = false;
        for (const QByteArray& journal : liveJournals)
            named = named || journal.contains(path) || journal.contains(bare);
        if (!named && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace StaleJournals
