<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Downloads GPS loggers at flying competitions and saves their flights as IGC files.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;br&gt;This program comes with ABSOLUTELY NO WARRANTY. You may redistribute it under the terms of that licence.&lt;/p&gt;&lt;p&gt;Runs on Qt %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Pobiera loggery GPS na zawodach lotniczych i zapisuje ich loty jako pliki IGC.&lt;/p&gt;&lt;p&gt;Licencja: GNU General Public License, wersja 3 lub dowolna późniejsza (GPL-3.0-or-later).&lt;br&gt;Ten program jest dostarczany BEZ JAKIEJKOLWIEK GWARANCJI. Można go rozpowszechniać na warunkach tej licencji.&lt;/p&gt;&lt;p&gt;Działa na Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>O programie Quorvel</translation>
    </message>
</context>
<context>
    <name>Cables</name>
    <message>
        <source>
Now </source>
        <translation>
Teraz </translation>
    </message>
    <message>
        <source>
Nothing plugged in there now</source>
        <translation>
Nic nie jest tam teraz podłączone</translation>
    </message>
</context>
<context>
    <name>CopyWords</name>
    <message>
        <source>not what a download copy holds here</source>
        <translation>kopia pobrania nie zawiera tu czegoś takiego</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the file is larger than any download copy</source>
        <translation>plik jest większy niż jakakolwiek kopia pobrania</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the line is cut off or does not end in CR LF</source>
        <translation>wiersz jest ucięty lub nie kończy się CR LF</translation>
    </message>
    <message>
        <source>the name is not this copy&apos;s (MLR-&lt;serial&gt;-&lt;YYYYMMDD&gt;-&lt;hhmmss&gt;.igc)</source>
        <translation>nazwa nie jest nazwą tej kopii (MLR-&lt;numer&gt;-&lt;RRRRMMDD&gt;-&lt;hhmmss&gt;.igc)</translation>
    </message>
    <message>
        <source>changed since Quorvel wrote it</source>
        <translation>zmieniony, odkąd zapisał go Quorvel</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 can&apos;t be created</source>
        <translation>Nie można utworzyć %1</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read</source>
        <translation>Nie można odczytać %1</translation>
    </message>
    <message>
        <source>No file can be written in it</source>
        <translation>Nie można w nim zapisać żadnego pliku</translation>
    </message>
    <message>
        <source>Quorvel is installed in it; the data belong in a folder of your own.</source>
        <translation>Zainstalowano w nim Quorvel; dane powinny trafić do własnego folderu.</translation>
    </message>
    <message>
        <source>It can&apos;t be opened.</source>
        <translation>Nie można go otworzyć.</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>Nie można użyć %1 jako folderu danych:
%2</translation>
    </message>
    <message>
        <source>Please, select a directory to store downloaded tracks</source>
        <translation>Wybierz folder na pobrane ślady</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t use that directory. Select a different one</source>
        <translation>Nie można użyć tego folderu. Wybierz inny</translation>
    </message>
</context>
<context>
    <name>DayWords</name>
    <message>
        <source>missing</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>pobrany</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>zapisany</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>nieobecny</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>nie latał</translation>
    </message>
    <message>
        <source>%1 of %2 accounted for in task %3: %4 saved</source>
        <translation>Uwzględniono %1 z %2 w konkurencji %3: zapisano %4</translation>
    </message>
    <message>
        <source>, %1 absent</source>
        <translation>, nieobecnych %1</translation>
    </message>
    <message>
        <source>, %1 did not fly</source>
        <translation>, nie latało %1</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; nikogo nie brakuje</translation>
    </message>
    <message>
        <source>; %1 missing</source>
        <translation>; brakuje %1</translation>
    </message>
    <message>
        <source>; 1 logger not in loggers.tsv not saved</source>
        <translation>; 1 logger spoza loggers.tsv niezapisany</translation>
    </message>
    <message>
        <source>; %1 loggers not in loggers.tsv not saved</source>
        <translation>; loggery spoza loggers.tsv niezapisane: %1</translation>
    </message>
    <message>
        <source>Logger %1 is not in loggers.tsv: downloaded %2</source>
        <translation>Loggera %1 nie ma w loggers.tsv: pobrany %2</translation>
    </message>
    <message>
        <source>, partial</source>
        <translation>, częściowe</translation>
    </message>
    <message>
        <source> (%1 downloads)</source>
        <translation> (pobrań: %1)</translation>
    </message>
    <message>
        <source>, not saved</source>
        <translation>, niezapisany</translation>
    </message>
    <message>
        <source>, saved as %1</source>
        <translation>, zapisany jako %1</translation>
    </message>
    <message>
        <source>Journal not read: %1</source>
        <translation>Dziennik nieodczytany: %1</translation>
    </message>
    <message>
        <source>1 line of %1 not taken (damaged or edited by hand)</source>
        <translation>1 wiersz z %1 nieprzyjęty (uszkodzony lub edytowany ręcznie)</translation>
    </message>
    <message>
        <source>%1 lines of %2 not taken (damaged or edited by hand)</source>
        <translation>Wierszy z %2 nieprzyjętych (uszkodzone lub edytowane ręcznie): %1</translation>
    </message>
    <message>
        <source>, file gone</source>
        <translation>, pliku brak</translation>
    </message>
    <message>
        <source> (incomplete)</source>
        <translation> (niepełny)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts)</source>
        <translation> (liczy się wersja %1 z %2)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; their fixes differ)</source>
        <translation> (liczy się wersja %1 z %2; ich fixy się różnią)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; same fixes)</source>
        <translation> (liczy się wersja %1 z %2; te same fixy)</translation>
    </message>
    <message>
        <source>1 recorded save gone</source>
        <translation>brak 1 zarejestrowanego zapisu</translation>
    </message>
    <message>
        <source>%1 recorded saves gone</source>
        <translation>brak zarejestrowanych zapisów: %1</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>niezarejestrowane</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>exported</source>
        <translation>wyeksportowany</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>nieobecny</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>nie latał</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>only a partial</source>
        <translation>tylko częściowy</translation>
    </message>
    <message>
        <source>only a backup</source>
        <translation>tylko zapasowy</translation>
    </message>
    <message>
        <source>not exported</source>
        <translation>niewyeksportowany</translation>
    </message>
    <message>
        <source>Task %1 for %2: </source>
        <translation>Konkurencja %1 dla %2: </translation>
    </message>
    <message>
        <source>%1 of %2 exported or marked</source>
        <translation>wyeksportowano lub oznaczono %1 z %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; nikogo nie brakuje</translation>
    </message>
    <message>
        <source>; %1 not: %2</source>
        <translation>; %1 nie: %2</translation>
    </message>
    <message>
        <source>Into: %1</source>
        <translation>Do: %1</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nic nie zapisano</translation>
    </message>
    <message>
        <source>exported as %1 (already there)</source>
        <translation>wyeksportowany jako %1 (już tam był)</translation>
    </message>
    <message>
        <source>exported as %1</source>
        <translation>wyeksportowany jako %1</translation>
    </message>
    <message>
        <source>; backup: </source>
        <translation>; zapasowy: </translation>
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
        <translation> o %1 w odcinku %2</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> o %1</translation>
    </message>
    <message>
        <source>time goes back</source>
        <translation>czas się cofa</translation>
    </message>
    <message>
        <source> (times: %1)</source>
        <translation> (razy: %1)</translation>
    </message>
    <message>
        <source>time repeats</source>
        <translation>czas się powtarza</translation>
    </message>
    <message>
        <source>gap of %1</source>
        <translation>luka %1</translation>
    </message>
    <message>
        <source> (longest of %1)</source>
        <translation> (najdłuższa z %1)</translation>
    </message>
    <message>
        <source>climb of %1 m/s</source>
        <translation>wznoszenie %1 m/s</translation>
    </message>
    <message>
        <source>sink of %1 m/s</source>
        <translation>opadanie %1 m/s</translation>
    </message>
    <message>
        <source> (fastest of %1)</source>
        <translation> (najszybsze z %1)</translation>
    </message>
    <message>
        <source>fix at latitude and longitude 0</source>
        <translation>punkt na szerokości i długości 0</translation>
    </message>
    <message>
        <source> (fixes: %1)</source>
        <translation> (punkty: %1)</translation>
    </message>
    <message>
        <source>altitude of %1 m</source>
        <translation>wysokość %1 m</translation>
    </message>
    <message>
        <source>date %1 is %2 weeks early (GPS week rollover): flown on %3?</source>
        <translation>data %1 jest %2 tygodni za wcześnie (przepełnienie tygodni GPS): lot %3?</translation>
    </message>
    <message>
        <source>fix dated %1 %2, %3 in the future</source>
        <translation>punkt z datą %1 %2, %3 w przyszłości</translation>
    </message>
    <message>
        <source>no fix in the task window %1 %2 to %3</source>
        <translation>brak punktu w oknie konkurencji %1 %2 do %3</translation>
    </message>
    <message>
        <source>no fix</source>
        <translation>brak punktu</translation>
    </message>
    <message>
        <source>only 1 fix</source>
        <translation>tylko 1 punkt</translation>
    </message>
    <message>
        <source>only %1 fixes</source>
        <translation>liczba punktów: tylko %1</translation>
    </message>
    <message>
        <source>recording interval %1</source>
        <translation>interwał zapisu %1</translation>
    </message>
    <message>
        <source>first fix at %1, %2 after the task window opened</source>
        <translation>pierwszy punkt o %1, %2 po otwarciu okna konkurencji</translation>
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
        <translation>skok o %1 w %2</translation>
    </message>
    <message>
        <source>newest flight</source>
        <translation>najnowszy lot</translation>
    </message>
    <message>
        <source>partial copy</source>
        <translation>kopia częściowa</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>konkurencja %1</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Kontrola śladu (%1): </translation>
    </message>
    <message>
        <source>no finding</source>
        <translation>brak ustaleń</translation>
    </message>
