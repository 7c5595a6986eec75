/*
 * Holds the run-time texts of the current interface language and hands them out by number, by
 * enumerator or by named accessor. One macro list is expanded twice, into the enumerators and into
 * the accessors, so a name has the same number in both. applySlots fills the slots and the
 * fractions text, while accessible names and control texts arrive as whole lists through setters
 * of their own. The groups are independent: replacing one leaves the others as they were.
 */
#pragma once

#include "AccessibleNames.h"
#include "ControlSlots.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <utility>

// Every text that the program places at run time: numbered slots plus txtFractions. The slot
// number is part of the language-file format (slot n is line 78 + n of a language file), so the
// slots are one array indexed by number; the named accessors read it. Slots 1 to 60 are those of
// the original 139-line files; slots from 61 on (the progress chart) were appended after them, so
// that every older file stays valid and leaves them to English (see LanguageFile).
#define QUENTARA_TEXT_SLOTS(X)                                                                                         \
    X(1, txtYourName)                                                                                                  \
    X(2, txtPleaseEnterName)                                                                                           \
    X(3, txtFileNotFound)                                                                                              \
    X(4, txtBadLanguageFile)                                                                                           \
    X(5, txtPlaceSuffix)                                                                                               \
    X(6, txtPlayerWindowMismatch)                                                                                      \
    X(7, txtMixedTitle)                                                                                                \
    X(8, txtDivided)                                                                                                   \
    X(9, txtDivideTitle)                                                                                               \
    X(10, txtMultiplied)                                                                                               \
    X(11, txtEquals)                                                                                                   \
    X(12, txtNumberOfCalculations)                                                                                     \
    X(13, txtMultiplyTitle)                                                                                            \
    X(14, txtFinished)                                                                                                 \
    X(15, txtPlayerSuffix)                                                                                             \
    X(16, txtTimeLimit)                                                                                                \
    X(17, txtSeconds)                                                                                                  \
    X(18, txtCorrect)                                                                                                  \
    X(19, txtNewButton)                                                                                                \
    X(20, txtAddTitle)                                                                                                 \
    X(21, txtSubtractTitle)                                                                                            \
    X(22, txtNewPrefix)                                                                                                \
    X(23, txtResultsTable)                                                                                             \
    X(24, txtCancel)                                                                                                   \
    X(25, txtDate)                                                                                                     \
    X(26, txtPasswordMismatch)                                                                                         \
    X(27, txtAuthorisationDenied)                                                                                      \
    X(31, txtLocalShareAdvice)                                                                                         \
    X(32, txtInvalidDirectory)                                                                                         \
    X(33, txtCreateDirectories)                                                                                        \
    X(34, txtCannotCreateDirectories)                                                                                  \
    X(35, txtOldSystemFile)                                                                                            \
    X(36, txtSystemFileUpdate)                                                                                         \
    X(37, txtLocalOnly)                                                                                                \
    X(38, txtServerUnavailable)                                                                                        \
    X(39, txtNoEarlyAbort)                                                                                             \
    X(40, txtDatabaseRestructured)                                                                                     \
    X(41, txtDatabaseInUse)                                                                                            \
    X(42, txtDatabaseBusyRetry)                                                                                        \
    X(43, txtMemoryCaption)                                                                                            \
    X(44, txtNameExerciseTable)                                                                                        \
    X(45, txtDateResultTable)                                                                                          \
    X(46, txtTraineeNames)                                                                                             \
    X(47, txtExerciseType)                                                                                             \
    X(48, txtDateColumn)                                                                                               \
    X(49, txtFirstRecord)                                                                                              \
    X(50, txtPriorRecord)                                                                                              \
    X(51, txtNextRecord)                                                                                               \
    X(52, txtLastRecord)                                                                                               \
    X(53, txtDeleteRecord)                                                                                             \
    X(54, txtImportHint)                                                                                               \
    X(55, txtSelectImportFolder)                                                                                       \
    X(56, txtResetSelection)                                                                                           \
    X(57, txtExerciseTypeHelp)                                                                                         \
    X(58, txtPlus)                                                                                                     \
    X(59, txtMinus)                                                                                                    \
    X(60, txtExportCsv)                                                                                                \
    X(61, txtProgress)                                                                                                 \
    X(62, txtProgressHint)                                                                                             \
    X(63, txtMovingAverage)                                                                                            \
    X(64, txtBestResult)                                                                                               \
    X(65, txtLatestResult)                                                                                             \
    X(66, txtCompareWith)                                                                                              \
    X(67, txtNoComparison)                                                                                             \
    X(68, txtSaveChart)                                                                                                \
    X(69, txtPrintChart)                                                                                               \
    X(70, txtPercentCorrect)                                                                                           \
    X(71, txtNoResultsStored)                                                                                          \
    X(72, txtChartLocale)                                                                                              \
    X(73, txtChartDateFormat)                                                                                          \
    X(74, txtCloseChart)                                                                                               \
    X(75, txtResultsShown)                                                                                             \
    X(76, txtWeakFacts)                                                                                                \
    X(77, txtClassReport)

