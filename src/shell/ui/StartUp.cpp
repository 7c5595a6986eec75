#include "StartUp.h"

#include "MainWindow.h"
#include "SplashWindow.h"

#include <QApplication>
#include <QScreen>

StartUp::StartUp(MainWindowServices services)
    : m_services(std::move(services)) {}

StartUp::~StartUp() = default;

void StartUp::start() {
    QApplication::setApplicationName(QStringLiteral("Quentara"));

    auto splash = std::make_unique<SplashWindow>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    m_mainForm = std::make_unique<MainWindow>(m_services);
    m_mainForm->createLongLivedWindows();
    // The texts come only now, since the text sets also write to the other long-lived windows.
    m_mainForm->applyStartupLanguage();

    // Without a window manager a window cannot be maximised; it then fills the screen all the same.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_mainForm->setGeometry(screen->availableGeometry());
    // The first showing opens the results database.
    m_mainForm->showMaximized();
    splash->hide();
}

int StartUp::run() {
    start();
    return QApplication::exec();
}
