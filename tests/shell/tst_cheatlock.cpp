#include "MainWindowControls.h"
#include "PasswordDialogDriver.h"
#include "RunningProgram.h"
#include "SettingsFile.h"
#include "platform/ui/Hints.h"
#include "shell/PasswordVerifier.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace MainWindowControls;

namespace {
// The mixed case and the final digit give the tests near misses to refuse: "rechnen7" differs only
// in case, "Rechnen8" only in the last character, and "7nenhceR" only in order.
const QString Password = QStringLiteral("Rechnen7");
const QString Locked = QStringLiteral("Mogeln verhindern");

// Settings of an English program, locked or not, with the given password line.
QStringList englishSettings(bool locked, const QString& verifier = QString()) {
    return SettingsFile().language(QStringLiteral("English")).locked(locked).passwordVerifier(verifier).lines();
}

// The controls the lock disables, and nothing else.
const QStringList GuardedItems{"Uebungsdaten", "Netz1",      "Pack1",          "Timelimit1",
                               "Stress1",      "Entername1", "Noresultstable1"};
// The restart test reads both lists as exact: a name in them must be disabled, and a named control
// of the tool row that is not in them must be enabled. A control newly put under the lock has to
// be added here too.
const QStringList GuardedControls{"ToolButton5",  "ToolButton7", "ToolButton16", "ToolButton17", "ToolButton22",
                                  "SpeedButton1", "ComboBox1",   "RxSpinEdit1",  "RxSpinEdit2",  "RxSpinEdit3"};
} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills a table, and the slot of the same name without that ending then runs once for each
// row.
class TestCheatLock : public QObject {
    Q_OBJECT

private slots:
    void clickFollowsTheStateTable_data();
    void clickFollowsTheStateTable();
    void escapeChangesNothing();
    void enterWalksThroughANewPassword();
    void sameAnswerTwiceLocksThenUnlocks();
    void samePasswordInTwoFilesGivesDifferentLines();
    void failedWriteIsToldAndTheLockSwitchesAllTheSame();
    void restartWhileLockedDisablesExactlyTheGuardedControls();
    void lockedUnfinishedDrillRefusesToClose();
    void passwordDialogHasOnlyHelpAndCloseButtons();
    void lockedBoxesRefuseAssistiveTechnology_data();
    void lockedBoxesRefuseAssistiveTechnology();
    void changeIsOfferedOnlyWhileOpenWithAPassword_data();
    void changeIsOfferedOnlyWhileOpenWithAPassword();
    void changingThePassword_data();
    void changingThePassword();
    void changedPasswordLocksAndTheOldOneNoLongerUnlocks();
    void changeControlsAreNamedInTheInterfaceLanguage_data();
    void changeControlsAreNamedInTheInterfaceLanguage();
};

void TestCheatLock::clickFollowsTheStateTable_data() {
    QTest::addColumn<bool>("lockedBefore");
    QTest::addColumn<QString>("storedBefore"); // "password": a verifier of Password; else the line itself
    QTest::addColumn<bool>("viaMenu");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("twoFields");
    QTest::addColumn<bool>("lockedAfter");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("storedAfter"); // "same", "empty" or the password it must verify

    QTest::newRow("first use, equal entries lock and set the password")
        << false << "" << false << QStringList{Password, Password} << true << true << false << Password;
    // Two entries that differ must not close the lock, since the pupil or teacher could not know
    // which of them had been set.
    QTest::newRow("first use, different entries are refused")
        << false << "" << false << QStringList{Password, "Rechnen8"} << true << false << true << "empty";
    QTest::newRow("first use, empty entries lock without a password")
        << false << "" << true << QStringList{"", ""} << true << true << false << "empty";
    // With no password stored there is nothing to check against, so two equal entries open the
    // lock, and they become the password on the way.
    QTest::newRow("locked without password, equal entries unlock and set it")
        << true << "" << false << QStringList{"Tafel", "Tafel"} << true << false << false << "Tafel";
    QTest::newRow("locked, the right password unlocks")
        << true << "password" << false << QStringList{Password} << false << false << false << "same";
    QTest::newRow("locked, the right password through the menu")
        << true << "password" << true << QStringList{Password} << false << false << false << "same";
    QTest::newRow("locked, one letter differs")
        << true << "password" << false << QStringList{"Rechnen8"} << false << true << true << "same";
    // The reversed password has the same character codes and therefore the same sum, so a check
    // that only added them up would let it through.
    QTest::newRow("locked, the password's letters in another order")
        << true << "password" << false << QStringList{"7nenhceR"} << false << true << true << "same";
    QTest::newRow("locked, empty entry") << true << "password" << true << QStringList{""} << false << true << true
                                         << "same";
    QTest::newRow("unlocked with password, the right one locks again")
        << false << "password" << false << QStringList{Password} << false << true << false << "same";
    // Closing the lock needs the password as well, and its case counts: only the first letter
    // differs here.
    QTest::newRow("unlocked with password, a wrong one is refused")
        << false << "password" << false << QStringList{"rechnen7"} << false << false << true << "same";
    // An older program stored the sum of the character codes times a number; no entry matches it.
    QTest::newRow("locked by an older program")
        << true << "2058" << false << QStringList{"abc"} << false << true << true << "same";
}

