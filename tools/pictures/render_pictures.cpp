// Renders one of the program's SVG pictures into files, once, when the program is built, so that
// the running program never loads an SVG renderer.
//
//   render_pictures <picture.svg> <output folder> [--pixels-up-to M] <bound>...
//
// Each bound N gives the picture scaled to fit an N by N square with its proportions kept, on a
// transparent background: the file <output folder>/<N>.png, or for N up to M the file
// <output folder>/<N>.argb, the pixels as they are drawn, which need no decoding (see PixelFile.h).

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

#include "PixelFile.h"

// Only what this tool says itself is shown: Qt's notes about the machine (a missing runtime folder
// and the like) would be repeated for every picture of every build.
void keepQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "render_pictures: %s\n", qPrintable(message));
}

int main(int argc, char* argv[]) {
    qInstallMessageHandler(keepQuiet);
    // Text in a picture needs fonts, and fonts need an application, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QStringList bounds = arguments.mid(3);
    int pixelsUpTo = 0;
    if (bounds.size() >= 2 && bounds.first() == QLatin1String("--pixels-up-to")) {
        pixelsUpTo = bounds.at(1).toInt();
        bounds = bounds.mid(2);
    }
    if (bounds.isEmpty()) {
        std::fprintf(stderr, "usage: render_pictures <picture.svg> <output folder> [--pixels-up-to M] <bound>...\n");
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "render_pictures: %s is no picture that can be drawn\n", qPrintable(arguments.at(1)));
        return 1;
    }
    for (const QString& boundText : std::as_const(bounds)) {
        bool ok = false;
        const int bound = boundText.toInt(&ok);
        if (!ok || bound <= 0 || bound > 4096) {
            std::fprintf(stderr, "render_pictures: %s is no size\n", qPrintable(boundText));
            return 2;
        }
        const QSize size = renderer.defaultSize().scaled(bound, bound, Qt::KeepAspectRatio);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (bound <= pixelsUpTo) {
            const QString target = arguments.at(2) + QStringLiteral("/%1.argb").arg(bound);
            QSaveFile file(target);
            if (!file.open(QIODevice::WriteOnly) || !file.write(PixelFile::encode(image, renderer.defaultSize())) ||
                !file.commit()) {
                std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(target));
                return 1;
            }
            continue;
        }
        const QString target = arguments.at(2) + QStringLiteral("/%1.png").arg(bound);
        if (!image.save(target, "PNG")) {
            std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
