#include "ProgramPictures.h"

#include "PrerenderedIconEngine.h"
#include "ResourceFolder.h"

#include <QHash>
#include <memory>

namespace ProgramPictures {

QIcon icon(const QString& name) {
    return icon(name, QIcon());
}

// The icons of one name share what has been read of the picture, as long as one of them lives: the
// menus and the tool row read each picture once. A picture that nobody shows any more (the splash
// window's, once the window is gone) is given back, and read again if it is shown again.
QIcon icon(const QString& name, const QIcon& fallback) {
    static QHash<QString, std::weak_ptr<PrerenderedIconEngine::Readings>> shown;
    if (std::shared_ptr<PrerenderedIconEngine::Readings> readings = shown.value(name).lock())
        return QIcon(new PrerenderedIconEngine(std::move(readings)));
    const QString folder = QStringLiteral(":/images/%1").arg(name);
    if (!ResourceFolder(folder).isDir())
        return fallback;
    auto* engine = new PrerenderedIconEngine(folder);
    shown.insert(name, engine->readings());
    return QIcon(engine);
}

} // namespace ProgramPictures
