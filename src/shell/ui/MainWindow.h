#pragma once

#include "ImageList.h"
#include "MainMenu.h"
#include "MainWindowServices.h"
#include "ToolRow.h"
#include "exercises/SessionSettings.h"
#include "language/TextSlots.h"
#include "platform/Messages.h"
#include "results/ui/RankingChoice.h"
#include "shell/DrillSettingsEdits.h"
#include "shell/SettingsLines.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class CheatLock;
class DatabaseConnection;
class ContextHelp;
class DrillHost;
class HintTracker;
class InterfaceLanguage;
class Launcher;
class ProgramSounds;
class QMdiArea;
class ResultsCommands;
class ResultsStore;
class Switches;
class InfoWindow;
class NetworkSettingsDialog;
class PasswordDialog;
class ReadmeWindow;
class ResultsTableWindow;
class WholeNumberSpinEdit;
class WeakFactsReview;
class WindowCommands;

// The main window: a multiple-document frame with the menus, the tool row and the status bar. It
// owns the settings lines, the drill settings, the switches, the program's sounds, the results
// store and the other long-lived windows, and wires them to its menus and tool row. Its creation
// reads the settings file and restores everything from it.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up, after the main window: the password and network dialogs, then the interface
    // language named in the settings and the message about an unreachable server folder. The
    // results table, the training record, the read-me and the info window are built when first opened.
    void createLongLivedWindows();
    void applyStartupLanguage();
    // After the first frame: at the first start, the connection to the sound output and the report
    // of a machine without one for the sounds loaded until then (ProgramSounds::prepareOutputAtStart).
    void prepareSoundOutput();

    // What the settings file will hold, the drill settings, the texts and DataRoot, for a look.
    const SettingsLines& settingsLines() const { return m_settings; }
    const SessionSettings& session() const { return m_session; }
    const TextSlots& texts() const { return m_texts; }
    ProgramSounds& sounds() { return *m_sounds; }
    QString dataRoot() const;
    // The help file of the interface language.
    QString helpFile() const;

    // The status-bar text: the long part of the hint under the mouse.
    QString statusText() const;
    void displayHint(const QString& hint);
    // Context help for the focused control, or for the active window.
    void showContextHelp();
    // The help window at a topic (the Help button of a message box); a missing file is named.
    void showHelpTopic(int topic);

public slots:
    void toggleLock();
    void showHelpContents();
    void showReadMe();
    void showInfo();
    void startDrillAgain();
    void openResultsTable();
    // Opens the class report over `opener` (the main window, or the results table it was asked from).
    void openClassReport(QWidget* opener);
    void choosePlayerCount(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The sounds, help, read-me and language files that come with the program.
    QString programFolder() const { return m_services.folders.programFolder; }
    // The settings file and the local results database.
    QString userFolder() const { return m_services.folders.userFolder; }
    void readSettings();
    void writeSettings();
    void openResults();
    // The results table, built at the first call with the texts of the interface language and the
    // key and period kept until then.
    ResultsTableWindow& resultsTable();
    void chooseDrill(ExerciseType type);
    // Options > Fact map: asks the player's name, the player named last suggested, and opens the map.
    void openFactMap();
    // The results database, opened when it is closed; null when it could not be (the user was told).
    DatabaseConnection* openDatabase();
    void showSessionInToolRow();
    void connectHandlers();
    void connectSpinEdit(WholeNumberSpinEdit* edit, DrillSettingsEdits::Box box);
    void updateWindowList();
    void returnFocusToDrill();
    bool askChildrenToClose();

    MainWindowServices m_services;
    SettingsLines m_settings;
    SessionSettings m_session;
    // The tool row's boxes change the drill settings only through here, where the lock holds them.
    DrillSettingsEdits m_drillSettings;
    TextSlots m_texts;
    Messages m_messages;
    ImageList m_images;
    MainMenu m_menu;
    ToolRow m_toolRow;
    QMdiArea* m_mdiArea = nullptr;
    HintTracker* m_hints = nullptr;
    Switches* m_switches = nullptr;
    std::unique_ptr<CheatLock> m_lock;
    std::unique_ptr<WindowCommands> m_windowCommands;
    ContextHelp* m_contextHelp = nullptr;
    std::unique_ptr<ProgramSounds> m_sounds;
    std::unique_ptr<ResultsStore> m_results;
    std::unique_ptr<ResultsCommands> m_resultsCommands;
    std::unique_ptr<InterfaceLanguage> m_language;
    std::unique_ptr<DrillHost> m_drillHost;
    Launcher* m_launcher = nullptr;
    std::unique_ptr<WeakFactsReview> m_weakFacts;

    // What the results table shows when it is next opened, kept also before it is first built.
    RankingChoice m_rankingChoice;

    // The other long-lived windows; they go before the services above that they use. The results
    // table is null until it is first opened (the training record is built by ResultsCommands).
    std::unique_ptr<InfoWindow> m_infoWindow;
    std::unique_ptr<ReadmeWindow> m_readmeWindow;
    std::unique_ptr<PasswordDialog> m_passwordDialog;
    std::unique_ptr<NetworkSettingsDialog> m_networkDialog;
    std::unique_ptr<ResultsTableWindow> m_resultsTable;

    bool m_shown = false;
    // The main window was closed while a round was ending; it closes when the round has ranked.
    bool m_closingAfterRound = false;
};
