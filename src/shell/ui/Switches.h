#pragma once

#include "shell/SettingsLines.h"

#include <QObject>
#include <array>

class ImageList;
class SwitchControl;
struct MainMenu;
struct ToolRow;

enum class Switch { TimeLimit, Stress, EnterName, NoResultsTable, Sound, Lock };

// The option switches of the main window: each a checkable item of the Options menu with its tool
// button, the item's check mark being where the state lives. The click rules of the plain switches
// live here; the lock's click is handed on, since its password dialog decides it.
class Switches : public QObject {
    Q_OBJECT

public:
    Switches(const MainMenu& menu, const ToolRow& toolRow, const ImageList& images, QObject* parent = nullptr);

    bool isOn(Switch which) const;
    // Sets the check mark and the button without any of the click rules.
    void setOn(Switch which, bool on);
    SwitchControl& control(Switch which) const;

    // The states the settings file keeps at close.
    SettingsLines::Switches states() const;
    // The start-up restores the switches in this order; the lock is restored by its owner after.
    void restore(const SettingsLines::Switches& saved);

    // The click handlers, for the menu item and the button alike.
    void toggleTimeLimit();
    void toggleStress();
    void toggleEnterName();
    void toggleNoResultsTable();
    void toggleSound();

signals:
    // The sound was switched on: the sound is tested again by loading a wave file.
    void soundSwitchedOn();
    // The lock item or button was clicked; the lock has not changed yet.
    void lockClicked();

private:
    void setTimeLimitBackground();

    const MainMenu& m_menu;
    const ToolRow& m_toolRow;
    std::array<SwitchControl*, 6> m_controls{};
};
