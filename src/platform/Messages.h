#pragma once

#include "BeepKind.h"
#include "UserDialogs.h"

class EngineError;
class SoundSystem;

// Every message box of the program goes through here, so that each one is preceded by the right
// alert beep whether or not the sound switch is on.
class Messages {
public:
    Messages(SoundSystem& sound, UserDialogs& dialogs);

    // Error beep, then an error box with OK (and Help when helpTopic is not 0).
    void error(const QString& text, int helpTopic = 0);
    // Error beep, then a warning box with OK (and Help when helpTopic is not 0).
    void warning(const QString& text, int helpTopic = 0);
    // Error beep, then a warning box with Yes and Cancel; true for Yes.
    bool warningYesCancel(const QString& text);
    // Question beep, then a question with Yes and No; true for Yes. With noIsDefault Enter answers
    // No, for a question whose Yes cannot be taken back.
    bool question(const QString& text, bool noIsDefault = false);
    // Default beep, then an information box with OK.
    void notice(const QString& text);
    // The general error box for an operation that failed in the storage engine or the system.
    void failure(const EngineError& error);
    void failure(const QString& text);

    UserDialogs& dialogs() { return m_dialogs; }

private:
    SoundSystem& m_sound;
    UserDialogs& m_dialogs;
};