// The value of an enumerator is its slot number, so Slot::txtProgress is 61. The list skips 28 to
// 30: those slots have no enumerator and no named accessor, yet they exist in the array and are
// reached by number. Two entries with the same number would still compile and share one slot; the
// same name twice would not.
enum class Slot : int {
#define QUENTARA_SLOT_ENUM(number, name) name = number,
    QUENTARA_TEXT_SLOTS(QUENTARA_SLOT_ENUM)
#undef QUENTARA_SLOT_ENUM
};

// Slot reads and writes by enumerator or accessor end in text(int) and setText(int), so the range
// check and the step from slot number to array index stand only there. Slot texts are returned by
// value: a text fetched earlier stays as it was when another language is applied, and whoever
// displays it must fetch it again.
class TextSlots {
public:
    // Must not be lower than the highest number in the list above, because a named slot beyond it
    // would read as empty and drop what is written, without an error. LanguageFile derives
    // KnownLineCount from it: 78 + 77 + 1 = 156 lines, numbered 0 to 155, the last of which fills
    // slot 77.
    static constexpr int Count = 77;
    // The slots of the original language-file format; later slots were appended after them.
    static constexpr int OriginalCount = 60;

    // Slot 1 to Count; any other number reads as empty and is not written.
    QString text(int number) const { return valid(number) ? m_slots[static_cast<size_t>(number - 1)] : QString(); }
    // A scoped enumeration does not convert to int by itself, hence the cast; the range check
    // still applies.
    QString text(Slot slot) const { return text(static_cast<int>(slot)); }
    void setText(int number, const QString& value) {
        if (valid(number))
            m_slots[static_cast<size_t>(number - 1)] = value;
    }
    // An empty value is stored as it is. The English fallback for appended slots is chosen
    // earlier, in LanguageFile::fromLines.
    void setText(Slot slot, const QString& value) { setText(static_cast<int>(slot), value); }

    QString txtFractions() const { return m_fractions; }
    // applySlots calls this for every set, so an empty fractions text replaces the former one,
    // unlike a slot missing from the set, which keeps its text.
    void setFractions(const QString& value) { m_fractions = value; }

    // The accessible names of the interface language, kept for the windows that are made when they
    // are needed (the progress chart); the long-lived windows get theirs when a set is applied.
    // Empty when none is known for that control.
    QString accessibleName(QStringView window, QStringView control) const {
        // The first entry whose window and control both match exactly wins, so a later duplicate
        // of the pair is not reached, and equal control names in two windows stay apart.
        for (const AccessibleName& entry : m_accessibleNames)
            if (entry.window == window && entry.control == control)
                return entry.name;
        return QString();
    }
    // Refers to the member itself, so it must not outlive this object. Iterators and references to
    // entries must not be used after setAccessibleNames; copy the list to keep the former names.
    const QList<AccessibleName>& accessibleNames() const { return m_accessibleNames; }
    // Replaces the whole list instead of adding to it, so names that the new list lacks are gone.
    // Taken by value and moved, so a temporary is handed over without a copy.
    void setAccessibleNames(QList<AccessibleName> names) { m_accessibleNames = std::move(names); }

    // The captions, hints and column titles of the interface language, for the texts that repeat
    // them elsewhere; empty until a text set is applied.
    const QList<ControlText>& controlTexts() const { return m_controlTexts; }
    QString controlText(ControlSlot slot) const { return textOf(m_controlTexts, slot); }
    // applySlots does not call this. Code that changes the language has to set this list as well,
    // or controlText() goes on searching the list of the former one.
    void setControlTexts(QList<ControlText> texts) { m_controlTexts = std::move(texts); }

// X(61, txtProgress) becomes the member txtProgress(), which returns text(61) and so reads
// m_slots[60]. It does not collide with the enumerator of the same name, because Slot is scoped.
#define QUENTARA_SLOT_ACCESSOR(number, name)                                                                           \
    QString name() const {                                                                                             \
        return text(number);                                                                                           \
    }
    // Renaming an entry makes the remaining uses of the old name fail to compile. Changing its
    // number does not: the accessor then silently reads the text from a different line of existing
    // language files.
    QUENTARA_TEXT_SLOTS(QUENTARA_SLOT_ACCESSOR)
#undef QUENTARA_SLOT_ACCESSOR

private:
    // Keeps the index number - 1 inside the array: 1 gives 0 and 77 gives 76, the last element.
    // Without this check, 0 would give -1, which the cast to size_t turns into a huge index.
    static bool valid(int number) {
        return number >= 1 && number <= Count;
    }
    // Slot n sits at index n - 1. Elements start as null strings, so a slot that was never written
    // reads as empty. Indexes 27 to 29 belong to the unnamed slots 28 to 30 and keep the later
    // numbers in place.
    std::array<QString, Count> m_slots;
    QString m_fractions;
    QList<AccessibleName> m_accessibleNames;
    QList<ControlText> m_controlTexts;
};
