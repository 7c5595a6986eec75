/*
 * Reads and writes whole text files as lists of lines without their endings. Reading accepts CR,
 * LF and CR LF, even mixed; writing uses CR LF throughout. The UTF-8 functions convert line by
 * line on top of the byte versions, which do the file work and report errors.
 */
#include "TextLines.h"

#include <QFile>
#include <QSaveFile>

namespace TextLines {

QList<QByteArray> splitLines(const QByteArray& bytes, bool stopAtNul) {
    QList<QByteArray> lines;
    qsizetype end = bytes.size();
    if (stopAtNul) {
        const qsizetype nul = bytes.indexOf('\0');
        if (nul >= 0)
            end = nul;
    }
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < end) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(bytes.mid(start, i - start));
            // CR LF counts as one ending: "a\r\n\nb" gives "a", "" and "b".
            if (c == '\r' && i + 1 < end && bytes.at(i + 1) == '\n')
                ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    // Adds a last line that has no ending; a closing line ending adds no empty line, and empty
    // input gives no lines.
    if (start < end)
        lines.append(bytes.mid(start, end - start));
    return lines;
}

bool readBytes(const QString& path, QList<QByteArray>* lines, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns no failure of its own, so the error state tells a broken read from a short
    // file.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    *lines = splitLines(bytes);
    return true;
}

bool readUtf8(const QString& path, QStringList* lines, QString* error) {
    QList<QByteArray> bytes;
    if (!readBytes(path, &bytes, error))
        return false;
    // Reached after a successful read, so a failure leaves the caller's list as it was.
    lines->clear();
    for (const QByteArray& line : bytes)
        lines->append(QString::fromUtf8(line));
    return true;
}

bool writeUtf8(const QString& path, const QStringList& lines, QString* error) {
    QList<QByteArray> bytes;
    for (const QString& line : lines)
        bytes.append(line.toUtf8());
    return writeBytes(path, bytes, error);
}

bool writeBytes(const QString& path, const QList<QByteArray>& lines, QString* error) {
    QSaveFile file(path);
    // Where the folder cannot take a new file but the file itself is writable, write it in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray bytes;
    for (const QByteArray& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    // commit() puts the new content in place. After a short write it is not called, and a
    // temporary file is discarded with the old file kept.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace TextLines
