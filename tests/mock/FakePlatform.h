#pragma once

#include "FakeClock.h"
#include "FakeHelpSystem.h"
#include "FakeRandomSource.h"
#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "shell/ui/MainFormServices.h"

// Every platform service of the main window as a fake, for a test that starts the main window or
// the whole program.
struct FakePlatform {
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    FakeHelpSystem help;
    FakeRandomSource random;
    FakeClock clock;

    // One writable folder for everything, as the portable program folder.
    MainFormServices services(const QString& folder) { return services(ProgramFolders::portable(folder)); }
    MainFormServices services(const ProgramFolders& folders) {
        return MainFormServices{sound, dialogs, help, random, clock, folders};
    }
};
