#pragma once

#include <QList>
#include <QString>
#include <functional>

class Messages;
class QMdiArea;
class QWidget;
class ResultsStore;
class SoundSystem;
class TextSlots;
class TNetDialogForm;
class TScDataForm;

// The main window's commands on the results database: the training record (menu item Uebungsdaten
// and its tool button), maintenance (Pack1) and the network settings (Netz1 and its tool button).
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

    void setSingleRecordWindow(TScDataForm* window) { m_single = window; }
    void setNetworkDialog(TNetDialogForm* dialog) { m_netDialog = dialog; }

    // UebungsdatenClick: refused while the database is not local; otherwise shows the single
    // training-record window, or, while it is on the screen, opens one more extra instance as a child
    // window with the tool bar. Returns the extra instance when one was opened.
    TScDataForm* UebungsdatenClick();

    // Pack1Click: refused while the database is not local; otherwise the maintenance under the busy
    // cursor, with the training-record windows' tables closed meanwhile and open again before the
    // closing message.
    void Pack1Click();

    // Netz1Click: the folder chosen in the network dialog becomes DataRoot (and line 14 when its
    // "ScoreQen/NetDir/" exists or has just been created), and the database is opened again there;
    // also after Cancel. A registry error ends it with the error box, DataRoot unchanged.
    void Netz1Click();

private:
    // The single training-record window and the extra ones in the workspace.
    QList<TScDataForm*> recordWindows() const;
    // The database lies in the program folder.
    bool databaseIsLocal() const;
    // The error beep and txtLocalOnly in an information box.
    void refuseAsNotLocal();

    Services m_services;
    TScDataForm* m_single = nullptr;
    TNetDialogForm* m_netDialog = nullptr;
};
