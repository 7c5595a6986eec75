#pragma once

#include "ControlText.h"

#include <QList>
#include <QString>
#include <QStringView>

// Every caption, hint and column title of the long-lived windows that a text set assigns, in the
// order it is assigned: the main window, then the password dialog, the network dialog and the
// results table. Each row names the control's slot, the line of a language file that holds its
// text, the window and control (by object name; an empty control is the window itself), which
// text it is, the column of a grid title (-1 for any other text) and which sets assign it.
//
// The built-in sets give one text per slot; a language file fills every slot from its line. Line
// 28 is the one line with two slots: the Close item of the Choice menu, which only a language file
// assigns (the built-in sets leave it to the derived texts), and the results table's Close button.
//
// A new control is one row here and one text in each built-in set.
#define QUENTARA_CONTROL_SLOTS(X)                                                                                      \
    X(ChoiceMenu, 18, MainForm, u"Choice1", Caption, -1, AllSets)                                                      \
    X(OptionsMenu, 19, MainForm, u"Options1", Caption, -1, AllSets)                                                    \
    X(WindowsMenu, 20, MainForm, u"Windows1", Caption, -1, AllSets)                                                    \
    X(HelpHint, 21, MainForm, u"ToolButton12", Hint, -1, AllSets)                                                      \
    X(AddItem, 22, MainForm, u"Add1", Caption, -1, AllSets)                                                            \
    X(SubtractItem, 23, MainForm, u"Subtract1", Caption, -1, AllSets)                                                  \
    X(MultiplyItem, 24, MainForm, u"Multiply1", Caption, -1, AllSets)                                                  \
    X(DivideItem, 25, MainForm, u"Divide1", Caption, -1, AllSets)                                                      \
    X(MixedItem, 26, MainForm, u"Mixed1", Caption, -1, AllSets)                                                        \
    X(CloseItem, 28, MainForm, u"Close1", Caption, -1, LanguageFileOnly)                                               \
    X(RangeHint, 29, MainForm, u"RxSpinEdit1", Hint, -1, AllSets)                                                      \
    X(TaskCountHint, 30, MainForm, u"RxSpinEdit2", Hint, -1, AllSets)                                                  \
    X(SecondsHint, 31, MainForm, u"RxSpinEdit3", Hint, -1, AllSets)                                                    \
    X(SoundHint, 32, MainForm, u"ToolButton9", Hint, -1, AllSets)                                                      \
    X(SideBySideItem, 33, MainForm, u"Sidebyside1", Caption, -1, AllSets)                                              \
    X(CascadeItem, 34, MainForm, u"Cascade1", Caption, -1, AllSets)                                                    \
    X(MinimizeAllItem, 35, MainForm, u"Minimizeall1", Caption, -1, AllSets)                                            \
    X(MinimizeAllHint, 36, MainForm, u"Minimizeall1", Hint, -1, AllSets)                                               \
    X(CloseAllItem, 37, MainForm, u"Closeall1", Caption, -1, AllSets)                                                  \
    X(CloseAllHint, 38, MainForm, u"Closeall1", Hint, -1, AllSets)                                                     \
    X(ArrangeItem, 39, MainForm, u"Arrange1", Caption, -1, AllSets)                                                    \
    X(StressHint, 40, MainForm, u"Stress1", Hint, -1, AllSets)                                                         \
    X(EnterNameItem, 41, MainForm, u"Entername1", Caption, -1, AllSets)                                                \
    X(EnterNameHint, 42, MainForm, u"Entername1", Hint, -1, AllSets)                                                   \
    X(PlayersHint, 43, MainForm, u"ComboBox1", Hint, -1, AllSets)                                                      \
    X(TrainingRecordItem, 46, MainForm, u"Uebungsdaten", Caption, -1, AllSets)                                         \
    X(TrainingRecordHint, 47, MainForm, u"Uebungsdaten", Hint, -1, AllSets)                                            \
    X(LockItem, 48, MainForm, u"Mogelnverhindern1", Caption, -1, AllSets)                                              \
    X(LockHint, 49, MainForm, u"Mogelnverhindern1", Hint, -1, AllSets)                                                 \
    X(ResultsFolderItem, 50, MainForm, u"Netz1", Caption, -1, AllSets)                                                 \
    X(ResultsFolderHint, 51, MainForm, u"Netz1", Hint, -1, AllSets)                                                    \
    X(PackItem, 52, MainForm, u"Pack1", Caption, -1, AllSets)                                                          \
    X(PackHint, 53, MainForm, u"Pack1", Hint, -1, AllSets)                                                             \
    X(RestoreAllItem, 72, MainForm, u"Restoreall1", Caption, -1, AllSets)                                              \
    X(RestoreAllHint, 73, MainForm, u"Restoreall1", Hint, -1, AllSets)                                                 \
    X(NoResultsTableItem, 74, MainForm, u"Noresultstable1", Caption, -1, AllSets)                                      \
    X(NoResultsTableHint, 75, MainForm, u"Noresultstable1", Hint, -1, AllSets)                                         \
                                                                                                                       \
    X(PasswordLabel, 54, PasswordForm, u"Label1", Caption, -1, AllSets)                                                \
    X(RepeatPasswordLabel, 55, PasswordForm, u"Label2", Caption, -1, AllSets)                                          \
    X(PasswordDialogHint, 56, PasswordForm, u"", Hint, -1, AllSets)                                                    \
                                                                                                                       \
    X(NetworkDialogCaption, 57, NetDialogForm, u"", Caption, -1, AllSets)                                              \
    X(NetworkLocalButton, 58, NetDialogForm, u"Button1", Caption, -1, AllSets)                                         \
    X(NetworkDialogHint, 59, NetDialogForm, u"", Hint, -1, AllSets)                                                    \
    X(NetworkRegistryLabel, 60, NetDialogForm, u"Label1", Caption, -1, AllSets)                                        \
                                                                                                                       \
    X(ResultsPrintHint, 61, ScoreForm, u"PrintButton", Hint, -1, AllSets)                                              \
    X(ResultsExportHint, 62, ScoreForm, u"ExportButton", Hint, -1, AllSets)                                            \
    X(ResultsCloseHint, 28, ScoreForm, u"CloseButton", Hint, -1, AllSets)                                              \
    X(ResultsExerciseHint, 63, ScoreForm, u"ComboBox1", Hint, -1, AllSets)                                             \
    X(ResultsWindowHint, 64, ScoreForm, u"", Hint, -1, AllSets)                                                        \
    X(ResultsFromLabel, 65, ScoreForm, u"Label2", Caption, -1, AllSets)                                                \
    X(ResultsToLabel, 66, ScoreForm, u"Label3", Caption, -1, AllSets)                                                  \
    X(ResultsFromDateHint, 67, ScoreForm, u"DateEdit1", Hint, -1, AllSets)                                             \
    X(ResultsToDateHint, 68, ScoreForm, u"DateEdit2", Hint, -1, AllSets)                                               \
    X(ResultsRankColumn, 69, ScoreForm, u"DBGrid1", ColumnTitle, 0, AllSets)                                           \
    X(ResultsNameColumn, 70, ScoreForm, u"DBGrid1", ColumnTitle, 1, AllSets)                                           \
    X(ResultsPercentColumn, 71, ScoreForm, u"DBGrid1", ColumnTitle, 2, AllSets)