</context>
<context>
    <name>FsdbRead</name>
    <message>
        <source>not an .fsdb file: %1 at line %2</source>
        <translation>to nie plik .fsdb: %1 w wierszu %2</translation>
    </message>
    <message>
        <source>not an .fsdb file: no FsCompetition in it</source>
        <translation>to nie plik .fsdb: brak w nim FsCompetition</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Nie można odczytać %1</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Quorvel speaks %1 from its next start.</source>
        <translation>Quorvel od następnego uruchomienia będzie mówił językiem: %1.</translation>
    </message>
    <message>
        <source>Quorvel speaks the system&apos;s language from its next start.</source>
        <translation>Quorvel od następnego uruchomienia będzie mówił językiem systemu.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
</context>
<context>
    <name>LedgerWords</name>
    <message>
        <source>The ledger&apos;s journal can&apos;t be written now</source>
        <translation>Dziennika rejestru nie można teraz zapisać</translation>
    </message>
    <message>
        <source>; 1 line is kept and written at the next chance</source>
        <translation>; 1 wiersz jest zachowany i zostanie zapisany przy następnej okazji</translation>
    </message>
    <message>
        <source>; %1 lines are kept and written at the next chance</source>
        <translation>; wierszy zachowanych do zapisu przy następnej okazji: %1</translation>
    </message>
    <message>
        <source>1 ledger line is kept and written at the next chance</source>
        <translation>1 wiersz rejestru jest zachowany i zostanie zapisany przy następnej okazji</translation>
    </message>
    <message>
        <source>%1 ledger lines are kept and written at the next chance</source>
        <translation>Wierszy rejestru zachowanych do zapisu przy następnej okazji: %1</translation>
    </message>
    <message>
        <source>%1 can&apos;t be replaced now</source>
        <translation>%1 nie można teraz zastąpić</translation>
    </message>
    <message>
        <source>; it is rebuilt at the next chance</source>
        <translation>; zostanie odbudowany przy następnej okazji</translation>
    </message>
</context>
<context>
    <name>ListEditorDlg</name>
    <message>
        <source>(removed)</source>
        <translation>(usunięty)</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1, or added a row with the same %2, since you opened it:
</source>
        <translation>Inne stanowisko od czasu otwarcia zmieniło te same wiersze %1 lub dodało wiersz o tej samej wartości (%2):
</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1 since you opened it:
</source>
        <translation>Inne stanowisko od czasu otwarcia zmieniło te same wiersze %1:
</translation>
    </message>
    <message>
        <source>
Yours: %1
Theirs: %2
</source>
        <translation>
Twoje: %1
Tamte: %2
</translation>
    </message>
    <message>
        <source>
... and %1 more rows
</source>
        <translation>
... i więcej wierszy: %1
</translation>
    </message>
    <message>
        <source>
Keep your rows or theirs? All other changes of both are kept.</source>
        <translation>
Zachować twoje wiersze czy tamte? Wszystkie inne zmiany obu stron zostają.</translation>
    </message>
</context>
<context>
    <name>LoggerList</name>
    <message>
        <source>Serial Numbers</source>
        <translation>Numery seryjne</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Comp #</source>
        <translation>Nr zaw.</translation>
    </message>
    <message>
        <source>Comp Name(s)</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Comp # takes three digits, for example 007. Complete it or clear the cell.</source>
        <translation>Nr zaw. ma trzy cyfry, na przykład 007. Uzupełnij go lub wyczyść komórkę.</translation>
    </message>
    <message>
        <source>This serial number is listed more than once: this row is the one used.</source>
        <translation>Ten numer seryjny jest na liście kilka razy: obowiązuje ten wiersz.</translation>
    </message>
    <message>
        <source>This serial number is listed above already: this row is not used. Remove it, or correct its serial number.</source>
        <translation>Ten numer seryjny jest już wyżej: ten wiersz nie obowiązuje. Usuń go lub popraw jego numer seryjny.</translation>
    </message>
    <message>
        <source>Can&apos;t read Loggers file</source>
        <translation>Nie można odczytać listy loggerów</translation>
    </message>
</context>
<context>
    <name>PilotScreen</name>
    <message>
        <source>Screen %1: %2 (%3 x %4)</source>
        <translation>Ekran %1: %2 (%3 x %4)</translation>
    </message>
    <message>
        <source>Close the pilot screen</source>
        <translation>Zamknij ekran dla pilotów</translation>
    </message>
    <message>
        <source>Pilot screen</source>
        <translation>Ekran dla pilotów</translation>
    </message>
    <message>
        <source>Show the pilot screen on:</source>
        <translation>Pokaż ekran dla pilotów na:</translation>
    </message>
</context>
<context>
    <name>PilotTile</name>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Plug in your logger</source>
        <translation>Podłącz swój logger</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>punktów: %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Brak ustaleń</translation>
    </message>
    <message>
        <source>A finding: see the desk</source>
        <translation>Ustalenie: podejdź do stołu</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nie zapisano</translation>
    </message>
    <message>
        <source>See the desk</source>
        <translation>Podejdź do stołu</translation>
    </message>
    <message>
        <source>Logger not listed</source>
        <translation>Loggera brak na liście</translation>
    </message>
    <message>
        <source>Cable not ready</source>
        <translation>Kabel niegotowy</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Port of the new cable:</source>
        <translation>Port nowego kabla:</translation>
    </message>