// Plays one row: start the program in the given state, answer the dialog, then check the dialog's
// layout, the lock as shown, the messages and finally the file.
void TestCheatLock::clickFollowsTheStateTable() {
    QFETCH(bool, lockedBefore);
    QFETCH(QString, storedBefore);
    QFETCH(bool, viaMenu);
    QFETCH(QStringList, entries);
    QFETCH(bool, twoFields);
    QFETCH(bool, lockedAfter);
    QFETCH(bool, refused);
    QFETCH(QString, storedAfter);

    const QString stored =
        storedBefore == QLatin1String("password") ? PasswordVerifier::make(Password).value() : storedBefore;
    RunningProgram program(englishSettings(lockedBefore, stored));
    // Taken before the click, so that a refusal can be shown to leave the whole file as it was,
    // not just the two lines of the lock.
    const QStringList before = program.linesOnDisk();
    MainWindow& form = program.form();
    // Shows that the state came from the file at the start; otherwise the checks after the click
    // could pass from the wrong starting point.
    QCOMPARE(menuOf(form).lockSwitch->isChecked(), lockedBefore);
    QVERIFY(program.dialogs.messages.isEmpty());
    // Drops the beeps of the start, so that the comparison below counts only those caused by the
    // click.
    program.sound.beeps.clear();

    PasswordDialogDriver dialog;
    dialog.answerNext(entries);
    // Both ways in must lead to the same dialog and the same result, so the rows divide themselves
    // between the menu item and the tool button.
    if (viaMenu)
        menuOf(form).lockSwitch->trigger();
    else
        toolRowOf(form).lockButton->click();

    QVERIFY(dialog.shown);
    QCOMPARE(dialog.twoFields, twoFields);
    QCOMPARE(dialog.height, twoFields ? PasswordDialog::SetHeight : PasswordDialog::CheckHeight);
    // The field shows one star for each character typed: "Rechnen7" gives eight stars and an empty
    // entry an empty text.
    QCOMPARE(dialog.echo, QString(entries.value(0).size(), QLatin1Char('*')));
    QVERIFY(!dialog.okFocusable);
    if (twoFields)
        QVERIFY(dialog.tabbedToSecond);

    // The button shows the lock, not the click.
    QCOMPARE(menuOf(form).lockSwitch->isChecked(), lockedAfter);
    QCOMPARE(toolRowOf(form).lockButton->isChecked(), lockedAfter);
    // The controls follow the lock at once, without a restart: disabled when it closes, enabled
    // again when it opens, and unchanged after a refusal.
    for (const QString& name : GuardedControls)
        QVERIFY2(named<QWidget>(form, qPrintable(name))->isEnabled() == !lockedAfter, qPrintable(name));

    if (refused) {
        // Comparing whole lists also proves the number: a refusal gives one message and one error
        // beep, not one for each field.
        QCOMPARE(program.messageTexts(), QStringList{QStringLiteral("Authorisation denied!")});
        QCOMPARE(program.sound.beeps, QList<BeepKind>{BeepKind::Error});
        QCOMPARE(program.linesOnDisk(), before);
    } else {
        QVERIFY(program.messageTexts().isEmpty());
    }

    // On disk right after the click, before the program closes.
    const QStringList disk = program.linesOnDisk();
    // value() returns an empty string for a line past the end of the list, so a file that is too
    // short reads as open here rather than stopping the test.
    QCOMPARE(disk.value(12), lockedAfter ? Locked : QString());
    const QString line13 = disk.value(13);
    if (storedAfter == QLatin1String("same")) {
        QCOMPARE(line13, stored);
    } else if (storedAfter == QLatin1String("empty")) {
        QCOMPARE(line13, QString());
    } else {
        // The text of a new verifier cannot be foretold, so it is tested by matching the password
        // against it. The password itself must not appear in the line.
        QVERIFY(PasswordVerifier::matches(line13, storedAfter));
        QVERIFY(!line13.contains(storedAfter));
    }
    QCOMPARE(form.settingsLines().line(13), line13);
}

