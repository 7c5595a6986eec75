#pragma once

#include "ControlText.h"
#include "TextSet.h"
#include "TextSlots.h"

#include <QStringView>
#include <span>

// The built-in English and German sets are written as constant tables of these rows, so that a
// language is data that can be read and compared line by line.
struct BuiltInControlText {
    QStringView window;
    QStringView control;
    TextProperty property = TextProperty::Caption;
    QStringView text;
    int column = -1;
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

// The text set of a table. The text of txtSystemFileUpdate is followed by SystemFileUpdateAddress,
// which belongs to no language.
TextSet makeTextSet(const BuiltInTextTable& table);
