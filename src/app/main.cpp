#include "shell/ui/DesktopPlatform.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The desktop entry's name: Wayland compositors take the window's icon and name from it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quentara.Quentara"));
    DesktopPlatform platform;
    StartUp startUp(
        platform.services(ProgramFolders::forExecutable(QApplication::applicationDirPath() + QLatin1Char('/'))));
    platform.setHelpFile([&startUp] { return startUp.mainForm()->helpFile(); });
    platform.setHelpRequest([&startUp](int topic) { startUp.mainForm()->showHelpTopic(topic); });
    return startUp.run();
}
