<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Downloads GPS loggers at flying competitions and saves their flights as IGC files.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;br&gt;This program comes with ABSOLUTELY NO WARRANTY. You may redistribute it under the terms of that licence.&lt;/p&gt;&lt;p&gt;Runs on Qt %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Lädt GPS-Logger bei Flugwettbewerben aus und speichert ihre Flüge als IGC-Dateien.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder jede spätere Version (GPL-3.0-or-later).&lt;br&gt;Dieses Programm wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt. Sie dürfen es unter den Bedingungen dieser Lizenz weitergeben.&lt;/p&gt;&lt;p&gt;Läuft mit Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
</context>
<context>
    <name>Cables</name>
    <message>
        <source>
Now </source>
        <translation>
Jetzt </translation>
    </message>
    <message>
        <source>
Nothing plugged in there now</source>
        <translation>
Dort ist jetzt nichts eingesteckt</translation>
    </message>
</context>
<context>
    <name>CopyWords</name>
    <message>
        <source>not what a download copy holds here</source>
        <translation>an dieser Stelle steht in einer Download-Kopie etwas anderes</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is larger than any download copy</source>
        <translation>die Datei ist größer als jede Download-Kopie</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the line is cut off or does not end in CR LF</source>
        <translation>die Zeile ist abgeschnitten oder endet nicht mit CR LF</translation>
    </message>
    <message>
        <source>the name is not this copy&apos;s (MLR-&lt;serial&gt;-&lt;YYYYMMDD&gt;-&lt;hhmmss&gt;.igc)</source>
        <translation>der Name ist nicht der dieser Kopie (MLR-&lt;Seriennr.&gt;-&lt;JJJJMMTT&gt;-&lt;hhmmss&gt;.igc)</translation>
    </message>
    <message>
        <source>changed since Quorvel wrote it</source>
        <translation>seit dem Schreiben durch Quorvel geändert</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 can&apos;t be created</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>No file can be written in it</source>
        <translation>Darin kann keine Datei geschrieben werden</translation>
    </message>
    <message>
        <source>Quorvel is installed in it; the data belong in a folder of your own.</source>
        <translation>Quorvel ist darin installiert; die Daten gehören in einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>It can&apos;t be opened.</source>
        <translation>Er kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>%1 kann nicht als Datenordner verwendet werden:
%2</translation>
    </message>
    <message>
        <source>Please, select a directory to store downloaded tracks</source>
        <translation>Bitte einen Ordner für die ausgelesenen Tracks wählen</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t use that directory. Select a different one</source>
        <translation>Dieser Ordner kann nicht verwendet werden. Bitte einen anderen wählen</translation>
    </message>
</context>
<context>
    <name>DayWords</name>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>ausgelesen</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>abwesend</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>nicht geflogen</translation>
    </message>
    <message>
        <source>%1 of %2 accounted for in task %3: %4 saved</source>
        <translation>Task %3: %1 von %2 erfasst, %4 gespeichert</translation>
    </message>
    <message>
        <source>, %1 absent</source>
        <translation>, %1 abwesend</translation>
    </message>
    <message>
        <source>, %1 did not fly</source>
        <translation>, %1 nicht geflogen</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; keiner fehlt</translation>
    </message>
    <message>
        <source>; %1 missing</source>
        <translation>; %1 fehlend</translation>
    </message>
    <message>
        <source>; 1 logger not in loggers.tsv not saved</source>
        <translation>; 1 Logger nicht in loggers.tsv nicht gespeichert</translation>
    </message>
    <message>
        <source>; %1 loggers not in loggers.tsv not saved</source>
        <translation>; %1 Logger nicht in loggers.tsv nicht gespeichert</translation>
    </message>
    <message>
        <source>Logger %1 is not in loggers.tsv: downloaded %2</source>
        <translation>Logger %1 steht nicht in loggers.tsv: ausgelesen %2</translation>
    </message>
    <message>
        <source>, partial</source>
        <translation>, unvollständig</translation>
    </message>
    <message>
        <source> (%1 downloads)</source>
        <translation> (%1 Downloads)</translation>
    </message>
    <message>
        <source>, not saved</source>
        <translation>, nicht gespeichert</translation>
    </message>
    <message>
        <source>, saved as %1</source>
        <translation>, gespeichert als %1</translation>
    </message>
    <message>
        <source>Journal not read: %1</source>
        <translation>Journal nicht gelesen: %1</translation>
    </message>
    <message>
        <source>1 line of %1 not taken (damaged or edited by hand)</source>
        <translation>1 Zeile von %1 nicht übernommen (beschädigt oder von Hand bearbeitet)</translation>
    </message>
    <message>
        <source>%1 lines of %2 not taken (damaged or edited by hand)</source>
        <translation>%1 Zeilen von %2 nicht übernommen (beschädigt oder von Hand bearbeitet)</translation>
    </message>
    <message>
        <source>, file gone</source>
        <translation>, Datei fehlt</translation>
    </message>
    <message>
        <source> (incomplete)</source>
        <translation> (unvollständig)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts)</source>
        <translation> (Version %1 von %2 zählt)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; their fixes differ)</source>
        <translation> (Version %1 von %2 zählt; ihre Fixes unterscheiden sich)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; same fixes)</source>
        <translation> (Version %1 von %2 zählt; gleiche Fixes)</translation>
    </message>
    <message>
        <source>1 recorded save gone</source>
        <translation>1 erfasste Speicherung fehlt</translation>
    </message>
    <message>
        <source>%1 recorded saves gone</source>
        <translation>%1 erfasste Speicherungen fehlen</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nicht erfasst</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>exported</source>
        <translation>exportiert</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>abwesend</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>nicht geflogen</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>only a partial</source>
        <translation>nur unvollständig</translation>
    </message>
    <message>
        <source>only a backup</source>
        <translation>nur ein Backup</translation>
    </message>
    <message>
        <source>not exported</source>
        <translation>nicht exportiert</translation>
    </message>
    <message>
        <source>Task %1 for %2: </source>
        <translation>Task %1 für %2: </translation>
    </message>
    <message>
        <source>%1 of %2 exported or marked</source>
        <translation>%1 von %2 exportiert oder markiert</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; keiner fehlt</translation>
    </message>
    <message>
        <source>; %1 not: %2</source>
        <translation>; %1 nicht: %2</translation>
    </message>
    <message>
        <source>Into: %1</source>
        <translation>Ziel: %1</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nichts geschrieben</translation>
    </message>
    <message>
        <source>exported as %1 (already there)</source>
        <translation>exportiert als %1 (schon da)</translation>
    </message>
    <message>
        <source>exported as %1</source>
        <translation>exportiert als %1</translation>
    </message>
    <message>
        <source>; backup: </source>
        <translation>; Backup: </translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source> at %1 in segment %2</source>
        <translation> um %1 in Abschnitt %2</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> um %1</translation>
    </message>
    <message>
        <source>time goes back</source>
        <translation>Zeit läuft zurück</translation>
    </message>
    <message>
        <source> (times: %1)</source>
        <translation> (Anzahl: %1)</translation>
    </message>
    <message>
        <source>time repeats</source>
        <translation>Zeit wiederholt sich</translation>
    </message>
    <message>
        <source>gap of %1</source>
        <translation>Lücke von %1</translation>
    </message>
    <message>
        <source> (longest of %1)</source>
        <translation> (längste von %1)</translation>
    </message>
    <message>
        <source>climb of %1 m/s</source>
        <translation>Steigen mit %1 m/s</translation>
    </message>
    <message>
        <source>sink of %1 m/s</source>
        <translation>Sinken mit %1 m/s</translation>
    </message>
    <message>
        <source> (fastest of %1)</source>
        <translation> (schnellstes von %1)</translation>
    </message>
    <message>
        <source>fix at latitude and longitude 0</source>
        <translation>Fix bei Breite und Länge 0</translation>
    </message>
    <message>
        <source> (fixes: %1)</source>
        <translation> (Fixes: %1)</translation>
    </message>
    <message>
        <source>altitude of %1 m</source>
        <translation>Höhe von %1 m</translation>
    </message>
    <message>
        <source>date %1 is %2 weeks early (GPS week rollover): flown on %3?</source>
        <translation>Datum %1 liegt %2 Wochen zu früh (GPS-Wochenüberlauf): geflogen am %3?</translation>
    </message>
    <message>
        <source>fix dated %1 %2, %3 in the future</source>
        <translation>Fix vom %1 %2, %3 in der Zukunft</translation>
    </message>
    <message>
        <source>no fix in the task window %1 %2 to %3</source>
        <translation>kein Fix im Taskfenster %1 %2 bis %3</translation>
    </message>
    <message>
        <source>no fix</source>
        <translation>kein Fix</translation>
    </message>
    <message>
        <source>only 1 fix</source>
        <translation>nur 1 Fix</translation>
    </message>
    <message>
        <source>only %1 fixes</source>
        <translation>nur %1 Fixes</translation>
    </message>
    <message>
        <source>recording interval %1</source>
        <translation>Aufzeichnungsintervall %1</translation>
    </message>
    <message>
        <source>first fix at %1, %2 after the task window opened</source>
        <translation>erster Fix um %1, %2 nach Öffnung des Taskfensters</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1.%2 km</source>
        <translation>%1,%2 km</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>jump of %1 in %2</source>
        <translation>Sprung von %1 in %2</translation>
    </message>
    <message>
        <source>newest flight</source>
        <translation>neuester Flug</translation>
    </message>
    <message>
        <source>partial copy</source>
        <translation>Teilkopie</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Trackprüfung (%1): </translation>
    </message>
    <message>
        <source>no finding</source>
        <translation>kein Befund</translation>
    </message>
