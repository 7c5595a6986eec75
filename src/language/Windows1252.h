#pragma once

#include <QByteArrayView>
#include <QString>

// Language files are Windows-1252 text, which Qt's codecs do not offer on every platform.
namespace Windows1252 {

// One character per byte. The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same code point, as Windows itself converts
// them, so that decoding never fails and never changes the length of a text.
QString decode(QByteArrayView bytes);

// Text from a file or field that may come from Windows: UTF-8 when the bytes are valid UTF-8,
// else Windows-1252.
QString decodeText(QByteArrayView bytes);

} // namespace Windows1252
