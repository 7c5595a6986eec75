/*
 * Takes the highest unused score again and again, gives the current rank to each player who has it
 * and marks those scores as used with -1.
 */
#include "RoundResults.h"

#include <algorithm>

void rankPlayers(RoundResults& round, int playerCount) {
    const int count = std::clamp(playerCount, 0, static_cast<int>(round.playerScores.size()));
    for (qint32 rank = 1;; ++rank) {
        qint32 best = -1;
        for (int i = 0; i < count; ++i)
            best = std::max(best, round.playerScores[static_cast<size_t>(i)]);
        // No unused score is left, or the count is 0; this is the only way out of the loop.
        if (best == -1)
            return;
        for (int i = 0; i < count; ++i) {
            const auto index = static_cast<size_t>(i);
            if (round.playerScores[index] == best) {
                round.playerRanks[index] = rank;
                round.playerScores[index] = -1;
            }
        }
    }
}
