/*
 * Turns a constant table of accessible names in English and German into a list for one of the two
 * languages. A row pairs a window and a control with both wordings, so the two languages cannot
 * cover different controls. accessibleNames walks the table from top to bottom, picks one wording
 * per row and copies it into Qt strings. Nothing is kept between calls: a list made earlier stays
 * in its language, and a change of language needs a new call.
 */
#include "AccessibleNames.h"

namespace {

// Plain pointers to string literals keep the table a compile-time constant, which QString members
// would not allow here. The literals live as long as the program, so nothing has to be freed.
struct Entry {
    // Part of the key, because control names repeat between windows: ComboBox1 is "Number of
    // players" in MainForm but "Exercise" in ScoreForm.
    const char16_t* window;
    // Compared with nothing at compile time: if an object is renamed in its window, this literal
    // has to be changed by hand to match.
    const char16_t* control;
    const char16_t* english;
    // Must be filled in every row. A row with only three texts would still compile, leave this
    // pointer null and give the control an empty German name.
    const char16_t* german;
};

// Row order is the order of the returned list, and nothing looks for duplicates, so two rows with
// the same window and control would both be returned. Different controls may share a wording, as
// RxSpinEdit1 and Image4 both do with "Range of numbers".
constexpr Entry Entries[] = {
    {u"MainForm", u"ToolButton13", u"Start the last drill again", u"Letzte Übung neu starten"},
    {u"MainForm", u"RxSpinEdit1", u"Range of numbers", u"Zahlenbereich"},
    {u"MainForm", u"RxSpinEdit2", u"Number of tasks", u"Anzahl der Aufgaben"},
    {u"MainForm", u"ToolButton5", u"Time limit", u"Zeitlimit"},
    {u"MainForm", u"RxSpinEdit3", u"Seconds per task", u"Sekunden pro Aufgabe"},
    {u"MainForm", u"ComboBox1", u"Number of players", u"Anzahl der Spieler"},
    {u"MainForm", u"Image4", u"Range of numbers", u"Zahlenbereich"},
    {u"MainForm", u"Image3", u"Number of tasks", u"Anzahl der Aufgaben"},
    {u"MainForm", u"Image2", u"Number of players", u"Anzahl der Spieler"},
    {u"MainForm", u"SpeedButton1", u"Stress", u"Stress"},
    {u"MainForm", u"ToolButton7", u"Enter name", u"Namen eingeben"},
    {u"MainForm", u"ToolButton20", u"Results table", u"Ergebnistabelle"},
    {u"MainForm", u"ToolButton17", u"Training record", u"Trainingsdaten"},
    {u"MainForm", u"ToolButton16", u"Network settings", u"Netzwerkeinstellungen"},
    {u"MainForm", u"ToolButton15", u"Lock against cheating", u"Sperre gegen Mogeln"},
    {u"MainForm", u"ToolButton22", u"No results table", u"Keine Ergebnistabelle"},
    {u"MainForm", u"ToolButton9", u"Sound", u"Ton"},
    {u"MainForm", u"ToolButton12", u"Help", u"Hilfe"},
    // Qt's own button that opens the tools a narrow window has no room for.
    {u"MainForm", u"qt_toolbar_ext_button", u"More tools", u"Weitere Werkzeuge"},
    {u"MainForm", u"MdiArea", u"Exercise windows", u"Übungsfenster"},
    {u"ScoreForm", u"", u"Results table", u"Ergebnistabelle"},
    {u"ScoreForm", u"ComboBox1", u"Exercise", u"Übung"},
    {u"ScoreForm", u"DateEdit1", u"From date", u"Von Datum"},
    {u"ScoreForm", u"DateEdit2", u"To date", u"Bis Datum"},
    {u"ScoreForm", u"DBGrid1", u"Ranking", u"Rangliste"},
    {u"ScoreForm", u"PrintButton", u"Print", u"Drucken"},
    {u"ScoreForm", u"ExportButton", u"Export as CSV file", u"Als CSV-Datei exportieren"},
    {u"ScoreForm", u"ChartButton", u"Progress chart of the selected player", u"Fortschritt des gewählten Spielers"},
    {u"ScoreForm", u"ReportButton", u"Class report", u"Klassenbericht"},
    {u"ScoreForm", u"CloseButton", u"Close", u"Schließen"},
    {u"ScoreForm", u"ToolBar1", u"Results table tools", u"Werkzeuge der Ergebnistabelle"},
    {u"ScoreForm", u"qt_toolbar_ext_button", u"More tools", u"Weitere Werkzeuge"},
    {u"ScoreForm", u"OK", u"OK", u"OK"},
    {u"NetDialogForm", u"ComboEdit1", u"Folder that holds the ScoreQen database folder",
     u"Ordner, der den Datenbankordner ScoreQen enthält"},
    {u"NetDialogForm", u"ComboEdit1Button", u"Browse for the folder", u"Ordner suchen"},
    {u"NetDialogForm", u"OK", u"OK: use this folder", u"OK: diesen Ordner verwenden"},
    {u"NetDialogForm", u"Button1", u"Use the program folder", u"Programmordner verwenden"},
    {u"NetDialogForm", u"Cancel", u"Cancel: keep the folder", u"Abbrechen: Ordner behalten"},
    {u"NetDialogForm", u"CheckBox1", u"Perform registry changes on OK", u"Registry-Änderungen bei OK ausführen"},
    // The training record names its other controls itself; its chart button follows the language.
    // The progress window is made each time it opens and takes these names then.
    {u"ProgressForm", u"", u"Progress chart", u"Fortschrittsdiagramm"},
    {u"ProgressForm", u"SaveButton", u"Save as PNG picture", u"Als PNG-Bild speichern"},
    {u"ProgressForm", u"PrintButton", u"Print", u"Drucken"},
    {u"ProgressForm", u"ComboBox1", u"Compare with player", u"Vergleichen mit Spieler"},
    {u"ProgressForm", u"CloseButton", u"Close", u"Schließen"},
    {u"ProgressForm", u"ChartView1", u"Results over time", u"Ergebnisse im Verlauf"},
    {u"ProgressForm", u"Label1", u"Best and latest result", u"Bestes und letztes Ergebnis"},
    {u"ProgressForm", u"TableButton", u"Show the values as a table", u"Werte als Tabelle zeigen"},
    {u"ProgressForm", u"ValuesTable", u"Results as a table", u"Ergebnisse als Tabelle"},
    // The class report is made each time it opens, like the progress window.
    {u"ClassReportForm", u"", u"Class report", u"Klassenbericht"},
    {u"ClassReportForm", u"DateEdit1", u"First day of the period", u"Erster Tag des Zeitraums"},
    {u"ClassReportForm", u"DateEdit2", u"Last day of the period", u"Letzter Tag des Zeitraums"},
    {u"ClassReportForm", u"WeekButton", u"This week", u"Diese Woche"},
    {u"ClassReportForm", u"MonthButton", u"This month", u"Dieser Monat"},
    {u"ClassReportForm", u"TermButton", u"This term", u"Dieses Halbjahr"},
    {u"ClassReportForm", u"ComboBox1", u"Exercise", u"Übung"},
    {u"ClassReportForm", u"ReportGrid", u"Players of the period", u"Spieler des Zeitraums"},
    {u"ClassReportForm", u"PdfButton", u"Save as PDF", u"Als PDF speichern"},
    {u"ClassReportForm", u"CsvButton", u"Save as CSV", u"Als CSV speichern"},
    {u"ClassReportForm", u"PrintButton", u"Print", u"Drucken"},
    {u"ClassReportForm", u"CloseButton", u"Close", u"Schließen"},
    {u"ClassReportForm", u"PlaceLabel", u"Where the results are", u"Ort der Ergebnisse"},
};

} // namespace

// With german set, the RxSpinEdit1 row gives {"MainForm", "RxSpinEdit1", "Zahlenbereich"}; without
// it the third text is "Range of numbers". The first two texts are the same in both lists.
QList<AccessibleName> accessibleNames(bool german) {
    QList<AccessibleName> names;
    // The loop takes its bounds from the array, so a new row needs no count to be updated.
    // fromUtf16 gets no length and reads up to the terminating zero, which each literal has.
    for (const Entry& entry : Entries)
        names.append({QString::fromUtf16(entry.window), QString::fromUtf16(entry.control),
                      QString::fromUtf16(german ? entry.german : entry.english)});
    return names;
}
