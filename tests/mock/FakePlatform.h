#pragma once

#include "FakeClock.h"
#include "FakeHelpSystem.h"
#include "FakeRandomSource.h"
#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "shell/ui/MainWindowServices.h"

// Every platform service of the main window as a fake, for a test that starts the main window or
// the whole program.
struct FakePlatform {
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    FakeHelpSystem help;
    FakeRandomSource random;
    FakeClock clock;

    // One writable folder for everything, as the portable program folder.
    MainWindowServices services(const QString& folder) { return services(ProgramFolders::portable(folder)); }
    MainWindowServices services(const ProgramFolders& folders) {
        return MainWindowServices{sound, dialogs, help, random, clock, folders};
    }
};