</context>
<context>
    <name>FsdbRead</name>
    <message>
        <source>not an .fsdb file: %1 at line %2</source>
        <translation>keine .fsdb-Datei: %1 in Zeile %2</translation>
    </message>
    <message>
        <source>not an .fsdb file: no FsCompetition in it</source>
        <translation>keine .fsdb-Datei: kein FsCompetition darin</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Quorvel speaks %1 from its next start.</source>
        <translation>Quorvel spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>Quorvel speaks the system&apos;s language from its next start.</source>
        <translation>Quorvel spricht ab dem nächsten Start die Sprache des Systems.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sprache des Systems</translation>
    </message>
</context>
<context>
    <name>LedgerWords</name>
    <message>
        <source>The ledger&apos;s journal can&apos;t be written now</source>
        <translation>Das Journal des Ledgers kann jetzt nicht geschrieben werden</translation>
    </message>
    <message>
        <source>; 1 line is kept and written at the next chance</source>
        <translation>; 1 Zeile wird aufbewahrt und bei nächster Gelegenheit geschrieben</translation>
    </message>
    <message>
        <source>; %1 lines are kept and written at the next chance</source>
        <translation>; %1 Zeilen werden aufbewahrt und bei nächster Gelegenheit geschrieben</translation>
    </message>
    <message>
        <source>1 ledger line is kept and written at the next chance</source>
        <translation>1 Ledger-Zeile wird aufbewahrt und bei nächster Gelegenheit geschrieben</translation>
    </message>
    <message>
        <source>%1 ledger lines are kept and written at the next chance</source>
        <translation>%1 Ledger-Zeilen werden aufbewahrt und bei nächster Gelegenheit geschrieben</translation>
    </message>
    <message>
        <source>%1 can&apos;t be replaced now</source>
        <translation>%1 kann jetzt nicht ersetzt werden</translation>
    </message>
    <message>
        <source>; it is rebuilt at the next chance</source>
        <translation>; sie wird bei nächster Gelegenheit neu aufgebaut</translation>
    </message>
</context>
<context>
    <name>ListEditorDlg</name>
    <message>
        <source>(removed)</source>
        <translation>(entfernt)</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1, or added a row with the same %2, since you opened it:
</source>
        <translation>Eine andere Station hat seit dem Öffnen dieselben Zeilen von %1 geändert oder eine Zeile mit derselben %2 hinzugefügt:
</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1 since you opened it:
</source>
        <translation>Eine andere Station hat seit dem Öffnen dieselben Zeilen von %1 geändert:
</translation>
    </message>
    <message>
        <source>
Yours: %1
Theirs: %2
</source>
        <translation>
Ihre: %1
Die andere: %2
</translation>
    </message>
    <message>
        <source>
... and %1 more rows
</source>
        <translation>
... und %1 weitere Zeilen
</translation>
    </message>
    <message>
        <source>
Keep your rows or theirs? All other changes of both are kept.</source>
        <translation>
Ihre Zeilen oder die der anderen Station behalten? Alle übrigen Änderungen beider bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>LoggerList</name>
    <message>
        <source>Serial Numbers</source>
        <translation>Seriennummern</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Comp #</source>
        <translation>Wettb.-Nr.</translation>
    </message>
    <message>
        <source>Comp Name(s)</source>
        <translation>Name(n)</translation>
    </message>
    <message>
        <source>Comp # takes three digits, for example 007. Complete it or clear the cell.</source>
        <translation>Die Wettb.-Nr. hat drei Ziffern, zum Beispiel 007. Vervollständigen oder Zelle leeren.</translation>
    </message>
    <message>
        <source>This serial number is listed more than once: this row is the one used.</source>
        <translation>Diese Seriennummer steht mehrmals in der Liste: diese Zeile gilt.</translation>
    </message>
    <message>
        <source>This serial number is listed above already: this row is not used. Remove it, or correct its serial number.</source>
        <translation>Diese Seriennummer steht schon weiter oben: diese Zeile gilt nicht. Entfernen oder die Seriennummer berichtigen.</translation>
    </message>
    <message>
        <source>Can&apos;t read Loggers file</source>
        <translation>Loggerliste kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>PilotScreen</name>
    <message>
        <source>Screen %1: %2 (%3 x %4)</source>
        <translation>Bildschirm %1: %2 (%3 x %4)</translation>
    </message>
    <message>
        <source>Close the pilot screen</source>
        <translation>Pilotenbildschirm schließen</translation>
    </message>
    <message>
        <source>Pilot screen</source>
        <translation>Pilotenbildschirm</translation>
    </message>
    <message>
        <source>Show the pilot screen on:</source>
        <translation>Pilotenbildschirm zeigen auf:</translation>
    </message>
</context>
<context>
    <name>PilotTile</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Plug in your logger</source>
        <translation>Logger anstecken</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird ausgelesen</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Kein Befund</translation>
    </message>
    <message>
        <source>A finding: see the desk</source>
        <translation>Befund: bitte zum Tisch</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>See the desk</source>
        <translation>Bitte zum Tisch</translation>
    </message>
    <message>
        <source>Logger not listed</source>
        <translation>Logger nicht in der Liste</translation>
    </message>
    <message>
        <source>Cable not ready</source>
        <translation>Kabel nicht bereit</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Port of the new cable:</source>
        <translation>Port des neuen Kabels:</translation>
    </message>
</context>
<context>
    <name>QtListPrompts</name>
    <message>
        <source>Keep mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Die anderen behalten</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>In UTF-8 umwandeln</translation>
    </message>
    <message>
        <source>Back to the cell</source>
        <translation>Zurück zur Zelle</translation>
    </message>
