/*
 * Judges a wave file by its header alone, before anything is played. inspect() reads the start of
 * the file, checks the RIFF and WAVE marks and walks the chunks until it meets the sound data; a
 * PCM "fmt " chunk must come before that, as it supplies the byte rate from which the length is
 * worked out. Each refusal goes through failure(), so a result is either valid or carries an error
 * text.
 */
#include "WaveFormat.h"

#include <QCoreApplication>

#include <QFile>
#include <QtEndian>

namespace {
WaveFormat failure(const QString& error) {
    WaveFormat format;
    format.error = error;
    return format;
}

// Checks no bounds: the caller makes sure that the four bytes from at on lie within bytes.
quint32 le32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
} // namespace

WaveFormat WaveFormat::inspect(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return failure(QCoreApplication::translate("WaveFormat", "The file \"%1\" does not exist.").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        return failure(QCoreApplication::translate("WaveFormat", "The file \"%1\" cannot be opened: %2")
                           .arg(path, file.errorString()));
    // The chunks before the sound data are small; the header of a wave file fits in the first 64 KiB.
    const QByteArray head = file.read(64 * 1024);
    const qint64 fileSize = file.size();
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return failure(QCoreApplication::translate("WaveFormat", "The file \"%1\" is not a wave file.").arg(path));

    WaveFormat format;
    quint32 byteRate = 0;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= head.size()) {
        const QByteArray id = head.mid(at, 4);
        const quint32 size = le32(head, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && body + 16 <= head.size()) {
            const quint16 audioFormat = le16(head, body);
            format.channels = le16(head, body + 2);
            format.sampleRate = static_cast<int>(le32(head, body + 4));
            byteRate = le32(head, body + 8);
            format.bitsPerSample = le16(head, body + 14);
            if (audioFormat != 1)
                return failure(
                    QCoreApplication::translate("WaveFormat", "The file \"%1\" is not an uncompressed PCM wave file.")
                        .arg(path));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || byteRate == 0 || format.channels == 0)
                return failure(
                    QCoreApplication::translate("WaveFormat", "The wave file \"%1\" has no valid format.").arg(path));
            const qint64 available = fileSize - body;
            // A size field that promises more than the file holds is cut to the bytes present, so
            // a shortened file gets its real length.
            const qint64 dataSize = qMin<qint64>(size, available);
            // Worked out in 64 bits and rounded down: 88200 bytes at 44100 bytes a second give
            // 2000 ms.
            format.durationMs = dataSize * 1000 / byteRate;
            format.valid = true;
            return format;
        }
        // Chunks start at even offsets, so an odd size is followed by a filler byte: after a size
        // of 17 the next chunk begins at body + 18. A chunk that reaches past the bytes read ends
        // the loop.
        at = body + size + (size & 1);
    }
    return failure(QCoreApplication::translate("WaveFormat", "The wave file \"%1\" holds no sound.").arg(path));
}
