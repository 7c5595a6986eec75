// Renders one of the program's SVG pictures into PNG files, once, when the program is built, so
// that the running program only decodes small PNG files and never loads an SVG renderer.
//
//   render_pictures <picture.svg> <output folder> <bound>...
//
// Each bound N gives the file <output folder>/<N>.png: the picture scaled to fit an N by N square
// with its proportions kept, on a transparent background.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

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
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: render_pictures <picture.svg> <output folder> <bound>...\n");
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "render_pictures: %s is no picture that can be drawn\n", qPrintable(arguments.at(1)));
        return 1;
    }
    for (const QString& boundText : arguments.mid(3)) {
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
        const QString target = arguments.at(2) + QStringLiteral("/%1.png").arg(bound);
        if (!image.save(target, "PNG")) {
            std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
