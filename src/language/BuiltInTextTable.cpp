/*
 * Copies a constant language table into a TextSet that owns its strings.
 */
#include "BuiltInTextTable.h"

#include "SystemFileUpdateAddress.h"

TextSet makeTextSet(const BuiltInTextTable& table) {
    TextSet set;
    set.settingsName = table.settingsName.toString();
    set.helpFile = table.helpFile.toString();
    set.readmeFile = table.readmeFile.toString();
    set.praiseWave = table.praiseWave.toString();
    set.reduceWave = table.reduceWave.toString();
    set.fractions = table.fractions.toString();
    // The outer loop sets the order, so rows may stand in any order in the table; a slot without a
    // row adds nothing.
    for (const ControlSlotTarget& target : ControlSlotTargets)
        for (const BuiltInControlText& row : table.controls)
            if (row.slot == target.slot)
                set.controls.append(target.withText(row.text.toString()));
    for (const BuiltInSlotText& row : table.slotTexts) {
        QString text = row.text.toString();
        // Added without a separator, so the table's text must itself end in the line break before
        // the address.
        if (row.slot == Slot::txtSystemFileUpdate)
            text += SystemFileUpdateAddress;
        set.slotTexts.insert(static_cast<int>(row.slot), text);
    }
    return set;
}
