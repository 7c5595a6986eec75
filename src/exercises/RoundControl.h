#pragma once

#include <QtGlobal>

// What a drill asks of the launcher: passing the turn after a correct answer, and ending the round
// when the last player's drill ends. Without a launcher keeping a round (a window on its own), the
// players of a round are 1 to the player count and nobody leaves.
class RoundControl {
public:
    virtual ~RoundControl() = default;

    // Enables and activates the window of the player whose turn is next; nothing with one player.
    // The activated window's activation handling has run when this returns.
    virtual void activateNextPlayer() = 0;
    // Ranks the players, shows the ranks, sounds the whistle and opens the results table.
    virtual void finishRound() = 0;

    // Whether this player's drill is the last of the round to end: the highest player number still
    // in the round.
    virtual bool isLastPlayer(int playerNo, int playerCount) const { return playerNo == playerCount; }
    // The last answer of the round was given; until the round has ranked, commands that start,
    // close or rearrange drills wait.
    virtual void roundEnding() {}
    // A player's window has closed; a player whose drill is not finished leaves the round.
    virtual void playerLeft(int playerNo, bool finished) {
        Q_UNUSED(playerNo);
        Q_UNUSED(finished);
    }
};
