#include "shell/ui/DesktopPlatform.h"
#include "shell/ui/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    DesktopPlatform platform;
    StartUp startUp(platform.services(QApplication::applicationDirPath() + QLatin1Char('/')));
    return startUp.run();
}
