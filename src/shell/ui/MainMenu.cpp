#include "MainMenu.h"

#include "platform/ui/Hints.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
QAction* item(QMenu* menu, const QString& caption) {
    return menu->addAction(caption);
}

QAction* separator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* menu(QMenuBar* bar, const QString& caption) {
    return bar->addMenu(caption);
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
        return addDrill;
    case ExerciseType::Subtract:
        return subtractDrill;
    case ExerciseType::Multiply:
        return multiplyDrill;
    case ExerciseType::Divide:
        return divideDrill;
    case ExerciseType::Mixed:
        return mixedDrill;
    case ExerciseType::FractAdd:
        return fractionAddDrill;
    case ExerciseType::FractSubtract:
        return fractionSubtractDrill;
    case ExerciseType::FractMultiply:
        return fractionMultiplyDrill;
    case ExerciseType::FractDivide:
        return fractionDivideDrill;
    case ExerciseType::FractMixed:
        return fractionMixedDrill;
    }
    return nullptr;
}

MainMenu MainMenu::build(QMenuBar* bar, QObject* owner) {
    MainMenu m;
    bar->setObjectName(QStringLiteral("MainMenu1"));
    m.drillGroup = new QActionGroup(owner);
    m.fractionGroup = new QActionGroup(owner);
    m.languageGroup = new QActionGroup(owner);

    m.choiceMenu = menu(bar, QStringLiteral("&Choice"));
    m.addDrill = radio(item(m.choiceMenu, QStringLiteral("&Add")), m.drillGroup);
    m.subtractDrill = radio(item(m.choiceMenu, QStringLiteral("&Subtract")), m.drillGroup);
    m.multiplyDrill = radio(item(m.choiceMenu, QStringLiteral("&Multiply")), m.drillGroup);
    m.divideDrill = radio(item(m.choiceMenu, QStringLiteral("&Divide")), m.drillGroup);
    m.mixedDrill = radio(item(m.choiceMenu, QStringLiteral("Mi&xed")), m.drillGroup);
    separator(m.choiceMenu, "N4");
    m.fractionsMenu = m.choiceMenu->addMenu(QStringLiteral("&Fractions"));
    radio(m.fractionsMenu->menuAction(), m.drillGroup);
    m.fractionAddDrill = radio(item(m.fractionsMenu, QStringLiteral("Addieren")), m.fractionGroup);
    m.fractionSubtractDrill = radio(item(m.fractionsMenu, QStringLiteral("Subtrahieren")), m.fractionGroup);
    m.fractionMultiplyDrill = radio(item(m.fractionsMenu, QStringLiteral("Multiplizieren")), m.fractionGroup);
    m.fractionDivideDrill = radio(item(m.fractionsMenu, QStringLiteral("Dividieren")), m.fractionGroup);
    m.fractionMixedDrill = radio(item(m.fractionsMenu, QStringLiteral("Gemischt")), m.fractionGroup);
    separator(m.choiceMenu, "N3");
    m.closeProgram = item(m.choiceMenu, QStringLiteral("&Close"));
    // Ctrl+Q quits as on every desktop, whatever key scheme the platform reports.
    m.closeProgram->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    m.optionsMenu = menu(bar, QStringLiteral("&Options"));
    m.timeLimitSwitch = item(m.optionsMenu, QStringLiteral("&Time limit"));
    m.stressSwitch = item(m.optionsMenu, QStringLiteral("&Stress"));
    m.enterNameSwitch = item(m.optionsMenu, QStringLiteral("Enter &name"));
    m.lockSwitch = item(m.optionsMenu, QStringLiteral("Mogeln verhindern"));
    m.noResultsTableSwitch = item(m.optionsMenu, QStringLiteral("No results table"));
    m.soundSwitch = item(m.optionsMenu, QStringLiteral("S&ound on"));
    for (QAction* check :
         {m.timeLimitSwitch, m.stressSwitch, m.enterNameSwitch, m.lockSwitch, m.noResultsTableSwitch, m.soundSwitch})
        check->setCheckable(true);
    separator(m.optionsMenu, "N2");
    m.resultsTable = item(m.optionsMenu, QStringLiteral("RList"));
    m.trainingRecord = item(m.optionsMenu, QString::fromUtf8("Übungsdaten"));
    m.resultsFolder = item(m.optionsMenu, QStringLiteral("Netz"));
    m.packDatabase = item(m.optionsMenu, QStringLiteral("Pack"));
    separator(m.optionsMenu, "N1");
    m.englishItem = radio(item(m.optionsMenu, QStringLiteral("&English")), m.languageGroup);
    m.englishItem->setChecked(true);
    m.germanItem = radio(item(m.optionsMenu, QStringLiteral("&Deutsch")), m.languageGroup);
    m.otherLanguageItem = radio(item(m.optionsMenu, QStringLiteral("other")), m.languageGroup);
    m.otherLanguageItem->setVisible(false);
    // These hints stay in every language.
    Hints::set(m.englishItem, QStringLiteral("Interface language"));
    Hints::set(m.germanItem, QStringLiteral("Benutzersprache"));
    m.languageFileItem = item(m.optionsMenu, QStringLiteral("Language"));

    m.windowsMenu = menu(bar, QStringLiteral("&Windows"));
    m.tileSideBySide = item(m.windowsMenu, QStringLiteral("&Side by side"));
    m.cascade = item(m.windowsMenu, QStringLiteral("&Cascade"));
    m.arrangeIcons = item(m.windowsMenu, QStringLiteral("&Arrange symbols"));
    m.restoreAll = item(m.windowsMenu, QStringLiteral("Restore all"));
    m.minimizeAll = item(m.windowsMenu, QStringLiteral("&Minimise all"));
    m.closeAll = item(m.windowsMenu, QStringLiteral("C&lose all"));
    m.windowListSeparator = m.windowsMenu->addSeparator();
    m.windowListSeparator->setVisible(false);

    m.helpMenu = menu(bar, QStringLiteral("&Help"));
    m.helpContents = item(m.helpMenu, QStringLiteral("&Help"));
    m.readMeItem = item(m.helpMenu, QStringLiteral("&ReadMe"));
    m.infoItem = item(m.helpMenu, QStringLiteral("&Info"));
    m.visitParts([](const char* name, auto* part) { part->setObjectName(QString::fromLatin1(name)); });
    for (QMenu* submenu : {m.choiceMenu, m.fractionsMenu, m.optionsMenu, m.windowsMenu, m.helpMenu})
        submenu->menuAction()->setObjectName(submenu->objectName());
    return m;
}
