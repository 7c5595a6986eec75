#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class Messages;
class QMdiArea;
class QWidget;
class ResultsStore;
class SoundSystem;
class TextSlots;
class NetworkSettingsDialog;
class TrainingRecordWindow;

// The main window's commands on the results database: the training record (menu item trainingRecord
// and its tool button), maintenance (packDatabase) and the network settings (resultsFolder and its tool button).
class ResultsCommands {
public:
    struct Services {
        ResultsStore& store;
        Messages& messages;
        SoundSystem& sound;
        const TextSlots& texts;
        QMdiArea& workspace;
        QWidget* owner;
        // Line 14 of the settings: the folder last accepted as DataRoot.
        std::function<QString()> line14;
        std::function<void(const QString&)> setLine14;
    };

    explicit ResultsCommands(Services services);
    ~ResultsCommands();

    // The single training-record window is built the first time it is opened, with the owner as its
    // parent, unless one is given here.
    void setSingleRecordWindow(TrainingRecordWindow* window) { m_single = window; }
    // The single window; null until it was first opened (or given).
    TrainingRecordWindow* singleRecordWindow() const { return m_single; }
    void setNetworkDialog(NetworkSettingsDialog* dialog) { m_netDialog = dialog; }

    // openTrainingRecord: refused while the database is not local; otherwise shows the single
    // training-record window (built at its first opening), or, while it is on the screen, opens one more extra instance
    // as a child window with the tool bar. Returns the extra instance when one was opened.
    TrainingRecordWindow* openTrainingRecord();

    // packDatabase: refused while the database is not local; otherwise the maintenance under the busy
    // cursor, with the training-record windows' tables closed meanwhile and open again before the
    // closing message.
    void packDatabase();

    // chooseResultsFolder: the folder chosen in the network dialog becomes DataRoot (and line 14 when its
    // "ScoreQen/NetDir/" exists or has just been created), and the database is opened again there;
    // also after Cancel. A registry error ends it with the error box, DataRoot unchanged.
    void chooseResultsFolder();

private:
    // The single training-record window and the extra ones in the workspace, as far as they exist.
    QList<TrainingRecordWindow*> recordWindows() const;
    // The database lies in the program folder.
    bool databaseIsLocal() const;
    // The error beep and txtLocalOnly in an information box.
    void refuseAsNotLocal();

    Services m_services;
    std::unique_ptr<TrainingRecordWindow> m_ownSingle;
    TrainingRecordWindow* m_single = nullptr;
    NetworkSettingsDialog* m_netDialog = nullptr;
};
