#pragma once

#include <QString>

class QImage;

// A picture saved as a PNG file in one step: a file that cannot be written completely is left as it
// was, and the error says why.
namespace PngFile {

bool save(const QImage& image, const QString& path, QString* error);

} // namespace PngFile
