<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>&amp;Old password:</source>
        <translation>&amp;Altes Passwort:</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Neues Passwort:</translation>
    </message>
    <message>
        <source>New password &amp;again:</source>
        <translation>Neues Passwort &amp;wiederholen:</translation>
    </message>
</context>
<context>
    <name>CheatLock</name>
    <message>
        <source>The password has been changed.</source>
        <translation>Das Passwort wurde geändert.</translation>
    </message>
    <message>
        <source>The old password is not right. The password has not been changed.</source>
        <translation>Das alte Passwort stimmt nicht. Das Passwort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The two entries of the new password differ. The password has not been changed.</source>
        <translation>Die beiden Eingaben des neuen Passworts unterscheiden sich. Das Passwort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The new password is empty. The password has not been changed.</source>
        <translation>Das neue Passwort ist leer. Das Passwort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The new password could not be stored. The password has not been changed.</source>
        <translation>Das neue Passwort konnte nicht gespeichert werden. Das Passwort wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>DrillSession</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>First number</source>
        <translation>Erste Zahl</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Zweite Zahl</translation>
    </message>
    <message>
        <source>First fraction</source>
        <translation>Erster Bruch</translation>
    </message>
    <message>
        <source>Second fraction</source>
        <translation>Zweiter Bruch</translation>
    </message>
    <message>
        <source>Percentage of correct tasks</source>
        <translation>Prozent richtig gelöster Aufgaben</translation>
    </message>
    <message>
        <source>Correct tasks</source>
        <translation>Richtig gelöste Aufgaben</translation>
    </message>
    <message>
        <source>Elapsed part of the time limit</source>
        <translation>Abgelaufener Teil der Zeitlimite</translation>
    </message>
    <message>
        <source>Tasks done: %1</source>
        <translation>Gelöste Aufgaben: %1</translation>
    </message>
    <message>
        <source>Time limit in seconds: %1</source>
        <translation>Zeitlimite in Sekunden: %1</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>wrong answer</source>
        <translation>falsche Antwort</translation>
    </message>
    <message>
        <source>Wrong, try again</source>
        <translation>Falsch, versuche es noch einmal</translation>
    </message>
    <message>
        <source>not in lowest terms</source>
        <translation>nicht gekürzt</translation>
    </message>
    <message>
        <source>The right value, but not in lowest terms</source>
        <translation>Der Wert stimmt, ist aber nicht gekürzt</translation>
    </message>
    <message>
        <source>time is up</source>
        <translation>die Zeit ist um</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>Time left: %1 seconds</source>
        <translation>Verbleibende Zeit: %1 Sekunden</translation>
    </message>
    <message>
        <source>%1, your turn</source>
        <translation>%1, du bist dran</translation>
    </message>
    <message>
        <source>Announcements of the drill</source>
        <translation>Meldungen der Übung</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FractionDrillWindow</name>
    <message>
        <source>Whole part of the answer</source>
        <translation>Ganzzahliger Teil der Antwort</translation>
    </message>
    <message>
        <source>Numerator of the answer</source>
        <translation>Zähler der Antwort</translation>
    </message>
    <message>
        <source>Fraction bar</source>
        <translation>Bruchstrich</translation>
    </message>
    <message>
        <source>Denominator of the answer</source>
        <translation>Nenner der Antwort</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>interface language file (*.lgqt)</source>
        <translation>Sprachdatei der Oberfläche (*.lgqt)</translation>
    </message>
</context>
<context>
    <name>KnownNamesCompleter</name>
    <message>
        <source>Known names</source>
        <translation>Bekannte Namen</translation>
    </message>
</context>
<context>
    <name>MaintenanceWait</name>
    <message>
        <source>The results database in &quot;%1&quot; is being restructured by another program. Waiting until the restructuring has ended ...</source>
        <translation>Die Ergebnisdatenbank in &quot;%1&quot; wird von einem anderen Programm restrukturiert. Es wird gewartet, bis die Restrukturierung beendet ist ...</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>&amp;Change password…</source>
        <translation>Passwort ä&amp;ndern…</translation>
    </message>
