// The second reference for the start-up benchmark: a plain Qt Widgets program that shows the same
// first frame as Quentara, made the ordinary way. An MDI main window with the same four menus and
// their items, a tool row with as many tool buttons, spin boxes and the combo box, the program's own
// pictures (PNG files built into it, loaded through QIcon), and the same status bar. No database,
// no sound, no hidden windows, no text set. Links Qt Widgets only.
//
//   same_frame_reference [--stay]

#include "FirstFrameProbe.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {
constexpr int ButtonHeight = 24;

QIcon picture(const char* name) {
    return QIcon(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
}

void addItems(QMenu* menu, std::initializer_list<const char*> items, QActionGroup* group = nullptr,
              bool checkable = false) {
    for (const char* item : items) {
        if (!*item) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(item));
        action->setCheckable(checkable || group);
        if (group)
            group->addAction(action);
    }
}

void gap(QToolBar* bar, int width = 8) {
    auto* spacer = new QWidget(bar);
    spacer->setFixedSize(width, ButtonHeight);
    bar->addWidget(spacer);
}

void button(QToolBar* bar, const char* image, bool checkable = false) {
    auto* b = new QToolButton(bar);
    b->setIcon(picture(image));
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    b->setIconSize(QSize(ButtonHeight - 2, ButtonHeight - 2));
    b->setFixedSize(ButtonHeight + 6, ButtonHeight + 6);
    bar->addWidget(b);
}

void label(QToolBar* bar, const char* image, int width) {
    auto* l = new QLabel(bar);
    l->setFixedSize(width, ButtonHeight + 6);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(picture(image).pixmap(QSize(qMin(width, ButtonHeight), ButtonHeight)));
    bar->addWidget(l);
}

void spinBox(QToolBar* bar, int value) {
    auto* spin = new QSpinBox(bar);
    spin->setRange(0, 9999);
    spin->setValue(value);
    spin->setFixedWidth(60);
    bar->addWidget(spin);
}

void buildMenus(QMenuBar* bar, QObject* owner) {
    QMenu* choice = bar->addMenu(QStringLiteral("Choice"));
    auto* drills = new QActionGroup(owner);
    addItems(choice, {"Add", "Subtract", "Multiply", "Divide", "Mixed"}, drills);
    choice->addSeparator();
    QMenu* fractions = choice->addMenu(QStringLiteral("Fractions"));
    addItems(fractions, {"Addieren", "Subtrahieren", "Multiplizieren", "Dividieren", "Gemischt"},
             new QActionGroup(owner));
    addItems(choice, {"", "Close"});
    QMenu* options = bar->addMenu(QStringLiteral("Options"));
    addItems(options, {"Time limit", "Stress", "Enter name", "Prevent cheating", "No results table", "Sound on"},
             nullptr, true);
    addItems(options, {"", "Results table", "Memory", "Network settings", "Restructure database", ""});
    auto* languages = new QActionGroup(owner);
    addItems(options, {"English", "Deutsch"}, languages);
    languages->actions().constFirst()->setChecked(true);
    addItems(options, {"Language file"});
    QMenu* windows = bar->addMenu(QStringLiteral("Windows"));
    addItems(windows, {"Side by side", "Cascade", "Arrange symbols", "Restore all", "Minimise all", "Close all"});
    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    addItems(help, {"Help", "ReadMe", "Info"});
}

QToolBar* buildToolRow(QMainWindow* window) {
    auto* bar = new QToolBar(window);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(ButtonHeight, ButtonHeight));
    gap(bar);
    button(bar, "icon-01");
    gap(bar, 23);
    label(bar, "range", 32);
    spinBox(bar, 12);
    gap(bar);
    label(bar, "tasks", 24);
    spinBox(bar, 10);
    gap(bar);
    button(bar, "icon-13", true);
    spinBox(bar, 10);
    gap(bar);
    label(bar, "players", 20);
    auto* players = new QComboBox(bar);
    players->setEditable(true);
    players->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    players->setFixedWidth(44);
    bar->addWidget(players);
    gap(bar);
    button(bar, "stress-up", true);
    gap(bar);
    button(bar, "icon-15", true);
    gap(bar);
    button(bar, "icon-00");
    gap(bar);
    button(bar, "icon-06");
    button(bar, "icon-16");
    gap(bar);
    button(bar, "icon-11", true);
    button(bar, "icon-23", true);
    gap(bar);
    button(bar, "icon-05", true);
    gap(bar, 24);
    button(bar, "icon-03");
    return bar;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quentara"));
    window.setWindowIcon(picture("app-icon"));
    window.setCentralWidget(new QMdiArea);
    buildMenus(window.menuBar(), &window);
    window.addToolBar(Qt::TopToolBarArea, buildToolRow(&window));
    // Quentara's status bar shows only the hint of what the pointer is over, nothing at the start.
    window.statusBar()->setSizeGripEnabled(true);
    FirstFrameProbe probe(&window, app.arguments().contains(QStringLiteral("--stay")));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
