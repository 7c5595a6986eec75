/*
 * Tests how the folder for the results database is chosen, from the dialog's buttons down to the
 * files on disk. Each test works in two fresh temporary folders, a program folder that already
 * holds ScoreQen/NetDir and an empty server folder, with fakes for sound, questions, clock and
 * registry. A test prepares the folders and the queued answers, then lets netz1 run the command
 * while a callback fills in and closes the dialog. Afterwards it compares the store's data root,
 * the saved line m_line14, the messages and the open database. On refusal or cancel, the root and
 * the line must be as before.
 */
#include "FakeClock.h"
#include "FakeRandomSource.h"
#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "TestFolder.h"
#include "language/TextSlots.h"
#include "platform/InMemoryRegistry.h"
#include "platform/Messages.h"
#include "results/NetworkClientTuning.h"
#include "results/ResultsStore.h"
#include "results/ui/NetworkSettingsDialog.h"
#include "results/ui/ResultsCommands.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Stands in for the Windows calls behind the network tuning. It reports an NT system and only
// counts the restart offers, so a test can tell whether the restart step was reached.
struct NoWindows : WindowsSystem {
    Family family() const override { return Family::WindowsNt; }
    QString systemFolder() const override { return {}; }
    FileVersion fileVersion(const QString&) const override { return {}; }
    void offerRestart() override { ++restartOffers; }
    int restartOffers = 0;
};

} // namespace

// The network settings: the dialog, ChooseDataRoot and chooseResultsFolder over real folders.
class TestNetworkSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void localAndOkTakesTheProgramFolderWithoutAQuestion();
    void serverFolderWithoutScoreQenIsCreatedOnYes();
    void scoreQenWithoutNetDirCannotBeCreated();
    void noKeepsTheFolderLastAccepted();
    void typedFolderGetsItsDelimiter();
    void folderThatDoesNotExistIsRefused();
    void cancelReopensTheDatabaseInTheSameFolder();
    void checkBoxIsDisabledWithoutARegistry();
    void registryErrorEndsTheSettingsWithDataRootUnchanged();
    void pictures();

private:
    // Runs chooseResultsFolder; `act` works the dialog while it is shown and closes it.
    void netz1(const std::function<void(NetworkSettingsDialog&)>& act);
    // Replaces the whole text at once, without key events, so the dialog sees exactly this string,
    // with or without a closing slash.
    static void type(NetworkSettingsDialog& dialog, const QString& text) { dialog.folderField()->setText(text); }
    // `button` is the object name, not the label, and must belong to an existing QPushButton.
    // click() runs the connected slots before it returns, so the next line can already check the
    // effect.
    static void press(NetworkSettingsDialog& dialog, const char* button) {
        dialog.findChild<QPushButton*>(QLatin1String(button))->click();
    }

    std::unique_ptr<TestFolder> m_program;
    std::unique_ptr<TestFolder> m_server;
    FakeSoundSystem m_sound;
    std::unique_ptr<FakeUserDialogs> m_dialogs;
    std::unique_ptr<Messages> m_messages;
    FakeRandomSource m_random;
    FakeClock m_clock;
    TextSlots m_texts;
    // The saved data root, which the commands read and write through the two functions passed in
    // init. Empty stands for the program folder; any other choice is kept as its path.
    QString m_line14;
    std::unique_ptr<ResultsStore> m_store;
    std::unique_ptr<QMdiArea> m_workspace;
    std::unique_ptr<NetworkSettingsDialog> m_dialog;
    std::unique_ptr<ResultsCommands> m_commands;
    InMemoryRegistry m_registry;
    NoWindows m_windows;
    // Null except in the registry test. The dialog then gets no tuning and its check box is
    // disabled.
    std::unique_ptr<NetworkClientTuning> m_tuning;
};

