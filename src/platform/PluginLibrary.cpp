#include "PluginLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

// QUENTARA_INSTALLED_PLUGINS comes from the build: the installed plug-in folder relative to the
// installed executable's folder, e.g. "../lib/quentara/plugins".

namespace {
QString& chosenFolder() {
    static QString folder;
    return folder;
}

// The loaders of the plug-ins loaded so far, by short name. They are never unloaded: the objects
// the plug-ins made live as long as the program.
QHash<QString, QPluginLoader*>& loaders() {
    static QHash<QString, QPluginLoader*> loaded;
    return loaded;
}
} // namespace

QString PluginLibrary::folder() {
    if (!chosenFolder().isEmpty())
        return chosenFolder();
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString beside = exeDir + QStringLiteral("/plugins");
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(exeDir + QStringLiteral("/") + QStringLiteral(QUENTARA_INSTALLED_PLUGINS));
}

void PluginLibrary::setFolder(const QString& folder) {
    chosenFolder() = folder;
}

QObject* PluginLibrary::instance(const QString& name, QString* error) {
    QPluginLoader*& loader = loaders()[name];
    if (!loader)
        loader = new QPluginLoader(folder() + QStringLiteral("/libquentara_") + name + QStringLiteral(".so"));
    QObject* root = loader->instance();
    if (!root && error)
        *error = loader->errorString();
    return root;
}

bool PluginLibrary::isLoaded(const QString& name) {
    const auto found = loaders().constFind(name);
    return found != loaders().constEnd() && found.value()->isLoaded();
}

QString PluginLibrary::wrongInterface(const QString& name) {
    return QStringLiteral("The plug-in %1 is not the one this program expects.").arg(name);
}