</context>
<context>
    <name>SegmentTable</name>
    <message>
        <source>Sgm</source>
        <translation>Sgm</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Aufgez.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereign.</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source> (%1 errors)</source>
        <translation> (%1 Fehler)</translation>
    </message>
    <message>
        <source> Logger %1 again: same track as %2, nothing new</source>
        <translation> Logger %1 erneut: derselbe Track wie %2, nichts Neues</translation>
    </message>
    <message>
        <source> Download complete</source>
        <translation> Download fertig</translation>
    </message>
    <message>
        <source>. The logger holds no track</source>
        <translation>. Der Logger enthält keinen Track</translation>
    </message>
    <message>
        <source>The download copy</source>
        <translation>Die Download-Kopie</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be saved</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>. You may save track...</source>
        <translation>. Track kann gespeichert werden...</translation>
    </message>
    <message>
        <source>logger %1 not listed</source>
        <translation>Logger %1 nicht in der Liste</translation>
    </message>
    <message>
        <source>no valid competitor id</source>
        <translation>keine gültige Wettbewerbsnummer</translation>
    </message>
    <message>
        <source>choose a task</source>
        <translation>Task wählen</translation>
    </message>
    <message>
        <source>choose a task window</source>
        <translation>Taskfenster wählen</translation>
    </message>
    <message>
        <source>window selects no segment</source>
        <translation>Fenster wählt keinen Abschnitt</translation>
    </message>
    <message>
        <source>the selection holds no track point</source>
        <translation>die Auswahl enthält keinen Trackpunkt</translation>
    </message>
    <message>
        <source> Cancelled at %1 points</source>
        <translation> Abgebrochen bei %1 Punkten</translation>
    </message>
    <message>
        <source>, kept in %1</source>
        <translation>, gesichert in %1</translation>
    </message>
    <message>
        <source>. Force download gets all</source>
        <translation>. Neu laden holt alles</translation>
    </message>
    <message>
        <source> Port lost before any track point: nothing kept</source>
        <translation> Port vor dem ersten Trackpunkt verloren: nichts gesichert</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy kept in %2</source>
        <translation> Port bei %1 Punkten verloren: Teilkopie in %2 gesichert</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy not saved</source>
        <translation> Port bei %1 Punkten verloren: Teilkopie nicht gespeichert</translation>
    </message>
    <message>
        <source> %1 saved automatically</source>
        <translation> %1 automatisch gespeichert</translation>
    </message>
    <message>
        <source> %1 saved</source>
        <translation> %1 gespeichert</translation>
    </message>
    <message>
        <source> (incomplete track)</source>
        <translation> (unvollständiger Track)</translation>
    </message>
    <message>
        <source> %1 holds this track already: nothing saved</source>
        <translation> %1 enthält diesen Track schon: nichts gespeichert</translation>
    </message>
    <message>
        <source> %1 couldn&apos;t be saved</source>
        <translation> %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source> Not saved automatically: %1</source>
        <translation> Nicht automatisch gespeichert: %1</translation>
    </message>
    <message>
        <source> Reopened %1</source>
        <translation> %1 wieder geöffnet</translation>
    </message>
    <message>
        <source> Serial port open</source>
        <translation> Serieller Port offen</translation>
    </message>
    <message>
        <source> Waiting for port %1</source>
        <translation> Warte auf Port %1</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1</source>
        <translation> Gewählter Port lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source> Port %1 lost: plug the cable back in</source>
        <translation> Port %1 verloren: Kabel wieder einstecken</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting up to %3 s for it to come back</source>
        <translation> Port %1 verloren: %2. Warte bis zu %3 s auf seine Rückkehr</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting for it to come back</source>
        <translation> Port %1 verloren: %2. Warte auf seine Rückkehr</translation>
    </message>
    <message>
        <source> Port %1 back: serving it again</source>
        <translation> Port %1 zurück: wird wieder bedient</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1: %2</source>
        <translation> Gewählter Port lässt sich nicht öffnen: %1: %2</translation>
    </message>
    <message>
        <source> No data for %1 s (%2 events, %3 points). Cancel?</source>
        <translation> Keine Daten seit %1 s (%2 Ereignisse, %3 Punkte). Abbrechen?</translation>
    </message>
    <message>
        <source> Logger not connected or logger&apos;s serial port inactive</source>
        <translation> Logger nicht verbunden oder sein serieller Port inaktiv</translation>
    </message>
    <message>
        <source> Logger identified. Requesting pilot events...</source>
        <translation> Logger erkannt. Pilotenereignisse werden angefordert...</translation>
    </message>
    <message>
        <source> Downloading pilot events...</source>
        <translation> Pilotenereignisse werden geladen...</translation>
    </message>
    <message>
        <source> Requesting track...</source>
        <translation> Track wird angefordert...</translation>
    </message>
    <message>
        <source> Downloading track...</source>
        <translation> Track wird geladen...</translation>
    </message>
    <message>
        <source> Line error: downloading the logger again...</source>
        <translation> Leitungsfehler: Logger wird neu ausgelesen...</translation>
    </message>
    <message>
        <source>permission denied. Serial ports belong to the dialout group: add your user to it (sudo usermod -aG dialout $USER), then log out and in again</source>
        <translation>Zugriff verweigert. Serielle Ports gehören der Gruppe dialout: fügen Sie Ihren Benutzer hinzu (sudo usermod -aG dialout $USER), dann ab- und wieder anmelden</translation>
    </message>
    <message>
        <source>permission denied. Ask the administrator for access to the serial port</source>
        <translation>Zugriff verweigert. Bitten Sie den Administrator um Zugriff auf den seriellen Port</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Task Windows - USE LOCAL TIME !!!</source>
        <translation>Taskfenster - ORTSZEIT VERWENDEN !!!</translation>
    </message>
    <message>
        <source>Task #</source>
        <translation>Task-Nr.</translation>
    </message>
    <message>
        <source>Date (yyyy/mm/dd)</source>
        <translation>Datum (jjjj/mm/tt)</translation>
    </message>
    <message>
        <source>Start (hh:mm:ss)</source>
        <translation>Start (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Finish (hh:mm:ss)</source>
        <translation>Ende (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Task # takes two digits, for example 03. Complete it or clear the cell.</source>
        <translation>Die Task-Nr. hat zwei Ziffern, zum Beispiel 03. Vervollständigen oder Zelle leeren.</translation>
    </message>
    <message>
        <source>The date takes every digit: yyyy/mm/dd. Complete it or clear the cell.</source>
        <translation>Das Datum braucht alle Ziffern: jjjj/mm/tt. Vervollständigen oder Zelle leeren.</translation>
    </message>
    <message>
        <source>Start takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>Start braucht Stunden, Minuten und Sekunden: hh:mm:ss. Vervollständigen oder Zelle leeren.</translation>
    </message>
    <message>
        <source>Finish takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>Ende braucht Stunden, Minuten und Sekunden: hh:mm:ss. Vervollständigen oder Zelle leeren.</translation>
    </message>
    <message>
        <source>This task number is listed more than once: this row is the one used.</source>
        <translation>Diese Task-Nummer steht mehrmals in der Liste: diese Zeile gilt.</translation>
    </message>
    <message>
        <source>This task number is listed above already: this row is not used. Remove it, or correct its task number.</source>
        <translation>Diese Task-Nummer steht schon weiter oben: diese Zeile gilt nicht. Entfernen oder die Task-Nummer berichtigen.</translation>
    </message>
    <message>
        <source>Can&apos;t read Tasks file</source>
        <translation>Taskliste kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>quorvel</name>
    <message>
        <source>the language of the window, e.g. de, fr, pt_BR or en (default: the one chosen in the window, else the system&apos;s)</source>
        <translation>Sprache des Fensters, z. B. de, fr, pt_BR oder en (Vorgabe: die im Fenster gewählte, sonst die des Systems)</translation>
    </message>
    <message>
        <source>--task &quot;%1&quot; is not a task number from 1 to 99: no task is chosen.</source>
        <translation>--task &quot;%1&quot; ist keine Task-Nummer von 1 bis 99: kein Task gewählt.</translation>
    </message>
    <message>
        <source>The operator&apos;s window: downloads each GPS logger plugged into one of its
cables (a serial port each) and saves ranges of its track as IGC files in
the data folder.
Without arguments it asks for the data folder, starting in the one used
last; Cancel ends the program. Any other first argument skips the question
and uses the current directory, unless that is the program&apos;s own folder:
then the data folder used last (else Documents/Quorvel) is taken.
The window shows its data folder under the serial dialogue.</source>
        <translation>Das Fenster des Operators: lädt jeden GPS-Logger aus, der an einem seiner
Kabel (je ein serieller Port) steckt, und speichert Abschnitte seines Tracks
als IGC-Dateien im Datenordner.
Ohne Argumente fragt es nach dem Datenordner, beginnend beim zuletzt
benutzten; Abbrechen beendet das Programm. Jedes andere erste Argument
überspringt die Frage und nimmt das aktuelle Verzeichnis, außer es ist der
Ordner des Programms: dann gilt der zuletzt benutzte Datenordner (sonst
Dokumente/Quorvel).
Das Fenster zeigt seinen Datenordner unter dem seriellen Dialog.</translation>
    </message>
    <message>
        <source> A port on a USB socket is kept as that socket (/dev/serial/by-path), so the cable stays when the ttyUSB numbers change.</source>
        <translation> Ein Port an einer USB-Buchse wird als diese Buchse gemerkt (/dev/serial/by-path), damit das Kabel bleibt, wenn sich die ttyUSB-Nummern ändern.</translation>
    </message>
    <message>
        <source>serial port of a logger&apos;s cable; given again (or NAME,NAME,...) a cable for each, in that order.%1 Default: the cables of the last run, else the port used last, else the first USB serial adapter present, else the first serial port present, else %2. A port that is missing is waited for</source>
        <translation>serieller Port des Kabels eines Loggers; mehrfach angegeben (oder NAME,NAME,...) je ein Kabel, in dieser Reihenfolge.%1 Vorgabe: die Kabel des letzten Laufs, sonst der zuletzt benutzte Port, sonst der erste vorhandene USB-Seriell-Adapter, sonst der erste vorhandene serielle Port, sonst %2. Auf einen fehlenden Port wird gewartet</translation>
    </message>
    <message>
        <source>choose task NN of tasks.tsv on the task page at start (1 to 99)</source>
        <translation>Task NN aus tasks.tsv beim Start auf der Taskseite wählen (1 bis 99)</translation>
    </message>
    <message>
        <source>print this text</source>
        <translation>diesen Text ausgeben</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>die Version ausgeben</translation>
    </message>
    <message>
        <source>start with &quot;Save automatically&quot; checked on the task page</source>
        <translation>mit angehaktem &quot;Automatisch speichern&quot; auf der Taskseite starten</translation>
    </message>
    <message>
        <source>any text: use the current directory as the data folder</source>
        <translation>beliebiger Text: das aktuelle Verzeichnis als Datenordner nehmen</translation>
    </message>
    <message>
        <source>open the pilot screen at start: [N] on screen N (from 1), else on the screen it was shown on last time</source>
        <translation>beim Start den Pilotenbildschirm öffnen: [N] auf Bildschirm N (ab 1), sonst auf dem Bildschirm vom letzten Mal</translation>
    </message>
</context>
<context>
    <name>quorvel-download</name>
    <message>
        <source>Can&apos;t use data folder %1: %2
</source>
        <translation>%1 kann nicht als Datenordner verwendet werden: %2
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Loggers file
</source>
        <translation>Warnung: Loggerliste kann nicht gelesen werden
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Tasks file
</source>
        <translation>Warnung: Taskliste kann nicht gelesen werden
</translation>
    </message>
    <message>
        <source>Nothing can be saved: %1
</source>
        <translation>Nichts kann gespeichert werden: %1
</translation>
    </message>
    <message>
        <source>Can&apos;t write log file %1: %2
</source>
        <translation>Logdatei %1 kann nicht geschrieben werden: %2
</translation>
    </message>
    <message>
        <source> | pilot events %1 | track points %2</source>
        <translation> | Pilotenereignisse %1 | Trackpunkte %2</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <translation>%1 Bytes/s</translation>
    </message>
    <message>
        <source>%1 bytes in %2 s, %3 bytes/s</source>
        <translation>%1 Bytes in %2 s, %3 Bytes/s</translation>
    </message>
    <message>
        <source>Logger serial number: </source>
        <translation>Seriennummer des Loggers: </translation>
    </message>
    <message>
        <source>Logger type: </source>
        <translation>Loggertyp: </translation>
    </message>
    <message>
        <source>Competitor: </source>
        <translation>Teilnehmer: </translation>
    </message>
    <message>
        <source>Competitor: not found in loggers.tsv
</source>
        <translation>Teilnehmer: nicht in loggers.tsv
</translation>
    </message>
    <message>
        <source>Download copy: </source>
        <translation>Download-Kopie: </translation>
    </message>
    <message>
        <source>usage: quorvel-download --port NAME [--port NAME ...] [--data DIR] [--once]
                        [--timeout-s N] [--stall-s N] [--log FILE] [--quiet] [--utc]
                        [--save-task NN | --save-rows A-B --task NN]
                        [--competitor ID] [--names TEXT]
       quorvel-download --day [--task NN] [--data DIR]
       quorvel-download --export-task NN --for fs|airscore [--fsdb FILE]
                        [--to DIR] [--data DIR]
       quorvel-download --from-copy FILE [--data DIR] [--quiet] [--utc]
                        (--save-task NN | --save-rows A-B --task NN)
                        [--competitor ID] [--names TEXT]
       quorvel-download --help | --version
  --help            print this text; --version: print the version
  --lang CODE       the language of the messages, e.g. de, fr, pt_BR or en
                    (default: the system&apos;s); what is written to files is the
                    same in every language
  --port NAME       the logger&apos;s serial port; given again (or NAME,NAME,...),
                    several ports served at once, each as if alone. A port
                    that goes away (adapter unplugged) is tried each second
                    and served again when it is back: a transfer it broke is
                    kept as partial, and the logger then on the port is
                    downloaded in full
  --once            end after the first completed download (on each port)
  --timeout-s N     give up when no download completed in N s, or when a port
                    that went away is not back within N s (on each port);
                    without it a port that went away is awaited without limit
  --stall-s N       give up a transfer that brings no byte for N seconds
                    (default 30)
  --data DIR        the data folder, created when missing (default: the current
                    directory): tasks.tsv and loggers.tsv are read from it, the
                    IGC files written to it
  --log FILE        write the serial dialogue to FILE, one line per received
                    sentence, command, protocol event, packet and record
  --quiet           no progress line on standard error
  --utc             show the segment table&apos;s times in UTC, not local time (the
                    task windows in tasks.tsv are local time either way)
After each completed download:
  --save-task NN    save the segments that task NN&apos;s window in tasks.tsv overlaps
                    (NN exactly as the list writes it, e.g. 03)
  --save-rows A-B   save rows A to B of the segment table, for task --task NN
  --competitor ID   competitor id (1 to 999, written with three digits) and
  --names TEXT      pilot names, for a logger missing from loggers.tsv
  --day             print the day of task --task NN (without it: of the tasks
                    whose window has opened, the one that opened last): every
                    competitor of loggers.tsv saved, marked absent or &quot;did not
                    fly&quot;, downloaded or missing, from downloads.csv&apos;s journals
                    and the IGC files in the data folder, with the counts first;
                    then end (exit code 0, or 7; 8 when loggers.tsv lists no
                    competitor; 1 when the data folder is missing or unreadable:
                    it is never created)
  --export-task NN  hand task NN to a scoring program, then end: for each
                    competitor of loggers.tsv the newest complete save of its
                    primary logger (the first the list gives for the id),
                    copied byte for byte and named
                    &lt;name&gt;.&lt;YYYYMMDD-HHMMSS&gt;.&lt;CIVL id or [CIVLID]&gt;.&lt;id&gt;.igc
                    (names in ASCII); a second logger&apos;s save goes into
                    backup/ beside it. A file there with other bytes is never
                    overwritten. Prints a line per competitor; exit code 0
                    when every one is exported or marked, else 7
  --for fs          into the tracklog_folder that --fsdb FILE gives the task
                    (else --to DIR, else the data folder)
  --for airscore    into one zip task&lt;NN&gt;-airscore.zip in --to DIR (else the
                    data folder), for AirScore&apos;s bulk submission
  --fsdb FILE       the competition&apos;s .fsdb: pilot names and CIVL ids by id
Each file written into the data folder is recorded in downloads.csv with the
track checks&apos; findings, which are also printed after each download.
Without the logger:
  --from-copy FILE  save from FILE, a download copy Quorvel wrote
                    (MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;.igc, or -partial.igc), instead
                    of downloading: no port is opened. The copy&apos;s flight is
                    reported as after a download and saved with --save-task or
                    --save-rows by the same rules, with the copy&apos;s transfer
                    time: the file is the save the download would have made. A
                    file Quorvel did not write, or cannot read whole, is refused
                    with the reason and its line, and nothing is saved
The save&apos;s status line goes to stdout. With several ports every line of output
and of the --log file starts with &quot;NAME: &quot;, the port it belongs to.
Each new logger is looked up in loggers.tsv as it is on disk at that moment, and
a save reads tasks.tsv again if it changed: other stations may edit them.
A logger that could not be saved (not listed, no task window, a failed write) is
reported on its port&apos;s lines and in the --log file, and the port goes on serving
the next logger; the run then ends with exit code 4.
A logger that was away (port lost, or 5 s without a byte) is downloaded again in
full; a track the data folder holds already is neither copied nor saved twice.
Exit codes: 1 usage, 2 port (cannot be opened, or missing or gone and not there
within --timeout-s), 3 time-out (no download completed in N s),
4 nothing saved (invalid task or id, no window, empty selection, failed write,
a --from-copy FILE refused),
5 incomplete download (the logger stopped sending; what arrived is kept in
MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;-partial.igc), 6 stopped (Ctrl+C or a request to end
during a transfer: what arrived is kept in the partial copy). A port missing at
start is awaited like one that went away. With several ports the process ends
when every port has ended, with the code of the first port on the command line
that ended with a code other than 0. --day ends with 0 when every competitor of
loggers.tsv is accounted for in the task (saved, absent or did not fly), else 7.
</source>
        <translation>usage: quorvel-download --port NAME [--port NAME ...] [--data DIR] [--once]
                        [--timeout-s N] [--stall-s N] [--log FILE] [--quiet] [--utc]
                        [--save-task NN | --save-rows A-B --task NN]
                        [--competitor ID] [--names TEXT]
       quorvel-download --day [--task NN] [--data DIR]
       quorvel-download --export-task NN --for fs|airscore [--fsdb FILE]
                        [--to DIR] [--data DIR]
       quorvel-download --from-copy FILE [--data DIR] [--quiet] [--utc]
                        (--save-task NN | --save-rows A-B --task NN)
                        [--competitor ID] [--names TEXT]
       quorvel-download --help | --version
  --help            diesen Text ausgeben; --version: die Version ausgeben
  --lang CODE       Sprache der Meldungen, z. B. de, fr, pt_BR oder en
                    (Vorgabe: die des Systems); was in Dateien geschrieben
                    wird, ist in jeder Sprache gleich
  --port NAME       serieller Port des Loggers; mehrfach angegeben (oder
                    NAME,NAME,...) werden mehrere Ports zugleich bedient, jeder
                    wie allein. Ein Port, der verschwindet (Adapter gezogen),
                    wird jede Sekunde versucht und wieder bedient, sobald er
                    zurück ist: eine dadurch unterbrochene Übertragung bleibt
                    als Teilkopie, und der Logger, der dann am Port hängt,
                    wird vollständig ausgelesen
  --once            nach dem ersten fertigen Download enden (je Port)
  --timeout-s N     aufgeben, wenn in N s kein Download fertig wurde oder ein
                    verschwundener Port nicht binnen N s zurück ist (je Port);
                    ohne diese Option wird auf einen Port unbegrenzt gewartet
  --stall-s N       eine Übertragung aufgeben, die N Sekunden kein Byte bringt
                    (Vorgabe 30)
  --data DIR        der Datenordner, angelegt wenn er fehlt (Vorgabe: das
                    aktuelle Verzeichnis): tasks.tsv und loggers.tsv werden
                    daraus gelesen, die IGC-Dateien dorthin geschrieben
  --log FILE        den seriellen Dialog in FILE schreiben, eine Zeile je
                    empfangenem Satz, Befehl, Protokollereignis, Paket und
                    Datensatz
  --quiet           keine Fortschrittszeile auf der Standardfehlerausgabe
  --utc             die Zeiten der Abschnittstabelle in UTC statt Ortszeit
                    zeigen (die Taskfenster in tasks.tsv sind immer Ortszeit)
Nach jedem fertigen Download:
  --save-task NN    die Abschnitte speichern, die das Fenster von Task NN in
                    tasks.tsv überlappt (NN genau wie in der Liste, z. B. 03)
  --save-rows A-B   die Zeilen A bis B der Abschnittstabelle speichern, für
                    Task --task NN
  --competitor ID   Wettbewerbsnummer (1 bis 999, dreistellig geschrieben) und
  --names TEXT      Pilotennamen, für einen Logger, der nicht in loggers.tsv
                    steht
  --day             den Tag von Task --task NN ausgeben (ohne: von den Tasks,
                    deren Fenster offen ist, der zuletzt geöffnete): jeder
                    Teilnehmer aus loggers.tsv gespeichert, als abwesend oder
                    &quot;nicht geflogen&quot; markiert, ausgelesen oder fehlend, aus den
                    Journalen von downloads.csv und den IGC-Dateien im
                    Datenordner, die Zahlen zuerst; dann enden (Exit-Code 0 oder
                    7; 8, wenn loggers.tsv keinen Teilnehmer nennt; 1, wenn der
                    Datenordner fehlt oder nicht lesbar ist: er wird nie
                    angelegt)
  --export-task NN  Task NN an ein Auswerteprogramm übergeben, dann enden: für
                    jeden Teilnehmer aus loggers.tsv die neueste vollständige
                    Speicherung seines Hauptloggers (des ersten, den die Liste
                    für die Id nennt), Byte für Byte kopiert und benannt
                    &lt;name&gt;.&lt;YYYYMMDD-HHMMSS&gt;.&lt;CIVL-Id oder [CIVLID]&gt;.&lt;id&gt;.igc
                    (Namen in ASCII); die Speicherung eines zweiten Loggers
                    kommt nach backup/ daneben. Eine Datei dort mit anderen
                    Bytes wird nie überschrieben. Gibt eine Zeile je Teilnehmer
                    aus; Exit-Code 0, wenn jeder exportiert oder markiert ist,
                    sonst 7
  --for fs          in den tracklog_folder, den --fsdb FILE dem Task gibt (sonst
                    --to DIR, sonst der Datenordner)
  --for airscore    in ein Zip task&lt;NN&gt;-airscore.zip in --to DIR (sonst der
                    Datenordner), für den Sammel-Upload von AirScore
  --fsdb FILE       die .fsdb des Wettbewerbs: Pilotennamen und CIVL-Ids nach Id
Jede in den Datenordner geschriebene Datei wird in downloads.csv mit den
Befunden der Trackprüfung festgehalten, die auch nach jedem Download
ausgegeben werden.
Ohne den Logger:
  --from-copy FILE  aus FILE speichern, einer von Quorvel geschriebenen
                    Download-Kopie (MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;.igc oder
                    -partial.igc), statt auszulesen: kein Port wird geöffnet.
                    Der Flug der Kopie wird wie nach einem Download gemeldet
                    und mit --save-task oder --save-rows nach denselben Regeln
                    gespeichert, mit der Übertragungszeit der Kopie: die Datei
                    ist die, die der Download ergeben hätte. Eine Datei, die
                    Quorvel nicht geschrieben hat oder die sich nicht ganz
                    lesen lässt, wird mit Grund und Zeile abgelehnt, und nichts
                    wird gespeichert
Die Statuszeile des Speicherns geht auf die Standardausgabe. Mit mehreren Ports
beginnt jede Ausgabezeile und jede Zeile der --log-Datei mit &quot;NAME: &quot;, dem Port,
zu dem sie gehört.
Jeder neue Logger wird in loggers.tsv so nachgeschlagen, wie die Datei in dem
Moment auf der Platte steht, und ein Speichern liest tasks.tsv neu, wenn sie
sich geändert hat: andere Stationen dürfen sie bearbeiten.
Ein Logger, der nicht gespeichert werden konnte (nicht gelistet, kein
Taskfenster, Schreibfehler), wird in den Zeilen seines Ports und in der
--log-Datei gemeldet, und der Port bedient den nächsten Logger; der Lauf endet
dann mit Exit-Code 4.
Ein Logger, der weg war (Port verloren oder 5 s ohne Byte), wird erneut
vollständig ausgelesen; ein Track, den der Datenordner schon hat, wird weder
kopiert noch doppelt gespeichert.
Exit-Codes: 1 Aufruf, 2 Port (lässt sich nicht öffnen, oder fehlt bzw. ist weg
und nicht binnen --timeout-s da), 3 Zeitlimit (kein Download in N s fertig),
4 nichts gespeichert (ungültiger Task oder Nummer, kein Fenster, leere Auswahl,
Schreibfehler, eine abgelehnte --from-copy-Datei),
5 unvollständiger Download (der Logger hörte auf zu senden; was ankam, bleibt in
MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;-partial.igc), 6 gestoppt (Strg+C oder eine Bitte um
Ende während einer Übertragung: was ankam, bleibt in der Teilkopie). Auf einen
beim Start fehlenden Port wird gewartet wie auf einen verschwundenen. Mit
mehreren Ports endet der Prozess, wenn jeder Port geendet hat, mit dem Code des
ersten Ports der Befehlszeile, der mit einem anderen Code als 0 endete. --day
endet mit 0, wenn jeder Teilnehmer aus loggers.tsv im Task erfasst ist
(gespeichert, abwesend oder nicht geflogen), sonst mit 7.
</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Trackprüfung (%1): </translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>%1 zu erledigen</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 Hinweise</translation>
    </message>
    <message>
        <source>quorvel-download: task number &quot;%1&quot; is not from 1 to 99
</source>
        <translation>quorvel-download: Task-Nummer &quot;%1&quot; liegt nicht zwischen 1 und 99
</translation>
    </message>
    <message>
        <source>quorvel-download: loggers.tsv lists no competitor: nobody can be accounted for in task %1
</source>
        <translation>quorvel-download: loggers.tsv nennt keinen Teilnehmer: niemand kann in Task %1 erfasst werden
</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2
</source>
        <translation>%1 lässt sich nicht als Download öffnen: %2
</translation>
    </message>
    <message>
        <source>note: logger %1 is in loggers.tsv; its entry is used</source>
        <translation>Hinweis: Logger %1 steht in loggers.tsv; sein Eintrag wird verwendet</translation>
    </message>
    <message>
        <source>Nothing saved for logger %1: %2</source>
        <translation>Nichts gespeichert für Logger %1: %2</translation>
    </message>
    <message>
        <source>Port %1 stays in service for the next logger; the run will end with exit code %2</source>
        <translation>Port %1 bleibt für den nächsten Logger in Betrieb; der Lauf endet mit Exit-Code %2</translation>
    </message>
    <message>
        <source>no data from the logger for %1 s</source>
        <translation>seit %1 s keine Daten vom Logger</translation>
    </message>
    <message>
        <source>No download completed in %1 s</source>
        <translation>Kein Download in %1 s abgeschlossen</translation>
    </message>
    <message>
        <source>the time limit was reached</source>
        <translation>das Zeitlimit wurde erreicht</translation>
    </message>
    <message>
        <source> (serial ports present: %1)</source>
        <translation> (vorhandene serielle Ports: %1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>der Lauf wurde angehalten</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>der Port ist weg</translation>
    </message>
    <message>
        <source>Download incomplete for logger %1: %2 after %3 pilot events and %4 track points</source>
        <translation>Download unvollständig für Logger %1: %2 nach %3 Pilotenereignissen und %4 Trackpunkten</translation>
    </message>
    <message>
        <source>no finding
</source>
        <translation>kein Befund
</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Hinweis</translation>
    </message>
    <message>
        <source>  needs action: </source>
        <translation>  zu erledigen: </translation>
    </message>
    <message>
        <source>  note: </source>
        <translation>  Hinweis: </translation>
    </message>
    <message>
        <source>quorvel-download: --day needs --task NN: no task in tasks.tsv has a window
</source>
        <translation>quorvel-download: --day braucht --task NN: kein Task in tasks.tsv hat ein Fenster
</translation>
    </message>
    <message>
        <source>--day takes only --task and --data, not --%1</source>
        <translation>--day nimmt nur --task und --data, nicht --%1</translation>
    </message>
    <message>
        <source>--task given twice</source>
        <translation>--task doppelt angegeben</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 goes with --export-task</source>
        <translation>--%1 gehört zu --export-task</translation>
    </message>
    <message>
        <source>empty port name in --port &apos;%1&apos;</source>
        <translation>leerer Portname in --port &apos;%1&apos;</translation>
    </message>
    <message>
        <source>port %1 given twice</source>
        <translation>Port %1 doppelt angegeben</translation>
    </message>
    <message>
        <source>--from-copy given twice</source>
        <translation>--from-copy doppelt angegeben</translation>
    </message>
    <message>
        <source>--from-copy opens no port: --%1 is not taken with it</source>
        <translation>--from-copy öffnet keinen Port: --%1 wird damit nicht angenommen</translation>
    </message>
    <message>
        <source>empty file name in --from-copy</source>
        <translation>leerer Dateiname in --from-copy</translation>
    </message>
    <message>
        <source>--port is required</source>
        <translation>--port ist nötig</translation>
    </message>
    <message>
        <source>bad value for --%1: &apos;%2&apos;</source>
        <translation>ungültiger Wert für --%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 given twice</source>
        <translation>--%1 doppelt angegeben</translation>
    </message>
    <message>
        <source>--save-task takes neither --save-rows nor --task</source>
        <translation>--save-task nimmt weder --save-rows noch --task</translation>
    </message>
    <message>
        <source>bad row range for --save-rows: &apos;%1&apos;</source>
        <translation>ungültiger Zeilenbereich für --save-rows: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--save-rows needs --task</source>
        <translation>--save-rows braucht --task</translation>
    </message>
    <message>
        <source>--task, --competitor and --names go with a save option</source>
        <translation>--task, --competitor und --names gehören zu einer Speicheroption</translation>
    </message>
    <message>
        <source>--from-copy needs --save-task or --save-rows</source>
        <translation>--from-copy braucht --save-task oder --save-rows</translation>
    </message>
    <message>
        <source>--export-task takes only --for, --fsdb, --to and --data, not --%1</source>
        <translation>--export-task nimmt nur --for, --fsdb, --to und --data, nicht --%1</translation>
    </message>
    <message>
        <source>--export-task needs --for fs or --for airscore</source>
        <translation>--export-task braucht --for fs oder --for airscore</translation>
    </message>
    <message>
        <source>--for takes fs or airscore, not &apos;%1&apos;</source>
        <translation>--for nimmt fs oder airscore, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>task number &quot;%1&quot; is not from 1 to 99</source>
        <translation>Task-Nummer &quot;%1&quot; liegt nicht zwischen 1 und 99</translation>
    </message>
    <message>
        <source>competitor id &quot;%1&quot; is not from 1 to 999</source>
        <translation>Wettbewerbsnummer &quot;%1&quot; liegt nicht zwischen 1 und 999</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; is not in %2 (task numbers are matched exactly, e.g. 03)</source>
        <translation>Task &quot;%1&quot; steht nicht in %2 (Task-Nummern müssen genau stimmen, z. B. 03)</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; has no valid window in the task list (date yyyy/mm/dd, start and finish hh:mm:ss)</source>
        <translation>Task &quot;%1&quot; hat in der Taskliste kein gültiges Taskfenster (Datum jjjj/mm/tt, Start und Ende hh:mm:ss)</translation>
    </message>
    <message>
        <source>Logger %1 is listed now</source>
        <translation>Logger %1 steht jetzt in der Liste</translation>
    </message>
    <message>
        <source>Port %1: the logger refused before is saved</source>
        <translation>Port %1: der zuvor abgelehnte Logger ist gespeichert</translation>
    </message>
    <message>
        <source>rows %1-%2: </source>
        <translation>Zeilen %1-%2: </translation>
    </message>
    <message>
        <source>the segment table has %1 rows</source>
        <translation>die Abschnittstabelle hat %1 Zeilen</translation>
    </message>
    <message>
        <source>no closed segment</source>
        <translation>kein abgeschlossener Abschnitt</translation>
    </message>
    <message>
        <source>can&apos;t write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>this track is incomplete and %1 holds a complete track of competitor %2 for task %3</source>
        <translation>dieser Track ist unvollständig, und %1 enthält einen vollständigen Track von Teilnehmer %2 für Task %3</translation>
    </message>
    <message>
        <source>Received track kept in %1</source>
        <translation>Empfangener Track gesichert in %1</translation>
    </message>
</context>
<context>
    <name>quorvel::DayTableModel</name>
    <message>
        <source>Id</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Downloaded (UTC)</source>
        <translation>Ausgelesen (UTC)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markierung</translation>
    </message>
</context>
<context>
    <name>quorvel::DeskListModel</name>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Cable / port</source>
        <translation>Kabel / Port</translation>
    </message>
</context>
<context>
    <name>quorvel::PilotScreen</name>
    <message>
        <source>Quorvel pilot screen</source>
        <translation>Quorvel – Pilotenbildschirm</translation>
    </message>
</context>
<context>
    <name>quorvel::TDayDlg</name>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>The task whose competitors are listed</source>
        <translation>Der Task, dessen Teilnehmer aufgeführt sind</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>&amp;Task</translation>
    </message>
    <message>
        <source>&amp;Absent</source>
        <translation>&amp;Abwesend</translation>
    </message>
    <message>
        <source>Mark the selected competitors absent for the task</source>
        <translation>Die gewählten Teilnehmer für den Task als abwesend markieren</translation>
    </message>
    <message>
        <source>Did &amp;not fly</source>
        <translation>&amp;Nicht geflogen</translation>
    </message>
    <message>
        <source>Mark the selected competitors as not flown in the task</source>
        <translation>Die gewählten Teilnehmer als im Task nicht geflogen markieren</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Zurücknehmen</translation>
    </message>
    <message>
        <source>Take back the marks of the selected competitors</source>
        <translation>Die Markierungen der gewählten Teilnehmer zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Open download</source>
        <translation>Download ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Show the selected logger&apos;s download copy in the window, to save it without the logger</source>
        <translation>Die Download-Kopie des gewählten Loggers im Fenster zeigen, um sie ohne den Logger zu speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the day view</source>
        <translation>Die Tagesansicht schließen</translation>
    </message>
    <message>
        <source>No task chosen</source>
        <translation>Kein Task gewählt</translation>
    </message>
    <message>
        <source>Show %1 in the window, to save it without the logger</source>
        <translation>%1 im Fenster zeigen, um sie ohne den Logger zu speichern</translation>
    </message>
    <message>
        <source>Select one logger with a download copy</source>
        <translation>Einen Logger mit Download-Kopie wählen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Hand the task&apos;s tracks to a scoring program</source>
        <translation>Die Tracks des Tasks an ein Auswerteprogramm übergeben</translation>
    </message>
    <message>
        <source>1 record not yet written</source>
        <translation>1 Eintrag noch nicht geschrieben</translation>
    </message>
    <message>
        <source>%1 records not yet written</source>
        <translation>%1 Einträge noch nicht geschrieben</translation>
    </message>
</context>
<context>
    <name>quorvel::TExportDlg</name>
    <message>
        <source>&amp;FS: each track into the task&apos;s tracklog folder</source>
        <translation>&amp;FS: jeder Track in den Tracklog-Ordner des Tasks</translation>
    </message>
    <message>
        <source>&amp;AirScore: one zip for the bulk submission</source>
        <translation>&amp;AirScore: ein Zip für den Sammel-Upload</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Für</translation>
    </message>
    <message>
        <source>The competition&apos;s .fsdb: pilot names, CIVL ids and the task&apos;s folder</source>
        <translation>Die .fsdb des Wettbewerbs: Pilotennamen, CIVL-Ids und der Ordner des Tasks</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Choose the competition&apos;s .fsdb</source>
        <translation>Die .fsdb des Wettbewerbs wählen</translation>
    </message>
    <message>
        <source>.fsdb file</source>
        <translation>.fsdb-Datei</translation>
    </message>
    <message>
        <source>Where the zip goes, or FS&apos;s tracks when the .fsdb gives the task no folder; empty: the data folder</source>
        <translation>Wohin das Zip kommt, oder die Tracks für FS, wenn die .fsdb dem Task keinen Ordner gibt; leer: der Datenordner</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Den Ordner wählen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Export the task&apos;s tracks</source>
        <translation>Die Tracks des Tasks exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>FS-Wettbewerb (*.fsdb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>Export task %1</source>
        <translation>Task %1 exportieren</translation>
    </message>
    <message>
        <source>Exporting task %1...</source>
        <translation>Task %1 wird exportiert...</translation>
    </message>
</context>
<context>
    <name>quorvel::TListEditorDlg</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>%1 is 8-bit text (Windows-1252), which cannot hold %2.

Change the entry, or convert the list to UTF-8. Once converted, every other program that reads %1 must read it as UTF-8, or its names will read wrongly there; IGC files saved from then on carry the names&apos; UTF-8 bytes.

Convert %1 to UTF-8?</source>
        <translation>%1 ist 8-Bit-Text (Windows-1252) und kann %2 nicht enthalten.

Den Eintrag ändern oder die Liste in UTF-8 umwandeln. Danach muss jedes andere Programm, das %1 liest, sie als UTF-8 lesen, sonst erscheinen die Namen dort falsch; ab dann gespeicherte IGC-Dateien enthalten die UTF-8-Bytes der Namen.

%1 in UTF-8 umwandeln?</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
</context>
<context>
    <name>quorvel::TMainForm</name>
    <message>
        <source>Name cable...</source>
        <translation>Kabel benennen...</translation>
    </message>
    <message>
        <source>Give the cable selected a name the desk knows it by</source>
        <translation>Dem gewählten Kabel einen Namen geben, unter dem der Tisch es kennt</translation>
    </message>
    <message>
        <source>Name cable</source>
        <translation>Kabel benennen</translation>
    </message>
    <message>
        <source>Name of the cable (empty: its port&apos;s):</source>
        <translation>Name des Kabels (leer: der seines Ports):</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source> Logger not connected or serial port inactive</source>
        <translation> Logger nicht verbunden oder serieller Port inaktiv</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Selected COM port</source>
        <translation>Gewählter COM-Port</translation>
    </message>
    <message>
        <source>Port is open when led is lit</source>
        <translation>Der Port ist offen, wenn die LED leuchtet</translation>
    </message>
    <message>
        <source>&amp;Force download</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Download process is fully automatic. You can Force a repetition or Cancel the process</source>
        <translation>Das Auslesen läuft ganz automatisch. Sie können es wiederholen lassen oder abbrechen</translation>
    </message>
    <message>
        <source>Time displayed as</source>
        <translation>Zeitanzeige</translation>
    </message>
    <message>
        <source>Select time format</source>
        <translation>Zeitformat wählen</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>&amp;Local</source>
        <translation>&amp;Lokal</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>Competitor Id (tree digits). Editable when logger number not in list.</source>
        <translation>Wettbewerbsnummer (drei Ziffern). Editierbar, wenn der Logger nicht in der Liste steht.</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit logger list (Serial Number - Competitor Id - Competitor Names)</source>
        <translation>Loggerliste bearbeiten (Seriennummer - Wettbewerbsnummer - Namen)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Competitor name(s). Editable when logger number not in list.</source>
        <translation>Name(n) des Teilnehmers. Editierbar, wenn der Logger nicht in der Liste steht.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Logger serial number</source>
        <translation>Seriennummer des Loggers</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Serien-Nr.</translation>
    </message>
    <message>
        <source>Logger type</source>
        <translation>Loggertyp</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>The folder of the lists and the IGC files</source>
        <translation>Der Ordner der Listen und der IGC-Dateien</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>Track segment table. Select one or more consecutive rows for manual download.</source>
        <translation>Tabelle der Trackabschnitte. Eine oder mehrere aufeinanderfolgende Zeilen für das manuelle Speichern wählen.</translation>
    </message>
    <message>
        <source>Serial dialog window. Minimize it for your comfort.</source>
        <translation>Serieller Dialog. Für mehr Ruhe verkleinern.</translation>
    </message>
    <message>
        <source>Move to resize track segments table against serial dialog window</source>
        <translation>Ziehen, um die Tabelle der Trackabschnitte gegen den seriellen Dialog zu verschieben</translation>
    </message>
    <message>
        <source>&amp;Local (%1)</source>
        <translation>&amp;Lokal (%1)</translation>
    </message>
    <message>
        <source>Save the changes to the task windows list?</source>
        <translation>Änderungen an der Liste der Taskfenster speichern?</translation>
    </message>
    <message>
        <source>Save the changes to the logger list?</source>
        <translation>Änderungen an der Loggerliste speichern?</translation>
    </message>
    <message>
        <source>A download is running: close anyway?</source>
        <translation>Ein Download läuft: trotzdem schließen?</translation>
    </message>
    <message>
        <source>Open download...</source>
        <translation>Download öffnen...</translation>
    </message>
    <message>
        <source>Show a download copy again, to save it without the logger</source>
        <translation>Eine Download-Kopie wieder zeigen, um sie ohne den Logger zu speichern</translation>
    </message>
    <message>
        <source>Open download</source>
        <translation>Download öffnen</translation>
    </message>
    <message>
        <source>Download copies (MLR-*.igc);;All files (*)</source>
        <translation>Download-Kopien (MLR-*.igc);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>A download is under way: %1 can be opened once it has ended or been cancelled.</source>
        <translation>Ein Download läuft: %1 kann geöffnet werden, wenn er beendet oder abgebrochen ist.</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2</source>
        <translation>%1 kann nicht als Download geöffnet werden: %2</translation>
    </message>
    <message>
        <source> on port %1</source>
        <translation> an Port %1</translation>
    </message>
    <message>
        <source> - reopened %1</source>
        <translation> - %1 wieder geöffnet</translation>
    </message>
    <message>
        <source>A download is running: remove the cable anyway?</source>
        <translation>Ein Download läuft: das Kabel trotzdem entfernen?</translation>
    </message>
    <message>
        <source>The desk: a row per cable. Select one to see its download below.</source>
        <translation>Der Tisch: eine Zeile je Kabel. Eine wählen, um ihren Download unten zu sehen.</translation>
    </message>
    <message>
        <source>Add cable...</source>
        <translation>Kabel hinzufügen...</translation>
    </message>
    <message>
        <source>Serve one more port in this window</source>
        <translation>Einen weiteren Port in diesem Fenster bedienen</translation>
    </message>
    <message>
        <source>Add cable</source>
        <translation>Kabel hinzufügen</translation>
    </message>
    <message>
        <source>Remove cable</source>
        <translation>Kabel entfernen</translation>
    </message>
    <message>
        <source>Stop serving the cable selected</source>
        <translation>Das gewählte Kabel nicht mehr bedienen</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>%1 kann nicht als Datenordner dienen:
%2</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopie %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TOKBottomDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quorvel::TSelectionPages</name>
    <message>
        <source>&amp;Manual Selection</source>
        <translation>&amp;Manuell</translation>
    </message>
    <message>
        <source>&amp;Task window</source>
        <translation>&amp;Taskfenster</translation>
    </message>
    <message>
        <source>Task number (two digits)</source>
        <translation>Task-Nummer (zwei Ziffern)</translation>
    </message>
    <message>
        <source>Tas&amp;k</source>
        <translation>Tas&amp;k</translation>
    </message>
    <message>
        <source>Time of first track point selected in the track segments table</source>
        <translation>Zeit des ersten in der Tabelle gewählten Trackpunkts</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Time of last track point selected in the track segments table</source>
        <translation>Zeit des letzten in der Tabelle gewählten Trackpunkts</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Number of track points selected for download</source>
        <translation>Zahl der zum Speichern gewählten Trackpunkte</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Number of pilot events selected for download</source>
        <translation>Zahl der zum Speichern gewählten Pilotenereignisse</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereign.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save current manual selection to IGC file</source>
        <translation>Die manuelle Auswahl als IGC-Datei speichern</translation>
    </message>
    <message>
        <source>Task number (select one)</source>
        <translation>Task-Nummer (eine wählen)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bearb&amp;eiten</translation>
    </message>
    <message>
        <source>Edit task windows (Task no., Date, Start time, End time)</source>
        <translation>Taskfenster bearbeiten (Task-Nr., Datum, Startzeit, Endzeit)</translation>
    </message>
    <message>
        <source>Task date</source>
        <translation>Datum des Tasks</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Task window start</source>
        <translation>Beginn des Taskfensters</translation>
    </message>
    <message>
        <source>Task window end</source>
        <translation>Ende des Taskfensters</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Save current track selection to IGC file</source>
        <translation>Die Trackauswahl als IGC-Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;automatically</source>
        <translation>&amp;Auto-Speichern</translation>
    </message>
    <message>
        <source>Save each completed download of a listed logger through the task window</source>
        <translation>Jeden fertigen Download eines Loggers aus der Liste über das Taskfenster speichern</translation>
    </message>
    <message>
        <source>Window?</source>
        <translation>Fenster?</translation>
    </message>
    <message>
        <source>%1 holds a complete track of competitor %2 for task %3. Save this incomplete track beside it all the same?</source>
        <translation>%1 enthält einen vollständigen Track von Teilnehmer %2 für Task %3. Diesen unvollständigen Track trotzdem daneben speichern?</translation>
    </message>
</context>
<context>
    <name>quorvel::TSerialNumbersDlg</name>
    <message>
        <source>serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Can&apos;t write Loggers file</source>
        <translation>Loggerliste kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1: %2 %3, not %4 %5</source>
        <translation>%1: %2 %3, nicht %4 %5</translation>
    </message>
    <message>
        <source>A serial number is listed for more than one competitor; a logger is looked up by its first row only:

%1

Correct or remove the rows marked in the list.</source>
        <translation>Eine Seriennummer steht für mehr als einen Teilnehmer in der Liste; ein Logger wird nur über seine erste Zeile gefunden:

%1

Die markierten Zeilen berichtigen oder entfernen.</translation>
    </message>
    <message>
        <source>One row per logger: its Serial Number exactly as the logger reports it, the competitor&apos;s id in Comp # (three digits) and the competitor&apos;s name or names.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to loggers.tsv in the data folder: one line per row, the three fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Eine Zeile je Logger: seine Seriennummer genau so, wie der Logger sie meldet, die Nummer des Teilnehmers in Wettb.-Nr. (drei Ziffern) und sein Name oder seine Namen.

Pfeil ab in der letzten Zeile fügt eine Zeile an; Pfeil auf in einer leeren letzten Zeile entfernt sie.

OK speichert die Liste als loggers.tsv im Datenordner: eine Zeile je Eintrag, die drei Felder durch Tabulatoren getrennt, Zeilenende CR LF. Abbrechen bietet an, die Änderungen zu verwerfen und die Datei neu zu lesen.</translation>
    </message>
    <message>
        <source>&amp;Names from FS...</source>
        <translation>&amp;Namen aus FS...</translation>
    </message>
    <message>
        <source>Take each row&apos;s names from the FS competition (.fsdb) by its Comp #</source>
        <translation>Die Namen jeder Zeile nach ihrer Wettb.-Nr. aus dem FS-Wettbewerb (.fsdb) übernehmen</translation>
    </message>
    <message>
        <source>Some names of %1 hold letters that the list&apos;s 8-bit text cannot. Turn the list into UTF-8, which holds them all?</source>
        <translation>Einige Namen aus %1 enthalten Buchstaben, die der 8-Bit-Text der Liste nicht fassen kann. Die Liste in UTF-8 umwandeln, das alle fasst?</translation>
    </message>
    <message>
        <source>%1 of %2 rows took their names from %3.</source>
        <translation>%1 von %2 Zeilen haben ihre Namen aus %3 übernommen.</translation>
    </message>
    <message>
        <source>

No participant of the .fsdb has Comp # %1.</source>
        <translation>

Kein Teilnehmer der .fsdb hat die Wettb.-Nr. %1.</translation>
    </message>
    <message>
        <source>Names from FS</source>
        <translation>Namen aus FS</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>FS-Wettbewerb (*.fsdb);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>quorvel::TTaskWindowsDlg</name>
    <message>
        <source>task number</source>
        <translation>Task-Nummer</translation>
    </message>
    <message>
        <source>Can&apos;t write tasks file</source>
        <translation>Taskliste kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>One row per task window, in local time: Task # (two digits), Date (yyyy/mm/dd), Start and Finish (hh:mm:ss) on that date.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to tasks.tsv in the data folder: one line per row, the four fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Eine Zeile je Taskfenster, in Ortszeit: Task-Nr. (zwei Ziffern), Datum (jjjj/mm/tt), Start und Ende (hh:mm:ss) an diesem Tag.

Pfeil ab in der letzten Zeile fügt eine Zeile an; Pfeil auf in einer leeren letzten Zeile entfernt sie.

OK speichert die Liste als tasks.tsv im Datenordner: eine Zeile je Eintrag, die vier Felder durch Tabulatoren getrennt, Zeilenende CR LF. Abbrechen bietet an, die Änderungen zu verwerfen und die Datei neu zu lesen.</translation>
    </message>
</context>
<context>
    <name>quorvel::TVerdictPanel</name>
    <message>
        <source>Track check</source>
        <translation>Trackprüfung</translation>
    </message>
    <message>
        <source>Findings of the track checks; no file is changed</source>
        <translation>Befunde der Trackprüfung; keine Datei wird geändert</translation>
    </message>
    <message>
        <source>Da&amp;y...</source>
        <translation>Ta&amp;g...</translation>
    </message>
    <message>
        <source>Who of the logger list is saved, marked or missing for a task</source>
        <translation>Wer aus der Loggerliste für einen Task gespeichert, markiert oder noch offen ist</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Kein Befund</translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>%1 zu erledigen</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Hinweis</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 Hinweise</translation>
    </message>
    <message>
        <source>Track check: %1</source>
        <translation>Trackprüfung: %1</translation>
    </message>
    <message>
        <source>No track yet</source>
        <translation>Noch kein Track</translation>
    </message>
    <message>
        <source>&amp;Pilot screen...</source>
        <translation>&amp;Pilotenbildschirm...</translation>
    </message>
    <message>
        <source>Each cable&apos;s outcome in big words on a screen facing the pilots</source>
        <translation>Das Ergebnis jedes Kabels in großer Schrift auf einem Bildschirm für die Piloten</translation>
    </message>
</context>
<context>
    <name>quorvel::TrackPreview</name>
    <message>
        <source>No track</source>
        <translation>Kein Track</translation>
    </message>
    <message>
        <source>  event </source>
        <translation>  Ereignis </translation>
    </message>
    <message>
        <source>event </source>
        <translation>Ereignis </translation>
    </message>
</context>
</TS>
