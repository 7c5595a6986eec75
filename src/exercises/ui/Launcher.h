#pragma once

#include "ExerciseWindowFactory.h"
#include "exercises/RoundControl.h"

#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

class ExerciseHost;
class QMdiArea;

// Starts drills and ends rounds: opens one exercise window per player in the main window's MDI
// area, passes the turn from window to window and ranks the players when the last one finishes.
// The turn is carried by which window is enabled and active; the launcher keeps no round state of
// its own beyond the host's round results.
class Launcher : public QObject, public RoundControl {
    Q_OBJECT

public:
    Launcher(QMdiArea& area, ExerciseHost& host, QObject* parent = nullptr);

    // Where the fraction drills register their windows.
    ExerciseWindowFactory& windowFactory() { return m_factory; }

    // A drill was picked in the Choice menu: opens its windows, then remembers the drill as the
    // exercise type. False, with nothing changed, when the drill has no window; the caller checks
    // the menu item and sets the hint of the "start again" button.
    bool chooseDrill(ExerciseType type);

    // Opens a round of the drill: one window per player, created in player order, each disabled;
    // then player 1's window is enabled and activated and the windows are arranged. Returns false,
    // opening nothing, when the type has no window.
    bool openExerciseWindows(ExerciseType type);

    // RoundControl
    void activateNextPlayer() override;
    void finishRound() override;

private slots:
    void subWindowActivated(QMdiSubWindow* window);

private:
    QMdiSubWindow* addExerciseWindow(QWidget* form);
    void bringToFront(QMdiSubWindow* window);
    void arrangeRound(int playerCount);

    QMdiArea& m_area;
    ExerciseHost& m_host;
    ExerciseWindowFactory m_factory;
    // The child window whose activation was handled last.
    QPointer<QMdiSubWindow> m_lastActivated;
};
