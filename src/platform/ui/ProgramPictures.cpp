#include "ProgramPictures.h"

#include <QFile>
#include <QHash>

namespace ProgramPictures {

QIcon icon(const QString& name) {
    return icon(name, QIcon());
}

// One icon per name for the whole run: an icon draws its SVG only when it is first painted at a
// size and keeps the picture, so every window that shows the same name shares that drawing.
QIcon icon(const QString& name, const QIcon& fallback) {
    static QHash<QString, QIcon> known;
    auto found = known.constFind(name);
    if (found == known.constEnd()) {
        const QString path = QStringLiteral(":/images/%1.svg").arg(name);
        found = known.insert(name, QFile::exists(path) ? QIcon(path) : QIcon());
    }
    return found->isNull() ? fallback : *found;
}

} // namespace ProgramPictures
