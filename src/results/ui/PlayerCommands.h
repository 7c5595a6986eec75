#pragma once

#include "results/PlayerMerge.h"
#include "results/ui/PlayerNameDialog.h"

#include <QObject>

class Messages;
class QWidget;
class ResultsStore;

// The training record's Rename and Merge into commands on the selected pair: the dialog that asks for
// the name, the refusal of a name the program cannot store, the question that names every change,
// the move in one write transaction and the message that says what was done.
class PlayerCommands : public QObject {
    Q_OBJECT

public:
    PlayerCommands(ResultsStore& store, Messages& messages, QWidget* parent);

    // Runs the command on the pair nameNr (`name`, `key`). Returns the pair to show afterwards: the
    // one the player's results are under now, or nameNr when other instances changed the rows
    // meanwhile; 0 when nothing was written.
    int run(PlayerNameDialog::Command command, int nameNr, const QString& name, const QString& key);

    // The question asked before the move, and the message after it.
    static QString question(PlayerNameDialog::Command command, const PlayerMerge::Plan& plan);
    static QString report(const PlayerMerge::Plan& done);

private:
    // One line per pair, as planned or as done.
    static QString details(const PlayerMerge::Plan& plan, bool done);
    static QString results(int count);
    static QString exercises(int count);

    ResultsStore& m_store;
    Messages& m_messages;
    QWidget* m_parent;
};
