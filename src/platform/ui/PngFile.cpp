#include "PngFile.h"

#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>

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
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
