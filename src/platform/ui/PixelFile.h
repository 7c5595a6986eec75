#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtEndian>
#include <cstring>

// A picture's pixels as the build has drawn them, for small pictures that must be on the screen
// without decoding: "QPX1", then the width and height of the pixels, the size of the source picture
// (whose proportions the sizes between the drawn ones keep), each as a little-endian 32-bit number,
// then the rows of 32-bit premultiplied ARGB pixels in the byte order of the machine that draws and
// shows them (the build's). Built into the program uncompressed, the pixels are shown straight from
// the program's memory.
namespace PixelFile {

constexpr int HeaderSize = 20;

inline QByteArray encode(const QImage& picture, const QSize& source) {
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray file(HeaderSize, '\0');
    std::memcpy(file.data(), "QPX1", 4);
    const quint32 numbers[] = {quint32(pixels.width()), quint32(pixels.height()), quint32(source.width()),
                               quint32(source.height())};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian(numbers[i], file.data() + 4 + 4 * i);
    for (int y = 0; y < pixels.height(); ++y)
        file.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    return file;
}

// The size of the source picture, or an empty size when `data` is no such file.
inline QSize sourceSize(const uchar* data, qint64 size) {
    if (size < HeaderSize || std::memcmp(data, "QPX1", 4) != 0)
        return {};
    return QSize(int(qFromLittleEndian<quint32>(data + 12)), int(qFromLittleEndian<quint32>(data + 16)));
}

// The pixels of the file in `data`, which must outlive the picture (the program's built-in data
// does); a null picture when `data` is no such file.
inline QImage decode(const uchar* data, qint64 size) {
    if (sourceSize(data, size).isEmpty())
        return {};
    const int width = int(qFromLittleEndian<quint32>(data + 4));
    const int height = int(qFromLittleEndian<quint32>(data + 8));
    if (width <= 0 || height <= 0 || size < HeaderSize + qint64(width) * height * 4)
        return {};
    const uchar* pixels = data + HeaderSize;
    // Rows of 32-bit pixels read in place must start on a 32-bit boundary; otherwise a copy.
    if (reinterpret_cast<quintptr>(pixels) % 4 != 0) {
        QImage copy(width, height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < height; ++y)
            std::memcpy(copy.scanLine(y), pixels + qsizetype(y) * width * 4, qsizetype(width) * 4);
        return copy;
    }
    return QImage(pixels, width, height, width * 4, QImage::Format_ARGB32_Premultiplied);
}

} // namespace PixelFile
