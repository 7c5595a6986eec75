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
    set.controls.reserve(static_cast<qsizetype>(table.controls.size()));
    for (const BuiltInControlText& row : table.controls)
        set.controls.append(
            {row.window.toString(), row.control.toString(), row.property, row.text.toString(), row.column});
    for (const BuiltInSlotText& row : table.slotTexts) {
        QString text = row.text.toString();
        if (row.slot == Slot::txtSystemFileUpdate)
            text += SystemFileUpdateAddress;
        set.slotTexts.insert(static_cast<int>(row.slot), text);
    }
    return set;
}
