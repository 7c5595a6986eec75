#pragma once

#include "MainWindowServices.h"

#include <memory>

class MainWindow;

// The program's start: the splash window, the long-lived windows in their order, the interface
// language, the maximised main window, then the event loop.
class StartUp {
public:
    explicit StartUp(MainWindowServices services);
    ~StartUp();

    // Everything up to the visible main window, with the splash window gone again.
    void start();
    // start(), then the event loop until the main window is closed.
    int run();

    MainWindow* mainForm() const { return m_mainForm.get(); }

private:
    MainWindowServices m_services;
    std::unique_ptr<MainWindow> m_mainForm;
};
