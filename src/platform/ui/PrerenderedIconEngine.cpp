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
    : m_folder(folder) {}

QList<PrerenderedIconEngine::File>& PrerenderedIconEngine::files() {
    if (!m_listed) {
        m_listed = true;
        // Listed straight from the resource tree: a QDir listing builds a pattern, file information
        // and a hidden-file check for every entry, which cost more than reading the pictures.
        for (const QString& name : ResourceFolder(m_folder).children()) {
            bool ok = false;
            const bool pixels = name.endsWith(QLatin1String(".argb"));
            const int bound = pixels                                 ? name.chopped(5).toInt(&ok)
                              : name.endsWith(QLatin1String(".png")) ? name.chopped(4).toInt(&ok)
                                                                     : 0;
            if (ok && bound > 0)
                m_files.append({bound, m_folder + QLatin1Char('/') + name, pixels, false});
        }
        std::sort(m_files.begin(), m_files.end(), [](const File& a, const File& b) { return a.bound < b.bound; });
    }
    return m_files;
}

QSize PrerenderedIconEngine::proportions() {
    if (m_proportions.isEmpty() && !files().isEmpty()) {
        // A pixel file names the source's size in its header, which needs no PNG reader.
        for (const File& file : std::as_const(m_files)) {
            if (m_proportions.isEmpty() && file.pixels) {
                const QResource data(file.path);
                m_proportions = PixelFile::sourceSize(data.data(), data.size());
            }
        }
        if (m_proportions.isEmpty())
            m_proportions = PngReader(m_files.constLast().path).size();
        if (m_proportions.isEmpty())
            m_proportions = QSize(m_files.constLast().bound, m_files.constLast().bound);
    }
    return m_proportions;
}

QSize PrerenderedIconEngine::fitted(int bound) {
    return proportions().scaled(bound, bound, Qt::KeepAspectRatio);
}

const QIcon& PrerenderedIconEngine::loadedFor(const QSize& deviceSize) {
    if (files().isEmpty())
        return m_loaded;
    // The side the picture takes up in that size decides which file is sharp enough.
    const QSize shown = proportions().scaled(deviceSize, Qt::KeepAspectRatio);
    const int needed = std::max(shown.width(), shown.height());
    auto file = std::find_if(m_files.begin(), m_files.end(), [needed](const File& f) { return f.bound >= needed; });
    if (file == m_files.end())
        file = std::prev(m_files.end());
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
        if (!picture.isNull())
            m_loaded.addPixmap(QPixmap::fromImage(picture));
    }
    return m_loaded;
}

void PrerenderedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    loadedFor(rect.size() * scale).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize PrerenderedIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    if (files().isEmpty())
        return QSize();
    const QSize largest = fitted(m_files.constLast().bound);
    const QSize shown = proportions().scaled(size, Qt::KeepAspectRatio);
    return shown.width() > largest.width() ? largest : shown;
}

// QIcon asks both with the size in device pixels and sets the pixmap's pixel ratio itself.
QPixmap PrerenderedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return loadedFor(size).pixmap(size, 1.0, mode, state);
}

QPixmap PrerenderedIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) {
    return pixmap(size, mode, state);
}

QList<QSize> PrerenderedIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const File& file : std::as_const(files()))
        sizes.append(fitted(file.bound));
    return sizes;
}
