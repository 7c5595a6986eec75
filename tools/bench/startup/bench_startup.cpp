// Measures the time from the start of main() to the moment the main window is exposed on the
// screen, for the real start-up sequence or, with --empty, for a bare main window with an MDI area.
// Prints the milliseconds. The program folder (with the sounds and a settings file, if any) is the
// first argument after the mode.

#include "shell/ui/DesktopPlatform.h"
#include "shell/ui/StartUp.h"
#include "shell/ui/TMainForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QWindow>
#include <cstdio>

namespace {
QElapsedTimer sinceStart;

// Ends the event loop at the first expose event of the watched window.
class ExposeWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            std::printf("%.2f\n", double(sinceStart.nsecsElapsed()) / 1e6);
            QCoreApplication::exit(0);
        }
        return false;
    }
};

void watch(QWidget* window, ExposeWatch& watcher) {
    window->winId(); // creates the native window so that it can be watched before it is shown
    window->windowHandle()->installEventFilter(&watcher);
}
} // namespace

int main(int argc, char* argv[]) {
    sinceStart.start();
    QApplication app(argc, argv);
    const bool empty = argc > 1 && QByteArray(argv[1]) == "--empty";
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QApplication::applicationDirPath() + '/';
    ExposeWatch watcher;

    if (empty) {
        QMainWindow window;
        window.setCentralWidget(new QMdiArea);
        watch(&window, watcher);
        window.showMaximized();
        return app.exec();
    }
    DesktopPlatform platform;
    StartUp startUp(platform.services(folder.endsWith('/') ? folder : folder + '/'));
    startUp.start();
    // start() handles no events after it has shown the main window, so its expose event is still
    // to come.
    watch(startUp.mainForm(), watcher);
    return app.exec();
}
