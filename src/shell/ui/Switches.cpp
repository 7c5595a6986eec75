/*
 * Builds the pairs of menu item and tool button behind the option switches and carries out what
 * follows from a click. A click reaches a toggle handler through clicked(); the handler reads the
 * old state with isOn(), writes the new one with setOn() and then updates what depends on it, such
 * as the background of the seconds box. setOn() leaves those dependents alone, so code here that
 * changes the time limit has to call setTimeLimitBackground() afterwards. The lock has no handler
 * here.
 */
#include "Switches.h"

#include "ImageList.h"
#include "MainMenu.h"
#include "SwitchControl.h"
#include "ToolRow.h"
#include "WholeNumberSpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>

Switches::Switches(const MainMenu& menu, const ToolRow& toolRow, const ImageList& images, QObject* parent)
    : QObject(parent)
    , m_menu(menu)
    , m_toolRow(toolRow) {
    // The enum value is the index into m_controls, whose slots start as null. A new Switch value
    // therefore needs a larger array and its own make() line, or control() would dereference null.
    // The controls are children of this object, which deletes them.
    auto make = [&](Switch which, QAction* item, QToolButton* button, QIcon off, QIcon on) {
        m_controls[static_cast<size_t>(which)] = new SwitchControl(item, button, std::move(off), std::move(on), this);
    };
    make(Switch::TimeLimit, menu.timeLimitSwitch, toolRow.timeLimitButton, images.icon(13), images.icon(12));
    make(Switch::Stress, menu.stressSwitch, toolRow.stressButton, QIcon(), QIcon());
    make(Switch::EnterName, menu.enterNameSwitch, toolRow.enterNameButton, images.icon(15), images.icon(14));
    make(Switch::NoResultsTable, menu.noResultsTableSwitch, toolRow.noResultsTableButton, images.icon(23),
         images.icon(24));
    make(Switch::Sound, menu.soundSwitch, toolRow.soundButton, images.icon(5), images.icon(4));
    make(Switch::Lock, menu.lockSwitch, toolRow.lockButton, images.icon(11), images.icon(10));

    connect(&control(Switch::TimeLimit), &SwitchControl::clicked, this, &Switches::toggleTimeLimit);
    connect(&control(Switch::Stress), &SwitchControl::clicked, this, &Switches::toggleStress);
    connect(&control(Switch::EnterName), &SwitchControl::clicked, this, &Switches::toggleEnterName);
    connect(&control(Switch::NoResultsTable), &SwitchControl::clicked, this, &Switches::toggleNoResultsTable);
    connect(&control(Switch::Sound), &SwitchControl::clicked, this, &Switches::toggleSound);
    connect(&control(Switch::Lock), &SwitchControl::clicked, this, &Switches::lockClicked);
}

SwitchControl& Switches::control(Switch which) const {
    return *m_controls[static_cast<size_t>(which)];
}

bool Switches::isOn(Switch which) const {
    return control(which).isOn();
}

void Switches::setOn(Switch which, bool on) {
    control(which).setOn(on);
}

SettingsLines::Switches Switches::states() const {
    SettingsLines::Switches states;
    states.sound = isOn(Switch::Sound);
    states.stress = isOn(Switch::Stress);
    states.enterName = isOn(Switch::EnterName);
    states.timeLimit = isOn(Switch::TimeLimit);
    states.noResultsTable = isOn(Switch::NoResultsTable);
    states.lock = isOn(Switch::Lock);
    return states;
}

// Expects the switches to be off: a saved "off" changes nothing, it does not switch anything off.
void Switches::restore(const SettingsLines::Switches& saved) {
    if (saved.sound)
        setOn(Switch::Sound, true);
    if (saved.stress)
        setOn(Switch::Stress, true); // unlike a click, restoring stress leaves the time limit alone
    if (saved.enterName)
        setOn(Switch::EnterName, true);
    if (saved.timeLimit)
        setOn(Switch::TimeLimit, true);
    // Runs for a saved "off" as well, so that the box starts out grey then.
    setTimeLimitBackground();
    // The toggle, unlike setOn(), also disables the results-table button and menu item. It lands
    // on "on" because the switch is still off here; a second restore would flip it back.
    if (saved.noResultsTable)
        toggleNoResultsTable();
}

void Switches::toggleTimeLimit() {
    setOn(Switch::TimeLimit, !isOn(Switch::TimeLimit));
    setTimeLimitBackground();
}

// Stress brings the time limit with it but does not take it away: from both off, one click gives
// both on, and a second leaves the time limit on alone.
void Switches::toggleStress() {
    if (isOn(Switch::Stress)) {
        setOn(Switch::Stress, false);
        return;
    }
    setOn(Switch::Stress, true);
    setOn(Switch::TimeLimit, true);
    setTimeLimitBackground();
}

void Switches::toggleEnterName() {
    setOn(Switch::EnterName, !isOn(Switch::EnterName));
}

void Switches::toggleNoResultsTable() {
    const bool on = !isOn(Switch::NoResultsTable);
    setOn(Switch::NoResultsTable, on);
    m_toolRow.resultsTableButton->setEnabled(!on);
    m_menu.resultsTable->setEnabled(!on);
}

void Switches::toggleSound() {
    if (isOn(Switch::Sound)) {
        setOn(Switch::Sound, false); // a sound already playing plays to its end
        return;
    }
    setOn(Switch::Sound, true);
    emit soundSwitchedOn();
}

void Switches::setTimeLimitBackground() {
    // White while the time limit runs, the grey of a button face while it is off.
    QPalette palette = m_toolRow.secondsSpin->palette();
    palette.setColor(QPalette::Base, isOn(Switch::TimeLimit) ? QApplication::palette().color(QPalette::Base)
                                                             : QApplication::palette().color(QPalette::Button));
    m_toolRow.secondsSpin->setPalette(palette);
}
