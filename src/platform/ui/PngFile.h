#pragma once

#include <QString>

class Messages;
class QImage;
class QWidget;

// A picture saved as a PNG file in one step: a file that cannot be written completely is left as it
// was, and the error says why.
namespace PngFile {

bool save(const QImage& image, const QString& path, QString* error);

// What a window's picture is as shown, saved where the user picks (suggestedName offered first); a
// file that cannot be written is reported with its path, and nothing else changes.
void saveAsked(QWidget& area, Messages& messages, const QString& suggestedName);

} // namespace PngFile
