/*
 * Creates the main window's menu tree with provisional captions, sorts the mutually exclusive
 * items into three groups and names the parts at the end through visitParts. The MainMenu returned
 * is a set of plain pointers that own nothing: the menus and items live as long as the menu bar,
 * the groups as long as the owner passed in. No signals are connected here, so choosing an item
 * has no effect on the program until the caller connects it.
 */
#include "MainMenu.h"

#include "platform/ui/Hints.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
// These separators have no field in MainMenu and so no entry in visitParts; they get their object
// names here instead.
QAction* separator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Hands the action back so that the call can wrap addAction. A QActionGroup is exclusive by
// default: checking one member unchecks the others.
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
    // Reached only by a value outside the ten cases above, such as one cast from an unchecked
    // number. A caller that can pass one has to test for null.
    return nullptr;
}

MainMenu MainMenu::build(QMenuBar* bar, QObject* owner) {
    MainMenu m;
    bar->setObjectName(QStringLiteral("MainMenu1"));
    m.drillGroup = new QActionGroup(owner);
    m.fractionGroup = new QActionGroup(owner);
    m.languageGroup = new QActionGroup(owner);

    m.choiceMenu = bar->addMenu(QStringLiteral("&Choice"));
    m.addDrill = radio(m.choiceMenu->addAction(QStringLiteral("&Add")), m.drillGroup);
    m.subtractDrill = radio(m.choiceMenu->addAction(QStringLiteral("&Subtract")), m.drillGroup);
    m.multiplyDrill = radio(m.choiceMenu->addAction(QStringLiteral("&Multiply")), m.drillGroup);
    m.divideDrill = radio(m.choiceMenu->addAction(QStringLiteral("&Divide")), m.drillGroup);
    m.mixedDrill = radio(m.choiceMenu->addAction(QStringLiteral("Mi&xed")), m.drillGroup);
    m.weakFactsDrill = m.choiceMenu->addAction(QStringLiteral("&Weak facts"));
    separator(m.choiceMenu, "N4");
    m.fractionsMenu = m.choiceMenu->addMenu(QStringLiteral("&Fractions"));
    // The submenu's own action is the sixth member of the drill group, while the items inside it
    // have a separate group. A fraction drill thus needs two marks, one on Fractions and one on
    // its item. If Add is checked afterwards, the mark on Fractions goes, but the one on the
    // fraction item stays.
    radio(m.fractionsMenu->menuAction(), m.drillGroup);
    // The captions of these five items stand only until CopyDerivedTexts writes those of the
    // language in force.
    m.fractionAddDrill = radio(m.fractionsMenu->addAction(QStringLiteral("Addieren")), m.fractionGroup);
    m.fractionSubtractDrill = radio(m.fractionsMenu->addAction(QStringLiteral("Subtrahieren")), m.fractionGroup);
    m.fractionMultiplyDrill = radio(m.fractionsMenu->addAction(QStringLiteral("Multiplizieren")), m.fractionGroup);
    m.fractionDivideDrill = radio(m.fractionsMenu->addAction(QStringLiteral("Dividieren")), m.fractionGroup);
    m.fractionMixedDrill = radio(m.fractionsMenu->addAction(QStringLiteral("Gemischt")), m.fractionGroup);
    separator(m.choiceMenu, "N3");
    m.closeProgram = m.choiceMenu->addAction(QStringLiteral("&Close"));
    // Ctrl+Q quits as on every desktop, whatever key scheme the platform reports.
    m.closeProgram->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    m.optionsMenu = bar->addMenu(QStringLiteral("&Options"));
    m.timeLimitSwitch = m.optionsMenu->addAction(QStringLiteral("&Time limit"));
    m.stressSwitch = m.optionsMenu->addAction(QStringLiteral("&Stress"));
    m.enterNameSwitch = m.optionsMenu->addAction(QStringLiteral("Enter &name"));
    m.lockSwitch = m.optionsMenu->addAction(QStringLiteral("Mogeln verhindern"));
    m.noResultsTableSwitch = m.optionsMenu->addAction(QStringLiteral("No results table"));
    m.soundSwitch = m.optionsMenu->addAction(QStringLiteral("S&ound on"));
    // The switches are checkable but in no group, so they can be on in any combination. All six
    // start unchecked.
    for (QAction* check :
         {m.timeLimitSwitch, m.stressSwitch, m.enterNameSwitch, m.lockSwitch, m.noResultsTableSwitch, m.soundSwitch})
        check->setCheckable(true);
    separator(m.optionsMenu, "N2");
    m.resultsTable = m.optionsMenu->addAction(QStringLiteral("RList"));
    m.trainingRecord = m.optionsMenu->addAction(QString::fromUtf8("Übungsdaten"));
    m.factMap = m.optionsMenu->addAction(QStringLiteral("Fact &map"));
    m.classReport = m.optionsMenu->addAction(QStringLiteral("Class report"));
    m.resultsFolder = m.optionsMenu->addAction(QStringLiteral("Netz"));
    m.packDatabase = m.optionsMenu->addAction(QStringLiteral("Pack"));
    separator(m.optionsMenu, "N1");
    m.englishItem = radio(m.optionsMenu->addAction(QStringLiteral("&English")), m.languageGroup);
    // Gives the language group a checked member from the start; applyTextSet moves the mark later.
    m.englishItem->setChecked(true);
    m.germanItem = radio(m.optionsMenu->addAction(QStringLiteral("&Deutsch")), m.languageGroup);
    m.otherLanguageItem = radio(m.optionsMenu->addAction(QStringLiteral("other")), m.languageGroup);
    // Stays hidden until LoadLanguageFile has accepted a file and given the item its caption.
    m.otherLanguageItem->setVisible(false);
    // These hints stay in every language.
    Hints::set(m.englishItem, QStringLiteral("Interface language"));
    Hints::set(m.germanItem, QStringLiteral("Benutzersprache"));
    m.languageFileItem = m.optionsMenu->addAction(QStringLiteral("Language"));

    m.windowsMenu = bar->addMenu(QStringLiteral("&Windows"));
    m.tileSideBySide = m.windowsMenu->addAction(QStringLiteral("&Side by side"));
    m.cascade = m.windowsMenu->addAction(QStringLiteral("&Cascade"));
    m.arrangeIcons = m.windowsMenu->addAction(QStringLiteral("&Arrange symbols"));
    m.restoreAll = m.windowsMenu->addAction(QStringLiteral("Restore all"));
    m.minimizeAll = m.windowsMenu->addAction(QStringLiteral("&Minimise all"));
    m.closeAll = m.windowsMenu->addAction(QStringLiteral("C&lose all"));
    // Hidden at first, as there is nothing below it yet. It has a field of its own, so visitParts
    // names it, unlike the separators above.
    m.windowListSeparator = m.windowsMenu->addSeparator();
    m.windowListSeparator->setVisible(false);

    m.helpMenu = bar->addMenu(QStringLiteral("&Help"));
    m.helpContents = m.helpMenu->addAction(QStringLiteral("&Help"));
    m.readMeItem = m.helpMenu->addAction(QStringLiteral("&ReadMe"));
    m.infoItem = m.helpMenu->addAction(QStringLiteral("&Info"));
    // This has to follow the creation of every part, because the visitor uses each pointer without
    // a null test: a part listed in visitParts but not created above would crash here. The
    // parameter is auto because both menus and actions are passed.
    m.visitParts([](const char* name, auto* part) { part->setObjectName(QString::fromLatin1(name)); });
    // A menu and its menuAction are separate objects, and visitParts names only the menu. The
    // action takes the same name, so this loop must come after the naming above.
    for (QMenu* submenu : {m.choiceMenu, m.fractionsMenu, m.optionsMenu, m.windowsMenu, m.helpMenu})
        submenu->menuAction()->setObjectName(submenu->objectName());
    return m;
}
