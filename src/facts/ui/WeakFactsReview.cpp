/*
 * Runs the review command from the name prompt to the drill window. While the prompt is open, a
 * worker reads the suggested player's history; the tasks come from that read if it still holds,
 * otherwise from a fresh one. An empty task list leads to the offer of the mixed drill, and a
 * storage error ends the command with a message.
 */
#include "WeakFactsReview.h"

#include "facts/FactHistory.h"
#include "facts/ReviewPrefetch.h"

#include "exercises/DrillVariant.h"
#include "exercises/ExerciseHost.h"
#include "exercises/ReviewTasks.h"
#include "exercises/ui/Launcher.h"
#include "exercises/ui/WholeNumberDrillWindow.h"
#include "language/TextSlots.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "platform/SoundSystem.h"

#include <QCoreApplication>

WeakFactsReview::WeakFactsReview(Services services)
    : m_services(std::move(services)) {}

void WeakFactsReview::start(const QString& suggestedName) {
    ExerciseHost& host = m_services.host;
    const TextSlots& texts = host.texts();
    Messages& messages = host.messages();
    if (host.settings().playerCount > 1) {
        messages.notice(QCoreApplication::translate(
            "WeakFactsReview", "A review of weak facts is one player's own drill. Set the number of players to 1 "
                               "and choose it again."));
        return;
    }
    if (host.soundOn())
        host.sound().beep(BeepKind::Question);
    // The database first: without it there is nothing to review, and the history of the player the
    // prompt suggests is read while the prompt is open.
    DatabaseConnection* connection = m_services.database();
    if (!connection)
        return;
    std::optional<ReviewPrefetch> prefetch;
    // The name is trimmed here and after the prompt, because take() compares the two exactly.
    if (!suggestedName.trimmed().isEmpty())
        prefetch.emplace(connection->sameDatabase(), suggestedName.trimmed());
    const QString player =
        messages.dialogs().askText(texts.txtYourName(), texts.txtPleaseEnterName(), suggestedName).trimmed();
    // Leaving here still waits for the worker, as the destructor of `prefetch` does on every
    // return.
    if (player.isEmpty())
        return;
    QList<ReviewTask> tasks;
    try {
        std::optional<QList<ReviewTask>> readAhead;
        // take() waits for the read to finish and queries the database itself, so it can throw too
        // and belongs inside the try block.
        if (prefetch)
            readAhead = prefetch->take(player, *connection);
        tasks = readAhead ? *readAhead : FactHistory::load(*connection, player).reviewTasks();
    } catch (const EngineError& error) {
        messages.failure(error);
        return;
    }
    if (tasks.isEmpty()) {
        const QString offer =
            QCoreApplication::translate("WeakFactsReview", "%1 has no weak facts to practise yet. Start the "
                                                           "ordinary mixed drill instead?")
                .arg(player);
        if (messages.question(offer))
            m_services.chooseMixedDrill();
        return;
    }
    // Tasks and name are captured by value, so the function does not depend on this call's locals;
    // each window it makes gets its own ReviewTasks.
    m_services.launcher.openDrillWindows([tasks, player](ExerciseHost& drillHost, RoundControl& round) -> QWidget* {
        return new WholeNumberDrillWindow(drillHost, round, reviewDrill(), std::make_unique<ReviewTasks>(tasks),
                                          player);
    });
}
