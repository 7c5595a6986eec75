#pragma once

#include <QString>

class Clock;
class HelpSystem;
class RandomSource;
class SoundSystem;
class UserDialogs;

// What the main window needs of the platform, handed in so that tests can give it fakes.
struct MainFormServices {
    SoundSystem& sound;
    UserDialogs& dialogs;
    HelpSystem& help;
    RandomSource& random;
    Clock& clock;
    QString exeDir; // the program folder with a trailing "/"
};
