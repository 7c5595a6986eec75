/*
 * Supplies the German interface texts in the same form as the English ones: row arrays, a table
 * over them and one function that has makeTextSet copy the table into a TextSet. The two sources
 * share no data, so a changed wording here leaves English as it is, while a text for a new slot
 * has to be added in both. Umlauts stand directly in the literals, so the compiler must read this
 * source in the encoding it was saved in, or words such as "Übung" come out damaged in the
 * interface.
 */
#include "GermanTexts.h"

#include "BuiltInTextTable.h"

namespace {

using enum TextProperty;
using namespace WindowName;

// Menu captions carry no "&": after the first text set the menus have no accelerator letters.
constexpr BuiltInControlText controls[] = {
    {MainForm, u"Choice1", Caption, u"Auswahl"},
    {MainForm, u"Options1", Caption, u"Optionen"},
    {MainForm, u"Windows1", Caption, u"Fenster"},
    {MainForm, u"ToolButton12", Hint, u"Hilfe"},
    {MainForm, u"Add1", Caption, u"Addieren"},
    {MainForm, u"Subtract1", Caption, u"Subtrahieren"},
    {MainForm, u"Multiply1", Caption, u"Multiplizieren"},
    {MainForm, u"Divide1", Caption, u"Dividieren"},
    {MainForm, u"Mixed1", Caption, u"Gemischt"},
    {MainForm, u"RxSpinEdit1", Hint, u"Zahlenbereich|Zahlenbereich, Maximum für Summanden und Faktoren"},
    {MainForm, u"RxSpinEdit2", Hint, u"Anzahl Rechnungen|Zahl der zu lösenden Rechnungen für eine Übung"},
    {MainForm, u"RxSpinEdit3", Hint, u"Zeitlimite|Maximale Zeit für eine Rechnung in Sec"},
    {MainForm, u"ToolButton9", Hint, u"Ton"},
    {MainForm, u"Sidebyside1", Caption, u"Nebeneinander"},
    {MainForm, u"Cascade1", Caption, u"Kaskade"},
    {MainForm, u"Minimizeall1", Caption, u"Alles minimalisieren"},
    {MainForm, u"Minimizeall1", Hint, u"Alle offenen Formulare in minimaler Grösse darstellen"},
    {MainForm, u"Closeall1", Caption, u"Alles schliessen"},
    {MainForm, u"Closeall1", Hint, u"Alle offenen Formulare schliessen"},
    {MainForm, u"Arrange1", Caption, u"Symbole anordnen"},
    {MainForm, u"Stress1", Hint, u"Nach einer richtigen Antwort wird sofort eine neue Aufgabe gestellt"},
    {MainForm, u"Entername1", Caption, u"Name eingeben"},
    {MainForm, u"Entername1", Hint, u"Name eingeben um Formulare mit dem Namen des Spielers anzuschreiben"},
    {MainForm, u"ComboBox1", Hint, u"Anzahl Spieler"},
    {MainForm, u"Uebungsdaten", Caption, u"Übungsdaten"},
    {MainForm, u"Uebungsdaten", Hint, u"Datenbank über Übungen zum Bearbeiten öffnen"},
    {MainForm, u"Mogelnverhindern1", Caption, u"Mogeln verhindern"},
    {MainForm, u"Mogelnverhindern1", Hint, u"Mogeln verhindern|Deaktiviert einige Menüpunkte."},
    {MainForm, u"Netz1", Caption, u"Netzwerkeinstellungen"},
    {MainForm, u"Netz1", Hint, u"Wählen Sie Ihren Server!"},
    {MainForm, u"Pack1", Caption, u"Datenbank restrukturieren"},
    {MainForm, u"Pack1", Hint, u"Datenbank komprimieren und reparieren"},
    {MainForm, u"Restoreall1", Caption, u"Alles wiederherstellen"},
    {MainForm, u"Restoreall1", Hint, u"Alle offenen Formulare wiederherstellen"},
    {MainForm, u"Noresultstable1", Caption, u"Keine Rangliste"},
    {MainForm, u"Noresultstable1", Hint, u"Keine Rangliste zeigen!"},

    {PasswordForm, u"Label1", Caption, u"Bitte Passwort eingeben!"},
    {PasswordForm, u"Label2", Caption, u"Passwort wiederholen!"},
    // Empty short part: no tool tip, only the status-bar text.
    {PasswordForm, u"", Hint, u"|Wenn Sie Ihr Passwort vergessen haben, drücken Sie F1"},

    {NetDialogForm, u"", Caption, u"SERVER"},
    {NetDialogForm, u"Button1", Caption, u"&lokal"},
    {NetDialogForm, u"", Hint, u"Wählen Sie den Ordner, wo Quentara auf Ihrer Server Maschine installiert ist!"},
    {NetDialogForm, u"Label1", Caption,
     u"Alle nötigen Änderungen für zuverlässigere Datenbankoperationen in Registrierung vornehmen!"},

    {ScoreForm, u"PrintButton", Hint, u"Rangliste ausdrucken"},
    {ScoreForm, u"ExportButton", Hint, u"Rangliste als Textdatei speichern"},
    {ScoreForm, u"CloseButton", Hint, u"Schliessen"},
    {ScoreForm, u"ComboBox1", Hint, u"Wählen Sie eine Übung!"},
    {ScoreForm, u"", Hint, u"Ändern Sie die Grösse des Formulars, um die Ranglistengrösse anzupassen!"},
    {ScoreForm, u"Label2", Caption, u" vom "},
    {ScoreForm, u"Label3", Caption, u" bis "},
    {ScoreForm, u"DateEdit1", Hint, u"Wähle Daten beginnend mit .."},
    {ScoreForm, u"DateEdit2", Hint, u"Wähle Daten endend am .."},
    {ScoreForm, u"DBGrid1", ColumnTitle, u"Rang", 0},
    {ScoreForm, u"DBGrid1", ColumnTitle, u"Name", 1},
    {ScoreForm, u"DBGrid1", ColumnTitle, u"% richtig", 2},
};

// Slots 28 to 30 are unused and left as they are.
constexpr BuiltInSlotText slotTexts[] = {
    {Slot::txtYourName, u"Ihr Name"},
    {Slot::txtPleaseEnterName, u"Bitte geben Sie Ihren Namen ein!"},
    {Slot::txtFileNotFound, u"Konnte folgende Datei nicht finden:\r\n"},
    {Slot::txtBadLanguageFile, u"Dies ist keine gültige Sprache Datei für diese Version von Quentara!"},
    {Slot::txtPlaceSuffix, u". Rang"},
    {Slot::txtPlayerWindowMismatch, u"Anzahl Spieler und Anzahl Formulare stimmt nicht überein!"},
    {Slot::txtMixedTitle, u"GEMISCHT"},
    {Slot::txtDivided, u"dividiert"},
    {Slot::txtDivideTitle, u"DIVIDIEREN"},
    {Slot::txtMultiplied, u"multipliziert"},
    {Slot::txtEquals, u"gleich"},
    {Slot::txtNumberOfCalculations, u"Anzahl Rechnungen"},
    {Slot::txtMultiplyTitle, u"MULTIPLIZIEREN"},
    {Slot::txtFinished, u"FERTIG!"},
    {Slot::txtPlayerSuffix, u". Spieler"},
    {Slot::txtTimeLimit, u"Zeitlimite"},
    {Slot::txtSeconds, u"Sekunden"},
    {Slot::txtCorrect, u"RICHTIG"},
    {Slot::txtNewButton, u"&Neu"},
    {Slot::txtAddTitle, u"ADDIEREN"},
    {Slot::txtSubtractTitle, u"SUBTRAHIEREN"},
    {Slot::txtNewPrefix, u"Neu: "},
    {Slot::txtResultsTable, u"Rangliste"},
    {Slot::txtCancel, u"Abbrechen"},
    {Slot::txtDate, u"Datum"},
    {Slot::txtPasswordMismatch, u"Sie haben nicht zweimal dasselbe Passwort eingegeben!"},
    {Slot::txtAuthorisationDenied, u"Autorisation verweigert!"},
    {Slot::txtLocalShareAdvice, u"Falls Sie Quentara in einem Netzwerk benutzen, so setzen Sie bitte mit dem BDE "
                                u"Administrator in Ihrer Systemsteuerung LOCAL SHARE auf TRUE"},
    {Slot::txtInvalidDirectory, u"Dies ist kein gültiges Verzeichnis!"},
    {Slot::txtCreateDirectories, u"Hier gibt es keine Quentara-Verzeichnisse.\r\nWollen Sie diese erstellen?"},
    {Slot::txtCannotCreateDirectories,
     u"Erstellen von Verzeichnissen ist nicht möglich. Der Datenträger ist eventuell schreibgeschützt!"},
    {Slot::txtOldSystemFile, u"Sie benötigen eine neuere Systemdatei. %s ist Version %d.%d.%d."},
    // Followed by SystemFileUpdateAddress.
    {Slot::txtSystemFileUpdate, u" Es sollte Version %s sein.\r\rHolen Sie sich ein Update bei \r\n"},
    {Slot::txtLocalOnly, u"Diese Funktion arbeitet nur lokal. Setzen Sie \"Netzwerkeinstellungen\" auf lokal!"},
    {Slot::txtServerUnavailable, u"Die Verbindung zur Serverdatenbank konnte nicht hergestellt werden!\r\nEs wird "
                                 u"die lokale Datenbank verwendet."},
    {Slot::txtNoEarlyAbort, u"Es ist nicht erlaubt die Übung vorzeitig abzubrechen!"},
    {Slot::txtDatabaseRestructured, u"Die Datenbank ist restrukturiert!"},
    {Slot::txtDatabaseInUse,
     u"Die Datenbank ist bereits geöffnet. Bitte schliessen Sie alle Anwendungen, die darauf zugreifen!"},
    {Slot::txtDatabaseBusyRetry, u"Datenbank ist durch andere Benutzer besetzt! Nochmals versuchen?"},
    {Slot::txtMemoryCaption, u"Übungsdaten: Trainigs - Record"},
    {Slot::txtNameExerciseTable, u"NAME/ÜBUNG - Tabelle"},
    {Slot::txtDateResultTable, u"DATUM/RESULTAT - Tabelle"},
    {Slot::txtTraineeNames, u"Name der Übungsteilnehmer"},
    {Slot::txtExerciseType, u"Übungsart"},
    {Slot::txtDateColumn, u"Datum"},
    {Slot::txtFirstRecord, u"Erster Datensatz"},
    {Slot::txtPriorRecord, u"Vorheriger Datensatz"},
    {Slot::txtNextRecord, u"Nächster Datensatz"},
    {Slot::txtLastRecord, u"Letzter Datensatz"},
    {Slot::txtDeleteRecord, u"Datensatz löschen"},
    {Slot::txtImportHint, u"Importiert die selektierten Daten in Ihre lokale Datenbank"},
    {Slot::txtSelectImportFolder,
     u"Wählen Sie ein \"ScoreQen\" - Verzeichnis: Die Datenbank aus der Daten importiert werden sollen"},
    {Slot::txtResetSelection, u"Anzeige auf Ihre lokale Datenbank zurücksetzen"},
    {Slot::txtExerciseTypeHelp, u"Für mehr Information zu \"Übungsart\", drücken Sie F1"},
    {Slot::txtPlus, u"plus"},
    {Slot::txtMinus, u"minus"},
    {Slot::txtExportCsv, u"Datenbank als CSV-Dateien exportieren."},
};

constexpr BuiltInTextTable german{
    .settingsName = u"Deutsch",
    .helpFile = u"QuentaraDe.hlp",
    .readmeFile = u"ReadMeDe.txt",
    .praiseWave = u"gut.wav",
    .reduceWave = u"kuerzen.wav",
    .fractions = u"Bruchrechnen",
    .controls = controls,
    .slotTexts = slotTexts,
};

} // namespace

// Some long texts are split into neighbouring literals, which the compiler joins with nothing in
// between. The space at the end of the first piece is therefore part of the sentence: "mit dem BDE
// " and "Administrator in Ihrer Systemsteuerung" would run together without it. There must be no
// comma between the pieces either, as it would start another initialiser. Word order may differ
// from English around a placeholder, as in "Es sollte Version %s sein.", but where a text has
// several, they must keep the English sequence: first the string, then the three integers.
TextSet germanTexts() {
    // The accessible names carry their own German wording, so a term changed in this set does not
    // change there. The two already differ: this set writes "Schliessen", "Rangliste" and
    // "Zeitlimite" where the accessible names have "Schließen", "Ergebnistabelle" and "Zeitlimit",
    // and a search for one form will not find the other. An ampersand in a text is not punctuation
    // but marks the letter after it as the keyboard shortcut: "&Neu" gives N, the same letter as
    // the English "&New". Moving it changes the key, and two texts shown in one window should not
    // mark the same letter.
    return makeTextSet(german);
}