void TestNetworkSettings::init() {
    m_program = std::make_unique<TestFolder>();
    m_server = std::make_unique<TestFolder>();
    // With NetDir in place the program folder is accepted without the question about creating
    // directories.
    QDir().mkpath(m_program->path() + QStringLiteral("ScoreQen/NetDir"));
    m_dialogs = std::make_unique<FakeUserDialogs>();
    m_messages = std::make_unique<Messages>(m_sound, *m_dialogs);
    m_texts.setText(Slot::txtInvalidDirectory, QStringLiteral("invalid"));
    m_texts.setText(Slot::txtCreateDirectories, QStringLiteral("create?"));
    m_texts.setText(Slot::txtCannotCreateDirectories, QStringLiteral("cannot create"));
    m_store = std::make_unique<ResultsStore>(*m_messages, m_random, m_texts, m_clock, m_program->path());
    // Starts from an empty saved line, as when no other folder was ever chosen, and settles it
    // before the database is opened.
    m_line14 = m_store->settle(QString());
    QVERIFY(m_store->open());
    m_workspace = std::make_unique<QMdiArea>();
    m_dialog = std::make_unique<NetworkSettingsDialog>(*m_messages, m_texts, m_program->path(), nullptr);
    m_commands = std::make_unique<ResultsCommands>(
        ResultsCommands::Services{*m_store, *m_messages, m_sound, m_texts, *m_workspace, nullptr,
                                  [this] { return m_line14; }, [this](const QString& line) { m_line14 = line; }});
    m_commands->setNetworkDialog(m_dialog.get());
    // The sound fake is a plain member that lives through all tests. Without this, beeps from an
    // earlier test or from the set-up would spoil the checks on the first beep and on the whole
    // list.
    m_sound.beeps.clear();
}

// Takes the objects down before those they were built from: the commands were given the dialog,
// the store and the messages, and the dialog was given the tuning. The folders go last, after the
// store that has its database in them.
void TestNetworkSettings::cleanup() {
    m_commands.reset();
    m_dialog.reset();
    m_tuning.reset();
    m_workspace.reset();
    m_store.reset();
    m_messages.reset();
    m_dialogs.reset();
    m_server.reset();
    m_program.reset();
}

void TestNetworkSettings::netz1(const std::function<void(NetworkSettingsDialog&)>& act) {
    bool acted = false;
    // Must be queued before chooseResultsFolder, which returns only when the dialog is closed; the
    // timer fires inside that call. The lambda refers to locals of this function, which stay alive
    // during the wait. `act` therefore has to end with a button that closes the dialog.
    QTimer::singleShot(0, m_dialog.get(), [&] {
        act(*m_dialog);
        acted = true;
    });
    m_commands->chooseResultsFolder();
    // Shows that the dialog really ran, as otherwise the checks for an unchanged folder would pass
    // without testing anything. A failure here leaves only this helper, and the calling test goes
    // on.
    QVERIFY(acted);
    QVERIFY(!m_dialog->isVisible());
}

void TestNetworkSettings::localAndOkTakesTheProgramFolderWithoutAQuestion() {
    QDir().mkpath(m_server->path() + QStringLiteral("ScoreQen/NetDir"));
    // Starts on the server folder in both the store and the saved line, so that the return to the
    // program folder is a visible change.
    m_store->setDataRoot(m_server->path());
    m_line14 = m_server->path();
    netz1([&](NetworkSettingsDialog& dialog) {
        QCOMPARE(dialog.folderField()->text(), m_server->path());
        press(dialog, "Button1");
        QCOMPARE(dialog.folderField()->text(), m_program->path());
        press(dialog, "OK");
    });
    QCOMPARE(m_store->dataRoot(), m_program->path());
    QCOMPARE(m_line14, QString()); // the local database
    QVERIFY(m_dialogs->questions.isEmpty());
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(m_store->database().isOpen());
    QCOMPARE(m_store->database().folder(), m_program->path() + QStringLiteral("ScoreQen"));
}