// The right password is typed before Escape, so only the cancelling can explain why the lock stays
// closed.
void TestCheatLock::escapeChangesNothing() {
    RunningProgram program(englishSettings(true, PasswordVerifier::make(Password).value()));
    const QStringList before = program.linesOnDisk();
    PasswordDialogDriver dialog;
    dialog.answerNext({Password}, true);
    toolRowOf(program.form()).lockButton->click();
    QVERIFY(dialog.shown);
    QVERIFY(menuOf(program.form()).lockSwitch->isChecked());
    // A checkable button changes its own state when clicked. It has to be set back to the lock's
    // state when the dialog is cancelled.
    QVERIFY(toolRowOf(program.form()).lockButton->isChecked());
    QVERIFY(program.messageTexts().isEmpty());
    QCOMPARE(program.linesOnDisk(), before);
}

// Enter in the first of two entries goes on to the second, and Enter there confirms.
void TestCheatLock::enterWalksThroughANewPassword() {
    RunningProgram program(englishSettings(false));
    PasswordDialogDriver dialog;
    dialog.withEnter = true;
    dialog.answerNext({Password, Password});
    toolRowOf(program.form()).lockButton->click();
    QVERIFY(dialog.shown);
    QVERIFY(dialog.twoFields);
    // Had Enter in the first field confirmed the dialog, the entries would have been "Rechnen7"
    // and an empty text, which differ and would be refused.
    QVERIFY(dialog.enteredToSecond);
    QVERIFY(program.messageTexts().isEmpty());
    QVERIFY(menuOf(program.form()).lockSwitch->isChecked());
}

void TestCheatLock::sameAnswerTwiceLocksThenUnlocks() {
    // First use, then the next click: one field, the same password unlocks, the verifier stays.
    RunningProgram program(englishSettings(false));
    // The dialog is already a child of the main window before it is first shown, so its hint can
    // be read without opening it.
    auto* passwordDialog = program.form().findChild<PasswordDialog*>();
    QCOMPARE(Hints::get(passwordDialog), QStringLiteral("|If you forgot your password, press F1"));
    PasswordDialogDriver first;
    first.answerNext({Password, Password});
    toolRowOf(program.form()).lockButton->click();
    // Read back from the file, so that the second click can be shown to leave this very line in
    // place.
    const QString verifier = program.linesOnDisk().value(13);
    QVERIFY(PasswordVerifier::isVerifier(verifier));
    // Asking for a new password clears the dialog's own hint until a text set assigns it again.
    QCOMPARE(Hints::get(passwordDialog), QString());

    PasswordDialogDriver second;
    second.answerNext({Password});
    toolRowOf(program.form()).lockButton->click();
    // A verifier is stored now, so the same button leads to the dialog with a single field.
    QVERIFY(!second.twoFields);
    QCOMPARE(second.height, PasswordDialog::CheckHeight);
    QVERIFY(!menuOf(program.form()).lockSwitch->isChecked());
    QCOMPARE(program.linesOnDisk().value(12), QString());
    QCOMPARE(program.linesOnDisk().value(13), verifier);

    // Empty entries on first use lock without a password: the next click asks for two again.
    RunningProgram other(englishSettings(false));
    // Each click has its own driver, so that the layout read back belongs to the dialog of that
    // click.
    PasswordDialogDriver empty;
    empty.answerNext({"", ""});
    toolRowOf(other.form()).lockButton->click();
    PasswordDialogDriver again;
    again.answerNext({"", ""});
    toolRowOf(other.form()).lockButton->click();
    QVERIFY(again.twoFields);
    QVERIFY(!menuOf(other.form()).lockSwitch->isChecked());
}

