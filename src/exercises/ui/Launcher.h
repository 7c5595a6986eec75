#pragma once

#include "ExerciseWindowFactory.h"
#include "exercises/RoundControl.h"

#include <QList>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <functional>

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
    // Opens a round of windows that `create` makes, one per player, as openExerciseWindows does; the
    // drill chosen in the settings stays as it is (the review of weak facts).
    void openDrillWindows(const ExerciseWindowFactory::Creator& create);

    // RoundControl
    void activateNextPlayer() override;
    void finishRound() override;
    bool isLastPlayer(int playerNo, int playerCount) const override;
    void roundEnding() override;
    void playerLeft(int playerNo, bool finished) override;

    // From the last answer of a round until the round has ranked: the last sound may still play, the
    // ranks are handed out, the results table may be up.
    bool roundIsEnding() const { return m_ending; }
    // Whether a later command may take the place of one that waits.
    enum class Waiting { Replaceable, Final };
    // Runs a command that starts, closes or rearranges drills: at once, or once the round that is
    // ending has ranked. Only the last command given meanwhile runs, as only the last click counts;
    // but a final one (the program closing) is never replaced.
    void whenRoundEnded(std::function<void()> command, Waiting waiting = Waiting::Replaceable);

private slots:
    void subWindowActivated(QMdiSubWindow* window);

private:
    QMdiSubWindow* addExerciseWindow(QWidget* form);
    void bringToFront(QMdiSubWindow* window);
    void arrangeRound(int playerCount);

    QMdiArea& m_area;
    ExerciseHost& m_host;
    // The players of the round opened last that are still in it, with their windows.
    struct Player {
        int number;
        QPointer<QMdiSubWindow> window;
    };
    QList<Player> remainingPlayers() const;
    // How many windows take turns: the players still in the round.
    int roundSize() const;
    void goOnWithoutLeaver(bool leaverHadTheTurn);
    void roundEnded();

    ExerciseWindowFactory m_factory;
    QList<Player> m_players;
    // Players who left the round before it ended.
    int m_left = 0;
    bool m_roundRunning = false;
    bool m_ending = false;
    std::function<void()> m_waitingCommand;
    bool m_waitingIsFinal = false;
    // The child window whose activation was handled last.
    QPointer<QMdiSubWindow> m_lastActivated;
};
