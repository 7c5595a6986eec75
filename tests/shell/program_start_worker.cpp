// The program started as main() starts it, from the folder this executable was copied into, over
// the platform fakes (no sound output, no message boxes), for the tests of where the program keeps
// its files. Run as root it becomes "nobody" first, for whom a folder without write permission is
// really read-only.
//
//   program_start_worker first
//       starts, records one result of "Anna" in the results database the program uses, sets the
//       range to 17, loads the French language file of the program folder through the language
//       dialog and closes the main window, which writes the settings file.
//   program_start_worker again
//       starts and reports what it read back.
//
// Both print "program <folder>", "user <folder>", "dataRoot <folder>", "range <n>",
// "language <settings entry>", "choice <caption of the Choice menu>", "results <n>" (the results
// stored in the database folder of DataRoot) and each message shown as "message <text>".

#include "FakePlatform.h"
#include "MainWindowControls.h"
#include "language/TextSlots.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/SystemRandomSource.h"
#include "results/RankingQuery.h"
#include "results/ResultRecorder.h"
#include "results/StoreMessages.h"
#include "results/store/RecordNumbers.h"
#include "results/store/ResultsDatabase.h"
#include "shell/ProgramFolders.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StartUp.h"

#include <QApplication>
#include <QDate>
#include <cstdio>
#include <grp.h>
#include <unistd.h>

using namespace MainWindowControls;

namespace {
void say(const QString& text) {
    std::printf("%s\n", qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    std::fflush(stdout);
}

// A second connection to the database folder that the program uses, as another instance would
// open it.
int storedResults(const QString& folder, bool recordOne) {
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    Messages messages(sound, dialogs);
    SystemRandomSource random;
    TextSlots texts;
    SystemClock clock;
    ResultsDatabase database;
    StoreMessages reports(messages, texts);
    RecordNumbers numbers(database, reports, random);
    ResultRecorder recorder(database, numbers, clock);
    database.openResultsDatabase(folder);
    if (recordOne)
        recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80);
    return RankingQuery::rank(database.connection(), QStringLiteral("Add-12 No10"), QDate(2000, 1, 1),
                              QDate(2100, 1, 1))
        .size();
}
} // namespace

int main(int argc, char* argv[]) {
    if (::geteuid() == 0) {
        constexpr uid_t Nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            return 5;
    }
    QApplication app(argc, argv);
    const bool first = app.arguments().value(1) == QLatin1String("first");
    const ProgramFolders folders = ProgramFolders::forExecutable(QApplication::applicationDirPath() + QLatin1Char('/'));
    FakePlatform platform;
    StartUp startUp(platform.services(folders));
    startUp.start();
    MainWindow& form = *startUp.mainForm();
    const int results = storedResults(form.dataRoot() + QStringLiteral("ScoreQen"), first);
    if (first) {
        toolRowOf(form).rangeSpin->setText(QStringLiteral("17"));
        platform.dialogs.fileAnswers = {folders.programFolder + QStringLiteral("Francais.lgqt")};
        menuOf(form).languageFileItem->trigger();
    }
    say(QStringLiteral("program ") + folders.programFolder);
    say(QStringLiteral("user ") + folders.userFolder);
    say(QStringLiteral("dataRoot ") + form.dataRoot());
    say(QStringLiteral("range %1").arg(form.session().numberRange));
    say(QStringLiteral("language ") + form.settingsLines().line(0));
    say(QStringLiteral("choice ") + menuOf(form).choiceMenu->title());
    say(QStringLiteral("results %1").arg(results));
    for (const FakeUserDialogs::Shown& shown : platform.dialogs.messages)
        say(QStringLiteral("message ") + shown.text);
    if (first && !form.close())
        return 4;
    return 0;
}