// The same password must give different lines that both match it. Lines can therefore be checked
// only with PasswordVerifier::matches, never by comparing one with another.
void TestCheatLock::samePasswordInTwoFilesGivesDifferentLines() {
    RunningProgram first(englishSettings(false));
    RunningProgram second(englishSettings(false));
    // Both programs are running at once, each with its own settings file, and the loop gives them
    // the same answers.
    for (RunningProgram* program : {&first, &second}) {
        PasswordDialogDriver dialog;
        dialog.answerNext({Password, Password});
        toolRowOf(program->form()).lockButton->click();
        QVERIFY(menuOf(program->form()).lockSwitch->isChecked());
    }
    const QString a = first.linesOnDisk().value(13);
    const QString b = second.linesOnDisk().value(13);
    QVERIFY(a != b);
    QVERIFY(PasswordVerifier::matches(a, Password) && PasswordVerifier::matches(b, Password));
    // Nothing in the line is the password or a number made from its letters.
    for (const QString& line : {a, b}) {
        QVERIFY(!line.contains(Password, Qt::CaseInsensitive));
        // Only the flag of toLongLong matters, not its result. It becomes true for a line that is
        // a plain number, such as the "2058" of the state table.
        bool number = false;
        line.toLongLong(&number);
        QVERIFY(!number);
    }
}

void TestCheatLock::failedWriteIsToldAndTheLockSwitchesAllTheSame() {
    RunningProgram program(englishSettings(false));
    // A folder where the settings file should be: the file cannot be written.
    QVERIFY(QFile::remove(program.folder.file(QStringLiteral("Quentara.ini"))));
    // The file has to go first, because mkdir fails where a file of that name exists. A folder in
    // its place makes the write fail without depending on access rights.
    QVERIFY(QDir().mkdir(program.folder.file(QStringLiteral("Quentara.ini"))));
    PasswordDialogDriver dialog;
    dialog.answerNext({Password, Password});
    toolRowOf(program.form()).lockButton->click();
    // Two settings lines change with this click, yet the failure is told once, in a message that
    // names the file.
    QCOMPARE(program.dialogs.messages.size(), 1);
    QVERIFY(program.dialogs.messages.first().text.contains(QStringLiteral("Quentara.ini")));
    // The lock has switched in memory; its lines wait for the next write.
    QVERIFY(menuOf(program.form()).lockSwitch->isChecked());
    QCOMPARE(program.form().settingsLines().line(12), Locked);
    QVERIFY(PasswordVerifier::matches(program.form().settingsLines().line(13), Password));
}

