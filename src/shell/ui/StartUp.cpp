#include "StartUp.h"

#include "InterfaceLanguage.h"
#include "TInfoForm.h"
#include "TMainForm.h"
#include "TPasswordForm.h"
#include "TReadmeForm.h"
#include "TSplashForm.h"
#include "results/ui/TNetDialogForm.h"
#include "results/ui/TScDataForm.h"
#include "results/ui/TScoreForm.h"

#include <QApplication>
#include <QScreen>

StartUp::StartUp(MainFormServices services)
    : m_services(std::move(services)) {}

StartUp::~StartUp() = default;

void StartUp::start() {
    QApplication::setApplicationName(QStringLiteral("Quentara"));

    auto splash = std::make_unique<TSplashForm>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    m_mainForm = std::make_unique<TMainForm>(m_services);
    m_infoForm = std::make_unique<TInfoForm>(m_mainForm.get());
    m_readmeForm = std::make_unique<TReadmeForm>(m_mainForm.get());
    m_passwordForm = std::make_unique<TPasswordForm>(m_mainForm.get());
    m_netDialogForm = std::make_unique<TNetDialogForm>(m_mainForm.get());
    m_scDataForm = std::make_unique<TScDataForm>(m_mainForm->messages(), m_services.random, m_mainForm->texts(),
                                                 m_services.clock, m_services.exeDir, m_mainForm.get());
    m_scoreForm = std::make_unique<TScoreForm>(m_scDataForm->database(), m_mainForm->messages(), m_mainForm->texts(),
                                               m_services.clock, m_mainForm.get());
    m_mainForm->attachResults(m_scDataForm.get(), m_scoreForm.get());

    // The texts come only now, since the text sets also write to the other long-lived windows.
    InterfaceLanguage& language = m_mainForm->language();
    language.addWindow(m_passwordForm.get());
    language.addWindow(m_netDialogForm.get());
    language.addWindow(m_scoreForm.get());
    language.setReadmeForm(m_readmeForm.get());
    language.applyStartupChoice();
    if (m_mainForm->serverUnavailable())
        m_mainForm->messages().error(m_mainForm->texts().txtServerUnavailable());

    // Without a window manager a window cannot be maximised; it then fills the screen all the same.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_mainForm->setGeometry(screen->availableGeometry());
    m_mainForm->showMaximized();
    splash->hide();
}

int StartUp::run() {
    start();
    return QApplication::exec();
}