enum class ControlSlot : int {
#define QUENTARA_CONTROL_SLOT_ENUM(name, line, window, control, property, column, sets) name,
    QUENTARA_CONTROL_SLOTS(QUENTARA_CONTROL_SLOT_ENUM)
#undef QUENTARA_CONTROL_SLOT_ENUM
};

// Which text sets assign a control slot.
enum class ControlSlotSets {
    AllSets,
    LanguageFileOnly,
};

// Where the text of one control slot goes, and where a language file holds it.
struct ControlSlotTarget {
    ControlSlot slot;
    int line;
    QStringView window;
    QStringView control;
    TextProperty property;
    int column;
    ControlSlotSets sets;

    constexpr bool builtIn() const { return sets == ControlSlotSets::AllSets; }
    ControlText withText(const QString& text) const {
        return {window.toString(), control.toString(), property, text, column};
    }
};

inline constexpr ControlSlotTarget ControlSlotTargets[] = {
#define QUENTARA_CONTROL_SLOT_TARGET(name, line, window, control, property, column, sets)                              \
    {ControlSlot::name, line, WindowName::window, control, TextProperty::property, column, ControlSlotSets::sets},
    QUENTARA_CONTROL_SLOTS(QUENTARA_CONTROL_SLOT_TARGET)
#undef QUENTARA_CONTROL_SLOT_TARGET
};

// The row of a slot: the rows are in the order of the slots.
constexpr const ControlSlotTarget& targetOf(ControlSlot slot) {
    return ControlSlotTargets[static_cast<int>(slot)];
}

// The text that the control texts assign to a slot's control; empty when they assign none.
QString textOf(const QList<ControlText>& controls, ControlSlot slot);
