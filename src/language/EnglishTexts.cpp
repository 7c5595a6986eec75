/*
 * Keeps the English interface texts as compile-time data and builds a TextSet from them on
 * request. The data has three layers: two arrays of rows, a table that refers to them together
 * with a few single texts, and a function that passes the table to makeTextSet. Only that function
 * can be reached from outside; the arrays and the table are local to this source file, which is
 * why the German source can use the same array names without a clash. Nothing here changes while
 * the program runs, so the function can be called repeatedly and in any order with the German one.
 */
#include "EnglishTexts.h"

#include "BuiltInTextTable.h"

namespace {

using enum TextProperty;
using namespace WindowName;

// Menu captions carry no "&": after the first text set the menus have no accelerator letters.
constexpr BuiltInControlText controls[] = {
    {MainForm, u"Choice1", Caption, u"Choice"},
    {MainForm, u"Options1", Caption, u"Options"},
    {MainForm, u"Windows1", Caption, u"Windows"},
    {MainForm, u"ToolButton12", Hint, u"Help"},
    {MainForm, u"Add1", Caption, u"Add"},
    {MainForm, u"Subtract1", Caption, u"Subtract"},
    {MainForm, u"Multiply1", Caption, u"Multiply"},
    {MainForm, u"Divide1", Caption, u"Divide"},
    {MainForm, u"Mixed1", Caption, u"Mixed"},
    {MainForm, u"RxSpinEdit1", Hint, u"Range of numbers|Range of numbers, Maximum for summands und factors"},
    {MainForm, u"RxSpinEdit2", Hint, u"Number of calculations|Number of calculations to solve for one exercise"},
    {MainForm, u"RxSpinEdit3", Hint, u"Time limit|Maximum time for one calculation in sec"},
    {MainForm, u"ToolButton9", Hint, u"Sound on"},
    {MainForm, u"Sidebyside1", Caption, u"Side by side"},
    {MainForm, u"Cascade1", Caption, u"Cascade"},
    {MainForm, u"Minimizeall1", Caption, u"Minimise all"},
    {MainForm, u"Minimizeall1", Hint, u"Show all open forms as symbols"},
    {MainForm, u"Closeall1", Caption, u"Close all"},
    {MainForm, u"Closeall1", Hint, u"Close all open forms"},
    {MainForm, u"Arrange1", Caption, u"Arrange symbols"},
    {MainForm, u"Stress1", Hint, u"After a correct answer, the new question will be presented instantly"},
    {MainForm, u"Entername1", Caption, u"Enter name"},
    // The mark in "player´s" is the acute accent U+00B4, not an apostrophe.
    {MainForm, u"Entername1", Hint, u"Enter name to mark forms with player\u00B4s names"},
    {MainForm, u"ComboBox1", Hint, u"Number of players"},
    {MainForm, u"Uebungsdaten", Caption, u"Memory"},
    {MainForm, u"Uebungsdaten", Hint, u"Open and edit exercise database"},
    {MainForm, u"Mogelnverhindern1", Caption, u"Prevent cheating"},
    {MainForm, u"Mogelnverhindern1", Hint, u"Prevent cheating|Disables some menu items."},
    {MainForm, u"Netz1", Caption, u"Network settings"},
    {MainForm, u"Netz1", Hint, u"Choose your server!"},
    {MainForm, u"Pack1", Caption, u"Restructure database"},
    {MainForm, u"Pack1", Hint, u"Compress and repair database"},
    {MainForm, u"Restoreall1", Caption, u"Restore all"},
    {MainForm, u"Restoreall1", Hint, u"Restore all open forms"},
    {MainForm, u"Noresultstable1", Caption, u"No results table"},
    {MainForm, u"Noresultstable1", Hint, u"Don't show results table!"},

    {PasswordForm, u"Label1", Caption, u"Insert password please!"},
    {PasswordForm, u"Label2", Caption, u"Repeat password!"},
    // Empty short part: no tool tip, only the status-bar text.
    {PasswordForm, u"", Hint, u"|If you forgot your password, press F1"},

    {NetDialogForm, u"", Caption, u"SERVER"},
    {NetDialogForm, u"Button1", Caption, u"&local"},
    {NetDialogForm, u"", Hint, u"Choose the directory, where Quentara is installed on your server machine!"},
    {NetDialogForm, u"Label1", Caption, u"Perform Registry changes for more reliable data base operations!"},

    {ScoreForm, u"PrintButton", Hint, u"Print results table"},
    {ScoreForm, u"ExportButton", Hint, u"Save results table as text file"},
    {ScoreForm, u"CloseButton", Hint, u"Close"},
    {ScoreForm, u"ComboBox1", Hint, u"Choose an exercise!"},
    {ScoreForm, u"", Hint, u"Resize form to fit your results table!"},
    {ScoreForm, u"Label2", Caption, u" from "},
    {ScoreForm, u"Label3", Caption, u" to "},
    {ScoreForm, u"DateEdit1", Hint, u"Show data starting at the .."},
    {ScoreForm, u"DateEdit2", Hint, u"Show data ending with the .."},
    {ScoreForm, u"DBGrid1", ColumnTitle, u"Rank", 0},
    {ScoreForm, u"DBGrid1", ColumnTitle, u"Name", 1},
    {ScoreForm, u"DBGrid1", ColumnTitle, u"% correct", 2},
};

// Slots 28 to 30 are unused and left as they are.
constexpr BuiltInSlotText slotTexts[] = {
    {Slot::txtYourName, u"Your name"},
    {Slot::txtPleaseEnterName, u"Please enter your name!"},
    {Slot::txtFileNotFound, u"Could not find the file:\r\n"},
    {Slot::txtBadLanguageFile, u"This is no valid language file for this version of Quentara!"},
    {Slot::txtPlaceSuffix, u". place"},
    {Slot::txtPlayerWindowMismatch, u"Mismatch between number of players and number of open forms!"},
    {Slot::txtMixedTitle, u"MIXED"},
    {Slot::txtDivided, u"divided"},
    {Slot::txtDivideTitle, u"DIVIDE"},
    {Slot::txtMultiplied, u"multiplied"},
    {Slot::txtEquals, u"equals"},
    {Slot::txtNumberOfCalculations, u"Number of calculations"},
    {Slot::txtMultiplyTitle, u"MULTIPLY"},
    {Slot::txtFinished, u"FINISHED!"},
    {Slot::txtPlayerSuffix, u". player"},
    {Slot::txtTimeLimit, u"Time limit"},
    {Slot::txtSeconds, u"Seconds"},
    {Slot::txtCorrect, u"CORRECT"},
    {Slot::txtNewButton, u"&New"},
    {Slot::txtAddTitle, u"ADD"},
    {Slot::txtSubtractTitle, u"SUBTRACT"},
    {Slot::txtNewPrefix, u"New: "},
    {Slot::txtResultsTable, u"Results table"},
    {Slot::txtCancel, u"Cancel"},
    {Slot::txtDate, u"Date"},
    {Slot::txtPasswordMismatch, u"You did not enter twice the same password!"},
    {Slot::txtAuthorisationDenied, u"Authorisation denied!"},
    {Slot::txtLocalShareAdvice,
     u"If you use Quentara on a network, please set LOCAL SHARE to TRUE in the BDE Administrator on your system page"},
    {Slot::txtInvalidDirectory, u"This is no valid directory!"},
    {Slot::txtCreateDirectories, u"At this place, there are no Quentara directories.\r\nDo you want to create them?"},
    {Slot::txtCannotCreateDirectories,
     u"Not possible to create any directory. Probably, this drive is write protected!"},
    {Slot::txtOldSystemFile, u"You need a newer system file. %s is version %d.%d.%d."},
    // Followed by SystemFileUpdateAddress.
    {Slot::txtSystemFileUpdate, u" It should be version %s.\r\rGet an update to this file from \r\n"},
    {Slot::txtLocalOnly, u"This option is available only localy. Set \"Network settings on local!"},
    {Slot::txtServerUnavailable,
     u"The connection to the server database could not be established!\r\nThe local database will be used."},
    {Slot::txtNoEarlyAbort, u"You are not allowed to abort the exercise before it is finished!"},
    {Slot::txtDatabaseRestructured, u"Database is restructured!"},
    {Slot::txtDatabaseInUse, u"The database is busy. Please close all applications using it!"},
    {Slot::txtDatabaseBusyRetry, u"Database is busy! Try again?"},
    {Slot::txtMemoryCaption, u"Memory: trainig record"},
    {Slot::txtNameExerciseTable, u"NAME/EXERCISE - table"},
    {Slot::txtDateResultTable, u"DATE/RESULT - table"},
    {Slot::txtTraineeNames, u"Name of trainees"},
    {Slot::txtExerciseType, u"Exercise type"},
    {Slot::txtDateColumn, u"Date"},
    {Slot::txtFirstRecord, u"First record"},
    {Slot::txtPriorRecord, u"Prior record"},
    {Slot::txtNextRecord, u"Next record"},
    {Slot::txtLastRecord, u"Last record"},
    {Slot::txtDeleteRecord, u"Delete record"},
    {Slot::txtImportHint, u"Import selected data into your local database"},
    {Slot::txtSelectImportFolder, u"Select a \"ScoreQen\" - folder: the database to import data from"},
    {Slot::txtResetSelection, u"Resets selection to your local database"},
    {Slot::txtExerciseTypeHelp, u"For more information about \"Exercise type\", press F1"},
    {Slot::txtPlus, u"plus"},
    {Slot::txtMinus, u"minus"},
    {Slot::txtExportCsv, u"Export database as CSV files."},
};

// The initialisers have to follow the order in which BuiltInTextTable declares its members, or the
// table does not compile. A member left out would compile and simply be an empty view or span, so
// a new member of the struct needs a line here and in the German table. The two spans hold only
// the address and length of the arrays above; that is sound because both arrays last as long as
// the program, and the length follows by itself when a row is added. The help, readme and wave
// entries are bare file names without a folder.
constexpr BuiltInTextTable english{
    .settingsName = u"English",
    .helpFile = u"QuentaraEn.hlp",
    .readmeFile = u"ReadMeEn.txt",
    .praiseWave = u"great.wav",
    .reduceWave = u"cancel.wav",
    .fractions = u"Fractions",
    .controls = controls,
    .slotTexts = slotTexts,
};

} // namespace

// Several texts are fragments whose edges matter when a wording is changed. ". place" starts with
// the full stop, so that a 2 in front of it reads "2. place"; "New: " ends in a space and the
// file-not-found text in a line break, to keep what follows apart. Placeholders are part of the
// text too: "%s is version %d.%d.%d." takes a string and then three integers, so a name with 4, 0
// and 2 ends in "is version 4.0.2.". Their number, types and order must stay equal to those of the
// German text, since one set of values has to fit both.
TextSet englishTexts() {
    // Each call makes a new TextSet with its own copies of the strings, so a caller may change the
    // result without touching the table or a set returned before. A slot text is stored under the
    // integer value of its Slot: "CORRECT" goes under the number of txtCorrect, wherever its row
    // stands. A slot with no row gets no entry at all, which is different from an entry with an
    // empty text. The text of txtSystemFileUpdate ends in a line break, so the address added to it
    // starts on a line of its own.
    return makeTextSet(english);
}
