#include "DataRootSetting.h"

#include "platform/FileNames.h"

DataRootSetting DataRootSetting::settle(const QString& line14, const QString& exeDir) {
    const QString candidate = line14.isEmpty() ? exeDir : line14;
    if (FileNames::isDirectory(candidate + QStringLiteral("ScoreQen/NetDir/")))
        return {candidate, candidate, false};
    return {exeDir, exeDir, true};
}
