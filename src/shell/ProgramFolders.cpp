#include "ProgramFolders.h"

#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

// QUENTARA_INSTALLED_DATA comes from the build: the installed data folder relative to the
// installed executable's folder, e.g. "../share/quentara".

namespace {
// Whether this user may write into the folder. access() answers for the real user and sees a
// read-only file system as well; root may write anywhere else, and so keeps a portable folder.
bool mayWrite(const QString& folder) {
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}
} // namespace

ProgramFolders ProgramFolders::locate(const QString& exeDir, const QString& installedData, const QString& userData) {
    // Without a home folder there is no user folder either; the program folder is then all there is.
    const QString user = userData.isEmpty() ? exeDir : FileNames::withTrailingSlash(QDir::cleanPath(userData));
    // The files of an installed program belong to the package manager, even where this user (root)
    // may write them; they are never the place for one user's settings and results.
    const QString installed = QDir::cleanPath(exeDir + installedData);
    if (!installedData.isEmpty() && QFileInfo(installed).isDir())
        return {FileNames::withTrailingSlash(installed), user};
    return {exeDir, mayWrite(exeDir) ? exeDir : user};
}

ProgramFolders ProgramFolders::forExecutable(const QString& exeDir) {
    // The name makes the user's data folder; the start-up gives the application the same name.
    QCoreApplication::setApplicationName(QStringLiteral("Quentara"));
    return locate(exeDir, QStringLiteral(QUENTARA_INSTALLED_DATA),
                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool ProgramFolders::prepareUserFolder() const {
    if (!separate())
        return true;
    return QDir().mkpath(userFolder + QStringLiteral("ScoreQen/NetDir"));
}
