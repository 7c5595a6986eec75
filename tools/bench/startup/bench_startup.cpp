// Quentara as its main() starts it, with the first-frame probe on the main window. The runner
// (startup_runner.py) starts this program from a copy of the program folder, with the sounds and
// the help files beside it, as the installed program sits in its folder.
//
//   bench_startup [--stay]

#include "FirstFrameProbe.h"
#include "shell/ui/DesktopPlatform.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    DesktopPlatform platform;
    StartUp startUp(
        platform.services(ProgramFolders::forExecutable(QApplication::applicationDirPath() + QLatin1Char('/'))));
    platform.setHelpFile([&startUp] { return startUp.mainForm()->helpFile(); });
    platform.setHelpRequest([&startUp](int topic) { startUp.mainForm()->showHelpTopic(topic); });
    // start() handles no events after it has shown the main window, so its first frame is still to
    // come; main() does the same through StartUp::run().
    startUp.start();
    FirstFrameProbe probe(startUp.mainForm(), app.arguments().contains(QStringLiteral("--stay")));
    return QApplication::exec();
}
