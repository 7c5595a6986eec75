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
    <name>ClassReportModel</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Tasks answered</source>
        <translation>Beantwortete Aufgaben</translation>
    </message>
    <message>
        <source>Average %</source>
        <translation>Durchschnitt %</translation>
    </message>
    <message>
        <source>Best %</source>
        <translation>Bestes %</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Veränderung</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Letzte Übung</translation>
    </message>
    <message>
        <source>Weakest facts</source>
        <translation>Schwächste Aufgaben</translation>
    </message>
</context>
<context>
    <name>ClassReportPrintout</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The PDF could not be made.</source>
        <translation>Die PDF-Datei konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>ClassReportWindow</name>
    <message>
        <source>Class report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>Diese &amp;Woche</translation>
    </message>
    <message>
        <source>This &amp;month</source>
        <translation>Dieser &amp;Monat</translation>
    </message>
    <message>
        <source>This t&amp;erm</source>
        <translation>Dieses &amp;Halbjahr</translation>
    </message>
    <message>
        <source>A term runs from 1 August to 31 January or from 1 February to 31 July.</source>
        <translation>Ein Halbjahr geht vom 1. August bis 31. Januar oder vom 1. Februar bis 31. Juli.</translation>
    </message>
    <message>
        <source>E&amp;xercise:</source>
        <translation>Ü&amp;bung:</translation>
    </message>
    <message>
        <source>All exercises</source>
        <translation>Alle Übungen</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Als &amp;CSV speichern...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>D&amp;rucken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>First day of the period</source>
        <translation>Erster Tag des Zeitraums</translation>
    </message>
    <message>
        <source>Last day of the period</source>
        <translation>Letzter Tag des Zeitraums</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This term</source>
        <translation>Dieses Halbjahr</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Players of the period</source>
        <translation>Spieler des Zeitraums</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Server: %1, database %2</source>
        <translation>Server: %1, Datenbank %2</translation>
    </message>
    <message>
        <source>Results folder: %1</source>
        <translation>Ergebnisordner: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Zeitraum: %1</translation>
    </message>
    <message>
        <source>Exercise: %1</source>
        <translation>Übung: %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf);;All Files (*)</source>
        <translation>PDF-Dokumente (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV Files (comma separated values) (*.csv);;All Files (*)</source>
        <translation>CSV-Dateien (kommagetrennte Werte) (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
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
    <name>FactLook</name>
    <message>
        <source>mastered</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>im Lernen</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>not yet seen</source>
        <translation>noch nicht geübt</translation>
    </message>
    <message>
        <source>the last three answers right, each within 3 seconds</source>
        <translation>die letzten drei Antworten richtig, jede in höchstens 3 Sekunden</translation>
    </message>
    <message>
        <source>answered, neither mastered nor weak</source>
        <translation>geübt, weder sicher noch schwach</translation>
    </message>
    <message>
        <source>among the last three answers one wrong, late or slower than 6 seconds</source>
        <translation>unter den letzten drei Antworten eine falsche, zu späte oder langsamer als 6 Sekunden</translation>
    </message>
    <message>
        <source>never answered</source>
        <translation>noch nie beantwortet</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1: not yet seen</source>
        <translation>%1: noch nicht geübt</translation>
    </message>
    <message>
        <source>%1: %2, %3 of %4 right, typically %5 seconds</source>
        <translation>%1: %2, %3 von %4 richtig, meist %5 Sekunden</translation>
    </message>
</context>
<context>
    <name>FactMapWindow</name>
    <message>
        <source>Fact map %1</source>
        <translation>Aufgabenkarte %1</translation>
    </message>
    <message>
        <source>Fact map: %1</source>
        <translation>Aufgabenkarte: %1</translation>
    </message>
    <message>
        <source>&amp;Save as picture</source>
        <translation>Als Bild &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Save the fact map as a PNG picture</source>
        <translation>Die Aufgabenkarte als PNG-Bild speichern</translation>
    </message>
    <message>
        <source>Print the fact map</source>
        <translation>Die Aufgabenkarte drucken</translation>
    </message>
    <message>
        <source>Close the fact map</source>
        <translation>Die Aufgabenkarte schließen</translation>
    </message>
    <message>
        <source>Addition (and subtraction)</source>
        <translation>Addition (und Subtraktion)</translation>
    </message>
    <message>
        <source>Multiplication (and division)</source>
        <translation>Multiplikation (und Division)</translation>
    </message>
    <message>
        <source>The %1 weakest facts</source>
        <translation>Die %1 schwächsten Aufgaben</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>No weak facts: nothing to practise.</source>
        <translation>Keine schwachen Aufgaben: nichts zu üben.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Fact &amp;map</source>
        <translation>&amp;Aufgabenkarte</translation>
    </message>
    <message>
        <source>The fact map of a player: which facts are mastered, learning or weak</source>
        <translation>Die Aufgabenkarte eines Spielers: welche Aufgaben sicher, im Lernen oder schwach sind</translation>
    </message>
    <message>
        <source>Fact map of the selected player</source>
        <translation>Aufgabenkarte des gewählten Spielers</translation>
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
    <name>PlayerCommands</name>
    <message>
        <source>%1: the pair was renamed (%2 kept)</source>
        <translation>%1: Das Paar wurde umbenannt (%2 behalten)</translation>
    </message>
    <message>
        <source>%1: merged into the existing pair of &quot;%2&quot; (%3 moved), the emptied pair was removed</source>
        <translation>%1: mit dem bestehenden Paar von „%2“ zusammengeführt (%3 verschoben), das geleerte Paar wurde entfernt</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 Ergebnis</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 Ergebnisse</translation>
    </message>
    <message>
        <source>1 exercise</source>
        <translation>1 Übung</translation>
    </message>
    <message>
        <source>%1 exercises</source>
        <translation>%1 Übungen</translation>
    </message>
    <message>
        <source>%1: the pair is renamed (%2 kept)</source>
        <translation>%1: Das Paar wird umbenannt (%2 behalten)</translation>
    </message>
    <message>
        <source>%1: merged into the existing pair of &quot;%2&quot; (%3 moved), the emptied pair is removed</source>
        <translation>%1: mit dem bestehenden Paar von „%2“ zusammengeführt (%3 verschoben), das geleerte Paar wird entfernt</translation>
    </message>
    <message>
        <source>Merge the %1 of &quot;%2&quot; in %3 into &quot;%4&quot;?</source>
        <translation>„%2“ mit „%4“ zusammenführen (%1 in %3)?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in %2: merge &quot;%3&quot; into it?</source>
        <translation>„%1“ gibt es schon in %2: „%3“ damit zusammenführen?</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot; to &quot;%2&quot; in %3?</source>
        <translation>„%1“ in %3 in „%2“ umbenennen?</translation>
    </message>
    <message>
        <source>

The results keep their numbers. This cannot be undone.</source>
        <translation>

Die Ergebnisse behalten ihre Nummern. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>renamed in %1</source>
        <translation>in %1 umbenannt</translation>
    </message>
    <message>
        <source>merged in %1, %2 moved</source>
        <translation>in %1 zusammengeführt, %2 verschoben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;: %3.</source>
        <translation>„%1“ ist jetzt „%2“: %3.</translation>
    </message>
    <message>
        <source>There is no other player to merge &quot;%1&quot; into.</source>
        <translation>Es gibt keinen anderen Spieler, mit dem „%1“ zusammengeführt werden kann.</translation>
    </message>
    <message>
        <source>A player needs a name. Nothing was changed.</source>
        <translation>Ein Spieler braucht einen Namen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>A name may have at most %1 characters. Nothing was changed.</source>
        <translation>Ein Name darf höchstens %1 Zeichen haben. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already has this name. Nothing was changed.</source>
        <translation>„%1“ hat diesen Namen schon. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The rows of &quot;%1&quot; were changed by another program instance meanwhile. Nothing was changed; look at the rows again and repeat the command.</source>
        <translation>Die Zeilen von „%1“ wurden inzwischen von einer anderen Programminstanz geändert. Es wurde nichts geändert; sehen Sie sich die Zeilen nochmals an und wiederholen Sie den Befehl.</translation>
    </message>
</context>
<context>
    <name>PlayerNameDialog</name>
    <message>
        <source>Rename player</source>
        <translation>Spieler umbenennen</translation>
    </message>
    <message>
        <source>Merge player</source>
        <translation>Spieler zusammenführen</translation>
    </message>
    <message>
        <source>&amp;New name for &quot;%1&quot;:</source>
        <translation>&amp;Neuer Name für „%1“:</translation>
    </message>
    <message>
        <source>Merge &quot;%1&quot; &amp;into:</source>
        <translation>„%1“ zusammenführen &amp;mit:</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;</source>
        <translation>Neuer Name für „%1“</translation>
    </message>
    <message>
        <source>Player that &quot;%1&quot; is merged into</source>
        <translation>Spieler, mit dem „%1“ zusammengeführt wird</translation>
    </message>
    <message>
        <source>In &amp;every exercise of &quot;%1&quot; (otherwise only in %2)</source>
        <translation>In &amp;jeder Übung von „%1“ (sonst nur in %2)</translation>
    </message>
</context>
<context>
    <name>PngFile</name>
    <message>
        <source>The picture could not be written.</source>
        <translation>Das Bild konnte nicht geschrieben werden.</translation>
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
</context>
<context>
    <name>ProgressChartWindow</name>
    <message>
        <source>The chart can&apos;t be shown: the program&apos;s chart module could not be loaded. The results are shown as a table below.</source>
        <translation>Das Diagramm kann nicht gezeigt werden: Das Diagrammmodul des Programms konnte nicht geladen werden. Die Ergebnisse stehen unten als Tabelle.</translation>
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
    <name>SoundSystemStandIn</name>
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
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>Rename the selected player</source>
        <translation>Den gewählten Spieler umbenennen</translation>
    </message>
    <message>
        <source>Rename the selected player, in every exercise or in this one (F2)</source>
        <translation>Den gewählten Spieler umbenennen, in jeder Übung oder nur in dieser (F2)</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>&amp;Merge into…</source>
        <translation>&amp;Zusammenführen mit…</translation>
    </message>
    <message>
        <source>Merge the selected player into another player</source>
        <translation>Den gewählten Spieler mit einem anderen zusammenführen</translation>
    </message>
    <message>
        <source>Move the results of the selected player under another player&apos;s name</source>
        <translation>Die Ergebnisse des gewählten Spielers unter den Namen eines anderen Spielers verschieben</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>Zusammenführen mit…</translation>
    </message>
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
    <message>
        <source>Training record tools</source>
        <translation>Werkzeuge der Trainingsdaten</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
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
    <name>WeakFactsReview</name>
    <message>
        <source>A review of weak facts is one player&apos;s own drill. Set the number of players to 1 and choose it again.</source>
        <translation>Das Üben schwacher Aufgaben ist für einen Spieler allein. Stellen Sie die Spielerzahl auf 1 und wählen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>%1 has no weak facts to practise yet. Start the ordinary mixed drill instead?</source>
        <translation>%1 hat noch keine schwachen Aufgaben zu üben. Stattdessen die gewöhnliche gemischte Übung beginnen?</translation>
    </message>
</context>
<context>
    <name>WholeNumberDrillWindow</name>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
</context>
<context>
    <name>WindowPrinter</name>
    <message>
        <source>Printing is not available: the program&apos;s printing module could not be loaded.

%1</source>
        <translation>Drucken ist nicht möglich: Das Druckmodul des Programms konnte nicht geladen werden.

%1</translation>
    </message>
</context>
</TS>
