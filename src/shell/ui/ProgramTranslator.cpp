#include "ProgramTranslator.h"

#include <cstring>

namespace {

struct Translation {
    const char* context;
    const char* english;
    const char* german;
};

constexpr Translation Translations[] = {
    {"QtWavePlayer", "No audio output device is available.", "Es ist kein Audioausgabegerät verfügbar."},
    {"WaveFormat", "The file \"%1\" does not exist.", "Die Datei \"%1\" existiert nicht."},
    {"WaveFormat", "The file \"%1\" cannot be opened: %2", "Die Datei \"%1\" kann nicht geöffnet werden: %2"},
    {"WaveFormat", "The file \"%1\" is not a wave file.", "Die Datei \"%1\" ist keine Wave-Datei."},
    {"WaveFormat", "The file \"%1\" is not an uncompressed PCM wave file.",
     "Die Datei \"%1\" ist keine unkomprimierte PCM-Wave-Datei."},
    {"WaveFormat", "The wave file \"%1\" has no valid format.", "Die Wave-Datei \"%1\" hat kein gültiges Format."},
    {"WaveFormat", "The wave file \"%1\" holds no sound.", "Die Wave-Datei \"%1\" enthält keinen Klang."},
    {"InterfaceLanguage", "interface language file (*.lgqt)", "Sprachdatei der Oberfläche (*.lgqt)"},
    // What assistive technology calls the controls of the drill windows.
    {"DrillWindow", "First number", "Erste Zahl"},
    {"DrillWindow", "Second number", "Zweite Zahl"},
    {"DrillWindow", "First fraction", "Erster Bruch"},
    {"DrillWindow", "Second fraction", "Zweiter Bruch"},
    {"DrillWindow", "Percentage of correct tasks", "Prozent richtig gelöster Aufgaben"},
    {"DrillWindow", "Correct tasks", "Richtig gelöste Aufgaben"},
    {"DrillWindow", "Elapsed part of the time limit", "Abgelaufener Teil der Zeitlimite"},
    {"DrillWindow", "Tasks done: %1", "Gelöste Aufgaben: %1"},
    {"DrillWindow", "Time limit in seconds: %1", "Zeitlimite in Sekunden: %1"},
    // ... what they say about the task, the answer and the turn.
    {"DrillWindow", "plus", "plus"},
    {"DrillWindow", "minus", "minus"},
    {"DrillWindow", "times", "mal"},
    {"DrillWindow", "divided by", "geteilt durch"},
    {"DrillWindow", "Correct", "Richtig"},
    {"DrillWindow", "wrong answer", "falsche Antwort"},
    {"DrillWindow", "Wrong, try again", "Falsch, versuche es noch einmal"},
    {"DrillWindow", "not in lowest terms", "nicht gekürzt"},
    {"DrillWindow", "The right value, but not in lowest terms", "Der Wert stimmt, ist aber nicht gekürzt"},
    {"DrillWindow", "time is up", "die Zeit ist um"},
    {"DrillWindow", "Time is up", "Die Zeit ist um"},
    {"DrillWindow", "Time left: %1 seconds", "Verbleibende Zeit: %1 Sekunden"},
    {"DrillWindow", "%1, your turn", "%1, du bist dran"},
    {"DrillWindow", "Announcements of the drill", "Meldungen der Übung"},
    {"DrillSession", "Player %1", "Spieler %1"},
    // The progress chart's values as a table.
    {"ProgressChartWindow", "Show as &table", "Als &Tabelle zeigen"},
    {"ProgressTable", "Player", "Spieler"},
    {"ProgressTable", "Date", "Datum"},
    {"ProgressTable", "Result in percent", "Ergebnis in Prozent"},
    {"ProgressTable", "Moving average", "Gleitender Durchschnitt"},
    {"WholeNumberDrillWindow", "Answer", "Antwort"},
    {"FractionDrillWindow", "Whole part of the answer", "Ganzzahliger Teil der Antwort"},
    {"FractionDrillWindow", "Numerator of the answer", "Zähler der Antwort"},
    {"FractionDrillWindow", "Fraction bar", "Bruchstrich"},
    {"FractionDrillWindow", "Denominator of the answer", "Nenner der Antwort"},
    // ... and those of the training record.
    {"TrainingRecordWindow", "Results folder shown", "Angezeigter Ergebnisordner"},
    {"TrainingRecordWindow", "Browse for a ScoreQen folder", "Einen ScoreQen-Ordner suchen"},
    {"TrainingRecordWindow", "Show the local database", "Lokale Datenbank anzeigen"},
    {"TrainingRecordWindow", "Import the selected result into the local database",
     "Gewähltes Ergebnis in die lokale Datenbank importieren"},
    {"TrainingRecordWindow", "Import every result of this folder into the local database",
     "Alle Ergebnisse dieses Ordners in die lokale Datenbank importieren"},
    {"TrainingRecordWindow", "All", "Alle"},
    {"TrainingRecordWindow", "Export both tables as CSV files", "Beide Tabellen als CSV-Dateien exportieren"},
    {"TrainingRecordWindow", "Progress chart of the selected pair", "Fortschritt des gewählten Paars"},
    {"TrainingRecordWindow", "Names and exercise types", "Namen und Übungsarten"},
    {"TrainingRecordWindow", "Dates and results of the selected name", "Daten und Ergebnisse des gewählten Namens"},
    {"TrainingRecordWindow", "name and exercise table", "Namens- und Übungstabelle"},
    {"TrainingRecordWindow", "date and result table", "Datums- und Ergebnistabelle"},
    // The info window's lines below the program's name and version.
    {"ProgramInfoPanel", "Made by the Quentara project", "Vom Projekt Quentara"},
    {"ProgramInfoPanel", "Mental arithmetic for schools", "Kopfrechnen für die Schule"},
    {"ProgramInfoPanel", "Licence: GNU GPL 3.0 or later", "Lizenz: GNU GPL 3.0 oder neuer"},
    {"ProgramInfoPanel", "Problems: Quentara's issue tracker", "Probleme: Issue-Tracker von Quentara"},
    {"RecordNavigator", "First row of the %1", "Erste Zeile der %1"},
    {"RecordNavigator", "Prior row of the %1", "Vorherige Zeile der %1"},
    {"RecordNavigator", "Next row of the %1", "Nächste Zeile der %1"},
    {"RecordNavigator", "Last row of the %1", "Letzte Zeile der %1"},
    {"RecordNavigator", "Delete the selected row of the %1", "Gewählte Zeile der %1 löschen"},
    // Messages that no text slot holds.
    {"TrainingRecordWindow", "Select a result in the lower table to import it into the local database.",
     "Wählen Sie in der unteren Tabelle ein Ergebnis, um es in die lokale Datenbank zu importieren."},
    {"ScoreQenFolderDialog", "Only a folder named ScoreQen holds results: choose a folder whose name ends in ScoreQen.",
     "Nur ein Ordner namens ScoreQen enthält Ergebnisse: Wählen Sie einen Ordner, dessen Name auf ScoreQen endet."},
    {"ResultRecorder", "This result was not stored.", "Dieses Ergebnis wurde nicht gespeichert."},
    {"ResultRecorder", "This result was not stored: the results folder \"%1\" is read-only for you.",
     "Dieses Ergebnis wurde nicht gespeichert: Der Ergebnisordner \"%1\" ist für Sie schreibgeschützt."},
    {"ResultRecorder", "This result was not stored: the results database in \"%1\" stayed busy.",
     "Dieses Ergebnis wurde nicht gespeichert: Die Ergebnisdatenbank in \"%1\" blieb durch andere Benutzer "
     "besetzt."},
    {"ServerUnavailableText", "The server %1 was reached but holds no results tables; use %2 to create them.",
     "Der Server %1 wurde erreicht, enthält aber keine Ergebnistabellen; legen Sie sie unter %2 an."},
    // Messages of the training record and the results database beyond the text slots.
    {"TrainingRecordWindow",
     "This row cannot be a result (a score outside 0 to 100, a date that cannot be read, or no name), so it is "
     "not imported.",
     "Diese Zeile kann kein Ergebnis sein (eine Punktzahl ausserhalb von 0 bis 100, ein unlesbares Datum oder kein "
     "Name) und wird darum nicht importiert."},
    {"TrainingRecordWindow", "Importing every result of \"%1\" into the local database ...",
     "Alle Ergebnisse von \"%1\" werden in die lokale Datenbank importiert ..."},
    {"TrainingRecordWindow", "The import was cancelled. Nothing was imported.",
     "Der Import wurde abgebrochen. Es wurde nichts importiert."},
    {"TrainingRecordWindow",
     "%1 results were imported. %2 rows were skipped because they cannot be results (a score outside 0 to 100, a "
     "date that cannot be read, or no name).",
     "%1 Ergebnisse wurden importiert. %2 Zeilen wurden übersprungen, weil sie keine Ergebnisse sein können (eine "
     "Punktzahl ausserhalb von 0 bis 100, ein unlesbares Datum oder kein Name)."},
    {"ResultRecorder", "This result was not stored: the results database in \"%1\" is not open.",
     "Dieses Ergebnis wurde nicht gespeichert: Die Ergebnisdatenbank in \"%1\" ist nicht geöffnet."},
    {"MaintenanceWait",
     "The results database in \"%1\" is being restructured by another program. Waiting until the "
     "restructuring has ended ...",
     "Die Ergebnisdatenbank in \"%1\" wird von einem anderen Programm restrukturiert. Es wird gewartet, bis "
     "die Restrukturierung beendet ist ..."},
    // Printing, exporting, deleting and maintenance.
    {"TablePrintout", "Page %1 of %2", "Seite %1 von %2"},
    {"ResultsTableWindow", "The printer could not be started.", "Der Drucker konnte nicht gestartet werden."},
    {"TrainingRecordWindow", "The printer could not be started.", "Der Drucker konnte nicht gestartet werden."},
    {"ProgressChartWindow", "The printer could not be started.", "Der Drucker konnte nicht gestartet werden."},
    {"ResultsTableWindow", "Writing %1", "%1 wird geschrieben"},
    {"TrainingRecordWindow", "Writing %1", "%1 wird geschrieben"},
    {"ResultsTableWindow", "The ranking was written to:\n%1", "Die Rangliste wurde geschrieben nach:\n%1"},
    {"TrainingRecordWindow", "Written:\n%1", "Geschrieben:\n%1"},
    {"TrainingRecordWindow", "Player: %1\nExercise: %2\nResults deleted with it: %3\n\nThis cannot be undone.",
     "Spieler: %1\nÜbung: %2\nDamit gelöschte Ergebnisse: %3\n\nDies kann nicht rückgängig gemacht werden."},
    {"TrainingRecordWindow", "Player: %1\nExercise: %2\nResult: %3 %4 %\n\nThis cannot be undone.",
     "Spieler: %1\nÜbung: %2\nErgebnis: %3 %4 %\n\nDies kann nicht rückgängig gemacht werden."},
    {"ResultsCommands",
     "Repair and compact the results database now?\n\nThe training record is closed while it runs, and no other "
     "copy of the program can record results until it has finished.",
     "Die Ergebnisdatenbank jetzt reparieren und komprimieren?\n\nDas Trainingsprotokoll ist währenddessen "
     "geschlossen, und kein anderes Exemplar des Programms kann Ergebnisse speichern, bis sie beendet ist."},
    {"ResultsCommands", "Rebuilding the indexes of the names (Namen)",
     "Die Indizes der Namen (Namen) werden neu erstellt"},
    {"ResultsCommands", "Rebuilding the indexes of the results (Dat)",
     "Die Indizes der Ergebnisse (Dat) werden neu erstellt"},
    {"ResultsCommands", "Compacting the names (Namen)", "Die Namen (Namen) werden komprimiert"},
    {"ResultsCommands", "Compacting the results (Dat)", "Die Ergebnisse (Dat) werden komprimiert"},
    {"ResultsCommands", "Checking every file of the database", "Alle Dateien der Datenbank werden geprüft"},
};

} // namespace

QString ProgramTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    if (!context || !sourceText)
        return QString();
    for (const Translation& translation : Translations)
        if (std::strcmp(context, translation.context) == 0 && std::strcmp(sourceText, translation.english) == 0)
            return QString::fromUtf8(translation.german);
    return QString();
}