</context>
<context>
    <name>QtListPrompts</name>
    <message>
        <source>Keep mine</source>
        <translation>Zachowaj moje</translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Zachowaj tamte</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Przekształć na UTF-8</translation>
    </message>
    <message>
        <source>Back to the cell</source>
        <translation>Wróć do komórki</translation>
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
        <translation>Początek</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Luka</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Zapis.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarz.</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source> (%1 errors)</source>
        <translation> (błędy: %1)</translation>
    </message>
    <message>
        <source> Logger %1 again: same track as %2, nothing new</source>
        <translation> Logger %1 ponownie: ten sam ślad co %2, nic nowego</translation>
    </message>
    <message>
        <source> Download complete</source>
        <translation> Pobieranie zakończone</translation>
    </message>
    <message>
        <source>. The logger holds no track</source>
        <translation>. Logger nie zawiera śladu</translation>
    </message>
    <message>
        <source>The download copy</source>
        <translation>Kopii pobrania</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be saved</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>. You may save track...</source>
        <translation>. Możesz zapisać ślad...</translation>
    </message>
    <message>
        <source>logger %1 not listed</source>
        <translation>loggera %1 nie ma na liście</translation>
    </message>
    <message>
        <source>no valid competitor id</source>
        <translation>brak prawidłowego numeru zawodnika</translation>
    </message>
    <message>
        <source>choose a task</source>
        <translation>wybierz konkurencję</translation>
    </message>
    <message>
        <source>choose a task window</source>
        <translation>wybierz okno konkurencji</translation>
    </message>
    <message>
        <source>window selects no segment</source>
        <translation>okno nie obejmuje żadnego odcinka</translation>
    </message>
    <message>
        <source>the selection holds no track point</source>
        <translation>wybór nie zawiera punktu śladu</translation>
    </message>
    <message>
        <source> Cancelled at %1 points</source>
        <translation> Anulowano, punkty: %1</translation>
    </message>
    <message>
        <source>, kept in %1</source>
        <translation>, zachowane w %1</translation>
    </message>
    <message>
        <source>. Force download gets all</source>
        <translation>. Pobierz ponownie pobiera wszystko</translation>
    </message>
    <message>
        <source> Port lost before any track point: nothing kept</source>
        <translation> Port utracony przed pierwszym punktem: nic nie zachowano</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy kept in %2</source>
        <translation> Port utracony, punkty: %1: kopia częściowa zachowana w %2</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy not saved</source>
        <translation> Port utracony, punkty: %1: kopia częściowa niezapisana</translation>
    </message>
    <message>
        <source> %1 saved automatically</source>
        <translation> %1 zapisano automatycznie</translation>
    </message>
    <message>
        <source> %1 saved</source>
        <translation> %1 zapisano</translation>
    </message>
    <message>
        <source> (incomplete track)</source>
        <translation> (niepełny ślad)</translation>
    </message>
    <message>
        <source> %1 holds this track already: nothing saved</source>
        <translation> %1 już zawiera ten ślad: nic nie zapisano</translation>
    </message>
    <message>
        <source> %1 couldn&apos;t be saved</source>
        <translation> Nie można zapisać %1</translation>
    </message>
    <message>
        <source> Not saved automatically: %1</source>
        <translation> Nie zapisano automatycznie: %1</translation>
    </message>
    <message>
        <source> Reopened %1</source>
        <translation> Ponownie otwarto %1</translation>
    </message>
    <message>
        <source> Serial port open</source>
        <translation> Port szeregowy otwarty</translation>
    </message>
    <message>
        <source> Waiting for port %1</source>
        <translation> Czekam na port %1</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1</source>
        <translation> Nie można otworzyć wybranego portu: %1</translation>
    </message>
    <message>
        <source> Port %1 lost: plug the cable back in</source>
        <translation> Port %1 utracony: podłącz kabel ponownie</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting up to %3 s for it to come back</source>
        <translation> Port %1 utracony: %2. Czekam na powrót do %3 s</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting for it to come back</source>
        <translation> Port %1 utracony: %2. Czekam na powrót</translation>
    </message>
    <message>
        <source> Port %1 back: serving it again</source>
        <translation> Port %1 wrócił: znów obsługiwany</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1: %2</source>
        <translation> Nie można otworzyć wybranego portu: %1: %2</translation>
    </message>
    <message>
        <source> No data for %1 s (%2 events, %3 points). Cancel?</source>
        <translation> Brak danych od %1 s (zdarzenia: %2, punkty: %3). Anulować?</translation>
    </message>
    <message>
        <source> Logger not connected or logger&apos;s serial port inactive</source>
        <translation> Logger niepodłączony lub jego port szeregowy nieaktywny</translation>
    </message>
    <message>
        <source> Logger identified. Requesting pilot events...</source>
        <translation> Logger rozpoznany. Żądam zdarzeń pilota...</translation>
    </message>
    <message>
        <source> Downloading pilot events...</source>
        <translation> Pobieram zdarzenia pilota...</translation>
    </message>
    <message>
        <source> Requesting track...</source>
        <translation> Żądam śladu...</translation>
    </message>
    <message>
        <source> Downloading track...</source>
        <translation> Pobieram ślad...</translation>
    </message>
    <message>
        <source> Line error: downloading the logger again...</source>
        <translation> Błąd linii: pobieram logger ponownie...</translation>
    </message>
    <message>
        <source>permission denied. Serial ports belong to the dialout group: add your user to it (sudo usermod -aG dialout $USER), then log out and in again</source>
        <translation>odmowa dostępu. Porty szeregowe należą do grupy dialout: dodaj do niej swojego użytkownika (sudo usermod -aG dialout $USER), potem wyloguj się i zaloguj ponownie</translation>
    </message>
    <message>
        <source>permission denied. Ask the administrator for access to the serial port</source>
        <translation>odmowa dostępu. Poproś administratora o dostęp do portu szeregowego</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Task Windows - USE LOCAL TIME !!!</source>
        <translation>Okna konkurencji - CZAS LOKALNY !!!</translation>
    </message>
    <message>
        <source>Task #</source>
        <translation>Konk. nr</translation>
    </message>
    <message>
        <source>Date (yyyy/mm/dd)</source>
        <translation>Data (rrrr/mm/dd)</translation>
    </message>
    <message>
        <source>Start (hh:mm:ss)</source>
        <translation>Początek (gg:mm:ss)</translation>
    </message>
    <message>
        <source>Finish (hh:mm:ss)</source>
        <translation>Koniec (gg:mm:ss)</translation>
    </message>
    <message>
        <source>Task # takes two digits, for example 03. Complete it or clear the cell.</source>
        <translation>Numer konkurencji ma dwie cyfry, na przykład 03. Uzupełnij go lub wyczyść komórkę.</translation>
    </message>
    <message>
        <source>The date takes every digit: yyyy/mm/dd. Complete it or clear the cell.</source>
        <translation>Data wymaga wszystkich cyfr: rrrr/mm/dd. Uzupełnij ją lub wyczyść komórkę.</translation>
    </message>
    <message>
        <source>Start takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>Początek wymaga godzin, minut i sekund: gg:mm:ss. Uzupełnij go lub wyczyść komórkę.</translation>
    </message>
    <message>
        <source>Finish takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>Koniec wymaga godzin, minut i sekund: gg:mm:ss. Uzupełnij go lub wyczyść komórkę.</translation>
    </message>
    <message>
        <source>This task number is listed more than once: this row is the one used.</source>
        <translation>Ten numer konkurencji jest na liście kilka razy: obowiązuje ten wiersz.</translation>
    </message>
    <message>
        <source>This task number is listed above already: this row is not used. Remove it, or correct its task number.</source>
        <translation>Ten numer konkurencji jest już wyżej: ten wiersz nie obowiązuje. Usuń go lub popraw jego numer konkurencji.</translation>
    </message>
    <message>
        <source>Can&apos;t read Tasks file</source>
        <translation>Nie można odczytać listy konkurencji</translation>
    </message>
