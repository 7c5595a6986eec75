#include "MainMenu.h"

#include "Hints.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QAction* separator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* menu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction* radio(QAction* action, QActionGroup* group) {
    action->setCheckable(true);
    group->addAction(action);
    return action;
}
} // namespace

QAction* MainMenu::drillItem(ExerciseType type) const {
    switch (type) {
    case ExerciseType::Add:
        return Add1;
    case ExerciseType::Subtract:
        return Subtract1;
    case ExerciseType::Multiply:
        return Multiply1;
    case ExerciseType::Divide:
        return Divide1;
    case ExerciseType::Mixed:
        return Mixed1;
    case ExerciseType::FractAdd:
        return Addieren1;
    case ExerciseType::FractSubtract:
        return Subtrahieren1;
    case ExerciseType::FractMultiply:
        return Multiplizieren1;
    case ExerciseType::FractDivide:
        return Dividieren1;
    case ExerciseType::FractMixed:
        return Gemischt1;
    }
    return nullptr;
}

MainMenu MainMenu::build(QMenuBar* bar, QObject* owner) {
    MainMenu m;
    bar->setObjectName(QStringLiteral("MainMenu1"));
    m.drillGroup = new QActionGroup(owner);
    m.fractionGroup = new QActionGroup(owner);
    m.languageGroup = new QActionGroup(owner);

    m.Choice1 = menu(bar, "Choice1", QStringLiteral("&Choice"));
    m.Add1 = radio(item(m.Choice1, "Add1", QStringLiteral("&Add")), m.drillGroup);
    m.Subtract1 = radio(item(m.Choice1, "Subtract1", QStringLiteral("&Subtract")), m.drillGroup);
    m.Multiply1 = radio(item(m.Choice1, "Multiply1", QStringLiteral("&Multiply")), m.drillGroup);
    m.Divide1 = radio(item(m.Choice1, "Divide1", QStringLiteral("&Divide")), m.drillGroup);
    m.Mixed1 = radio(item(m.Choice1, "Mixed1", QStringLiteral("Mi&xed")), m.drillGroup);
    separator(m.Choice1, "N4");
    m.Fractions1 = m.Choice1->addMenu(QStringLiteral("&Fractions"));
    m.Fractions1->setObjectName(QStringLiteral("Fractions1"));
    m.Fractions1->menuAction()->setObjectName(QStringLiteral("Fractions1"));
    radio(m.Fractions1->menuAction(), m.drillGroup);
    m.Addieren1 = radio(item(m.Fractions1, "Addieren1", QStringLiteral("Addieren")), m.fractionGroup);
    m.Subtrahieren1 = radio(item(m.Fractions1, "Subtrahieren1", QStringLiteral("Subtrahieren")), m.fractionGroup);
    m.Multiplizieren1 = radio(item(m.Fractions1, "Multiplizieren1", QStringLiteral("Multiplizieren")), m.fractionGroup);
    m.Dividieren1 = radio(item(m.Fractions1, "Dividieren1", QStringLiteral("Dividieren")), m.fractionGroup);
    m.Gemischt1 = radio(item(m.Fractions1, "Gemischt1", QStringLiteral("Gemischt")), m.fractionGroup);
    separator(m.Choice1, "N3");
    m.Close1 = item(m.Choice1, "Close1", QStringLiteral("&Close"));
    // Ctrl+Q quits as on every desktop, whatever key scheme the platform reports.
    m.Close1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    m.Options1 = menu(bar, "Options1", QStringLiteral("&Options"));
    m.Timelimit1 = item(m.Options1, "Timelimit1", QStringLiteral("&Time limit"));
    m.Stress1 = item(m.Options1, "Stress1", QStringLiteral("&Stress"));
    m.Entername1 = item(m.Options1, "Entername1", QStringLiteral("Enter &name"));
    m.Mogelnverhindern1 = item(m.Options1, "Mogelnverhindern1", QStringLiteral("Mogeln verhindern"));
    m.Noresultstable1 = item(m.Options1, "Noresultstable1", QStringLiteral("No results table"));
    m.Soundon1 = item(m.Options1, "Soundon1", QStringLiteral("S&ound on"));
    for (QAction* check : {m.Timelimit1, m.Stress1, m.Entername1, m.Mogelnverhindern1, m.Noresultstable1, m.Soundon1})
        check->setCheckable(true);
    separator(m.Options1, "N2");
    m.RList1 = item(m.Options1, "RList1", QStringLiteral("RList"));
    m.Uebungsdaten = item(m.Options1, "Uebungsdaten", QString::fromUtf8("Übungsdaten"));
    m.Netz1 = item(m.Options1, "Netz1", QStringLiteral("Netz"));
    m.Pack1 = item(m.Options1, "Pack1", QStringLiteral("Pack"));
    separator(m.Options1, "N1");
    m.English1 = radio(item(m.Options1, "English1", QStringLiteral("&English")), m.languageGroup);
    m.English1->setChecked(true);
    m.Deutsch1 = radio(item(m.Options1, "Deutsch1", QStringLiteral("&Deutsch")), m.languageGroup);
    m.other1 = radio(item(m.Options1, "other1", QStringLiteral("other")), m.languageGroup);
    m.other1->setVisible(false);
    // These hints stay in every language.
    Hints::set(m.English1, QStringLiteral("Interface language"));
    Hints::set(m.Deutsch1, QStringLiteral("Benutzersprache"));
    m.Language1 = item(m.Options1, "Language1", QStringLiteral("Language"));

    m.Windows1 = menu(bar, "Windows1", QStringLiteral("&Windows"));
    m.Sidebyside1 = item(m.Windows1, "Sidebyside1", QStringLiteral("&Side by side"));
    m.Cascade1 = item(m.Windows1, "Cascade1", QStringLiteral("&Cascade"));
    m.Arrange1 = item(m.Windows1, "Arrange1", QStringLiteral("&Arrange symbols"));
    m.Restoreall1 = item(m.Windows1, "Restoreall1", QStringLiteral("Restore all"));
    m.Minimizeall1 = item(m.Windows1, "Minimizeall1", QStringLiteral("&Minimise all"));
    m.Closeall1 = item(m.Windows1, "Closeall1", QStringLiteral("C&lose all"));
    m.WindowListSeparator = separator(m.Windows1, "WindowListSeparator");
    m.WindowListSeparator->setVisible(false);

    m.Help1 = menu(bar, "Help1", QStringLiteral("&Help"));
    m.Help2 = item(m.Help1, "Help2", QStringLiteral("&Help"));
    m.ReadMe1 = item(m.Help1, "ReadMe1", QStringLiteral("&ReadMe"));
    m.Info1 = item(m.Help1, "Info1", QStringLiteral("&Info"));
    return m;
}
