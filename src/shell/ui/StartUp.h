#pragma once

#include "MainFormServices.h"

#include <memory>

class TInfoForm;
class TMainForm;
class TNetDialogForm;
class TPasswordForm;
class TReadmeForm;
class TScDataForm;
class TScoreForm;

// The program's start: the splash window, the long-lived windows in their order, the interface
// language, the maximised main window, then the event loop.
class StartUp {
public:
    explicit StartUp(MainFormServices services);
    ~StartUp();

    // Everything up to the visible main window, with the splash window gone again.
    void start();
    // start(), then the event loop until the main window is closed.
    int run();

    TMainForm* mainForm() const { return m_mainForm.get(); }
    TReadmeForm* readmeForm() const { return m_readmeForm.get(); }
    TScoreForm* scoreForm() const { return m_scoreForm.get(); }

private:
    MainFormServices m_services;
    std::unique_ptr<TMainForm> m_mainForm;
    std::unique_ptr<TInfoForm> m_infoForm;
    std::unique_ptr<TReadmeForm> m_readmeForm;
    std::unique_ptr<TPasswordForm> m_passwordForm;
    std::unique_ptr<TNetDialogForm> m_netDialogForm;
    std::unique_ptr<TScDataForm> m_scDataForm;
    std::unique_ptr<TScoreForm> m_scoreForm;
};
