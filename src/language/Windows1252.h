#pragma once

#include <QByteArrayView>
#include <QString>

// Language files are Windows-1252 text, which Qt's codecs do not offer on every platform.
namespace Windows1252 {

// One character per byte. The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same code point, as Windows itself converts
// them, so that decoding never fails and never changes the length of a text.
QString decode(QByteArrayView bytes);

// UTF-8 when the bytes are valid UTF-8, else Windows-1252: the settings file is written as UTF-8,
// older ones were written in the system code page.
QString decodeUtf8OrLegacy(QByteArrayView bytes);

} // namespace Windows1252
