// Draws the splash window once, when the program is built, into a pixel file that the running
// program shows as it is, so that no text is laid out and no panel built before the first frame.
//
//   render_splash <output.argb> <scale>
//
// The window is the splash's own, with its widgets (the navy frame, the program info panel with
// the picture, the icon, name, version and the maker's lines); no translator is installed, as none
// is when the splash shows, so the lines are English. Scale 2 draws it for screens that scale by
// two, with the pictures drawn for them.

#include "SplashWindow.h"
#include "platform/ui/PixelFile.h"

#include <QApplication>
#include <QSaveFile>
#include <cstdio>
#include <string_view>

// Only what this tool says itself is shown: Qt's notes about the machine would be repeated at every
// build.
void keepQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "render_splash: %s\n", qPrintable(message));
}

int main(int argc, char* argv[]) {
    qInstallMessageHandler(keepQuiet);
    if (argc != 3 || (std::string_view(argv[2]) != "1" && std::string_view(argv[2]) != "2")) {
        std::fprintf(stderr, "usage: render_splash <output.argb> <scale: 1 or 2>\n");
        return 2;
    }
    // Text needs fonts, and fonts need an application, but no screen. The scale is the screen's, so
    // that the pictures in the panel are taken at its size.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", argv[2]);
    // The same picture from every build: Qt's own style, palette and face, whatever the desktop
    // settings of the one who builds.
    for (const char* setting : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"})
        qunsetenv(setting);
    QApplication app(argc, argv);
    SplashWindow splash(SplashWindow::Content::Widgets);
    splash.show();
    QCoreApplication::processEvents();
    const QImage picture = splash.grab().toImage();
    const int scale = argv[2][0] - '0';
    if (picture.size() != QSize(SplashWindow::Width, SplashWindow::Height) * scale) {
        std::fprintf(stderr, "render_splash: the window was drawn at %dx%d pixels\n", picture.width(),
                     picture.height());
        return 1;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) ||
        !file.write(PixelFile::encode(picture, QSize(SplashWindow::Width, SplashWindow::Height))) || !file.commit()) {
        std::fprintf(stderr, "render_splash: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