void TestNetworkSettings::serverFolderWithoutScoreQenIsCreatedOnYes() {
    m_dialogs->answers = {true};
    netz1([&](NetworkSettingsDialog& dialog) {
        type(dialog, m_server->path());
        press(dialog, "OK");
    });
    QCOMPARE(m_dialogs->questions, QStringList{"create?"});
    // Exactly one beep, the question's: a successful creation adds no other sound.
    QCOMPARE(m_sound.beeps, QList<BeepKind>{BeepKind::Question});
    QVERIFY(QFileInfo(m_server->path() + QStringLiteral("ScoreQen/NetDir")).isDir());
    QCOMPARE(m_store->dataRoot(), m_server->path());
    QCOMPARE(m_line14, m_server->path());
    for (const char* table : {"Namen.DB", "Dat.DB", "NamenID.DB", "DatId.DB"})
        QVERIFY2(QFileInfo::exists(m_server->path() + QStringLiteral("ScoreQen/") + QLatin1String(table)), table);
    QCOMPARE(m_store->database().folder(), m_server->path() + QStringLiteral("ScoreQen"));
}

void TestNetworkSettings::scoreQenWithoutNetDirCannotBeCreated() {
    // The lower-case name is deliberate: an existing "scoreqen" counts as ScoreQen whatever its
    // case. With no such folder the same Yes creates everything, as in the test before; here it
    // ends in the error and NetDir is not added.
    QDir().mkpath(m_server->path() + QStringLiteral("scoreqen"));
    m_dialogs->answers = {true};
    netz1([&](NetworkSettingsDialog& dialog) {
        type(dialog, m_server->path());
        press(dialog, "OK");
    });
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.first().text, QStringLiteral("cannot create"));
    QCOMPARE(m_dialogs->messages.first().kind, MessageKind::Error);
    QVERIFY(!QFileInfo::exists(m_server->path() + QStringLiteral("scoreqen/NetDir")));
    QCOMPARE(m_store->dataRoot(), m_program->path());
    QCOMPARE(m_line14, QString()); // the local database
    QCOMPARE(m_store->database().folder(), m_program->path() + QStringLiteral("ScoreQen"));
}

void TestNetworkSettings::noKeepsTheFolderLastAccepted() {
    m_dialogs->answers = {false};
    netz1([&](NetworkSettingsDialog& dialog) {
        type(dialog, m_server->path());
        press(dialog, "OK");
    });
    QCOMPARE(m_dialogs->questions.size(), 1);
    QVERIFY(!QFileInfo::exists(m_server->path() + QStringLiteral("ScoreQen")));
    QCOMPARE(m_store->dataRoot(), m_program->path());
    QCOMPARE(m_line14, QString()); // the local database
}

void TestNetworkSettings::typedFolderGetsItsDelimiter() {
    QDir().mkpath(m_server->path() + QStringLiteral("Data/ScoreQen/NetDir"));
    netz1([&](NetworkSettingsDialog& dialog) {
        // The server path ends in a slash but "Data" does not. Typed as ".../Data", it must be
        // stored as ".../Data/", because paths are joined by plain appending and would otherwise
        // give ".../DataScoreQen".
        type(dialog, m_server->path() + QStringLiteral("Data"));
        press(dialog, "OK");
    });
    QCOMPARE(m_store->dataRoot(), m_server->path() + QStringLiteral("Data/"));
    QCOMPARE(m_line14, m_server->path() + QStringLiteral("Data/"));
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestNetworkSettings::folderThatDoesNotExistIsRefused() {
    netz1([&](NetworkSettingsDialog& dialog) {
        type(dialog, m_server->path() + QStringLiteral("missing/"));
        press(dialog, "OK");
    });
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.first().text, QStringLiteral("invalid"));
    QCOMPARE(m_sound.beeps.first(), BeepKind::Error);
    QCOMPARE(m_store->dataRoot(), m_program->path());
    QCOMPARE(m_line14, QString()); // the local database
}

void TestNetworkSettings::cancelReopensTheDatabaseInTheSameFolder() {
    // Closed beforehand, so that an open database at the end proves that Cancel opened it again.
    m_store->close();
    netz1([&](NetworkSettingsDialog& dialog) {
        type(dialog, m_server->path());
        press(dialog, "Cancel");
    });
    QCOMPARE(m_store->dataRoot(), m_program->path());
    QCOMPARE(m_line14, QString()); // the local database
    QVERIFY(m_dialogs->questions.isEmpty());
    QVERIFY(m_store->database().isOpen());
    QCOMPARE(m_store->database().folder(), m_program->path() + QStringLiteral("ScoreQen"));
}

