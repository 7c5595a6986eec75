// Quentara as its main() starts it, with the first-frame probe on the main window. The runner
// (startup_runner.py) starts this program from a copy of the program folder, with the sounds and
// the help files beside it, as the installed program sits in its folder.
//
//   bench_startup [--stay | --settle | --first-sound | --drill-sound]
//
// --settle: the first start as a user ends it, for the runs "with settings": the main window is
// closed a second after its first frame, once the work after the frame is done, so that the
// settings file holds what a closed run leaves (among it whether the machine has sound output).
//
// --first-sound: right after the first frame, the first sound a user can ask for (the sound of a
// correct answer) is played; the program reports "first-sound <ns>" (CLOCK_MONOTONIC) when the
// audio output says it plays, and quits.
// --drill-sound: the same, with the chosen drill opened (the tool row's repeat button) right after
// the first frame and its correct-answer sound asked for at once, as by a user who answers in no
// time.

#include "FirstFrameProbe.h"
#include "platform/WavePlayerStandIn.h"
#include "shell/ProgramSounds.h"
#include "shell/ui/DesktopPlatform.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StartUp.h"

#include <QApplication>
#include <QTimer>

namespace {
// Plays the sound and reports when it has started on the audio output; gives up after 5 s. The
// program's player stands in for the sound plug-in's, which reports its plays as a property.
void reportFirstSound(MainWindow& form) {
    auto* standIn = dynamic_cast<WavePlayerStandIn*>(&form.sounds().player(Wave::Correct));
    if (!standIn) {
        std::printf("first-sound none\n");
        QCoreApplication::exit(3);
        return;
    }
    const long long asked = FirstFrameProbe::monotonicNs();
    standIn->play();
    auto* player = dynamic_cast<QObject*>(standIn->backEndPlayer());
    const auto started = [player] { return player && player->property("startedPlays").toInt() > 0; };
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [started, poll, asked] {
        const long long now = FirstFrameProbe::monotonicNs();
        if (started() || now - asked > 5000000000LL) {
            poll->stop();
            if (started())
                std::printf("first-sound %lld\n", now);
            else
                std::printf("first-sound none\n");
            std::fflush(stdout);
            QCoreApplication::exit(started() ? 0 : 3);
        }
    });
    poll->start(1);
}
} // namespace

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
    std::function<void()> next;
    if (app.arguments().contains(QStringLiteral("--first-sound")))
        next = [&startUp] { reportFirstSound(*startUp.mainForm()); };
    if (app.arguments().contains(QStringLiteral("--settle")))
        next = [&startUp] {
            QTimer::singleShot(1000, startUp.mainForm(), [&startUp] { startUp.mainForm()->close(); });
        };
    if (app.arguments().contains(QStringLiteral("--drill-sound")))
        next = [&startUp] {
            startUp.mainForm()->startDrillAgain();
            reportFirstSound(*startUp.mainForm());
        };
    FirstFrameProbe probe(startUp.mainForm(), app.arguments().contains(QStringLiteral("--stay")), next);
    return QApplication::exec();
}
