#include "CheatLock.h"

#include "MainMenu.h"
#include "PasswordDialog.h"
#include "SwitchControl.h"
#include "Switches.h"
#include "ToolRow.h"
#include "WholeNumberSpinEdit.h"
#include "platform/Messages.h"
#include "shell/SettingsLines.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>
#include <initializer_list>

CheatLock::CheatLock(Services services)
    : m_services(std::move(services)) {}

bool CheatLock::isOn() const {
    return m_services.switches.isOn(Switch::Lock);
}

void CheatLock::changeLock() {
    QString stored = m_services.settings.line(SettingsLines::PasswordVerifier);
    if (m_passwordDialog && m_passwordDialog->askPassword(stored)) {
        m_services.settings.setLine(SettingsLines::PasswordVerifier, stored);
        toggleLock();
        m_services.settings.setLine(SettingsLines::Lock, isOn() ? QString::fromLatin1(LockedLine) : QString());
        // Only the lock writes the file at once, so that a pupil cannot undo it by ending the program
        // the hard way. A failed write is told; the lines reach the file at the next close.
        QString error;
        if (!m_services.settings.save(m_services.settingsFile, &error))
            m_services.messages.failure(m_services.settingsFile + QLatin1Char('\n') + error);
    }
    // A click on the button has toggled it already; this undoes that when the password was refused.
    m_services.switches.control(Switch::Lock).syncButton();
}

void CheatLock::toggleLock() {
    const bool locking = !isOn();
    m_services.switches.setOn(Switch::Lock, locking);
    const bool enabled = !locking;
    const MainMenu& menu = m_services.menu;
    const ToolRow& row = m_services.toolRow;
    for (QAction* item : {menu.trainingRecord, menu.resultsFolder, menu.packDatabase, menu.timeLimitSwitch,
                          menu.stressSwitch, menu.enterNameSwitch})
        item->setEnabled(enabled);
    for (QWidget* control :
         std::initializer_list<QWidget*>{row.timeLimitButton, row.enterNameButton, row.resultsFolderButton,
                                         row.trainingRecordButton, row.noResultsTableButton, row.stressButton,
                                         row.playersBox, row.rangeSpin, row.taskCountSpin, row.secondsSpin})
        control->setEnabled(enabled);
    menu.noResultsTableSwitch->setEnabled(enabled);
}
