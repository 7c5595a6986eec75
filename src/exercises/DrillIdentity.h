#pragma once

#include "language/TextSlots.h"

#include <QString>
#include <optional>

// What a drill window is called and how its result is stored: the caption slot, the operation word
// shown at creation (none for the mixed drills, which show "- ? -" until their first task) and the
// exercise name handed to result recording.
struct DrillIdentity {
    Slot caption = Slot::txtAddTitle;
    std::optional<Slot> operationWord;
    QString exerciseName;

    QString initialOperationWord(const TextSlots& texts) const {
        return operationWord ? texts.text(*operationWord) : QStringLiteral("- ? -");
    }
};
