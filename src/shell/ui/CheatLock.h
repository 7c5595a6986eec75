#pragma once

#include <QString>

class Messages;
class SettingsLines;
class Switches;
class PasswordDialog;
struct MainMenu;
struct ToolRow;

// The cheat-prevention lock: the check mark of its menu item is the state; while it is on, the
// controls that shape a drill and the database commands are disabled. Switching it asks the
// password dialog, and the lock and the password verifier reach the settings file at once. While
// the lock is open, the password dialog also leads to changing the password.
class CheatLock {
public:
    struct Services {
        Switches& switches;
        const MainMenu& menu;
        const ToolRow& toolRow;
        SettingsLines& settings;
        Messages& messages;
        QString settingsFile;
    };

    // The help topic on the lock and its password.
    static constexpr int HelpTopic = 12;
    // What line 12 of the settings holds while the program is locked.
    static constexpr const char* LockedLine = "Mogeln verhindern";

    explicit CheatLock(Services services);

    // The dialog exists only after the main window; until then a click changes nothing.
    void setPasswordDialog(PasswordDialog* form) { m_passwordDialog = form; }

    bool isOn() const;
    // The click on the menu item or its tool button.
    void changeLock();
    // Switches the lock and the guarded controls without asking for the password.
    void toggleLock();

private:
    // Asks the old password and the new one twice; the new verifier reaches the settings file at
    // once. Every outcome is told; a failed change leaves the stored verifier as it was.
    void changePassword();
    // Writes the settings file now; a failed write is told.
    void saveSettings();

    Services m_services;
    PasswordDialog* m_passwordDialog = nullptr;
};
