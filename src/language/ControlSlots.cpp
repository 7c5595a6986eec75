#include "ControlSlots.h"

QString textOf(const QList<ControlText>& controls, ControlSlot slot) {
    const ControlSlotTarget& target = targetOf(slot);
    // Assigned in order, the last text for a control is the one it shows.
    for (auto it = controls.crbegin(); it != controls.crend(); ++it)
        if (it->window == target.window && it->control == target.control && it->property == target.property &&
            it->column == target.column)
            return it->text;
    return QString();
}
