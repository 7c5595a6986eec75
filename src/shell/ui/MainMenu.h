#pragma once

#include "exercises/ExerciseTypes.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QObject;

// The main window's menu tree. Every menu and item carries the object name that visitParts gives
// it; the captions are the built-in English ones until the first text set replaces them.
struct MainMenu {
    QMenu* choiceMenu = nullptr;
    QAction* addDrill = nullptr;
    QAction* subtractDrill = nullptr;
    QAction* multiplyDrill = nullptr;
    QAction* divideDrill = nullptr;
    QAction* mixedDrill = nullptr;
    // A drill of the weak facts of the player named (no drill of the radio group: it is chosen anew
    // each time and never repeated by the tool button).
    QAction* weakFactsDrill = nullptr;
    QMenu* fractionsMenu = nullptr;
    QAction* fractionAddDrill = nullptr;
    QAction* fractionSubtractDrill = nullptr;
    QAction* fractionMultiplyDrill = nullptr;
    QAction* fractionDivideDrill = nullptr;
    QAction* fractionMixedDrill = nullptr;
    QAction* closeProgram = nullptr;

    QMenu* optionsMenu = nullptr;
    QAction* timeLimitSwitch = nullptr;
    QAction* stressSwitch = nullptr;
    QAction* enterNameSwitch = nullptr;
    QAction* lockSwitch = nullptr;
    QAction* noResultsTableSwitch = nullptr;
    QAction* soundSwitch = nullptr;
    QAction* resultsTable = nullptr;
    QAction* trainingRecord = nullptr;
    QAction* factMap = nullptr;
    QAction* classReport = nullptr;
    QAction* resultsFolder = nullptr;
    QAction* packDatabase = nullptr;
    QAction* englishItem = nullptr;
    QAction* germanItem = nullptr;
    QAction* otherLanguageItem = nullptr;
    QAction* languageFileItem = nullptr;

    QMenu* windowsMenu = nullptr;
    QAction* tileSideBySide = nullptr;
    QAction* cascade = nullptr;
    QAction* arrangeIcons = nullptr;
    QAction* restoreAll = nullptr;
    QAction* minimizeAll = nullptr;
    QAction* closeAll = nullptr;
    // Separates the commands from the list of open exercise windows.
    QAction* windowListSeparator = nullptr;

    QMenu* helpMenu = nullptr;
    QAction* helpContents = nullptr;
    QAction* readMeItem = nullptr;
    QAction* infoItem = nullptr;

    QActionGroup* drillGroup = nullptr;    // addDrill .. mixedDrill and fractionsMenu
    QActionGroup* fractionGroup = nullptr; // the five fraction items
    QActionGroup* languageGroup = nullptr; // englishItem, germanItem, otherLanguageItem

    QAction* drillItem(ExerciseType type) const;

    // Every menu and item with its object name, by which language files set its text and tests
    // find it: visit(name, part) for each.
    template <typename Visit> void visitParts(Visit&& visit) {
        visit("Choice1", choiceMenu);
        visit("Add1", addDrill);
        visit("Subtract1", subtractDrill);
        visit("Multiply1", multiplyDrill);
        visit("Divide1", divideDrill);
        visit("Mixed1", mixedDrill);
        visit("WeakFacts1", weakFactsDrill);
        visit("Fractions1", fractionsMenu);
        visit("Addieren1", fractionAddDrill);
        visit("Subtrahieren1", fractionSubtractDrill);
        visit("Multiplizieren1", fractionMultiplyDrill);
        visit("Dividieren1", fractionDivideDrill);
        visit("Gemischt1", fractionMixedDrill);
        visit("Close1", closeProgram);
        visit("Options1", optionsMenu);
        visit("Timelimit1", timeLimitSwitch);
        visit("Stress1", stressSwitch);
        visit("Entername1", enterNameSwitch);
        visit("Mogelnverhindern1", lockSwitch);
        visit("Noresultstable1", noResultsTableSwitch);
        visit("Soundon1", soundSwitch);
        visit("RList1", resultsTable);
        visit("Uebungsdaten", trainingRecord);
        visit("FactMap1", factMap);
        visit("ClassReport1", classReport);
        visit("Netz1", resultsFolder);
        visit("Pack1", packDatabase);
        visit("English1", englishItem);
        visit("Deutsch1", germanItem);
        visit("other1", otherLanguageItem);
        visit("Language1", languageFileItem);
        visit("Windows1", windowsMenu);
        visit("Sidebyside1", tileSideBySide);
        visit("Cascade1", cascade);
        visit("Arrange1", arrangeIcons);
        visit("Restoreall1", restoreAll);
        visit("Minimizeall1", minimizeAll);
        visit("Closeall1", closeAll);
        visit("WindowListSeparator", windowListSeparator);
        visit("Help1", helpMenu);
        visit("Help2", helpContents);
        visit("ReadMe1", readMeItem);
        visit("Info1", infoItem);
    }

    static MainMenu build(QMenuBar* bar, QObject* owner);
};
