// The reference for the start-up benchmark: the least a Qt Widgets program with an MDI main window
// does before its first frame. Links Qt Widgets only.
//
//   reference_window [--stay]

#include "FirstFrameProbe.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference"));
    window.setCentralWidget(new QMdiArea);
    FirstFrameProbe probe(&window, app.arguments().contains(QStringLiteral("--stay")));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
