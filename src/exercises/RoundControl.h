#pragma once

// What a drill asks of the launcher: passing the turn after a correct answer, and ending the round
// when the last player's drill ends.
class RoundControl {
public:
    virtual ~RoundControl() = default;

    // Enables and activates the window of the player whose turn is next; nothing with one player.
    // The activated window's activation handling has run when this returns.
    virtual void activateNextPlayer() = 0;
    // Ranks the players, shows the ranks, sounds the whistle and opens the results table.
    virtual void finishRound() = 0;
};
