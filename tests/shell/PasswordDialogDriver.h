#pragma once

#include "platform/ui/ChangePasswordDialog.h"
#include "shell/ui/PasswordDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Answers the password dialog the way a user does: once it is up, types the entries into the
// fields it shows and presses OK (or Escape). Records what the dialog looked like.
struct PasswordDialogDriver {
    bool shown = false;
    bool twoFields = false;
    int height = 0;
    QString echo; // what the first field showed of the typed text
    bool okFocusable = true;
    bool tabbedToSecond = false;
    // Walk with Enter alone: Enter in the first entry, then Enter to confirm, instead of Tab and OK.
    bool withEnter = false;
    bool enteredToSecond = false;
    // Whether the dialog offered "Change password…".
    bool changeOffered = false;

    void answerNext(const QStringList& entries, bool escape = false) {
        QTimer::singleShot(0, [this, entries, escape] {
            auto* dialog = qobject_cast<PasswordDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = true;
            height = dialog->height();
            auto* passwordBox = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            auto* repeatBox = dialog->findChild<QLineEdit*>(QStringLiteral("Edit2"));
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OK"));
            twoFields = repeatBox->isVisible();
            changeOffered = dialog->findChild<QPushButton*>(QStringLiteral("ChangePassword"))->isVisible();
            okFocusable = (ok->focusPolicy() & Qt::TabFocus) != 0;
            QTest::keyClicks(passwordBox, entries.value(0));
            echo = passwordBox->displayText();
            if (twoFields && withEnter) {
                QTest::keyClick(passwordBox, Qt::Key_Return);
                enteredToSecond = dialog->isVisible() && dialog->focusWidget() == repeatBox;
                if (!dialog->isVisible())
                    return;
                QTest::keyClicks(repeatBox, entries.value(1));
            } else if (twoFields) {
                // The tab key goes from the first entry straight to the second.
                QTest::keyClick(passwordBox, Qt::Key_Tab);
                tabbedToSecond = dialog->focusWidget() == repeatBox;
                QTest::keyClicks(repeatBox, entries.value(1));
            }
            if (withEnter)
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            else if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(ok, Qt::LeftButton);
        });
    }
};

// Changes the password the way a user does: presses "Change password…" in the password dialog with
// the keyboard, then types the old password and the new one twice into the dialog that follows,
// moving on with Enter, and confirms with Enter (or leaves with Escape). Records what the dialogs
// looked like.
struct ChangePasswordDriver {
    bool offered = false;
    bool asked = false;
    // The accessible names of the button and of the three fields, and where the keyboard starts.
    QString buttonName;
    QStringList fieldNames;
    bool startsInOldPassword = false;
    QString echo; // what the old-password field showed of the typed text

    void changeNext(const QStringList& entries, bool escape = false) {
        m_entries = entries;
        m_escape = escape;
        m_poll.disconnect();
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answerWhatIsUp(); });
        m_poll.start(10);
    }

private:
    void answerWhatIsUp() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<PasswordDialog*>(modal); dialog && dialog->isVisible() && !m_pressed) {
            m_pressed = true;
            auto* change = dialog->findChild<QPushButton*>(QStringLiteral("ChangePassword"));
            offered = change->isVisible();
            buttonName = QAccessible::queryAccessibleInterface(change)->text(QAccessible::Name);
            if (!offered) {
                m_poll.stop();
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            // The keyboard reaches the button from the entry, and Enter presses it (not OK).
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        } else if (auto* changeDialog = qobject_cast<ChangePasswordDialog*>(modal);
                   changeDialog && changeDialog->isVisible()) {
            m_poll.stop();
            fill(changeDialog, m_entries, m_escape);
        }
    }

    void fill(ChangePasswordDialog* dialog, const QStringList& entries, bool escape) {
        asked = true;
        const QStringList names{"OldPassword", "NewPassword", "RepeatedPassword"};
        for (const QString& name : names)
            fieldNames.append(
                QAccessible::queryAccessibleInterface(dialog->findChild<QLineEdit*>(name))->text(QAccessible::Name));
        startsInOldPassword = dialog->focusWidget() == dialog->findChild<QLineEdit*>(names.first());
        for (int field = 0; field < names.size(); ++field) {
            QTest::keyClicks(dialog->focusWidget(), entries.value(field));
            if (field == 0)
                echo = dialog->findChild<QLineEdit*>(names.first())->displayText();
            if (escape && field == names.size() - 1)
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
            else
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        }
    }

    QTimer m_poll;
    QStringList m_entries;
    bool m_escape = false;
    bool m_pressed = false;
};
