#include "StartUp.h"

#include "MainWindow.h"
#include "SplashWindow.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <functional>

namespace {
// Runs a step once a window's first frame is on the screen: its first paint event queues the step,
// and queued calls run after the painted frame has been handed to the window system.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> step)
        : QObject(window)
        , m_window(window)
        , m_step(std::move(step)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Any widget of the window may be the first one painted.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_step();
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_step;
};
} // namespace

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
    // The sound output is connected to no earlier than now, and only at the first start: a machine
    // without one is told after the first frame. Later starts connect when a drill first plays.
    MainWindow* form = m_mainForm.get();
    new AfterFirstFrame(form, [form] { form->prepareSoundOutput(); });
}

int StartUp::run() {
    start();
    return QApplication::exec();
}
