#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

// A picture that the build has drawn at several sizes: a folder of files named "<N>.png" or
// "<N>.argb" (pixels that need no decoding, see PixelFile.h), each the picture fitted into an N by N
// square. Nothing is read until the picture is first needed; then only the file that suits the
// requested size (the smallest that is not smaller, or the largest) is read, and it is kept for
// later requests. Other sizes, the disabled and the selected look come from that file as from any
// icon of pixmaps.
class PrerenderedIconEngine : public QIconEngine {
public:
    // `folder` is a resource folder holding the files, e.g. ":/images/print". It is listed only when
    // the picture is first needed.
    explicit PrerenderedIconEngine(const QString& folder);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new PrerenderedIconEngine(*this); }
    QString key() const override { return QStringLiteral("PrerenderedIconEngine"); }
    // Not null until a listing of the folder finds no file: whoever makes the icon has seen that
    // the folder exists, and asking must not cost a listing.
    bool isNull() override { return m_listed && m_files.isEmpty(); }

private:
    struct File {
        int bound = 0;
        QString path;
        bool pixels = false; // a pixel file, not a PNG file
        bool loaded = false;
    };

    // The files by bound, smallest first.
    QList<File>& files();
    // The icon holding every file loaded so far, the file for a picture of `deviceSize` included.
    const QIcon& loadedFor(const QSize& deviceSize);
    // The picture's own width to height, read from a pixel file's or the largest file's header.
    QSize proportions();
    // The size of the picture in the file of `bound`.
    QSize fitted(int bound);

    QString m_folder;
    bool m_listed = false;
    QList<File> m_files;
    QIcon m_loaded;
    QSize m_proportions;
};
