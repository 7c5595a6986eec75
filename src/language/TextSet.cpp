/*
 * Copies the slot entries and fractions of a text set, empty texts included.
 */
#include "TextSet.h"

#include "TextSlots.h"

void applySlots(const TextSet& set, TextSlots& textSlots) {
    for (auto it = set.slotTexts.cbegin(); it != set.slotTexts.cend(); ++it)
        textSlots.setText(it.key(), it.value());
    textSlots.setFractions(set.fractions);
}
