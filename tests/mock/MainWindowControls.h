#pragma once

#include "shell/ui/MainMenu.h"
#include "shell/ui/ToolRow.h"
#include "shell/ui/WholeNumberSpinEdit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

// The main window's menus and tool row as a test finds them: by their object names.
namespace MainWindowControls {

template <typename T> T* named(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

inline MainMenu menuOf(const QWidget& w) {
    MainMenu m;
#define QUENTARA_FIND_MENU(name) m.name = named<QMenu>(w, #name);
#define QUENTARA_FIND_ITEM(name) m.name = named<QAction>(w, #name);
    QUENTARA_FIND_MENU(Choice1)
    QUENTARA_FIND_ITEM(Add1)
    QUENTARA_FIND_ITEM(Subtract1)
    QUENTARA_FIND_ITEM(Multiply1)
    QUENTARA_FIND_ITEM(Divide1)
    QUENTARA_FIND_ITEM(Mixed1)
    QUENTARA_FIND_MENU(Fractions1)
    QUENTARA_FIND_ITEM(Addieren1)
    QUENTARA_FIND_ITEM(Subtrahieren1)
    QUENTARA_FIND_ITEM(Multiplizieren1)
    QUENTARA_FIND_ITEM(Dividieren1)
    QUENTARA_FIND_ITEM(Gemischt1)
    QUENTARA_FIND_ITEM(Close1)
    QUENTARA_FIND_MENU(Options1)
    QUENTARA_FIND_ITEM(Timelimit1)
    QUENTARA_FIND_ITEM(Stress1)
    QUENTARA_FIND_ITEM(Entername1)
    QUENTARA_FIND_ITEM(Mogelnverhindern1)
    QUENTARA_FIND_ITEM(Noresultstable1)
    QUENTARA_FIND_ITEM(Soundon1)
    QUENTARA_FIND_ITEM(RList1)
    QUENTARA_FIND_ITEM(Uebungsdaten)
    QUENTARA_FIND_ITEM(Netz1)
    QUENTARA_FIND_ITEM(Pack1)
    QUENTARA_FIND_ITEM(English1)
    QUENTARA_FIND_ITEM(Deutsch1)
    QUENTARA_FIND_ITEM(other1)
    QUENTARA_FIND_ITEM(Language1)
    QUENTARA_FIND_MENU(Windows1)
    QUENTARA_FIND_ITEM(Sidebyside1)
    QUENTARA_FIND_ITEM(Cascade1)
    QUENTARA_FIND_ITEM(Arrange1)
    QUENTARA_FIND_ITEM(Restoreall1)
    QUENTARA_FIND_ITEM(Minimizeall1)
    QUENTARA_FIND_ITEM(Closeall1)
    QUENTARA_FIND_ITEM(WindowListSeparator)
    QUENTARA_FIND_MENU(Help1)
    QUENTARA_FIND_ITEM(Help2)
    QUENTARA_FIND_ITEM(ReadMe1)
    QUENTARA_FIND_ITEM(Info1)
#undef QUENTARA_FIND_MENU
#undef QUENTARA_FIND_ITEM
    return m;
}

inline ToolRow toolRowOf(const QWidget& w) {
    ToolRow t;
#define QUENTARA_FIND(type, name) t.name = named<type>(w, #name);
    QUENTARA_FIND(QToolBar, ToolBar1)
    QUENTARA_FIND(QToolButton, ToolButton13)
    QUENTARA_FIND(QLabel, Image4)
    QUENTARA_FIND(WholeNumberSpinEdit, RxSpinEdit1)
    QUENTARA_FIND(QLabel, Image3)
    QUENTARA_FIND(WholeNumberSpinEdit, RxSpinEdit2)
    QUENTARA_FIND(QToolButton, ToolButton5)
    QUENTARA_FIND(WholeNumberSpinEdit, RxSpinEdit3)
    QUENTARA_FIND(QLabel, Image2)
    QUENTARA_FIND(QComboBox, ComboBox1)
    QUENTARA_FIND(QToolButton, SpeedButton1)
    QUENTARA_FIND(QToolButton, ToolButton7)
    QUENTARA_FIND(QToolButton, ToolButton20)
    QUENTARA_FIND(QToolButton, ToolButton17)
    QUENTARA_FIND(QToolButton, ToolButton16)
    QUENTARA_FIND(QToolButton, ToolButton15)
    QUENTARA_FIND(QToolButton, ToolButton22)
    QUENTARA_FIND(QToolButton, ToolButton9)
    QUENTARA_FIND(QToolButton, ToolButton12)
#undef QUENTARA_FIND
    return t;
}

inline QMdiArea* mdiAreaOf(const QWidget& w) {
    return named<QMdiArea>(w, "MdiArea");
}

} // namespace MainWindowControls
