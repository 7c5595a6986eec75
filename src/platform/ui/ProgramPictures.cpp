#include "ProgramPictures.h"

#include <QFile>

namespace ProgramPictures {

QIcon icon(const QString& name) {
    return icon(name, QIcon());
}

QIcon icon(const QString& name, const QIcon& fallback) {
    const QString path = QStringLiteral(":/images/%1.svg").arg(name);
    return QFile::exists(path) ? QIcon(path) : fallback;
}

} // namespace ProgramPictures
