#include "Launcher.h"

#include "ExerciseWindow.h"
#include "MdiWindows.h"
#include "exercises/ExerciseHost.h"
#include "language/TextSlots.h"
#include "platform/Messages.h"
#include "platform/SoundSystem.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

constexpr int ThirdWindowMargin = 5;

} // namespace

Launcher::Launcher(QMdiArea& area, ExerciseHost& host, QObject* parent)
    : QObject(parent)
    , m_area(area)
    , m_host(host) {
    connect(&m_area, &QMdiArea::subWindowActivated, this, &Launcher::subWindowActivated);
}

void Launcher::subWindowActivated(QMdiSubWindow* window) {
    // The MDI area reports "no active child" when the program goes into the background under some
    // window managers, and the same child again when it comes back. That is no new activation of an
    // exercise window: with stress on it would pose a new task and let a pupil skip one.
    if (!window || window == m_lastActivated)
        return;
    m_lastActivated = window;
    if (auto* exerciseWindow = dynamic_cast<ExerciseWindow*>(window->widget()))
        exerciseWindow->windowActivated();
}

bool Launcher::chooseDrill(ExerciseType type) {
    if (!openExerciseWindows(type))
        return false;
    m_host.settings().exerciseType = numberOf(type);
    return true;
}

QMdiSubWindow* Launcher::addExerciseWindow(QWidget* form) {
    QMdiSubWindow* window = m_area.addSubWindow(form, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                                                          Qt::WindowContextHelpButtonHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setProperty("helpTopic", form->property("helpTopic"));
    // The window opens at its designed size and may be enlarged or maximised; a workspace too small
    // for the round shrinks it to a floor at which all its controls still show.
    window->setMinimumSize(window->minimumSizeHint());
    window->resize(window->sizeHint());
    return window;
}

bool Launcher::openExerciseWindows(ExerciseType type) {
    if (!m_factory.canCreate(type))
        return false;
    openDrillWindows(
        [this, type](ExerciseHost& host, RoundControl& round) { return m_factory.create(type, host, round); });
    return true;
}

void Launcher::openDrillWindows(const ExerciseWindowFactory::Creator& create) {
    SessionSettings& settings = m_host.settings();
    settings.newPlayerNo = 1;
    if (settings.playerCount > 1)
        MdiWindows::minimizeAll(m_area);
    m_players.clear();
    m_left = 0;
    m_roundRunning = true;
    do {
        QWidget* form = create(m_host, *this);
        QMdiSubWindow* window = addExerciseWindow(form);
        m_players.append({settings.newPlayerNo, window});
        // Disabled, the window is not activated when shown, yet it comes first in the window order.
        window->setEnabled(false);
        window->show();
        ++settings.newPlayerNo;
    } while (settings.newPlayerNo <= settings.playerCount);

    if (m_host.soundOn())
        m_host.sound().playFile(m_host.programFolder() + QStringLiteral("three.wav"));

    const int playerCount = settings.playerCount;
    const QList<QMdiSubWindow*> order = MdiWindows::windowOrder(m_area);
    if (playerCount >= 1 && playerCount <= order.size())
        bringToFront(order[playerCount - 1]);
    arrangeRound(playerCount);
}

void Launcher::arrangeRound(int playerCount) {
    if (playerCount != 3) {
        MdiWindows::tile(m_area, MdiWindows::normalWindows(m_area), TileDirection::SideBySide);
        return;
    }
    // Players 1 and 2 one above the other, player 3 (second in the window order, after player 1
    // who has just been activated) at the right edge.
    const QList<QMdiSubWindow*> order = MdiWindows::windowOrder(m_area);
    QMdiSubWindow* third = order.size() > 1 ? order[1] : nullptr;
    QList<QMdiSubWindow*> stacked = MdiWindows::normalWindows(m_area);
    stacked.removeAll(third);
    // Both columns share the width when the workspace is too narrow for two windows side by side.
    const QSize area = m_area.viewport()->size();
    const int columnWidth = (area.width() - ThirdWindowMargin) / 2;
    MdiWindows::tile(m_area, stacked, TileDirection::Stacked, columnWidth);
    if (!third)
        return;
    third->showNormal();
    MdiWindows::fit(*third, QSize(columnWidth, area.height()));
    third->move(area.width() - third->width() - ThirdWindowMargin,
                std::clamp(third->y(), 0, area.height() - third->height()));
    third->raise();
}

void Launcher::bringToFront(QMdiSubWindow* window) {
    window->setEnabled(true);
    window->show();
    window->raise();
    // Activation is synchronous: the window's activation handling has run when this returns.
    m_area.setActiveSubWindow(window);
}

QList<Launcher::Player> Launcher::remainingPlayers() const {
    QList<Player> players;
    for (const Player& player : m_players)
        if (player.window)
            players.append(player);
    return players;
}

int Launcher::roundSize() const {
    return m_host.settings().playerCount - m_left;
}

bool Launcher::isLastPlayer(int playerNo, int playerCount) const {
    if (m_left == 0)
        return playerNo == playerCount;
    int last = 0;
    for (const Player& player : remainingPlayers())
        last = std::max(last, player.number);
    return playerNo == last;
}

void Launcher::roundEnding() {
    m_ending = true;
}

void Launcher::whenRoundEnded(std::function<void()> command, Waiting waiting) {
    if (!m_ending) {
        command();
        return;
    }
    if (m_waitingIsFinal)
        return;
    m_waitingCommand = std::move(command);
    m_waitingIsFinal = waiting == Waiting::Final;
}

void Launcher::roundEnded() {
    m_ending = false;
    m_waitingIsFinal = false;
    if (!m_waitingCommand)
        return;
    // The command runs from the event loop, not from inside the drill that ended the round.
    QTimer::singleShot(0, this, [command = std::exchange(m_waitingCommand, {})] { command(); });
}

void Launcher::playerLeft(int playerNo, bool finished) {
    if (!m_roundRunning)
        return;
    const auto leaver = std::find_if(m_players.begin(), m_players.end(),
                                     [playerNo](const Player& player) { return player.number == playerNo; });
    if (leaver == m_players.end() || !leaver->window)
        return;
    QMdiSubWindow* window = leaver->window;
    // In a round of several players only the window of the player on turn is enabled.
    const bool hadTheTurn = !finished && window->isEnabled();
    m_players.erase(leaver);
    ++m_left;
    if (!finished)
        m_host.round().playerScores[static_cast<size_t>(std::clamp(playerNo, 1, 4) - 1)] = -1;
    // The rest waits until the window is gone from the MDI area, whose window order passes the turn.
    connect(
        window, &QObject::destroyed, this, [this, hadTheTurn] { goOnWithoutLeaver(hadTheTurn); }, Qt::QueuedConnection);
}

void Launcher::goOnWithoutLeaver(bool leaverHadTheTurn) {
    if (!m_roundRunning)
        return;
    const QList<Player> remaining = remainingPlayers();
    if (remaining.isEmpty()) {
        m_roundRunning = false;
        roundEnded();
        return;
    }
    const bool everyoneFinished = std::all_of(remaining.begin(), remaining.end(), [](const Player& player) {
        auto* window = dynamic_cast<ExerciseWindow*>(player.window->widget());
        return !window || window->drillFinished();
    });
    if (everyoneFinished)
        finishRound();
    else if (leaverHadTheTurn)
        activateNextPlayer();
}

void Launcher::activateNextPlayer() {
    const int playerCount = roundSize();
    if (playerCount <= 1) {
        // The others have left the round: the one player left keeps or takes the turn.
        const QList<Player> remaining = remainingPlayers();
        if (m_left > 0 && remaining.size() == 1 && m_area.activeSubWindow() != remaining.first().window)
            bringToFront(remaining.first().window);
        else if (m_left > 0 && remaining.size() == 1)
            remaining.first().window->setEnabled(true);
        return;
    }
    const QList<QMdiSubWindow*> order = MdiWindows::windowOrder(m_area);
    if (order.size() < playerCount) {
        if (m_host.soundOn())
            m_host.sound().beep(BeepKind::Error);
        m_host.messages().dialogs().showMessage(MessageKind::Warning, m_host.texts().txtPlayerWindowMismatch());
        return;
    }
    bringToFront(order[playerCount - 1]);
}

void Launcher::finishRound() {
    RoundResults& round = m_host.round();
    const int playerCount = m_host.settings().playerCount;
    m_roundRunning = false;
    if (playerCount > 1) {
        round.rankingInProgress = true;
        rankPlayers(round, playerCount);
        // Each window of the round comes to the front once and shows its rank.
        const QList<Player> remaining = remainingPlayers();
        if (roundSize() > 1) {
            for (int i = 0; i < roundSize(); ++i)
                activateNextPlayer();
        } else if (m_left > 0 && remaining.size() == 1) {
            QMdiSubWindow* window = remaining.first().window;
            window->setEnabled(true);
            m_lastActivated = nullptr;
            if (m_area.activeSubWindow() == window)
                subWindowActivated(window);
            else
                bringToFront(window);
        }
    }
    round.rankingInProgress = false;
    if (m_host.soundOn())
        m_host.wavePlayer(Wave::Whistle).play();
    const QString key = m_host.lastExerciseName();
    m_host.showResultsTableAfterRound(key, !key.isEmpty() && !m_host.noResultsTable());
    m_host.clearLastExerciseName();
    roundEnded();
}
