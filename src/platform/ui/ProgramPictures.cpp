#include "ProgramPictures.h"

#include "PrerenderedIconEngine.h"
#include "ResourceFolder.h"

#include <QHash>

namespace ProgramPictures {

QIcon icon(const QString& name) {
    return icon(name, QIcon());
}

// One icon per name for the whole run: an icon reads its picture only when it is first painted at a
// size and keeps it, so every window that shows the same name shares that reading.
QIcon icon(const QString& name, const QIcon& fallback) {
    static QHash<QString, QIcon> known;
    auto found = known.constFind(name);
    if (found == known.constEnd()) {
        const QString folder = QStringLiteral(":/images/%1").arg(name);
        found = known.insert(name, ResourceFolder(folder).isDir() ? QIcon(new PrerenderedIconEngine(folder)) : QIcon());
    }
    return found->isNull() ? fallback : *found;
}

} // namespace ProgramPictures
