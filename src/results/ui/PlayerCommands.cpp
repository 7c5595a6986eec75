/*
 * Takes a rename or merge of a player from the dialog to the stored rows and back to a message.
 * run() goes through it in a fixed order: names to offer, dialog, name check, plan, question,
 * write, report; a stop before the write returns 0. The plan is a list of steps, one per pair, and
 * the text methods turn it into sentences twice: question() from what is planned and report() from
 * what was carried out, both with the lines of details().
 */
#include "PlayerCommands.h"

#include "platform/Messages.h"
#include "results/EngineErrorGuard.h"
#include "results/ResultRecorder.h"
#include "results/ResultsStore.h"

#include <QStringList>

PlayerCommands::PlayerCommands(ResultsStore& store, Messages& messages, QWidget* parent)
    : QObject(parent)
    , m_store(store)
    , m_messages(messages)
    , m_parent(parent) {}

QString PlayerCommands::results(int count) {
    return count == 1 ? tr("1 result") : tr("%1 results").arg(count);
}

QString PlayerCommands::exercises(int count) {
    return count == 1 ? tr("1 exercise") : tr("%1 exercises").arg(count);
}

// A step whose `into` is 0 keeps its pair and only changes the name; any other value is the pair
// that takes over the results. The texts go into one arg() call together, since chained calls
// would replace a "%1" inside a name as well.
QString PlayerCommands::details(const PlayerMerge::Plan& plan, bool done) {
    QStringList lines;
    for (const PlayerMerge::Step& step : plan.steps) {
        const QString moved = results(step.results);
        if (step.into == 0)
            lines.append(done ? tr("%1: the pair was renamed (%2 kept)").arg(step.key, moved)
                              : tr("%1: the pair is renamed (%2 kept)").arg(step.key, moved));
        else
            lines.append(
                done ? tr("%1: merged into the existing pair of \"%2\" (%3 moved), the emptied pair was removed")
                           .arg(step.key, plan.toName, moved)
                     : tr("%1: merged into the existing pair of \"%2\" (%3 moved), the emptied pair is removed")
                           .arg(step.key, plan.toName, moved));
    }
    return lines.join(QLatin1Char('\n'));
}

// A rename that meets existing pairs is asked as a merge: with three exercises, one of them
// already holding the new name, the question speaks of "1 exercise" and the lines below it show
// the other two as renamed.
QString PlayerCommands::question(PlayerNameDialog::Command command, const PlayerMerge::Plan& plan) {
    QString first;
    if (command == PlayerNameDialog::Command::Merge)
        first = tr("Merge the %1 of \"%2\" in %3 into \"%4\"?")
                    .arg(results(plan.results()), plan.fromName, exercises(plan.exercises()), plan.toName);
    else if (plan.merges() > 0)
        first = tr("\"%1\" already exists in %2: merge \"%3\" into it?")
                    .arg(plan.toName, exercises(plan.merges()), plan.fromName);
    else
        first = tr("Rename \"%1\" to \"%2\" in %3?").arg(plan.fromName, plan.toName, exercises(plan.exercises()));
    return first + QStringLiteral("\n\n") + details(plan, false) +
           tr("\n\nThe results keep their numbers. This cannot be undone.");
}

// Only results of merged pairs count as moved. With a renamed pair of 5 results and a merged one
// of 7, the message says "renamed in 1 exercise; merged in 1 exercise, 7 results moved".
QString PlayerCommands::report(const PlayerMerge::Plan& done) {
    const int renamed = done.exercises() - done.merges();
    int moved = 0;
    for (const PlayerMerge::Step& step : done.steps)
        if (step.into != 0)
            moved += step.results;
    QStringList parts;
    if (renamed > 0)
        parts.append(tr("renamed in %1").arg(exercises(renamed)));
    if (done.merges() > 0)
        parts.append(tr("merged in %1, %2 moved").arg(exercises(done.merges()), results(moved)));
    return tr("\"%1\" is now \"%2\": %3.").arg(done.fromName, done.toName, parts.join(QStringLiteral("; "))) +
           QStringLiteral("\n\n") + details(done, true);
}

int PlayerCommands::run(PlayerNameDialog::Command command, int nameNr, const QString& name, const QString& key) {
    DatabaseConnection& connection = m_store.database().connection();
    QStringList namesOfKey;
    QStringList allNames;
    if (command == PlayerNameDialog::Command::Merge) {
        if (!runGuarded(m_messages, [&] {
                namesOfKey = PlayerMerge::otherNames(connection, name, key);
                allNames = PlayerMerge::otherNames(connection, name, QString());
            }))
            return 0;
        if (allNames.isEmpty()) {
            m_messages.error(tr("There is no other player to merge \"%1\" into.").arg(name));
            return 0;
        }
    }
    PlayerNameDialog dialog(command, name, key, namesOfKey, allNames, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    const QString newName = dialog.chosenName();
    // A name that can't be stored is refused here, before any plan is made with it.
    switch (PlayerMerge::checkName(newName)) {
    case PlayerMerge::NameCheck::Blank:
        m_messages.error(tr("A player needs a name. Nothing was changed."));
        return 0;
    case PlayerMerge::NameCheck::TooLong:
        m_messages.error(
            tr("A name may have at most %1 characters. Nothing was changed.").arg(ResultRecorder::FieldLength));
        return 0;
    case PlayerMerge::NameCheck::Fine:
        break;
    }
    PlayerMerge::Plan plan;
    if (!runGuarded(m_messages, [&] { plan = PlayerMerge::plan(connection, nameNr, dialog.everyExercise(), newName); }))
        return 0;
    if (plan.isEmpty()) {
        m_messages.notice(tr("\"%1\" already has this name. Nothing was changed.").arg(name));
        return 0;
    }
    if (!m_messages.question(question(command, plan), true))
        return 0;
    // Filled by carryOut() apart from the plan, so the report tells what was written rather than
    // what was intended.
    PlayerMerge::Plan done;
    PlayerMerge::Outcome outcome = PlayerMerge::Outcome::Cancelled;
    if (!runGuarded(m_messages, [&] { outcome = PlayerMerge::carryOut(m_store.numbers(), plan, &done); }))
        return 0;
    switch (outcome) {
    case PlayerMerge::Outcome::Cancelled:
        return 0;
    // Returns the pair rather than 0 though nothing was written, since the rows on show may be out
    // of date.
    case PlayerMerge::Outcome::Changed:
        m_messages.error(tr("The rows of \"%1\" were changed by another program instance meanwhile. Nothing was "
                            "changed; look at the rows again and repeat the command.")
                             .arg(name));
        return nameNr;
    case PlayerMerge::Outcome::Done:
        break;
    }
    m_messages.notice(report(done));
    // The selected pair's own step tells where its results are now.
    for (const PlayerMerge::Step& step : done.steps)
        if (step.from == nameNr)
            return step.into != 0 ? step.into : step.from;
    return nameNr;
}
