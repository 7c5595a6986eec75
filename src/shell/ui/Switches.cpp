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
    auto make = [&](Switch which, QAction* item, QToolButton* button, QIcon off, QIcon on) {
        m_controls[static_cast<size_t>(which)] = new SwitchControl(item, button, std::move(off), std::move(on), this);
    };
    make(Switch::TimeLimit, menu.Timelimit1, toolRow.ToolButton5, images.icon(13), images.icon(12));
    make(Switch::Stress, menu.Stress1, toolRow.SpeedButton1, QIcon(), QIcon());
    make(Switch::EnterName, menu.Entername1, toolRow.ToolButton7, images.icon(15), images.icon(14));
    make(Switch::NoResultsTable, menu.Noresultstable1, toolRow.ToolButton22, images.icon(23), images.icon(24));
    make(Switch::Sound, menu.Soundon1, toolRow.ToolButton9, images.icon(5), images.icon(4));
    make(Switch::Lock, menu.Mogelnverhindern1, toolRow.ToolButton15, images.icon(11), images.icon(10));

    connect(&control(Switch::TimeLimit), &SwitchControl::clicked, this, &Switches::ToolButton5Click);
    connect(&control(Switch::Stress), &SwitchControl::clicked, this, &Switches::Stress1Click);
    connect(&control(Switch::EnterName), &SwitchControl::clicked, this, &Switches::Entername1Click);
    connect(&control(Switch::NoResultsTable), &SwitchControl::clicked, this, &Switches::Noresultstable1Click);
    connect(&control(Switch::Sound), &SwitchControl::clicked, this, &Switches::Soundon1Click);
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

void Switches::restore(const SettingsLines::Switches& saved) {
    if (saved.sound)
        setOn(Switch::Sound, true);
    if (saved.stress)
        setOn(Switch::Stress, true); // unlike a click, restoring stress leaves the time limit alone
    if (saved.enterName)
        setOn(Switch::EnterName, true);
    if (saved.timeLimit)
        setOn(Switch::TimeLimit, true);
    setTimeLimitBackground();
    if (saved.noResultsTable)
        Noresultstable1Click();
}

void Switches::ToolButton5Click() {
    setOn(Switch::TimeLimit, !isOn(Switch::TimeLimit));
    setTimeLimitBackground();
}

void Switches::Stress1Click() {
    if (isOn(Switch::Stress)) {
        setOn(Switch::Stress, false);
        return;
    }
    setOn(Switch::Stress, true);
    setOn(Switch::TimeLimit, true);
    setTimeLimitBackground();
}

void Switches::Entername1Click() {
    setOn(Switch::EnterName, !isOn(Switch::EnterName));
}

void Switches::Noresultstable1Click() {
    const bool on = !isOn(Switch::NoResultsTable);
    setOn(Switch::NoResultsTable, on);
    m_toolRow.ToolButton20->setEnabled(!on);
    m_menu.RList1->setEnabled(!on);
}

void Switches::Soundon1Click() {
    if (isOn(Switch::Sound)) {
        setOn(Switch::Sound, false); // a sound already playing plays to its end
        return;
    }
    setOn(Switch::Sound, true);
    emit soundSwitchedOn();
}

void Switches::setTimeLimitBackground() {
    // White while the time limit runs, the grey of a button face while it is off.
    QPalette palette = m_toolRow.RxSpinEdit3->palette();
    palette.setColor(QPalette::Base, isOn(Switch::TimeLimit) ? QApplication::palette().color(QPalette::Base)
                                                             : QApplication::palette().color(QPalette::Button));
    m_toolRow.RxSpinEdit3->setPalette(palette);
}
