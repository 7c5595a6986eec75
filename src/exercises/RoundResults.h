#pragma once

#include <QtGlobal>
#include <array>

// The results of a multi-player round, shared by the launcher and the exercise windows. Entries are
// for players 1 to 4 at index 0 to 3; they outlive every round.
struct RoundResults {
    // Correct tasks of each player's last finished drill, or -1 once a ranking has used the entry.
    std::array<qint32, 4> playerScores{};
    // Each player's rank in the last ranking.
    std::array<qint32, 4> playerRanks{};
    // True only while the launcher hands out the ranks; windows show their rank only then.
    bool rankingInProgress = false;
};

// Ranks players 1 to playerCount by their scores: the best score gets rank 1, equal scores share a
// rank and the next lower score gets the next number (7, 7, 5 give 1, 1, 2). Every score used
// becomes -1, so a second ranking without new scores changes no rank. A player whose score is
// already -1 keeps the rank of an earlier ranking.
void rankPlayers(RoundResults& round, int playerCount);