void TestCheatLock::restartWhileLockedDisablesExactlyTheGuardedControls() {
    // The lock is closed through the dialog instead of being written into the starting lines, so
    // the second start reads what the program itself saved.
    RunningProgram program(englishSettings(false));
    PasswordDialogDriver dialog;
    dialog.answerNext({Password, Password});
    toolRowOf(program.form()).lockButton->click();
    program.stop(); // the lock is already on disk
    program.start();
    MainWindow& form = program.form();
    QVERIFY(program.dialogs.messages.isEmpty());
    QVERIFY(menuOf(form).lockSwitch->isChecked());
    QVERIFY(toolRowOf(form).lockButton->isChecked());

    // Checks both directions: a listed item must be disabled and another must be enabled. Items
    // without a name cannot be looked up in the list, and separators and hidden items are of no
    // use to the pupil, so they are left out.
    for (QAction* item : form.findChildren<QAction*>()) {
        if (item->objectName().isEmpty() || item->isSeparator() || !item->isVisible())
            continue;
        // Actions of the other windows (the results table's grid, say) are theirs to enable.
        if (const auto* owner = qobject_cast<const QWidget*>(item->parent()); owner && owner->window() != &form)
            continue;
        QVERIFY2(item->isEnabled() == !GuardedItems.contains(item->objectName()), qPrintable(item->objectName()));
    }
    for (QWidget* control : toolRowOf(form).toolBar->findChildren<QWidget*>()) {
        // Names beginning with "qt_" belong to parts that Qt makes inside its own widgets, such as
        // the text field within a spin box. They are no controls of this program.
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(control->isEnabled() == !GuardedControls.contains(control->objectName()),
                 qPrintable(control->objectName()));
    }

    // What stays free still works: the sound switch, a drill, the results table.
    toolRowOf(form).soundButton->click();
    QVERIFY(!menuOf(form).soundSwitch->isChecked());
    menuOf(form).addDrill->trigger();
    QCOMPARE(mdiAreaOf(form)->subWindowList().size(), 1);
    // The results table is modal, so the timer is set before the menu item is triggered and fires
    // inside the table's own event loop. Without it, trigger() would not return.
    bool tableShown = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* table = QApplication::activeModalWidget()) {
            // The window is closed whatever its name is, so a wrong window fails the check below
            // instead of holding up the test.
            tableShown = table->objectName() == QLatin1String("ScoreForm");
            table->close();
        }
    });
    menuOf(form).resultsTable->trigger();
    QVERIFY(tableShown);
}

// The lock is closed without a password here, which is enough: the refusal depends on the lock and
// not on a stored verifier.
void TestCheatLock::lockedUnfinishedDrillRefusesToClose() {
    RunningProgram program(englishSettings(true));
    MainWindow& form = program.form();
    menuOf(form).addDrill->trigger();
    QMdiSubWindow* drill = mdiAreaOf(form)->subWindowList().value(0);
    QVERIFY(drill);
    QVERIFY(!drill->close());
    // Closing the main window must not get round the refusal. Each of the two attempts gives one
    // message, hence the two counted below, and the drill stays open.
    QVERIFY(!form.close());
    QCOMPARE(mdiAreaOf(form)->subWindowList().size(), 1);
    QCOMPARE(program.dialogs.messages.size(), 2);
    for (const auto& shown : program.dialogs.messages) {
        QCOMPARE(shown.text, QStringLiteral("You are not allowed to abort the exercise before it is finished!"));
        QCOMPARE(shown.helpTopic, 12);
    }
}

namespace {
// The box's interface that takes text, as a screen reader finds it: the box's own or its edit's.
QAccessibleEditableTextInterface* editableTextOf(QAccessibleInterface* box) {
    // A box that offers the interface itself is taken directly. Otherwise its children are
    // searched one level deep, where the text field of a compound box is found.
    if (box->editableTextInterface())
        return box->editableTextInterface();
    for (int i = 0; i < box->childCount(); ++i)
        if (QAccessibleInterface* child = box->child(i); child && child->editableTextInterface())
            return child->editableTextInterface();
    return nullptr;
}

// The box must be a QComboBox or a WholeNumberSpinEdit. The second cast is not checked, so a new
// kind of box needs its own branch here.
QString shownText(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->currentText();
    return qobject_cast<WholeNumberSpinEdit*>(box)->text();
}
} // namespace