</context>
<context>
    <name>quorvel</name>
    <message>
        <source>the language of the window, e.g. de, fr, pt_BR or en (default: the one chosen in the window, else the system&apos;s)</source>
        <translation>język okna, np. de, fr, pt_BR lub en (domyślnie: wybrany w oknie, inaczej język systemu)</translation>
    </message>
    <message>
        <source>--task &quot;%1&quot; is not a task number from 1 to 99: no task is chosen.</source>
        <translation>--task &quot;%1&quot; nie jest numerem konkurencji od 1 do 99: nie wybrano konkurencji.</translation>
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
        <translation>Okno operatora: pobiera każdy logger GPS podłączony do jednego z jego kabli
(każdy na własnym porcie szeregowym) i zapisuje odcinki jego śladu jako pliki
IGC w folderze danych.
Bez argumentów pyta o folder danych, zaczynając od ostatnio używanego;
Anuluj kończy program. Każdy inny pierwszy argument pomija pytanie i używa
bieżącego katalogu, chyba że to folder programu: wtedy brany jest ostatnio
używany folder danych (inaczej Dokumenty/Quorvel).
Okno pokazuje swój folder danych pod dialogiem szeregowym.</translation>
    </message>
    <message>
        <source> A port on a USB socket is kept as that socket (/dev/serial/by-path), so the cable stays when the ttyUSB numbers change.</source>
        <translation> Port w gnieździe USB jest zapamiętywany jako to gniazdo (/dev/serial/by-path), aby kabel pozostał, gdy zmienią się numery ttyUSB.</translation>
    </message>
    <message>
        <source>serial port of a logger&apos;s cable; given again (or NAME,NAME,...) a cable for each, in that order.%1 Default: the cables of the last run, else the port used last, else the first USB serial adapter present, else the first serial port present, else %2. A port that is missing is waited for</source>
        <translation>port szeregowy kabla loggera; powtórzony (lub NAZWA,NAZWA,...) kabel dla każdego, w tej kolejności.%1 Domyślnie: kable z ostatniego uruchomienia, inaczej ostatnio używany port, inaczej pierwszy obecny adapter USB-szeregowy, inaczej pierwszy obecny port szeregowy, inaczej %2. Na brakujący port program czeka</translation>
    </message>
    <message>
        <source>choose task NN of tasks.tsv on the task page at start (1 to 99)</source>
        <translation>przy starcie wybierz konkurencję NN z tasks.tsv na stronie konkurencji (1 do 99)</translation>
    </message>
    <message>
        <source>print this text</source>
        <translation>wypisz ten tekst</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>wypisz wersję</translation>
    </message>
    <message>
        <source>start with &quot;Save automatically&quot; checked on the task page</source>
        <translation>uruchom z zaznaczonym &quot;Zapisuj automatycznie&quot; na stronie konkurencji</translation>
    </message>
    <message>
        <source>any text: use the current directory as the data folder</source>
        <translation>dowolny tekst: użyj bieżącego katalogu jako folderu danych</translation>
    </message>
    <message>
        <source>open the pilot screen at start: [N] on screen N (from 1), else on the screen it was shown on last time</source>
        <translation>otwórz ekran dla pilotów przy starcie: [N] na ekranie N (od 1), w przeciwnym razie na tym z ostatniego razu</translation>
    </message>
</context>
<context>
    <name>quorvel-download</name>
    <message>
        <source>Can&apos;t use data folder %1: %2
</source>
        <translation>Nie można użyć folderu danych %1: %2
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Loggers file
</source>
        <translation>ostrzeżenie: nie można odczytać listy loggerów
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Tasks file
</source>
        <translation>ostrzeżenie: nie można odczytać listy konkurencji
</translation>
    </message>
    <message>
        <source>Nothing can be saved: %1
</source>
        <translation>Nic nie może zostać zapisane: %1
</translation>
    </message>
    <message>
        <source>Can&apos;t write log file %1: %2
</source>
        <translation>Nie można zapisać pliku dziennika %1: %2
</translation>
    </message>
    <message>
        <source> | pilot events %1 | track points %2</source>
        <translation> | zdarzenia pilota %1 | punkty śladu %2</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <translation>%1 B/s</translation>
    </message>
    <message>
        <source>%1 bytes in %2 s, %3 bytes/s</source>
        <translation>%1 B w %2 s, %3 B/s</translation>
    </message>
    <message>
        <source>Logger serial number: </source>
        <translation>Numer seryjny loggera: </translation>
    </message>
    <message>
        <source>Logger type: </source>
        <translation>Typ loggera: </translation>
    </message>
    <message>
        <source>Competitor: </source>
        <translation>Zawodnik: </translation>
    </message>
    <message>
        <source>Competitor: not found in loggers.tsv
</source>
        <translation>Zawodnik: brak w loggers.tsv
</translation>
    </message>
    <message>
        <source>Download copy: </source>
        <translation>Kopia pobrania: </translation>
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
  --help            wypisz ten tekst; --version: wypisz wersję
  --lang CODE       język komunikatów, np. de, fr, pt_BR lub en (domyślnie:
                    język systemu); to, co trafia do plików, jest takie samo
                    w każdym języku
  --port NAME       port szeregowy loggera; powtórzony (lub NAME,NAME,...)
                    kilka portów naraz, każdy jakby był sam. Port, który znika
                    (odłączony adapter), jest próbowany co sekundę i znów
                    obsługiwany po powrocie: przerwany transfer zostaje jako
                    kopia częściowa, a logger, który jest wtedy na porcie,
                    zostaje pobrany w całości
  --once            zakończ po pierwszym zakończonym pobraniu (na każdym porcie)
  --timeout-s N     zrezygnuj, gdy w N s nie zakończy się żadne pobranie lub gdy
                    zniknięty port nie wróci w N s (na każdym porcie); bez tej
                    opcji na zniknięty port program czeka bez limitu
  --stall-s N       porzuć transfer, który przez N sekund nie przynosi bajtu
                    (domyślnie 30)
  --data DIR        folder danych, tworzony, gdy go brak (domyślnie: bieżący
                    katalog): z niego czytane są tasks.tsv i loggers.tsv, do
                    niego zapisywane pliki IGC
  --log FILE        zapisuj dialog szeregowy do FILE, wiersz na każde odebrane
                    zdanie, polecenie, zdarzenie protokołu, pakiet i rekord
  --quiet           bez wiersza postępu na standardowym wyjściu błędów
  --utc             pokazuj czasy tabeli odcinków w UTC, nie w czasie lokalnym
                    (okna w tasks.tsv są zawsze w czasie lokalnym)
