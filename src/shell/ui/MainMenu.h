#pragma once

#include "exercises/ExerciseTypes.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QObject;

// The main window's menu tree. Every item carries its design name as objectName; the captions
// are the design captions until the first text set replaces them.
struct MainMenu {
    QMenu* Choice1 = nullptr;
    QAction* Add1 = nullptr;
    QAction* Subtract1 = nullptr;
    QAction* Multiply1 = nullptr;
    QAction* Divide1 = nullptr;
    QAction* Mixed1 = nullptr;
    QMenu* Fractions1 = nullptr;
    QAction* Addieren1 = nullptr;
    QAction* Subtrahieren1 = nullptr;
    QAction* Multiplizieren1 = nullptr;
    QAction* Dividieren1 = nullptr;
    QAction* Gemischt1 = nullptr;
    QAction* Close1 = nullptr;

    QMenu* Options1 = nullptr;
    QAction* Timelimit1 = nullptr;
    QAction* Stress1 = nullptr;
    QAction* Entername1 = nullptr;
    QAction* Mogelnverhindern1 = nullptr;
    QAction* Noresultstable1 = nullptr;
    QAction* Soundon1 = nullptr;
    QAction* RList1 = nullptr;
    QAction* Uebungsdaten = nullptr;
    QAction* Netz1 = nullptr;
    QAction* Pack1 = nullptr;
    QAction* English1 = nullptr;
    QAction* Deutsch1 = nullptr;
    QAction* other1 = nullptr;
    QAction* Language1 = nullptr;

    QMenu* Windows1 = nullptr;
    QAction* Sidebyside1 = nullptr;
    QAction* Cascade1 = nullptr;
    QAction* Arrange1 = nullptr;
    QAction* Restoreall1 = nullptr;
    QAction* Minimizeall1 = nullptr;
    QAction* Closeall1 = nullptr;
    // Separates the commands from the list of open exercise windows.
    QAction* WindowListSeparator = nullptr;

    QMenu* Help1 = nullptr;
    QAction* Help2 = nullptr;
    QAction* ReadMe1 = nullptr;
    QAction* Info1 = nullptr;

    QActionGroup* drillGroup = nullptr;    // Add1 .. Mixed1 and Fractions1
    QActionGroup* fractionGroup = nullptr; // the five fraction items
    QActionGroup* languageGroup = nullptr; // English1, Deutsch1, other1

    QAction* drillItem(ExerciseType type) const;

    static MainMenu build(QMenuBar* bar, QObject* owner);
};
