#include "DataRootSetting.h"

#include "ServerAddress.h"
#include "ServerProbe.h"
#include "platform/EngineError.h"
#include "platform/FileNames.h"

DataRootSetting DataRootSetting::settle(const QString& line14, const QString& exeDir) {
    const QString candidate = line14.isEmpty() ? exeDir : line14;
    if (ServerAddress::isAddress(candidate)) {
        // A server that cannot be reached, refuses the login or holds no results database is an
        // unreachable folder: txtServerUnavailable and the local database.
        try {
            if (ServerProbe::hasSchema(candidate))
                return {candidate, candidate, false, {}};
            const ServerAddress server(candidate);
            return {exeDir, exeDir, true, server.hostText() + QLatin1Char('/') + server.database()};
        } catch (const EngineError&) {
        }
        return {exeDir, exeDir, true, {}};
    }
    if (FileNames::isDirectory(candidate + QStringLiteral("ScoreQen/NetDir/")))
        return {candidate, candidate, false, {}};
    return {exeDir, exeDir, true, {}};
}
