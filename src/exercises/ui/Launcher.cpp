#include "Launcher.h"

#include "ExerciseWindow.h"
#include "MdiWindows.h"
#include "exercises/ExerciseHost.h"
#include "language/TextSlots.h"
#include "platform/Messages.h"
#include "platform/SoundSystem.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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
        exerciseWindow->formActivate();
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
    window->adjustSize();
    window->setFixedSize(window->size());
    return window;
}

bool Launcher::openExerciseWindows(ExerciseType type) {
    if (!m_factory.canCreate(type))
        return false;
    SessionSettings& settings = m_host.settings();
    settings.newPlayerNo = 1;
    if (settings.playerCount > 1)
        MdiWindows::minimizeAll(m_area);
    do {
        QWidget* form = m_factory.create(type, m_host, *this);
        QMdiSubWindow* window = addExerciseWindow(form);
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
    return true;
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
    MdiWindows::tile(m_area, stacked, TileDirection::Stacked);
    if (!third)
        return;
    third->showNormal();
    third->move(m_area.viewport()->width() - third->width() - ThirdWindowMargin, third->y());
    third->raise();
}

void Launcher::bringToFront(QMdiSubWindow* window) {
    window->setEnabled(true);
    window->show();
    window->raise();
    // Activation is synchronous: the window's activation handling has run when this returns.
    m_area.setActiveSubWindow(window);
}

void Launcher::activateNextPlayer() {
    const int playerCount = m_host.settings().playerCount;
    if (playerCount <= 1)
        return;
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
    if (playerCount > 1) {
        round.rankingInProgress = true;
        rankPlayers(round, playerCount);
        // Each window of the round comes to the front once and shows its rank.
        for (int i = 0; i < playerCount; ++i)
            activateNextPlayer();
    }
    round.rankingInProgress = false;
    if (m_host.soundOn())
        m_host.wavePlayer(Wave::Whistle).play();
    const QString key = m_host.lastExerciseName();
    m_host.showResultsTableAfterRound(key, !key.isEmpty() && !m_host.noResultsTable());
    m_host.clearLastExerciseName();
}
