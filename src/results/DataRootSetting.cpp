#include "results/DataRootSetting.h"

#include "language/Windows1252.h"
#include "platform/EngineError.h"
#include "platform/FileNames.h"
#include "platform/TextLines.h"
#include "results/store/ServerAddress.h"
#include "results/store/ServerProbe.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Two spellings of one folder: the same path once "." and ".." are resolved, or, for folders that
// exist, the same folder after links are followed.
bool sameFolder(const QString& first, const QString& second) {
    if (QDir::cleanPath(first) == QDir::cleanPath(second))
        return true;
    const QString firstCanonical = QFileInfo(first).canonicalFilePath();
    return !firstCanonical.isEmpty() && firstCanonical == QFileInfo(second).canonicalFilePath();
}

} // namespace

DataRootSetting DataRootSetting::settle(const QString& line14, const QString& exeDir) {
    QString candidate = folderOf(line14, exeDir);
    if (!ServerAddress::isAddress(candidate) && !sameFolder(candidate, exeDir) && namesFormerProgramFolder(candidate))
        candidate = exeDir;
    if (ServerAddress::isAddress(candidate)) {
        // A server that cannot be reached, refuses the login or holds no results database is an
        // unreachable folder: txtServerUnavailable and the local database.
        try {
            if (ServerProbe::hasSchema(candidate))
                return {candidate, candidate, false, {}};
            const ServerAddress server(candidate);
            return {exeDir, QString(), true, server.hostText() + QLatin1Char('/') + server.database()};
        } catch (const EngineError&) {
        }
        return {exeDir, QString(), true, {}};
    }
    if (FileNames::isDirectory(candidate + QStringLiteral("ScoreQen/NetDir/")))
        return {candidate, lineFor(candidate, exeDir), false, {}};
    return {exeDir, QString(), true, {}};
}

QString DataRootSetting::lineFor(const QString& dataRoot, const QString& exeDir) {
    if (ServerAddress::isAddress(dataRoot) || !sameFolder(dataRoot, exeDir))
        return dataRoot;
    return QString();
}

QString DataRootSetting::folderOf(const QString& line14, const QString& exeDir) {
    return line14.isEmpty() ? exeDir : line14;
}

bool DataRootSetting::namesFormerProgramFolder(const QString& folder) {
    QList<QByteArray> lines;
    if (!TextLines::readBytes(FileNames::resolve(folder + QLatin1String(SettingsFileName)), &lines) ||
        lines.size() <= SettingsLine)
        return false;
    const QString named = Windows1252::decodeText(lines.at(SettingsLine));
    return !named.isEmpty() && !ServerAddress::isAddress(named) && sameFolder(named, folder);
}
