#pragma once

#include "shell/ProgramFolders.h"

class Clock;
class HelpSystem;
class RandomSource;
class SoundSystem;
class UserDialogs;

// What the main window needs of the platform, handed in so that tests can give it fakes.
struct MainWindowServices {
    SoundSystem& sound;
    UserDialogs& dialogs;
    HelpSystem& help;
    RandomSource& random;
    Clock& clock;
    ProgramFolders folders; // where the program's own files are and where it writes
};