Po każdym zakończonym pobraniu:
  --save-task NN    zapisz odcinki, które obejmuje okno konkurencji NN z
                    tasks.tsv (NN dokładnie tak, jak zapisuje je lista, np. 03)
  --save-rows A-B   zapisz wiersze od A do B tabeli odcinków, dla konkurencji
                    --task NN
  --competitor ID   numer zawodnika (1 do 999, zapisany trzema cyframi) oraz
  --names TEXT      nazwiska pilotów, dla loggera spoza loggers.tsv
  --day             wypisz dzień konkurencji --task NN (bez niej: spośród
                    konkurencji, których okno się otwarło, ostatnio otwartej):
                    każdy zawodnik z loggers.tsv zapisany, oznaczony jako
                    nieobecny lub &quot;nie latał&quot;, pobrany lub brakujący, według
                    dzienników downloads.csv i plików IGC w folderze, najpierw
                    liczby; potem zakończ (kod wyjścia 0 lub 7; 8, gdy
                    loggers.tsv nie wymienia żadnego zawodnika; 1, gdy folderu
                    danych brak lub nie da się go odczytać: nigdy nie jest
                    tworzony)
  --export-task NN  przekaż konkurencję NN programowi punktującemu, potem
                    zakończ: dla każdego zawodnika z loggers.tsv najnowszy pełny
                    zapis jego głównego loggera (pierwszego, którego lista
                    podaje dla id), skopiowany bajt po bajcie i nazwany
                    &lt;name&gt;.&lt;YYYYMMDD-HHMMSS&gt;.&lt;id CIVL lub [CIVLID]&gt;.&lt;id&gt;.igc
                    (nazwiska w ASCII); zapis drugiego loggera trafia do backup/
                    obok. Plik tam z innymi bajtami nigdy nie jest nadpisywany.
                    Wypisuje wiersz na zawodnika; kod wyjścia 0, gdy każdy jest
                    wyeksportowany lub oznaczony, w przeciwnym razie 7
  --for fs          do tracklog_folder, który --fsdb FILE podaje dla konkurencji
                    (w przeciwnym razie --to DIR, a dalej folder danych)
  --for airscore    do jednego zipu task&lt;NN&gt;-airscore.zip w --to DIR (w
                    przeciwnym razie folder danych), do zbiorczego wysłania w
                    AirScore
  --fsdb FILE       .fsdb zawodów: nazwiska pilotów i id CIVL według id
Każdy plik zapisany w folderze danych jest odnotowany w downloads.csv z
ustaleniami kontroli śladu, które są też wypisywane po każdym pobraniu.
Bez loggera:
  --from-copy FILE  zapisz z FILE, kopii pobrania zapisanej przez Quorvel
                    (MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;.igc lub -partial.igc), zamiast
                    pobierać: żaden port nie jest otwierany. Lot z kopii jest
                    zgłaszany jak po pobraniu i zapisywany z --save-task lub
                    --save-rows według tych samych zasad, z czasem transferu
                    kopii: plik jest taki, jaki dałoby pobranie. Plik, którego
                    Quorvel nie zapisał lub którego nie da się przeczytać w
                    całości, jest odrzucany z powodem i wierszem, i nic nie
                    jest zapisywane
Wiersz stanu zapisu trafia na standardowe wyjście. Przy kilku portach każdy
wiersz wyjścia i pliku --log zaczyna się od &quot;NAME: &quot;, portu, do którego należy.
Każdy nowy logger jest wyszukiwany w loggers.tsv takim, jaki jest w tej chwili
na dysku, a zapis ponownie czyta tasks.tsv, jeśli się zmienił: inne stanowiska
mogą je edytować.
Logger, którego nie dało się zapisać (nie ma go na liście, brak okna
konkurencji, nieudany zapis), jest zgłaszany w wierszach jego portu i w pliku
--log, a port obsługuje następny logger; przebieg kończy się wtedy kodem
wyjścia 4.
Logger, którego nie było (utracony port lub 5 s bez bajtu), jest pobierany
ponownie w całości; ślad, który folder już ma, nie jest ani kopiowany, ani
zapisywany dwa razy.
Kody wyjścia: 1 użycie, 2 port (nie da się otworzyć, albo brak go lub zniknął i
nie ma go w --timeout-s), 3 limit czasu (w N s nie zakończyło się żadne
pobranie), 4 nic nie zapisano (nieprawidłowa konkurencja lub numer, brak okna,
pusty wybór, nieudany zapis, odrzucony plik --from-copy),
5 niepełne pobranie (logger przestał wysyłać; to, co dotarło, zostaje w
MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;-partial.igc), 6 zatrzymano (Ctrl+C lub prośba o
zakończenie w trakcie transferu: to, co dotarło, zostaje w kopii częściowej). Na
port brakujący przy starcie program czeka jak na zniknięty. Przy kilku portach
proces kończy się, gdy zakończyły się wszystkie porty, z kodem pierwszego portu
wiersza poleceń, który zakończył się kodem innym niż 0. --day kończy się kodem
0, gdy każdy zawodnik z loggers.tsv jest uwzględniony w konkurencji (zapisany,
nieobecny lub nie latał), inaczej kodem 7.
</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Kontrola śladu (%1): </translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>do działania: %1</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>uwag: %1</translation>
    </message>
    <message>
        <source>quorvel-download: task number &quot;%1&quot; is not from 1 to 99
</source>
        <translation>quorvel-download: numer konkurencji &quot;%1&quot; nie jest od 1 do 99
</translation>
    </message>
    <message>
        <source>quorvel-download: loggers.tsv lists no competitor: nobody can be accounted for in task %1
</source>
        <translation>quorvel-download: loggers.tsv nie wymienia żadnego zawodnika: w konkurencji %1 nie można nikogo uwzględnić
</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2
</source>
        <translation>Nie można otworzyć %1 jako pobrania: %2
