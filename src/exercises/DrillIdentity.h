#pragma once

#include "language/TextSlots.h"

#include <QString>
#include <optional>

// What a drill window is called and how its result is stored: the caption slot, the operation word
// shown at creation (none for the mixed drills, which show "- ? -" until their first task) and the
// exercise name handed to result recording, and the player when the drill is one player's own.
struct DrillIdentity {
    Slot caption = Slot::txtAddTitle;
    std::optional<Slot> operationWord;
    QString exerciseName;
    // The player a drill is made for, who is asked no name (the review of a player's weak facts);
    // empty for the ordinary drills.
    QString knownPlayer;

    QString initialOperationWord(const TextSlots& texts) const {
        return operationWord ? texts.text(*operationWord) : QStringLiteral("- ? -");
    }
};
