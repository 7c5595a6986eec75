#pragma once

#include <QString>

// Where the results database lies: DataRoot, the folder that holds "ScoreQen", or the address of a
// results server. Settled once at start-up from line 14 of the settings, and again by the network
// settings.
struct DataRootSetting {
    // The folder holding ScoreQen/, with a trailing "/".
    QString dataRoot;
    // What line 14 of the settings holds from now on.
    QString line14;
    // The folder named by line 14 had no ScoreQen/NetDir/: the local database is used, and the
    // start-up shows txtServerUnavailable once the interface texts are in place.
    bool serverUnavailable = false;
    // The server line 14 names was reached but holds no results tables: where it is, for the
    // message (host, port and database; never a password). Empty in every other case.
    QString serverWithoutTables;

    // The start-up step: an empty line 14 means the program folder; line 14 is used when
    // line14 + "ScoreQen/NetDir/" exists (found without regard to case), otherwise the program folder
    // is, and line 14 is set to it. This also holds when line 14 names the program folder itself.
    // Paths are joined by plain concatenation, as line 14 ends with its delimiter. A server address
    // (postgresql://) in line 14 is used when the server can be reached with this login and holds
    // the results schema; otherwise it counts as an unreachable folder.
    static DataRootSetting settle(const QString& line14, const QString& exeDir);

    // DataRoot + "ScoreQen", the folder OpenResultsDatabase is given (not for a server address).
    QString databaseFolder() const { return dataRoot + QStringLiteral("ScoreQen"); }
};
