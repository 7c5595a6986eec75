#pragma once

#include "ControlText.h"

#include <QList>
#include <QMap>
#include <QString>

class TextSlots;

// Everything one interface language brings: the language entry of the settings, its help, read-me
// and wave files, the captions and hints of the long-lived windows and the text slots. The built-in
// English and German sets and a language file all yield one; the shell applies it in this order and
// then sets the derived texts (captions and hints that repeat texts of the set).
struct TextSet {
    // What line 0 of the settings records: "English", "Deutsch" or the language file's name
    // without its folder.
    QString settingsName;
    // The caption of the menu item of a language file (its line 11); empty for the built-in sets.
    QString languageName;
    // File names relative to the program folder. For a language file an empty name means that its
    // line was empty or named a file outside the program folder.
    QString helpFile;
    QString readmeFile;
    // WavePlayer2, the praise after a drill.
    QString praiseWave;
    // WavePlayer4, the prompt to reduce a fraction.
    QString reduceWave;
    // Loaded instead when the wave above cannot be loaded; empty for the built-in sets, whose own
    // files are the fallbacks.
    QString praiseFallback;
    QString reduceFallback;
    // txtFractions.
    QString fractions;
    // Captions, hints and column titles in the order they are assigned.
    QList<ControlText> controls;
    // Slot number to text. The built-in sets leave slots 28 to 30 out, so applying them keeps
    // whatever those slots held; a language file fills all 60.
    QMap<int, QString> slotTexts;

    friend bool operator==(const TextSet&, const TextSet&) = default;
};

// Writes the set's slots and txtFractions; slots the set does not carry keep their text.
void applySlots(const TextSet& set, TextSlots& textSlots);
