#pragma once

#include "ImageList.h"
#include "MainFormServices.h"
#include "MainMenu.h"
#include "ToolRow.h"
#include "exercises/SessionSettings.h"
#include "language/TextSlots.h"
#include "platform/Messages.h"
#include "shell/SettingsLines.h"

#include <QMainWindow>
#include <array>
#include <memory>

class DrillHost;
class HintTracker;
class Launcher;
class TScDataForm;
class TScoreForm;
class InterfaceLanguage;
class QMdiArea;
class QMenu;
class PrivateFolder;
class SwitchControl;
class WavePlayer;

// The main window: a multiple-document frame with the menus, the tool row and the status bar.
// It owns the settings lines, the drill settings, the switches (check marks of its Options menu)
// and the five wave players. Its creation reads the settings file and restores everything from it.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    enum Wave { WrongSound = 1, PraiseSound = 2, WhistleSound = 3, ReduceSound = 4, CorrectSound = 5 };

    explicit TMainForm(MainFormServices services, QWidget* parent = nullptr);
    ~TMainForm() override;

    QString exeDir() const { return m_services.exeDir; }
    const MainFormServices& services() const { return m_services; }
    DrillHost& drillHost() { return *m_drillHost; }
    Launcher& launcher() { return *m_launcher; }

    // The training-record window that owns the results database, and the results table; both are
    // created after the main window.
    void attachResults(TScDataForm* scData, TScoreForm* score);
    // DataRoot: the folder that holds the results database folder "ScoreQen", with a trailing "/".
    QString dataRoot() const { return m_dataRoot; }
    // Whether the start-up found the folder of line 14 unreachable and fell back to the program folder.
    bool serverUnavailable() const { return m_serverUnavailable; }
    QString settingsPath() const;
    SettingsLines& settingsLines() { return m_settings; }
    SessionSettings& session() { return m_session; }
    TextSlots& texts() { return m_texts; }
    Messages& messages() { return m_messages; }
    const MainMenu& menu() const { return m_menu; }
    const ToolRow& toolRow() const { return m_toolRow; }
    QMdiArea* mdiArea() const { return m_mdiArea; }
    const ImageList& images() const { return m_images; }
    InterfaceLanguage& language() { return *m_language; }

    // The help file of the interface language; only its name is recorded here.
    QString helpFile() const { return m_helpFile; }
    void setHelpFile(const QString& path) { m_helpFile = path; }

    bool soundOn() const;
    bool stressOn() const;
    bool enterNameOn() const;
    bool timeLimitOn() const;
    bool noResultsTableOn() const;
    bool lockOn() const;

    WavePlayer& wavePlayer(int number);
    // Loads a wave file into a player. A failure switches the sound off and is reported once
    // for a run of failures; the caller goes on either way.
    bool LoadWave(int player, const QString& path);

    // Writes the settings lines to the settings file now; returns false and fills *error on failure.
    bool writeSettings(QString* error = nullptr);

    // The status-bar text: the long part of the hint under the mouse.
    QString statusText() const;
    void DisplayHint(const QString& hint);
    // Context help for the focused control, or for the active window.
    void PopupMenu1Popup();

public slots:
    void ToolButton5Click();
    void Stress1Click();
    void Entername1Click();
    void Noresultstable1Click();
    void Soundon1Click();
    void ToggleLock();
    void Help2Click();
    void ToolButton13Click();
    void RList1Click();
    void ComboBox1Change(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void FormShow();
    void settleDatabaseLocation();
    void restoreSwitches();
    void showSessionInToolRow();
    void connectHandlers();
    void applySpinRule(WholeNumberSpinEdit* edit, qint32* target, qint32 factor, std::optional<qint32> maximum);
    void setTimeLimitBackground();
    void updateWindowList();
    bool askChildrenToClose();

    MainFormServices m_services;
    SettingsLines m_settings;
    SessionSettings m_session;
    TextSlots m_texts;
    Messages m_messages;
    ImageList m_images;
    MainMenu m_menu;
    ToolRow m_toolRow;
    QMdiArea* m_mdiArea = nullptr;
    HintTracker* m_hints = nullptr;
    std::array<std::unique_ptr<WavePlayer>, 5> m_wavePlayers;
    std::unique_ptr<InterfaceLanguage> m_language;
    std::unique_ptr<DrillHost> m_drillHost;
    Launcher* m_launcher = nullptr;
    TScDataForm* m_scData = nullptr;
    TScoreForm* m_score = nullptr;
    std::unique_ptr<PrivateFolder> m_privateFolder;
    QString m_dataRoot;
    bool m_serverUnavailable = false;

    SwitchControl* m_timeLimit = nullptr;
    SwitchControl* m_stress = nullptr;
    SwitchControl* m_enterName = nullptr;
    SwitchControl* m_noResultsTable = nullptr;
    SwitchControl* m_sound = nullptr;
    SwitchControl* m_lock = nullptr;
    QString m_helpFile;
    bool m_shown = false;
};
