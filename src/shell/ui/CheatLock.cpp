/*
 * Switches the cheat lock after a password check and handles changing that password. A click runs
 * changeLock(), which asks the dialog and, if the password is granted, updates the verifier line,
 * the controls and the lock line before saving. The check mark behind isOn() is the only record of
 * the state here, so the button is brought back in line with it after each click. A request to
 * change the password leads on to changePassword(), which saves by itself.
 */
#include "CheatLock.h"

#include "MainMenu.h"
#include "PasswordDialog.h"
#include "SwitchControl.h"
#include "Switches.h"
#include "ToolRow.h"
#include "WholeNumberSpinEdit.h"
#include "platform/Messages.h"
#include "platform/ui/ChangePasswordDialog.h"
#include "shell/PasswordChange.h"
#include "shell/SettingsLines.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QToolButton>
#include <initializer_list>

CheatLock::CheatLock(Services services)
    : m_services(std::move(services)) {}

bool CheatLock::isOn() const {
    return m_services.switches.isOn(Switch::Lock);
}

void CheatLock::changeLock() {
    if (!m_passwordDialog) {
        m_services.switches.control(Switch::Lock).syncButton();
        return;
    }
    // A working copy: what the dialog leaves in it reaches the settings only when the answer is
    // Granted, so a refused or cancelled attempt cannot alter the stored verifier.
    QString stored = m_services.settings.line(SettingsLines::PasswordVerifier);
    const PasswordDialog::Answer answer = m_passwordDialog->askPassword(stored, !isOn());
    if (answer == PasswordDialog::Answer::Granted) {
        m_services.settings.setLine(SettingsLines::PasswordVerifier, stored);
        toggleLock();
        // isOn() already gives the new state, because toggleLock() ran just before. Unlocking
        // empties the line, which readSwitches() takes as not locked.
        m_services.settings.setLine(SettingsLines::Lock, isOn() ? QString::fromLatin1(LockedLine) : QString());
        saveSettings();
    }
    // A click on the button has toggled it already; this undoes that when the password was refused
    // or changed.
    m_services.switches.control(Switch::Lock).syncButton();
    // Comes after syncButton(), so that the button already shows the true state while the next
    // dialog is open. The lock itself is not switched on this path.
    if (answer == PasswordDialog::Answer::ChangeRequested)
        changePassword();
}

void CheatLock::changePassword() {
    ChangePasswordDialog dialog(m_passwordDialog->parentWidget());
    const std::optional<ChangePasswordDialog::Entries> entries = dialog.ask();
    if (!entries)
        return;
    QString stored = m_services.settings.line(SettingsLines::PasswordVerifier);
    const auto tr = [](const char* text) { return QCoreApplication::translate("CheatLock", text); };
    // Works on a local copy of the verifier again; only the Changed case writes it to the
    // settings, and the other outcomes just tell the user why nothing changed.
    switch (PasswordChange::apply(stored, entries->oldPassword, entries->newPassword, entries->repeatedPassword)) {
    case PasswordChange::Outcome::Changed:
        m_services.settings.setLine(SettingsLines::PasswordVerifier, stored);
        saveSettings();
        m_services.messages.notice(tr("The password has been changed."));
        return;
    case PasswordChange::Outcome::WrongOldPassword:
        m_services.messages.error(tr("The old password is not right. The password has not been changed."), HelpTopic);
        return;
    case PasswordChange::Outcome::NewPasswordsDiffer:
        m_services.messages.error(tr("The two entries of the new password differ. The password has not been changed."),
                                  HelpTopic);
        return;
    case PasswordChange::Outcome::NewPasswordEmpty:
        m_services.messages.error(tr("The new password is empty. The password has not been changed."), HelpTopic);
        return;
    case PasswordChange::Outcome::NotMade:
        m_services.messages.failure(tr("The new password could not be stored. The password has not been changed."));
        return;
    }
}

void CheatLock::saveSettings() {
    // Only the lock writes the file at once, so that a pupil cannot undo it by ending the program
    // the hard way. A failed write is told; the lines reach the file at the next close.
    QString error;
    if (!m_services.settings.save(m_services.settingsFile, &error))
        m_services.messages.failure(m_services.settingsFile + QLatin1Char('\n') + error);
}

// Touches only the check mark and the controls. The settings line is left to the caller, so this
// can also bring the controls in line with a state that needs no saving.
void CheatLock::toggleLock() {
    // Must be read before setOn(), which changes what isOn() returns. With the lock off, locking
    // is true and the controls below become disabled.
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