void TestCheatLock::passwordDialogHasOnlyHelpAndCloseButtons() {
    RunningProgram program(englishSettings(true, PasswordVerifier::make(Password).value()));
    auto* dialog = program.form().findChild<PasswordDialog*>();
    QVERIFY(dialog);
    const Qt::WindowFlags flags = dialog->windowFlags();
    // With this flag Qt takes the title bar's buttons from the single hints instead of adding its
    // default ones, so the hints checked next decide what is shown.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // The close box changes nothing, even with the right password typed.
    const QStringList before = program.linesOnDisk();
    bool shown = false;
    // Fires inside the dialog's event loop and leaves it by close(), the way of the close box,
    // instead of by OK or Escape. If the password dialog does not come up, shown stays false.
    QTimer::singleShot(0, [&shown] {
        if (auto* asking = qobject_cast<PasswordDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            QTest::keyClicks(asking->findChild<QLineEdit*>(QStringLiteral("Edit1")), Password);
            asking->close();
        }
    });
    toolRowOf(program.form()).lockButton->click();
    QVERIFY(shown);
    QVERIFY(menuOf(program.form()).lockSwitch->isChecked());
    QVERIFY(program.messageTexts().isEmpty());
    QCOMPARE(program.linesOnDisk(), before);
}

// Each row names a box, the settings line where its value is kept and a value to write into it.
// The values differ from those in force, for example 1000 against a range of 12 and 3 against 1
// player, so a write that got through would be seen.
void TestCheatLock::lockedBoxesRefuseAssistiveTechnology_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("written");
    QTest::newRow("range") << "RxSpinEdit1" << 2 << "1000";
    QTest::newRow("tasks") << "RxSpinEdit2" << 3 << "2";
    QTest::newRow("seconds") << "RxSpinEdit3" << 1 << "99";
    QTest::newRow("players") << "ComboBox1" << 4 << "3";
}

void TestCheatLock::lockedBoxesRefuseAssistiveTechnology() {
    // A screen reader or an automation tool writes into a box whatever its enabled state: the lock
    // refuses the change itself, from any source.
    QFETCH(QString, box);
    QFETCH(int, line);
    QFETCH(QString, written);
    const QStringList settings = englishSettings(true, PasswordVerifier::make(Password).value());
    RunningProgram program(settings);
    MainWindow& form = program.form();
    QWidget* control = named<QWidget>(form, qPrintable(box));
    // The text is read from the box rather than written down here, so the comparisons hold for all
    // four rows.
    const QString before = shownText(control);
    QVERIFY(!control->isEnabled());

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    QVERIFY(face);
    QAccessibleEditableTextInterface* editable = editableTextOf(face);
    QVERIFY(editable);
    // Several ways in are tried one after another: replacing the whole text, inserting a digit,
    // setting the value and stepping it. The text must be unchanged after them.
    editable->replaceText(0, before.size(), written);
    QCOMPARE(shownText(control), before);
    editable->insertText(0, QStringLiteral("9"));
    QCOMPARE(shownText(control), before);
    // Not every box offers a value or actions, so these two ways are tried only where they exist.
    // The way through the text is required of each box.
    if (QAccessibleValueInterface* value = face->valueInterface())
        value->setCurrentValue(written.toInt());
    if (QAccessibleActionInterface* actions = face->actionInterface()) {
        // Only the two stepping actions are run, because they change the value itself.
        for (const QString& action : actions->actionNames())
            if (action == QAccessibleActionInterface::increaseAction() ||
                action == QAccessibleActionInterface::decreaseAction())
                actions->doAction(action);
    }
    QCOMPARE(shownText(control), before);

    // The box could show its old text while the session had already taken the new value, so the
    // session is checked too. All four numbers are compared in each row, which also catches a
    // write that ends up in a neighbouring setting.
    const SessionSettings& session = form.session();
    QCOMPARE(session.timeLimitTicks, 100);
    QCOMPARE(session.numberRange, 12);
    QCOMPARE(session.taskCount, 10);
    QCOMPARE(session.playerCount, 1);
    // Closing is allowed although the lock is closed, as no drill is open. The file is read only
    // afterwards, so that a value saved on closing would show up as well.
    QVERIFY(form.close());
    QCOMPARE(program.linesOnDisk().value(line), settings[line]);
    // A drill opened now has the old number of players.
    menuOf(form).addDrill->trigger();
    QCOMPARE(mdiAreaOf(form)->subWindowList().size(), 1);
}

