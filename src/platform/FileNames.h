#pragma once

#include <QString>

// Folder and file names that the program compares without regard to case are resolved against
// what exists on disk, so that "SCOREQEN/" and "ScoreQen/" find the same folder.
namespace FileNames {

// The path as it exists on disk, each component matched without regard to case where the exact
// spelling does not exist. Components that do not exist at all are kept as written.
QString resolve(const QString& path);
bool exists(const QString& path);
bool isDirectory(const QString& path);
// A folder path with a trailing "/".
QString withTrailingSlash(const QString& folder);

} // namespace FileNames
