#pragma once

#include <QString>

// Where the results database lies: DataRoot, the folder that holds "ScoreQen", or the address of a
// results server. Settled once at start-up from line 14 of the settings, and again by the network
// settings.
//
// Line 14 stays empty while the local database is used, so that a copied program folder uses its
// own database and not the one of the folder it was copied from. Older versions wrote the absolute
// path of their own folder instead; such a line is recognised by the settings file in the folder
// it names, whose line 14 names that same folder again (see namesFormerProgramFolder).
struct DataRootSetting {
    // The settings file in the folder that holds the local database, and its line of DataRoot.
    static constexpr const char* SettingsFileName = "Quentara.ini";
    static constexpr int SettingsLine = 14;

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

    // The start-up step: an empty line 14, one that names the program folder and one that names a
    // former program folder that used its own database all mean the local database; otherwise line
    // 14 is used when line14 + "ScoreQen/NetDir/" exists (found without regard to case), else the
    // program folder is, with the report. This also holds for the program folder itself. Paths are
    // joined by plain concatenation, as line 14 ends with its delimiter. A server address
    // (postgresql://) in line 14 is used when the server can be reached with this login and holds
    // the results schema; otherwise it counts as an unreachable folder.
    static DataRootSetting settle(const QString& line14, const QString& exeDir);

    // What line 14 holds for DataRoot: empty for the local database in exeDir, else DataRoot.
    static QString lineFor(const QString& dataRoot, const QString& exeDir);
    // DataRoot for a line 14: exeDir when it is empty, else the line.
    static QString folderOf(const QString& line14, const QString& exeDir);
    // The folder holds a settings file whose line 14 names the folder itself: a program folder that
    // used its own database, as older versions wrote it. A copy of that folder finds this line in
    // its own settings and means its own database by it.
    static bool namesFormerProgramFolder(const QString& folder);

    // DataRoot + "ScoreQen", the folder OpenResultsDatabase is given (not for a server address).
    QString databaseFolder() const { return dataRoot + QStringLiteral("ScoreQen"); }
};
