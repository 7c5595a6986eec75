#pragma once

#include "ControlSlots.h"
#include "TextSet.h"
#include "TextSlots.h"

#include <QStringView>
#include <span>

// The built-in English and German sets are written as constant tables of these rows, so that a
// language is data that can be read and compared line by line.
struct BuiltInControlText {
    ControlSlot slot;
    QStringView text;
};

struct BuiltInSlotText {
    Slot slot;
    QStringView text;
};

struct BuiltInTextTable {
    QStringView settingsName;
    QStringView helpFile;
    QStringView readmeFile;
    QStringView praiseWave;
    QStringView reduceWave;
    QStringView fractions;
    std::span<const BuiltInControlText> controls;
    std::span<const BuiltInSlotText> slotTexts;
};

// Whether a table gives every control slot of the built-in sets exactly one text and no other slot
// any: what the built-in tables are checked against when they are compiled.
constexpr bool fillsEveryBuiltInSlot(std::span<const BuiltInControlText> controls) {
    for (const ControlSlotTarget& target : ControlSlotTargets) {
        int texts = 0;
        for (const BuiltInControlText& row : controls)
            if (row.slot == target.slot)
                ++texts;
        if (texts != (target.builtIn() ? 1 : 0))
            return false;
    }
    return true;
}

// The text set of a table, its control texts in the order of the control slots. The text of
// txtSystemFileUpdate is followed by SystemFileUpdateAddress, which belongs to no language.
TextSet makeTextSet(const BuiltInTextTable& table);
