#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Line-oriented text files: read with any line end (CR LF, LF or CR; a line end after the last line
// adds no empty line), written with CR LF after every line and replaced atomically.
namespace TextLines {

// Splits bytes into lines. A NUL byte ends the text when stopAtNul is set.
QList<QByteArray> splitLines(const QByteArray& bytes, bool stopAtNul = false);

// Reads a file into the bytes of its lines. Returns false and fills *error when it cannot be read.
bool readBytes(const QString& path, QList<QByteArray>* lines, QString* error = nullptr);

// Writes lines of bytes with CR LF after each, replacing the file only when the whole text is
// written. Returns false and fills *error on failure; the old file then stays as it was.
bool writeBytes(const QString& path, const QList<QByteArray>& lines, QString* error = nullptr);

// Reads a UTF-8 text file into lines. Returns false and fills *error when it cannot be read.
bool readUtf8(const QString& path, QStringList* lines, QString* error = nullptr);

// Writes the lines as UTF-8 with CR LF line ends, replacing the file only when the whole text is
// written. Returns false and fills *error on failure; the old file then stays as it was.
bool writeUtf8(const QString& path, const QStringList& lines, QString* error = nullptr);

} // namespace TextLines