</context>
<context>
    <name>ProgramInfoPanel</name>
    <message>
        <source>Made by the Quentara project</source>
        <translation>Vom Projekt Quentara</translation>
    </message>
    <message>
        <source>Mental arithmetic for schools</source>
        <translation>Kopfrechnen für die Schule</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3.0 or later</source>
        <translation>Lizenz: GNU GPL 3.0 oder neuer</translation>
    </message>
    <message>
        <source>Problems: Quentara&apos;s issue tracker</source>
        <translation>Probleme: Issue-Tracker von Quentara</translation>
    </message>
</context>
<context>
    <name>ProgressChartWindow</name>
    <message>
        <source>Show as &amp;table</source>
        <translation>Als &amp;Tabelle zeigen</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressTable</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Result in percent</source>
        <translation>Ergebnis in Prozent</translation>
    </message>
    <message>
        <source>Moving average</source>
        <translation>Gleitender Durchschnitt</translation>
    </message>
</context>
<context>
    <name>QtWavePlayer</name>
    <message>
        <source>No audio output device is available.</source>
        <translation>Es ist kein Audioausgabegerät verfügbar.</translation>
    </message>
</context>
<context>
    <name>RecordNavigator</name>
    <message>
        <source>First row of the %1</source>
        <translation>Erste Zeile der %1</translation>
    </message>
    <message>
        <source>Prior row of the %1</source>
        <translation>Vorherige Zeile der %1</translation>
    </message>
    <message>
        <source>Next row of the %1</source>
        <translation>Nächste Zeile der %1</translation>
    </message>
    <message>
        <source>Last row of the %1</source>
        <translation>Letzte Zeile der %1</translation>
    </message>
    <message>
        <source>Delete the selected row of the %1</source>
        <translation>Gewählte Zeile der %1 löschen</translation>
    </message>
</context>
<context>
    <name>ResultRecorder</name>
    <message>
        <source>This result was not stored.</source>
        <translation>Dieses Ergebnis wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>This result was not stored: the results folder &quot;%1&quot; is read-only for you.</source>
        <translation>Dieses Ergebnis wurde nicht gespeichert: Der Ergebnisordner &quot;%1&quot; ist für Sie schreibgeschützt.</translation>
    </message>
    <message>
        <source>This result was not stored: the results database in &quot;%1&quot; stayed busy.</source>
        <translation>Dieses Ergebnis wurde nicht gespeichert: Die Ergebnisdatenbank in &quot;%1&quot; blieb durch andere Benutzer besetzt.</translation>
    </message>
    <message>
        <source>This result was not stored: the results database in &quot;%1&quot; is not open.</source>
        <translation>Dieses Ergebnis wurde nicht gespeichert: Die Ergebnisdatenbank in &quot;%1&quot; ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>ResultsCommands</name>
    <message>
        <source>Repair and compact the results database now?

The training record is closed while it runs, and no other copy of the program can record results until it has finished.</source>
        <translation>Die Ergebnisdatenbank jetzt reparieren und komprimieren?

Das Trainingsprotokoll ist währenddessen geschlossen, und kein anderes Exemplar des Programms kann Ergebnisse speichern, bis sie beendet ist.</translation>
    </message>
    <message>
        <source>Rebuilding the indexes of the names (Namen)</source>
        <translation>Die Indizes der Namen (Namen) werden neu erstellt</translation>
    </message>
    <message>
        <source>Rebuilding the indexes of the results (Dat)</source>
        <translation>Die Indizes der Ergebnisse (Dat) werden neu erstellt</translation>
    </message>
    <message>
        <source>Compacting the names (Namen)</source>
        <translation>Die Namen (Namen) werden komprimiert</translation>
    </message>
    <message>
        <source>Compacting the results (Dat)</source>
        <translation>Die Ergebnisse (Dat) werden komprimiert</translation>
    </message>
    <message>
        <source>Checking every file of the database</source>
        <translation>Alle Dateien der Datenbank werden geprüft</translation>
    </message>
</context>
<context>
    <name>ResultsTableWindow</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message>
        <source>The ranking was written to:
%1</source>
        <translation>Die Rangliste wurde geschrieben nach:
%1</translation>
    </message>
</context>
<context>
    <name>ScoreQenFolderDialog</name>
    <message>
        <source>Only a folder named ScoreQen holds results: choose a folder whose name ends in ScoreQen.</source>
        <translation>Nur ein Ordner namens ScoreQen enthält Ergebnisse: Wählen Sie einen Ordner, dessen Name auf ScoreQen endet.</translation>
    </message>
