/*
 * Writes an image as PNG through QSaveFile, which collects the data in a temporary file and
 * replaces the target at commit. The second function asks for a path, grabs the widget's picture
 * and passes both to the first, reporting a failure through the messages object.
 */
#include "PngFile.h"

#include "platform/Messages.h"

#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>
#include <QWidget>

// The error pointer is written to on each failure without a check, so it must not be null.
bool PngFile::save(const QImage& image, const QString& path, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (!image.save(&file, "PNG")) {
        *error = file.error() != QFileDevice::NoError
                     ? file.errorString()
                     : QCoreApplication::translate("PngFile", "The picture could not be written.");
        file.cancelWriting();
        return false;
    }
    // The target is replaced here, so a late write error can still surface.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void PngFile::saveAsked(QWidget& area, Messages& messages, const QString& suggestedName) {
    const QString path =
        messages.dialogs().askSaveFileName(suggestedName, QStringLiteral("PNG (*.png)"), QStringLiteral("png"));
    // An empty path means the dialog was cancelled, which is not reported.
    if (path.isEmpty())
        return;
    QString error;
    if (!save(area.grab().toImage(), path, &error))
        messages.failure(path + QStringLiteral(": ") + error);
}