// The change is offered only when both conditions hold: the lock is open and a password is stored.
// Each of the other two rows breaks one of them.
void TestCheatLock::changeIsOfferedOnlyWhileOpenWithAPassword_data() {
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("withPassword");
    QTest::addColumn<bool>("offered");

    QTest::newRow("open, with a password") << false << true << true;
    QTest::newRow("locked") << true << true << false;
    // The dialog asks for a new password then; there is none to change.
    QTest::newRow("open, without a password") << false << false << false;
}

void TestCheatLock::changeIsOfferedOnlyWhileOpenWithAPassword() {
    QFETCH(bool, locked);
    QFETCH(bool, withPassword);
    QFETCH(bool, offered);

    RunningProgram program(
        englishSettings(locked, withPassword ? PasswordVerifier::make(Password).value() : QString()));
    const QStringList before = program.linesOnDisk();
    // Where it is offered, the change is left with Escape.
    ChangePasswordDriver change;
    // These entries would succeed if they were confirmed, so the unchanged file shows that Escape
    // discards them.
    change.changeNext({Password, QStringLiteral("Tafel9"), QStringLiteral("Tafel9")}, true);
    toolRowOf(program.form()).lockButton->click();
    QCOMPARE(change.offered, offered);
    QCOMPARE(change.asked, offered);
    QCOMPARE(menuOf(program.form()).lockSwitch->isChecked(), locked);
    QCOMPARE(toolRowOf(program.form()).lockButton->isChecked(), locked);
    QVERIFY(program.messageTexts().isEmpty());
    QCOMPARE(program.linesOnDisk(), before);
}

void TestCheatLock::changingThePassword_data() {
    QTest::addColumn<QStringList>("entries"); // old password, new password, new password again
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("message");

    const QString notChanged = QStringLiteral(" The password has not been changed.");
    QTest::newRow("the old password and the new one twice")
        << QStringList{Password, "Tafel9", "Tafel9"} << true << "The password has been changed.";
    // Differs from the stored password only in the case of its first letter.
    QTest::newRow("a wrong old password")
        << QStringList{"rechnen7", "Tafel9", "Tafel9"} << false << "The old password is not right." + notChanged;
    QTest::newRow("no old password") << QStringList{"", "Tafel9", "Tafel9"} << false
                                     << "The old password is not right." + notChanged;
    QTest::newRow("the new entries differ") << QStringList{Password, "Tafel9", "Tafel8"} << false
                                            << "The two entries of the new password differ." + notChanged;
    // Two empty entries are equal, so comparing them is not enough and emptiness needs its own
    // refusal. On first use the same pair is accepted and locks without a password.
    QTest::newRow("the new password empty")
        << QStringList{Password, "", ""} << false << "The new password is empty." + notChanged;
}

// Starts open with a stored password, sends the three entries of the row and expects one message
// whether the change succeeds or not.
void TestCheatLock::changingThePassword() {
    QFETCH(QStringList, entries);
    QFETCH(bool, changed);
    QFETCH(QString, message);

    const QString stored = PasswordVerifier::make(Password).value();
    RunningProgram program(englishSettings(false, stored));
    const QStringList before = program.linesOnDisk();
    ChangePasswordDriver change;
    change.changeNext(entries);
    toolRowOf(program.form()).lockButton->click();
    QVERIFY(change.asked);
    QVERIFY(change.startsInOldPassword);
    QVERIFY(!change.echo.contains(Password));

    QCOMPARE(program.messageTexts(), QStringList{message});
    // Changing the password leaves the lock as it was.
    QVERIFY(!menuOf(program.form()).lockSwitch->isChecked());
    QVERIFY(!toolRowOf(program.form()).lockButton->isChecked());
    // On disk right after the change, before the program closes.
    const QStringList disk = program.linesOnDisk();
    QCOMPARE(program.form().settingsLines().line(13), disk.value(13));
    // After a refusal the whole file must be as before, which leaves nothing more to check in that
    // row.
    if (!changed) {
        QCOMPARE(disk, before);
        return;
    }
    QVERIFY(PasswordVerifier::matches(disk.value(13), entries.at(1)));
    // The new verifier replaces the old one, so the old password must stop matching at once.
    QVERIFY(!PasswordVerifier::matches(disk.value(13), Password));
    QVERIFY(!disk.value(13).contains(entries.at(1)));
    QCOMPARE(disk.value(12), QString());
}

