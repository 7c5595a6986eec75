#pragma once

#include "TextSet.h"
#include "TextSlots.h"

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

// Interface language files (*.lgqt): Windows-1252 text of at least 139 lines, the header in line 0,
// the language's name, help and wave files in lines 11 to 14, captions and hints in lines 18 to 75
// and the text slots in lines 79 on (line 78 + n fills slot n). The other lines up to 78 are free
// for comments.
//
// The original format has exactly 139 lines (slots 1 to 60). The slots added later (61 on, the
// progress chart) are appended after line 138, so every file of the original format stays valid:
// a file may stop anywhere from line 138 on, and a slot whose line is missing or empty takes the
// English text. Lines after the last slot this version knows are not read, so that a file written
// for a later version with more slots is still accepted.
namespace LanguageFile {

inline constexpr QStringView Header = u"** Language file Version 1.2 for Quentara **";
// The lines of the original format: the fewest lines a language file may have.
inline constexpr int LineCount = 139;
// Every line this version reads: the original lines and the appended slots.
inline constexpr int KnownLineCount = 78 + TextSlots::Count + 1;

// Bounds that keep a file that is not a language file from taking much memory. A language file is
// a few kilobytes; a file larger than MaxFileSize is not read at all. Parsing keeps at most
// KnownLineCount lines, the last line read, and cuts a line after MaxLineLength characters, far
// more than any caption or message needs.
inline constexpr qint64 MaxFileSize = 1024 * 1024;
inline constexpr qsizetype MaxLineLength = 4096;

// Reads a language file into lines. Returns false and fills *error with the system's text when the
// file cannot be opened or read; *lines is then unchanged. A file larger than MaxFileSize reads as
// no lines, so that it is rejected like any other file that is not a language file.
bool read(const QString& path, QStringList* lines, QString* error = nullptr);

// Decodes and splits the bytes of a file: any line end (CR LF, LF, CR), no empty line after a final
// line end, a NUL byte ends the text, no byte-order mark is recognised, lines are not trimmed.
QStringList parse(QByteArrayView bytes);

// The header line exactly (case, blanks and all) and at least LineCount lines.
bool isAccepted(const QStringList& lines);

// The text set of accepted lines; fileName may carry a folder, which is dropped for the settings
// entry. Help and wave names that would leave the program folder come out empty (see
// safeRelativeFileName). The appended slots that the file leaves out or empty hold the English
// texts. Texts that the shell derives from others afterwards are not part of it.
TextSet fromLines(const QStringList& lines, const QString& fileName);

} // namespace LanguageFile