</translation>
    </message>
    <message>
        <source>note: logger %1 is in loggers.tsv; its entry is used</source>
        <translation>uwaga: logger %1 jest w loggers.tsv; używany jest jego wpis</translation>
    </message>
    <message>
        <source>Nothing saved for logger %1: %2</source>
        <translation>Nic nie zapisano dla loggera %1: %2</translation>
    </message>
    <message>
        <source>Port %1 stays in service for the next logger; the run will end with exit code %2</source>
        <translation>Port %1 pozostaje w użyciu dla następnego loggera; przebieg zakończy się kodem wyjścia %2</translation>
    </message>
    <message>
        <source>no data from the logger for %1 s</source>
        <translation>brak danych z loggera przez %1 s</translation>
    </message>
    <message>
        <source>No download completed in %1 s</source>
        <translation>W ciągu %1 s nie ukończono żadnego pobrania</translation>
    </message>
    <message>
        <source>the time limit was reached</source>
        <translation>osiągnięto limit czasu</translation>
    </message>
    <message>
        <source> (serial ports present: %1)</source>
        <translation> (obecne porty szeregowe: %1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>przebieg został zatrzymany</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>port zniknął</translation>
    </message>
    <message>
        <source>Download incomplete for logger %1: %2 after %3 pilot events and %4 track points</source>
        <translation>Pobieranie loggera %1 niepełne: %2 po zdarzeniach pilota: %3 i punktach śladu: %4</translation>
    </message>
    <message>
        <source>no finding
</source>
        <translation>brak ustaleń
</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 uwaga</translation>
    </message>
    <message>
        <source>  needs action: </source>
        <translation>  do działania: </translation>
    </message>
    <message>
        <source>  note: </source>
        <translation>  uwaga: </translation>
    </message>
    <message>
        <source>quorvel-download: --day needs --task NN: no task in tasks.tsv has a window
</source>
        <translation>quorvel-download: --day wymaga --task NN: żadna konkurencja w tasks.tsv nie ma okna
</translation>
    </message>
    <message>
        <source>--day takes only --task and --data, not --%1</source>
        <translation>--day przyjmuje tylko --task i --data, nie --%1</translation>
    </message>
    <message>
        <source>--task given twice</source>
        <translation>--task podano dwa razy</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 goes with --export-task</source>
        <translation>--%1 idzie z --export-task</translation>
    </message>
    <message>
        <source>empty port name in --port &apos;%1&apos;</source>
        <translation>pusta nazwa portu w --port &apos;%1&apos;</translation>
    </message>
    <message>
        <source>port %1 given twice</source>
        <translation>port %1 podano dwa razy</translation>
    </message>
    <message>
        <source>--from-copy given twice</source>
        <translation>--from-copy podano dwa razy</translation>
    </message>
    <message>
        <source>--from-copy opens no port: --%1 is not taken with it</source>
        <translation>--from-copy nie otwiera portu: --%1 nie jest z nim przyjmowane</translation>
    </message>
    <message>
        <source>empty file name in --from-copy</source>
        <translation>pusta nazwa pliku w --from-copy</translation>
    </message>
    <message>
        <source>--port is required</source>
        <translation>--port jest wymagany</translation>
    </message>
    <message>
        <source>bad value for --%1: &apos;%2&apos;</source>
        <translation>nieprawidłowa wartość dla --%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 given twice</source>
        <translation>--%1 podano dwa razy</translation>
    </message>
    <message>
        <source>--save-task takes neither --save-rows nor --task</source>
        <translation>--save-task nie przyjmuje ani --save-rows, ani --task</translation>
    </message>
    <message>
        <source>bad row range for --save-rows: &apos;%1&apos;</source>
        <translation>nieprawidłowy zakres wierszy dla --save-rows: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--save-rows needs --task</source>
        <translation>--save-rows wymaga --task</translation>
    </message>
    <message>
        <source>--task, --competitor and --names go with a save option</source>
        <translation>--task, --competitor i --names idą z opcją zapisu</translation>
    </message>
    <message>
        <source>--from-copy needs --save-task or --save-rows</source>
        <translation>--from-copy wymaga --save-task lub --save-rows</translation>
    </message>
    <message>
        <source>--export-task takes only --for, --fsdb, --to and --data, not --%1</source>
        <translation>--export-task przyjmuje tylko --for, --fsdb, --to i --data, nie --%1</translation>
    </message>
    <message>
        <source>--export-task needs --for fs or --for airscore</source>
        <translation>--export-task wymaga --for fs lub --for airscore</translation>
    </message>
    <message>
        <source>--for takes fs or airscore, not &apos;%1&apos;</source>
        <translation>--for przyjmuje fs lub airscore, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>task number &quot;%1&quot; is not from 1 to 99</source>
        <translation>numer konkurencji &quot;%1&quot; nie jest od 1 do 99</translation>
    </message>
    <message>
        <source>competitor id &quot;%1&quot; is not from 1 to 999</source>
        <translation>numer zawodnika &quot;%1&quot; nie jest od 1 do 999</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; is not in %2 (task numbers are matched exactly, e.g. 03)</source>
        <translation>konkurencji &quot;%1&quot; nie ma w %2 (numer musi się dokładnie zgadzać, np. 03)</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; has no valid window in the task list (date yyyy/mm/dd, start and finish hh:mm:ss)</source>
        <translation>konkurencja &quot;%1&quot; nie ma prawidłowego okna na liście konkurencji (data yyyy/mm/dd, początek i koniec hh:mm:ss)</translation>
    </message>
    <message>
        <source>Logger %1 is listed now</source>
        <translation>Logger %1 jest już na liście</translation>
    </message>
    <message>
        <source>Port %1: the logger refused before is saved</source>
        <translation>Port %1: wcześniej odrzucony logger jest zapisany</translation>
    </message>
    <message>
        <source>rows %1-%2: </source>
        <translation>wiersze %1-%2: </translation>
    </message>
    <message>
        <source>the segment table has %1 rows</source>
        <translation>wierszy w tabeli odcinków: %1</translation>
    </message>
    <message>
        <source>no closed segment</source>
        <translation>brak zamkniętego odcinka</translation>
    </message>
    <message>
        <source>can&apos;t write %1</source>
        <translation>nie można zapisać %1</translation>
    </message>
    <message>
        <source>this track is incomplete and %1 holds a complete track of competitor %2 for task %3</source>
        <translation>ten ślad jest niepełny, a %1 zawiera pełny ślad zawodnika %2 dla konkurencji %3</translation>
    </message>
    <message>
        <source>Received track kept in %1</source>
        <translation>Odebrany ślad zachowany w %1</translation>
    </message>
</context>
<context>
    <name>quorvel::DayTableModel</name>
    <message>
        <source>Id</source>
        <translation>Nr</translation>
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
        <translation>Stan</translation>
    </message>
    <message>
        <source>Downloaded (UTC)</source>
        <translation>Pobrano (UTC)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Ustalenia</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Znacznik</translation>
    </message>
</context>
<context>
    <name>quorvel::DeskListModel</name>
    <message>
        <source>on</source>
        <translation>otwarty</translation>
    </message>
    <message>
        <source>off</source>
        <translation>zamknięty</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Werdykt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwarty</translation>
    </message>
    <message>
        <source>Cable / port</source>
        <translation>Kabel / port</translation>
    </message>
</context>
<context>
    <name>quorvel::PilotScreen</name>
    <message>
        <source>Quorvel pilot screen</source>
        <translation>Quorvel – ekran dla pilotów</translation>
    </message>
</context>
<context>
    <name>quorvel::TDayDlg</name>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>The task whose competitors are listed</source>
        <translation>Konkurencja, której zawodnicy są wymienieni</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>&amp;Konkurencja</translation>
    </message>
    <message>
        <source>&amp;Absent</source>
        <translation>&amp;Nieobecny</translation>
    </message>
    <message>
        <source>Mark the selected competitors absent for the task</source>
        <translation>Oznacz wybranych zawodników jako nieobecnych w konkurencji</translation>
    </message>
    <message>
        <source>Did &amp;not fly</source>
        <translation>Nie &amp;latał</translation>
    </message>
    <message>
        <source>Mark the selected competitors as not flown in the task</source>
        <translation>Oznacz, że wybrani zawodnicy nie latali w konkurencji</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Take back the marks of the selected competitors</source>
        <translation>Cofnij znaczniki wybranych zawodników</translation>
    </message>
    <message>
        <source>&amp;Open download</source>
        <translation>&amp;Otwórz pobrany</translation>
    </message>
    <message>
        <source>Show the selected logger&apos;s download copy in the window, to save it without the logger</source>
        <translation>Pokaż w oknie kopię pobrania wybranego loggera, aby zapisać ją bez loggera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close the day view</source>
        <translation>Zamknij widok dnia</translation>
    </message>
    <message>
        <source>No task chosen</source>
        <translation>Nie wybrano konkurencji</translation>
    </message>
    <message>
        <source>Show %1 in the window, to save it without the logger</source>
        <translation>Pokaż %1 w oknie, aby zapisać ją bez loggera</translation>
    </message>
    <message>
        <source>Select one logger with a download copy</source>
        <translation>Wybierz jeden logger z kopią pobrania</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Hand the task&apos;s tracks to a scoring program</source>
        <translation>Przekaż ślady konkurencji programowi punktującemu</translation>
    </message>
    <message>
        <source>1 record not yet written</source>
        <translation>1 wpis jeszcze niezapisany</translation>
    </message>
    <message>
        <source>%1 records not yet written</source>
        <translation>Wpisów jeszcze niezapisanych: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TExportDlg</name>
    <message>
        <source>&amp;FS: each track into the task&apos;s tracklog folder</source>
        <translation>&amp;FS: każdy ślad do folderu śladów konkurencji</translation>
    </message>
    <message>
        <source>&amp;AirScore: one zip for the bulk submission</source>
        <translation>&amp;AirScore: jeden zip do zbiorczego wysłania</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Dla</translation>
    </message>
    <message>
        <source>The competition&apos;s .fsdb: pilot names, CIVL ids and the task&apos;s folder</source>
        <translation>.fsdb zawodów: nazwiska pilotów, id CIVL i folder konkurencji</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Choose the competition&apos;s .fsdb</source>
        <translation>Wybierz .fsdb zawodów</translation>
    </message>
    <message>
        <source>.fsdb file</source>
        <translation>Plik .fsdb</translation>
    </message>
    <message>
        <source>Where the zip goes, or FS&apos;s tracks when the .fsdb gives the task no folder; empty: the data folder</source>
        <translation>Dokąd trafia zip lub ślady dla FS, gdy .fsdb nie podaje folderu konkurencji; puste: folder danych</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <source>Export the task&apos;s tracks</source>
        <translation>Eksportuj ślady konkurencji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Zawody</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Zawody FS (*.fsdb);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>Eksportuj do</translation>
    </message>
    <message>
        <source>Export task %1</source>
        <translation>Eksportuj konkurencję %1</translation>
    </message>
    <message>
        <source>Exporting task %1...</source>
        <translation>Eksportowanie konkurencji %1...</translation>
    </message>
</context>
<context>
    <name>quorvel::TListEditorDlg</name>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>%1 is 8-bit text (Windows-1252), which cannot hold %2.

Change the entry, or convert the list to UTF-8. Once converted, every other program that reads %1 must read it as UTF-8, or its names will read wrongly there; IGC files saved from then on carry the names&apos; UTF-8 bytes.

Convert %1 to UTF-8?</source>
        <translation>%1 to tekst 8-bitowy (Windows-1252), który nie może zawierać %2.

Zmień wpis lub przekształć listę na UTF-8. Po przekształceniu każdy inny program, który czyta %1, musi czytać ją jako UTF-8, inaczej nazwiska będą tam błędne; pliki IGC zapisane od tej pory niosą bajty UTF-8 nazwisk.

Przekształcić %1 na UTF-8?</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Odrzucić zmiany?</translation>
    </message>
</context>
<context>
    <name>quorvel::TMainForm</name>
    <message>
        <source>Name cable...</source>
        <translation>Nazwij kabel...</translation>
    </message>
    <message>
        <source>Give the cable selected a name the desk knows it by</source>
        <translation>Nadaj wybranemu kablowi nazwę, pod którą zna go stanowisko</translation>
    </message>
    <message>
        <source>Name cable</source>
        <translation>Nazwij kabel</translation>
    </message>
    <message>
        <source>Name of the cable (empty: its port&apos;s):</source>
        <translation>Nazwa kabla (pusta: nazwa jego portu):</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source> Logger not connected or serial port inactive</source>
        <translation> Logger niepodłączony lub port szeregowy nieaktywny</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Selected COM port</source>
        <translation>Wybrany port COM</translation>
    </message>
    <message>
        <source>Port is open when led is lit</source>
        <translation>Port jest otwarty, gdy dioda świeci</translation>
    </message>
    <message>
        <source>&amp;Force download</source>
        <translation>&amp;Pobierz ponownie</translation>
    </message>
    <message>
        <source>Download process is fully automatic. You can Force a repetition or Cancel the process</source>
        <translation>Pobieranie jest w pełni automatyczne. Możesz wymusić powtórzenie lub je anulować</translation>
    </message>
    <message>
        <source>Time displayed as</source>
        <translation>Czas wyświetlany jako</translation>
    </message>
    <message>
        <source>Select time format</source>
        <translation>Wybierz format czasu</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>&amp;Local</source>
        <translation>&amp;Lokalny</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identyfikacja</translation>
    </message>
    <message>
        <source>Competitor Id (tree digits). Editable when logger number not in list.</source>
        <translation>Numer zawodnika (trzy cyfry). Do edycji, gdy loggera nie ma na liście.</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>E&amp;dytuj</translation>
    </message>
    <message>
        <source>Edit logger list (Serial Number - Competitor Id - Competitor Names)</source>
        <translation>Edytuj listę loggerów (Numer seryjny - Numer zawodnika - Nazwiska)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Competitor name(s). Editable when logger number not in list.</source>
        <translation>Imię i nazwisko zawodnika. Do edycji, gdy loggera nie ma na liście.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Logger serial number</source>
        <translation>Numer seryjny loggera</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Nr ser.</translation>
    </message>
    <message>
        <source>Logger type</source>
        <translation>Typ loggera</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>The folder of the lists and the IGC files</source>
        <translation>Folder list i plików IGC</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Folder danych</translation>
    </message>
    <message>
        <source>Track segment table. Select one or more consecutive rows for manual download.</source>
        <translation>Tabela odcinków śladu. Wybierz jeden lub kilka kolejnych wierszy do ręcznego zapisu.</translation>
    </message>
    <message>
        <source>Serial dialog window. Minimize it for your comfort.</source>
        <translation>Dialog szeregowy. Zmniejsz go dla wygody.</translation>
    </message>
    <message>
        <source>Move to resize track segments table against serial dialog window</source>
        <translation>Przeciągnij, aby podzielić miejsce między tabelę odcinków a dialog szeregowy</translation>
    </message>
    <message>
        <source>&amp;Local (%1)</source>
        <translation>&amp;Lokalny (%1)</translation>
    </message>
    <message>
        <source>Save the changes to the task windows list?</source>
        <translation>Zapisać zmiany listy okien konkurencji?</translation>
    </message>
    <message>
        <source>Save the changes to the logger list?</source>
        <translation>Zapisać zmiany listy loggerów?</translation>
    </message>
    <message>
        <source>A download is running: close anyway?</source>
        <translation>Trwa pobieranie: mimo to zamknąć?</translation>
    </message>
    <message>
        <source>Open download...</source>
        <translation>Otwórz pobrany...</translation>
    </message>
    <message>
        <source>Show a download copy again, to save it without the logger</source>
        <translation>Pokaż ponownie kopię pobrania, aby zapisać ją bez loggera</translation>
    </message>
    <message>
        <source>Open download</source>
        <translation>Otwórz pobrany</translation>
    </message>
    <message>
        <source>Download copies (MLR-*.igc);;All files (*)</source>
        <translation>Kopie pobrań (MLR-*.igc);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>A download is under way: %1 can be opened once it has ended or been cancelled.</source>
        <translation>Trwa pobieranie: %1 można otworzyć, gdy się skończy lub zostanie anulowane.</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2</source>
        <translation>Nie można otworzyć %1 jako pobrania: %2</translation>
    </message>
    <message>
        <source> on port %1</source>
        <translation> na porcie %1</translation>
    </message>
    <message>
        <source> - reopened %1</source>
        <translation> - ponownie otwarty %1</translation>
    </message>
    <message>
        <source>A download is running: remove the cable anyway?</source>
        <translation>Trwa pobieranie: mimo to usunąć kabel?</translation>
    </message>
    <message>
        <source>The desk: a row per cable. Select one to see its download below.</source>
        <translation>Stanowisko: wiersz na kabel. Wybierz jeden, aby zobaczyć poniżej jego pobieranie.</translation>
    </message>
    <message>
        <source>Add cable...</source>
        <translation>Dodaj kabel...</translation>
    </message>
    <message>
        <source>Serve one more port in this window</source>
        <translation>Obsługuj jeszcze jeden port w tym oknie</translation>
    </message>
    <message>
        <source>Add cable</source>
        <translation>Dodaj kabel</translation>
    </message>
    <message>
        <source>Remove cable</source>
        <translation>Usuń kabel</translation>
    </message>
    <message>
        <source>Stop serving the cable selected</source>
        <translation>Przestań obsługiwać wybrany kabel</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>A&amp;nuluj</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>Nie można użyć %1 jako folderu danych:
%2</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopia %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TOKBottomDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>quorvel::TSelectionPages</name>
    <message>
        <source>&amp;Manual Selection</source>
        <translation>&amp;Ręcznie</translation>
    </message>
    <message>
        <source>&amp;Task window</source>
        <translation>&amp;Okno konkurencji</translation>
    </message>
    <message>
        <source>Task number (two digits)</source>
        <translation>Numer konkurencji (dwie cyfry)</translation>
    </message>
    <message>
        <source>Tas&amp;k</source>
        <translation>&amp;Konk.</translation>
    </message>
    <message>
        <source>Time of first track point selected in the track segments table</source>
        <translation>Czas pierwszego punktu śladu wybranego w tabeli odcinków</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Time of last track point selected in the track segments table</source>
        <translation>Czas ostatniego punktu śladu wybranego w tabeli odcinków</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Number of track points selected for download</source>
        <translation>Liczba punktów śladu wybranych do zapisu</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Number of pilot events selected for download</source>
        <translation>Liczba zdarzeń pilota wybranych do zapisu</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarz.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save current manual selection to IGC file</source>
        <translation>Zapisz ręczny wybór do pliku IGC</translation>
    </message>
    <message>
        <source>Task number (select one)</source>
        <translation>Numer konkurencji (wybierz jeden)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>Edit task windows (Task no., Date, Start time, End time)</source>
        <translation>Edytuj okna konkurencji (Nr konkurencji, data, czas początku, czas końca)</translation>
    </message>
    <message>
        <source>Task date</source>
        <translation>Data konkurencji</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Task window start</source>
        <translation>Początek okna konkurencji</translation>
    </message>
    <message>
        <source>Task window end</source>
        <translation>Koniec okna konkurencji</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Save current track selection to IGC file</source>
        <translation>Zapisz wybór śladu do pliku IGC</translation>
    </message>
    <message>
        <source>Save &amp;automatically</source>
        <translation>Zapisuj &amp;automatycznie</translation>
    </message>
    <message>
        <source>Save each completed download of a listed logger through the task window</source>
        <translation>Zapisuj każde zakończone pobranie loggera z listy według okna konkurencji</translation>
    </message>
    <message>
        <source>Window?</source>
        <translation>Okno?</translation>
    </message>
    <message>
        <source>%1 holds a complete track of competitor %2 for task %3. Save this incomplete track beside it all the same?</source>
        <translation>%1 zawiera pełny ślad zawodnika %2 dla konkurencji %3. Mimo to zapisać obok ten niepełny ślad?</translation>
    </message>
</context>
<context>
    <name>quorvel::TSerialNumbersDlg</name>
    <message>
        <source>serial number</source>
        <translation>numer seryjny</translation>
    </message>
    <message>
        <source>Can&apos;t write Loggers file</source>
        <translation>Nie można zapisać listy loggerów</translation>
    </message>
    <message>
        <source>%1: %2 %3, not %4 %5</source>
        <translation>%1: %2 %3, nie %4 %5</translation>
    </message>
    <message>
        <source>A serial number is listed for more than one competitor; a logger is looked up by its first row only:

%1

Correct or remove the rows marked in the list.</source>
        <translation>Numer seryjny jest na liście dla więcej niż jednego zawodnika; logger jest wyszukiwany tylko po pierwszym wierszu:

%1

Popraw lub usuń wiersze oznaczone na liście.</translation>
    </message>
    <message>
        <source>One row per logger: its Serial Number exactly as the logger reports it, the competitor&apos;s id in Comp # (three digits) and the competitor&apos;s name or names.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to loggers.tsv in the data folder: one line per row, the three fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Jeden wiersz na logger: jego numer seryjny dokładnie tak, jak podaje go logger, numer zawodnika w Nr zaw. (trzy cyfry) oraz imię i nazwisko zawodnika.

Strzałka w dół w ostatnim wierszu dodaje wiersz; strzałka w górę w pustym ostatnim wierszu go usuwa.

OK zapisuje listę do loggers.tsv w folderze danych: jeden wiersz na wpis, trzy pola rozdzielone tabulatorami, wiersze zakończone CR LF. Anuluj proponuje odrzucić zmiany i ponownie wczytać plik.</translation>
    </message>
    <message>
        <source>&amp;Names from FS...</source>
        <translation>&amp;Nazwiska z FS...</translation>
    </message>
    <message>
        <source>Take each row&apos;s names from the FS competition (.fsdb) by its Comp #</source>
        <translation>Przejmij nazwiska każdego wiersza z zawodów FS (.fsdb) według jego Nr zaw.</translation>
    </message>
    <message>
        <source>Some names of %1 hold letters that the list&apos;s 8-bit text cannot. Turn the list into UTF-8, which holds them all?</source>
        <translation>Niektóre nazwiska z %1 mają litery, których 8-bitowy tekst listy nie obsługuje. Przekształcić listę w UTF-8, który obsługuje wszystkie?</translation>
    </message>
    <message>
        <source>%1 of %2 rows took their names from %3.</source>
        <translation>Wierszy, które przejęły nazwiska z %3: %1 z %2.</translation>
    </message>
    <message>
        <source>

No participant of the .fsdb has Comp # %1.</source>
        <translation>

Żaden uczestnik .fsdb nie ma Nr zaw. %1.</translation>
    </message>
    <message>
        <source>Names from FS</source>
        <translation>Nazwiska z FS</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Zawody FS (*.fsdb);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>quorvel::TTaskWindowsDlg</name>
    <message>
        <source>task number</source>
        <translation>numer konkurencji</translation>
    </message>
    <message>
        <source>Can&apos;t write tasks file</source>
        <translation>Nie można zapisać listy konkurencji</translation>
    </message>
    <message>
        <source>One row per task window, in local time: Task # (two digits), Date (yyyy/mm/dd), Start and Finish (hh:mm:ss) on that date.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to tasks.tsv in the data folder: one line per row, the four fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Jeden wiersz na okno konkurencji, w czasie lokalnym: Konk. nr (dwie cyfry), Data (rrrr/mm/dd), Początek i Koniec (gg:mm:ss) tego dnia.

Strzałka w dół w ostatnim wierszu dodaje wiersz; strzałka w górę w pustym ostatnim wierszu go usuwa.

OK zapisuje listę do tasks.tsv w folderze danych: jeden wiersz na wpis, cztery pola rozdzielone tabulatorami, wiersze zakończone CR LF. Anuluj proponuje odrzucić zmiany i ponownie wczytać plik.</translation>
    </message>
</context>
<context>
    <name>quorvel::TVerdictPanel</name>
    <message>
        <source>Track check</source>
        <translation>Kontrola śladu</translation>
    </message>
    <message>
        <source>Findings of the track checks; no file is changed</source>
        <translation>Ustalenia kontroli śladu; żaden plik nie jest zmieniany</translation>
    </message>
    <message>
        <source>Da&amp;y...</source>
        <translation>Dz&amp;ień...</translation>
    </message>
    <message>
        <source>Who of the logger list is saved, marked or missing for a task</source>
        <translation>Kto z listy loggerów jest zapisany, oznaczony lub brakuje go w konkurencji</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Brak ustaleń</translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>Do działania: %1</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 uwaga</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>Uwagi: %1</translation>
    </message>
    <message>
        <source>Track check: %1</source>
        <translation>Kontrola śladu: %1</translation>
    </message>
    <message>
        <source>No track yet</source>
        <translation>Jeszcze brak śladu</translation>
    </message>
    <message>
        <source>&amp;Pilot screen...</source>
        <translation>Ekran dla pilo&amp;tów...</translation>
    </message>
    <message>
        <source>Each cable&apos;s outcome in big words on a screen facing the pilots</source>
        <translation>Wynik każdego kabla dużymi literami na ekranie zwróconym do pilotów</translation>
    </message>
</context>
<context>
    <name>quorvel::TrackPreview</name>
    <message>
        <source>No track</source>
        <translation>Brak śladu</translation>
    </message>
    <message>
        <source>  event </source>
        <translation>  zdarzenie </translation>
    </message>
    <message>
        <source>event </source>
        <translation>zdarzenie </translation>
    </message>
</context>
</TS>