// Follows a changed password through closing the lock, a restart and opening it, trying the old
// password before the new one each time.
void TestCheatLock::changedPasswordLocksAndTheOldOneNoLongerUnlocks() {
    const QString changedPassword = QStringLiteral("Tafel9");
    RunningProgram program(englishSettings(false, PasswordVerifier::make(Password).value()));
    ChangePasswordDriver change;
    change.changeNext({Password, changedPassword, changedPassword});
    toolRowOf(program.form()).lockButton->click();
    QCOMPARE(program.messageTexts(), QStringList{"The password has been changed."});
    // Cleared so that the next comparison sees only the refusal of the old password.
    program.dialogs.messages.clear();

    // The old password no longer locks; the new one does.
    PasswordDialogDriver oldToLock;
    oldToLock.answerNext({Password});
    toolRowOf(program.form()).lockButton->click();
    QVERIFY(!menuOf(program.form()).lockSwitch->isChecked());
    QCOMPARE(program.messageTexts(), QStringList{QStringLiteral("Authorisation denied!")});
    PasswordDialogDriver newToLock;
    newToLock.answerNext({changedPassword});
    toolRowOf(program.form()).lockButton->click();
    QVERIFY(menuOf(program.form()).lockSwitch->isChecked());
    // After a restart, the old password does not unlock; the new one does.
    program.stop();
    // The second start reads the verifier from the file, so the checks below do not rest on
    // anything left in memory.
    program.start();
    program.dialogs.messages.clear();
    PasswordDialogDriver oldToUnlock;
    oldToUnlock.answerNext({Password});
    toolRowOf(program.form()).lockButton->click();
    QVERIFY(menuOf(program.form()).lockSwitch->isChecked());
    QCOMPARE(program.messageTexts(), QStringList{QStringLiteral("Authorisation denied!")});
    PasswordDialogDriver newToUnlock;
    newToUnlock.answerNext({changedPassword});
    toolRowOf(program.form()).lockButton->click();
    QVERIFY(!menuOf(program.form()).lockSwitch->isChecked());
    // The one message is still the refusal of the old password; the right one adds none.
    QCOMPARE(program.messageTexts().size(), 1);
}

// The language changes the caption of the button and the names of all three fields, in the order
// old, new, new again.
void TestCheatLock::changeControlsAreNamedInTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("English") << "English" << QString::fromUtf8("Change password…")
                             << QStringList{"Old password:", "New password:", "New password again:"};
    QTest::newRow("German") << "Deutsch" << QString::fromUtf8("Passwort ändern…")
                            << QStringList{"Altes Passwort:", "Neues Passwort:", "Neues Passwort wiederholen:"};
}

void TestCheatLock::changeControlsAreNamedInTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, button);
    QFETCH(QStringList, fields);

    // Built step by step because englishSettings fixes the language. The lock is open and a
    // password is stored, the only state in which the button is offered.
    RunningProgram program(SettingsFile()
                               .language(language)
                               .locked(false)
                               .passwordVerifier(PasswordVerifier::make(Password).value())
                               .lines());
    ChangePasswordDriver change;
    // Nothing is typed: the dialog is opened only to read its names and is then left with Escape.
    change.changeNext({}, true);
    toolRowOf(program.form()).lockButton->click();
    QVERIFY(change.asked);
    QCOMPARE(change.buttonName, button);
    QCOMPARE(change.fieldNames, fields);
}

// Supplies main() with a QApplication. The moc output is included below it because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCheatLock)
#include "tst_cheatlock.moc"
