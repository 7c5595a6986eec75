#pragma once

#include <QString>

// The two folders the program works with, each with a trailing "/".
//
// The program folder holds what comes with the program: sounds, help, read-me and language
// files. The user folder holds what the program writes: the settings file and the local results
// database "ScoreQen". In the portable program folder that the build makes, both are the folder of
// the executable, as long as this user may write there. Installed (the executable in bin/ with its
// files in share/quentara/ beside it), or run from a folder this user may not write, the user
// folder is the user's own data folder (QStandardPaths::AppDataLocation, e.g.
// ~/.local/share/Quentara/).
struct ProgramFolders {
    QString programFolder;
    QString userFolder;

    // One folder for everything, as in the portable program folder.
    static ProgramFolders portable(const QString& folder) { return {folder, folder}; }

    // The folders of the executable in exeDir (with a trailing "/"). installedData is the path of
    // the installed data folder relative to the executable's folder ("../share/quentara"),
    // userData the user's data folder.
    static ProgramFolders locate(const QString& exeDir, const QString& installedData, const QString& userData);
    // locate() for this program: the data path that the installation uses and the user's data
    // folder of the application named "Quentara".
    static ProgramFolders forExecutable(const QString& exeDir);

    bool separate() const { return programFolder != userFolder; }
    // A separate user folder is made at the first start, with the empty results-database folders
    // "ScoreQen/NetDir" in it, as the portable program folder has them; folders that exist are
    // left as they are. Returns false when a folder could not be made.
    bool prepareUserFolder() const;
};