</context>
<context>
    <name>ServerUnavailableText</name>
    <message>
        <source>The server %1 was reached but holds no results tables; use %2 to create them.</source>
        <translation>Der Server %1 wurde erreicht, enthält aber keine Ergebnistabellen; legen Sie sie unter %2 an.</translation>
    </message>
</context>
<context>
    <name>TablePrintout</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TrainingRecordWindow</name>
    <message>
        <source>Results folder shown</source>
        <translation>Angezeigter Ergebnisordner</translation>
    </message>
    <message>
        <source>Browse for a ScoreQen folder</source>
        <translation>Einen ScoreQen-Ordner suchen</translation>
    </message>
    <message>
        <source>Show the local database</source>
        <translation>Lokale Datenbank anzeigen</translation>
    </message>
    <message>
        <source>Import the selected result into the local database</source>
        <translation>Gewähltes Ergebnis in die lokale Datenbank importieren</translation>
    </message>
    <message>
        <source>Import every result of this folder into the local database</source>
        <translation>Alle Ergebnisse dieses Ordners in die lokale Datenbank importieren</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Export both tables as CSV files</source>
        <translation>Beide Tabellen als CSV-Dateien exportieren</translation>
    </message>
    <message>
        <source>Progress chart of the selected pair</source>
        <translation>Fortschritt des gewählten Paars</translation>
    </message>
    <message>
        <source>Names and exercise types</source>
        <translation>Namen und Übungsarten</translation>
    </message>
    <message>
        <source>Dates and results of the selected name</source>
        <translation>Daten und Ergebnisse des gewählten Namens</translation>
    </message>
    <message>
        <source>name and exercise table</source>
        <translation>Namens- und Übungstabelle</translation>
    </message>
    <message>
        <source>date and result table</source>
        <translation>Datums- und Ergebnistabelle</translation>
    </message>
    <message>
        <source>Select a result in the lower table to import it into the local database.</source>
        <translation>Wählen Sie in der unteren Tabelle ein Ergebnis, um es in die lokale Datenbank zu importieren.</translation>
    </message>
    <message>
        <source>This row cannot be a result (a score outside 0 to 100, a date that cannot be read, or no name), so it is not imported.</source>
        <translation>Diese Zeile kann kein Ergebnis sein (eine Punktzahl ausserhalb von 0 bis 100, ein unlesbares Datum oder kein Name) und wird darum nicht importiert.</translation>
    </message>
    <message>
        <source>Importing every result of &quot;%1&quot; into the local database ...</source>
        <translation>Alle Ergebnisse von &quot;%1&quot; werden in die lokale Datenbank importiert ...</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was imported.</source>
        <translation>Der Import wurde abgebrochen. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 results were imported. %2 rows were skipped because they cannot be results (a score outside 0 to 100, a date that cannot be read, or no name).</source>
        <translation>%1 Ergebnisse wurden importiert. %2 Zeilen wurden übersprungen, weil sie keine Ergebnisse sein können (eine Punktzahl ausserhalb von 0 bis 100, ein unlesbares Datum oder kein Name).</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message>
        <source>Written:
%1</source>
        <translation>Geschrieben:
%1</translation>
    </message>
    <message>
        <source>Player: %1
Exercise: %2
Results deleted with it: %3

This cannot be undone.</source>
        <translation>Spieler: %1
Übung: %2
Damit gelöschte Ergebnisse: %3

Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Player: %1
Exercise: %2
Result: %3 %4 %

This cannot be undone.</source>
        <translation>Spieler: %1
Übung: %2
Ergebnis: %3 %4 %

Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>WaveFormat</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei &quot;%1&quot; existiert nicht.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave file.</source>
        <translation>Die Datei &quot;%1&quot; ist keine Wave-Datei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an uncompressed PCM wave file.</source>
        <translation>Die Datei &quot;%1&quot; ist keine unkomprimierte PCM-Wave-Datei.</translation>
    </message>
    <message>
        <source>The wave file &quot;%1&quot; has no valid format.</source>
        <translation>Die Wave-Datei &quot;%1&quot; hat kein gültiges Format.</translation>
    </message>
    <message>
        <source>The wave file &quot;%1&quot; holds no sound.</source>
        <translation>Die Wave-Datei &quot;%1&quot; enthält keinen Klang.</translation>
    </message>
</context>
<context>
    <name>WholeNumberDrillWindow</name>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
</context>
</TS>
