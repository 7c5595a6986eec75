#include "PrerenderedIconEngine.h"

#include "PixelFile.h"
#include "ResourceFolder.h"

#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {

// A reader of one of the files as PNG and nothing else. Left to detect the format, a reader first
// loads every image plug-in to ask whether it knows the file better than Qt's own PNG reader.
class PngReader : public QImageReader {
public:
    explicit PngReader(const QString& path)
        : QImageReader(path, "png") {
        setAutoDetectImageFormat(false);
    }
};

} // namespace

PrerenderedIconEngine::PrerenderedIconEngine(const QString& folder)
    : m_readings(std::make_shared<Readings>()) {
    m_readings->folder = folder;
}

PrerenderedIconEngine::PrerenderedIconEngine(std::shared_ptr<Readings> readings)
    : m_readings(std::move(readings)) {}

bool PrerenderedIconEngine::isNull() {
    return m_readings->listed && m_readings->files.isEmpty();
}

QList<PrerenderedIconEngine::Readings::File>& PrerenderedIconEngine::files() {
    Readings& r = *m_readings;
    if (!r.listed) {
        r.listed = true;
        // Listed straight from the resource tree: a QDir listing builds a pattern, file information
        // and a hidden-file check for every entry, which cost more than reading the pictures.
        for (const QString& name : ResourceFolder(r.folder).children()) {
            bool ok = false;
            const bool pixels = name.endsWith(QLatin1String(".argb"));
            const int bound = pixels                                 ? name.chopped(5).toInt(&ok)
                              : name.endsWith(QLatin1String(".png")) ? name.chopped(4).toInt(&ok)
                                                                     : 0;
            if (ok && bound > 0)
                r.files.append({bound, r.folder + QLatin1Char('/') + name, pixels, false});
        }
        std::sort(r.files.begin(), r.files.end(),
                  [](const Readings::File& a, const Readings::File& b) { return a.bound < b.bound; });
    }
    return r.files;
}

QSize PrerenderedIconEngine::proportions() {
    Readings& r = *m_readings;
    if (r.proportions.isEmpty() && !files().isEmpty()) {
        // A pixel file names the source's size in its header, which needs no PNG reader.
        for (const Readings::File& file : std::as_const(r.files)) {
            if (r.proportions.isEmpty() && file.pixels) {
                const QResource data(file.path);
                r.proportions = PixelFile::sourceSize(data.data(), data.size());
            }
        }
        if (r.proportions.isEmpty())
            r.proportions = PngReader(r.files.constLast().path).size();
        if (r.proportions.isEmpty())
            r.proportions = QSize(r.files.constLast().bound, r.files.constLast().bound);
    }
    return r.proportions;
}

QSize PrerenderedIconEngine::fitted(int bound) {
    return proportions().scaled(bound, bound, Qt::KeepAspectRatio);
}

const QIcon& PrerenderedIconEngine::loadedFor(const QSize& deviceSize) {
    Readings& r = *m_readings;
    if (files().isEmpty())
        return r.loaded;
    // The side the picture takes up in that size decides which file is sharp enough.
    const QSize shown = proportions().scaled(deviceSize, Qt::KeepAspectRatio);
    const int needed = std::max(shown.width(), shown.height());
    auto file =
        std::find_if(r.files.begin(), r.files.end(), [needed](const Readings::File& f) { return f.bound >= needed; });
    if (file == r.files.end())
        file = std::prev(r.files.end());
    if (!file->loaded) {
        file->loaded = true;
        QImage picture;
        if (file->pixels) {
            // Uncompressed in the program's memory, so the pixels are used where they are.
            const QResource data(file->path);
            if (data.compressionAlgorithm() == QResource::NoCompression)
                picture = PixelFile::decode(data.data(), data.size());
            else
                picture = [&data] {
                    const QByteArray bytes = data.uncompressedData();
                    return PixelFile::decode(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()).copy();
                }();
        } else {
            picture = PngReader(file->path).read();
        }
        if (!picture.isNull()) {
            r.read.append(QPixmap::fromImage(picture));
            r.loaded.addPixmap(r.read.constLast());
        }
    }
    return r.loaded;
}

void PrerenderedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    loadedFor(rect.size() * scale).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize PrerenderedIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    if (files().isEmpty())
        return QSize();
    const QSize largest = fitted(m_readings->files.constLast().bound);
    const QSize shown = proportions().scaled(size, Qt::KeepAspectRatio);
    return shown.width() > largest.width() ? largest : shown;
}

// QIcon asks both with the size in device pixels and sets the pixmap's pixel ratio itself.
QPixmap PrerenderedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const QIcon& loaded = loadedFor(size);
    // A picture as read that fits the size exactly is handed out as it is. Through the icon it would
    // also go into Qt's pixmap cache, which would keep it after the last icon of the picture is gone.
    if (mode == QIcon::Normal) {
        for (const QPixmap& read : std::as_const(m_readings->read))
            if (read.size() == read.size().scaled(size, Qt::KeepAspectRatio))
                return read;
    }
    return loaded.pixmap(size, 1.0, mode, state);
}

QPixmap PrerenderedIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) {
    return pixmap(size, mode, state);
}

QList<QSize> PrerenderedIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const Readings::File& file : std::as_const(files()))
        sizes.append(fitted(file.bound));
    return sizes;
}
