/*
 * Finds controls below a window by object name and fills whole structs with them, the names coming
 * from each struct's own visitParts. A name without a match ends the test program through qFatal,
 * so callers never receive a null pointer.
 */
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
#include <type_traits>

// The main window's menus and tool row as a test finds them: by their object names.
namespace MainWindowControls {

template <typename T> T* named(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

template <typename Parts> Parts partsOf(const QWidget& w) {
    Parts parts;
    // The type of each pointer picks the class searched for: a QAction* part calls named with
    // QAction.
    parts.visitParts(
        [&w](const char* name, auto*& part) { part = named<std::remove_reference_t<decltype(*part)>>(w, name); });
    return parts;
}

inline MainMenu menuOf(const QWidget& w) {
    return partsOf<MainMenu>(w);
}

inline ToolRow toolRowOf(const QWidget& w) {
    return partsOf<ToolRow>(w);
}

inline QMdiArea* mdiAreaOf(const QWidget& w) {
    return named<QMdiArea>(w, "MdiArea");
}

} // namespace MainWindowControls
