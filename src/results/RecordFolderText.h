#pragma once

#include <QString>

// The folder field of the training-record window: which texts name the local database, which name a
// results-database folder at all, and which folders the browse dialog lets the user confirm.
namespace RecordFolderText {

// The program folder's database folder as the field shows it: exeDir + "SCOREQEN/".
QString localText(const QString& exeDir);
// The text names the program folder's database folder (without regard to case).
bool isLocal(const QString& text, const QString& exeDir);
// The text ends in "ScoreQen/" (any case): only then are the tables opened.
bool namesDatabaseFolder(const QString& text);
// The browse dialog's OK is enabled only for a selection that ends in "ScoreQen" (any case).
bool acceptsSelection(const QString& path);
// The folder of a text that namesDatabaseFolder(), without its trailing "/".
QString folderOf(const QString& text);

} // namespace RecordFolderText
