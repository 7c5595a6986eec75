#pragma once

#include "shell/ui/PasswordDialog.h"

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