void TestNetworkSettings::checkBoxIsDisabledWithoutARegistry() {
    auto* box = m_dialog->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
    QVERIFY(box->isChecked());
    QVERIFY(!box->isEnabled());
    QVERIFY(box->toolTip().contains(QStringLiteral("registry")));
    // Every control says what it is.
    for (QWidget* control : m_dialog->findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus && control->isVisibleTo(m_dialog.get()))
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
}

void TestNetworkSettings::registryErrorEndsTheSettingsWithDataRootUnchanged() {
    m_tuning = std::make_unique<NetworkClientTuning>(m_registry, m_windows, *m_messages, m_texts);
    m_dialog = std::make_unique<NetworkSettingsDialog>(*m_messages, m_texts, m_program->path(), m_tuning.get());
    // The assignment above destroyed the dialog that the commands were given in init, so they need
    // the new one before netz1 runs.
    m_commands->setNetworkDialog(m_dialog.get());
    QVERIFY(m_dialog->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isEnabled());
    // A string under this name makes the tuning fail. The server folder is complete, so nothing
    // but the registry can stop the change.
    m_registry.setValue(QStringLiteral("System\\CurrentControlSet\\Services\\LanmanServer\\Parameters"),
                        QStringLiteral("EnableOpLocks"), {InMemoryRegistry::Kind::String, QStringLiteral("1"), 0, {}});
    QDir().mkpath(m_server->path() + QStringLiteral("ScoreQen/NetDir"));
    m_store->close();
    netz1([&](NetworkSettingsDialog& dialog) {
        type(dialog, m_server->path());
        press(dialog, "OK");
    });
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.first().kind, MessageKind::Error);
    QVERIFY(m_dialogs->messages.first().text.contains(QStringLiteral("EnableOpLocks")));
    QCOMPARE(m_store->dataRoot(), m_program->path());
    QCOMPARE(m_line14, QString());          // the local database
    QVERIFY(!m_store->database().isOpen()); // the remaining steps did not run
    QCOMPARE(m_windows.restartOffers, 0);

    // A registry that takes the changes: the folder is accepted and the restart is offered.
    m_registry = InMemoryRegistry();
    // The registry was replaced in place, so the tuning built on it sees the empty one. The offers
    // count from 0 to 1 because no other test hands m_windows to a tuning.
    netz1([&](NetworkSettingsDialog& dialog) {
        type(dialog, m_server->path());
        press(dialog, "OK");
    });
    QCOMPARE(m_store->dataRoot(), m_server->path());
    QCOMPARE(m_windows.restartOffers, 1);
}

// With QUENTARA_SCREENSHOT_DIR set, the dialog and the maintenance message are saved as pictures.
void TestNetworkSettings::pictures() {
    const QString folder = qEnvironmentVariable("QUENTARA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("QUENTARA_SCREENSHOT_DIR is not set");
    m_dialog->findChild<QLabel*>(QStringLiteral("Label1"))
        ->setText(QStringLiteral("Perform Registry changes for more reliable data base operations!"));
    m_dialog->folderField()->setText(m_program->path());
    m_dialog->show();
    // Lets the event loop lay out and paint the window before it is grabbed.
    QTest::qWait(50);
    m_dialog->grab().save(folder + QStringLiteral("/network-dialog.png"));
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quentara"), QStringLiteral("Database is restructured!"),
                    QMessageBox::Ok);
    // show() returns at once, where exec() would wait for a click and the picture would never be
    // taken.
    box.show();
    QTest::qWait(50);
    box.grab().save(folder + QStringLiteral("/maintenance-message.png"));
}

// Supplies main() with the QApplication that the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestNetworkSettings)
#include "tst_networksettings.moc"
