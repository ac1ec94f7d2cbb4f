<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Downloads GPS loggers at flying competitions and saves their flights as IGC files.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;br&gt;This program comes with ABSOLUTELY NO WARRANTY. You may redistribute it under the terms of that licence.&lt;/p&gt;&lt;p&gt;Runs on Qt %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Scarica i logger GPS nelle gare di volo e salva i loro voli come file IGC.&lt;/p&gt;&lt;p&gt;Licenza: GNU General Public License, versione 3 o qualsiasi versione successiva (GPL-3.0-or-later).&lt;br&gt;Questo programma è fornito SENZA ALCUNA GARANZIA. Può essere ridistribuito secondo i termini di tale licenza.&lt;/p&gt;&lt;p&gt;Funziona con Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Informazioni su Quorvel</translation>
    </message>
</context>
<context>
    <name>Cables</name>
    <message>
        <source>
Now </source>
        <translation>
Ora </translation>
    </message>
    <message>
        <source>
Nothing plugged in there now</source>
        <translation>
Ora lì non è collegato nulla</translation>
    </message>
</context>
<context>
    <name>CopyWords</name>
    <message>
        <source>not what a download copy holds here</source>
        <translation>una copia scaricata non contiene questo qui</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>the file is larger than any download copy</source>
        <translation>il file è più grande di qualsiasi copia scaricata</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the line is cut off or does not end in CR LF</source>
        <translation>la riga è troncata o non finisce con CR LF</translation>
    </message>
    <message>
        <source>the name is not this copy&apos;s (MLR-&lt;serial&gt;-&lt;YYYYMMDD&gt;-&lt;hhmmss&gt;.igc)</source>
        <translation>il nome non è quello di questa copia (MLR-&lt;seriale&gt;-&lt;AAAAMMGG&gt;-&lt;hhmmss&gt;.igc)</translation>
    </message>
    <message>
        <source>changed since Quorvel wrote it</source>
        <translation>modificato dopo che Quorvel l&apos;ha scritto</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 can&apos;t be created</source>
        <translation>%1 non può essere creato</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read</source>
        <translation>%1 non può essere letto</translation>
    </message>
    <message>
        <source>No file can be written in it</source>
        <translation>Non vi si può scrivere alcun file</translation>
    </message>
    <message>
        <source>Quorvel is installed in it; the data belong in a folder of your own.</source>
        <translation>Quorvel è installato lì; i dati vanno in una cartella propria.</translation>
    </message>
    <message>
        <source>It can&apos;t be opened.</source>
        <translation>Non può essere aperta.</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>Impossibile usare %1 come cartella dati:
%2</translation>
    </message>
    <message>
        <source>Please, select a directory to store downloaded tracks</source>
        <translation>Scegliere una cartella per le tracce scaricate</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t use that directory. Select a different one</source>
        <translation>Non è possibile usare quella cartella. Sceglierne un&apos;altra</translation>
    </message>
</context>
<context>
    <name>DayWords</name>
    <message>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>scaricato</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>salvato</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>assente</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>non ha volato</translation>
    </message>
    <message>
        <source>%1 of %2 accounted for in task %3: %4 saved</source>
        <translation>%1 di %2 contati nel task %3: %4 salvati</translation>
    </message>
    <message>
        <source>, %1 absent</source>
        <translation>, %1 assenti</translation>
    </message>
    <message>
        <source>, %1 did not fly</source>
        <translation>, %1 non hanno volato</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; nessuno manca</translation>
    </message>
    <message>
        <source>; %1 missing</source>
        <translation>; %1 mancanti</translation>
    </message>
    <message>
        <source>; 1 logger not in loggers.tsv not saved</source>
        <translation>; 1 logger non in loggers.tsv non salvato</translation>
    </message>
    <message>
        <source>; %1 loggers not in loggers.tsv not saved</source>
        <translation>; %1 logger non in loggers.tsv non salvati</translation>
    </message>
    <message>
        <source>Logger %1 is not in loggers.tsv: downloaded %2</source>
        <translation>Il logger %1 non è in loggers.tsv: scaricato %2</translation>
    </message>
    <message>
        <source>, partial</source>
        <translation>, parziale</translation>
    </message>
    <message>
        <source> (%1 downloads)</source>
        <translation> (%1 download)</translation>
    </message>
    <message>
        <source>, not saved</source>
        <translation>, non salvato</translation>
    </message>
    <message>
        <source>, saved as %1</source>
        <translation>, salvato come %1</translation>
    </message>
    <message>
        <source>Journal not read: %1</source>
        <translation>Registro non letto: %1</translation>
    </message>
    <message>
        <source>1 line of %1 not taken (damaged or edited by hand)</source>
        <translation>1 riga di %1 non presa (danneggiata o modificata a mano)</translation>
    </message>
    <message>
        <source>%1 lines of %2 not taken (damaged or edited by hand)</source>
        <translation>%1 righe di %2 non prese (danneggiate o modificate a mano)</translation>
    </message>
    <message>
        <source>, file gone</source>
        <translation>, file sparito</translation>
    </message>
    <message>
        <source> (incomplete)</source>
        <translation> (incompleto)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts)</source>
        <translation> (conta la versione %1 di %2)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; their fixes differ)</source>
        <translation> (conta la versione %1 di %2; i loro fix differiscono)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; same fixes)</source>
        <translation> (conta la versione %1 di %2; stessi fix)</translation>
    </message>
    <message>
        <source>1 recorded save gone</source>
        <translation>1 salvataggio registrato sparito</translation>
    </message>
    <message>
        <source>%1 recorded saves gone</source>
        <translation>%1 salvataggi registrati spariti</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non registrato</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>exported</source>
        <translation>esportato</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>assente</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>non ha volato</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message>
        <source>only a partial</source>
        <translation>solo un parziale</translation>
    </message>
    <message>
        <source>only a backup</source>
        <translation>solo una riserva</translation>
    </message>
    <message>
        <source>not exported</source>
        <translation>non esportato</translation>
    </message>
    <message>
        <source>Task %1 for %2: </source>
        <translation>Task %1 per %2: </translation>
    </message>
    <message>
        <source>%1 of %2 exported or marked</source>
        <translation>%1 di %2 esportati o segnati</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; nessuno manca</translation>
    </message>
    <message>
        <source>; %1 not: %2</source>
        <translation>; %1 no: %2</translation>
    </message>
    <message>
        <source>Into: %1</source>
        <translation>In: %1</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>niente scritto</translation>
    </message>
    <message>
        <source>exported as %1 (already there)</source>
        <translation>esportato come %1 (già presente)</translation>
    </message>
    <message>
        <source>exported as %1</source>
        <translation>esportato come %1</translation>
    </message>
    <message>
        <source>; backup: </source>
        <translation>; riserva: </translation>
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
        <translation> alle %1 nel segmento %2</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> alle %1</translation>
    </message>
    <message>
        <source>time goes back</source>
        <translation>l&apos;ora torna indietro</translation>
    </message>
    <message>
        <source> (times: %1)</source>
        <translation> (volte: %1)</translation>
    </message>
    <message>
        <source>time repeats</source>
        <translation>l&apos;ora si ripete</translation>
    </message>
    <message>
        <source>gap of %1</source>
        <translation>interruzione di %1</translation>
    </message>
    <message>
        <source> (longest of %1)</source>
        <translation> (il più lungo di %1)</translation>
    </message>
    <message>
        <source>climb of %1 m/s</source>
        <translation>salita di %1 m/s</translation>
    </message>
    <message>
        <source>sink of %1 m/s</source>
        <translation>discesa di %1 m/s</translation>
    </message>
    <message>
        <source> (fastest of %1)</source>
        <translation> (la più rapida di %1)</translation>
    </message>
    <message>
        <source>fix at latitude and longitude 0</source>
        <translation>punto a latitudine e longitudine 0</translation>
    </message>
    <message>
        <source> (fixes: %1)</source>
        <translation> (punti: %1)</translation>
    </message>
    <message>
        <source>altitude of %1 m</source>
        <translation>quota di %1 m</translation>
    </message>
    <message>
        <source>date %1 is %2 weeks early (GPS week rollover): flown on %3?</source>
        <translation>data %1 anticipata di %2 settimane (rollover delle settimane GPS): volato il %3?</translation>
    </message>
    <message>
        <source>fix dated %1 %2, %3 in the future</source>
        <translation>punto datato %1 %2, %3 nel futuro</translation>
    </message>
    <message>
        <source>no fix in the task window %1 %2 to %3</source>
        <translation>nessun punto nella finestra del task %1 %2 - %3</translation>
    </message>
    <message>
        <source>no fix</source>
        <translation>nessun punto</translation>
    </message>
    <message>
        <source>only 1 fix</source>
        <translation>solo 1 punto</translation>
    </message>
    <message>
        <source>only %1 fixes</source>
        <translation>solo %1 punti</translation>
    </message>
    <message>
        <source>recording interval %1</source>
        <translation>intervallo di registrazione %1</translation>
    </message>
    <message>
        <source>first fix at %1, %2 after the task window opened</source>
        <translation>primo punto alle %1, %2 dopo l&apos;apertura della finestra</translation>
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
        <translation>salto di %1 in %2</translation>
    </message>
    <message>
        <source>newest flight</source>
        <translation>volo più recente</translation>
    </message>
    <message>
        <source>partial copy</source>
        <translation>copia parziale</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>task %1</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Controllo traccia (%1): </translation>
    </message>
    <message>
        <source>no finding</source>
        <translation>nessun rilievo</translation>
    </message>
</context>
<context>
    <name>FsdbRead</name>
    <message>
        <source>not an .fsdb file: %1 at line %2</source>
        <translation>non è un file .fsdb: %1 alla riga %2</translation>
    </message>
    <message>
        <source>not an .fsdb file: no FsCompetition in it</source>
        <translation>non è un file .fsdb: non contiene FsCompetition</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Quorvel speaks %1 from its next start.</source>
        <translation>Quorvel parlerà %1 dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Quorvel speaks the system&apos;s language from its next start.</source>
        <translation>Quorvel parlerà la lingua del sistema dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua del sistema</translation>
    </message>
</context>
<context>
    <name>LedgerWords</name>
    <message>
        <source>The ledger&apos;s journal can&apos;t be written now</source>
        <translation>Il giornale del registro non può essere scritto ora</translation>
    </message>
    <message>
        <source>; 1 line is kept and written at the next chance</source>
        <translation>; 1 riga è tenuta e scritta alla prossima occasione</translation>
    </message>
    <message>
        <source>; %1 lines are kept and written at the next chance</source>
        <translation>; %1 righe sono tenute e scritte alla prossima occasione</translation>
    </message>
    <message>
        <source>1 ledger line is kept and written at the next chance</source>
        <translation>1 riga del registro è tenuta e scritta alla prossima occasione</translation>
    </message>
    <message>
        <source>%1 ledger lines are kept and written at the next chance</source>
        <translation>%1 righe del registro sono tenute e scritte alla prossima occasione</translation>
    </message>
    <message>
        <source>%1 can&apos;t be replaced now</source>
        <translation>%1 non può essere sostituito ora</translation>
    </message>
    <message>
        <source>; it is rebuilt at the next chance</source>
        <translation>; viene ricostruito alla prossima occasione</translation>
    </message>
</context>
<context>
    <name>ListEditorDlg</name>
    <message>
        <source>(removed)</source>
        <translation>(rimossa)</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1, or added a row with the same %2, since you opened it:
</source>
        <translation>Un&apos;altra postazione ha cambiato le stesse righe di %1, o aggiunto una riga con lo stesso %2, da quando l&apos;avete aperto:
</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1 since you opened it:
</source>
        <translation>Un&apos;altra postazione ha cambiato le stesse righe di %1 da quando l&apos;avete aperto:
</translation>
    </message>
    <message>
        <source>
Yours: %1
Theirs: %2
</source>
        <translation>
Vostre: %1
Altrui: %2
</translation>
    </message>
    <message>
        <source>
... and %1 more rows
</source>
        <translation>
... e altre %1 righe
</translation>
    </message>
    <message>
        <source>
Keep your rows or theirs? All other changes of both are kept.</source>
        <translation>
Tenere le vostre righe o le altrui? Tutte le altre modifiche di entrambi restano.</translation>
    </message>
</context>
<context>
    <name>LoggerList</name>
    <message>
        <source>Serial Numbers</source>
        <translation>Numeri di serie</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Comp #</source>
        <translation>N. conc.</translation>
    </message>
    <message>
        <source>Comp Name(s)</source>
        <translation>Nome/i</translation>
    </message>
    <message>
        <source>Comp # takes three digits, for example 007. Complete it or clear the cell.</source>
        <translation>Il N. conc. ha tre cifre, per esempio 007. Completarlo o svuotare la cella.</translation>
    </message>
    <message>
        <source>This serial number is listed more than once: this row is the one used.</source>
        <translation>Questo numero di serie è in lista più volte: vale questa riga.</translation>
    </message>
    <message>
        <source>This serial number is listed above already: this row is not used. Remove it, or correct its serial number.</source>
        <translation>Questo numero di serie è già più in alto: questa riga non vale. Rimuoverla o correggerne il numero di serie.</translation>
    </message>
    <message>
        <source>Can&apos;t read Loggers file</source>
        <translation>Impossibile leggere la lista dei logger</translation>
    </message>
</context>
<context>
    <name>PilotScreen</name>
    <message>
        <source>Screen %1: %2 (%3 x %4)</source>
        <translation>Schermo %1: %2 (%3 x %4)</translation>
    </message>
    <message>
        <source>Close the pilot screen</source>
        <translation>Chiudi lo schermo piloti</translation>
    </message>
    <message>
        <source>Pilot screen</source>
        <translation>Schermo piloti</translation>
    </message>
    <message>
        <source>Show the pilot screen on:</source>
        <translation>Mostra lo schermo piloti su:</translation>
    </message>
</context>
<context>
    <name>PilotTile</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Plug in your logger</source>
        <translation>Collega il tuo logger</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Nessun rilievo</translation>
    </message>
    <message>
        <source>A finding: see the desk</source>
        <translation>Un rilievo: vai al tavolo</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>See the desk</source>
        <translation>Vai al tavolo</translation>
    </message>
    <message>
        <source>Logger not listed</source>
        <translation>Logger non in lista</translation>
    </message>
    <message>
        <source>Cable not ready</source>
        <translation>Cavo non pronto</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Port of the new cable:</source>
        <translation>Porta del nuovo cavo:</translation>
    </message>
</context>
<context>
    <name>QtListPrompts</name>
    <message>
        <source>Keep mine</source>
        <translation>Tieni le mie</translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Tieni le altrui</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Converti in UTF-8</translation>
    </message>
    <message>
        <source>Back to the cell</source>
        <translation>Torna alla cella</translation>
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
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Buco</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Registrato</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source> (%1 errors)</source>
        <translation> (%1 errori)</translation>
    </message>
    <message>
        <source> Logger %1 again: same track as %2, nothing new</source>
        <translation> Logger %1 di nuovo: stessa traccia di %2, niente di nuovo</translation>
    </message>
    <message>
        <source> Download complete</source>
        <translation> Download completato</translation>
    </message>
    <message>
        <source>. The logger holds no track</source>
        <translation>. Il logger non contiene tracce</translation>
    </message>
    <message>
        <source>The download copy</source>
        <translation>La copia scaricata</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be saved</source>
        <translation>%1 non è stato salvato</translation>
    </message>
    <message>
        <source>. You may save track...</source>
        <translation>. Potete salvare la traccia...</translation>
    </message>
    <message>
        <source>logger %1 not listed</source>
        <translation>logger %1 non in lista</translation>
    </message>
    <message>
        <source>no valid competitor id</source>
        <translation>nessun n. concorrente valido</translation>
    </message>
    <message>
        <source>choose a task</source>
        <translation>scegliere un task</translation>
    </message>
    <message>
        <source>choose a task window</source>
        <translation>scegliere una finestra del task</translation>
    </message>
    <message>
        <source>window selects no segment</source>
        <translation>la finestra non include alcun segmento</translation>
    </message>
    <message>
        <source>the selection holds no track point</source>
        <translation>la selezione non contiene punti di traccia</translation>
    </message>
    <message>
        <source> Cancelled at %1 points</source>
        <translation> Annullato a %1 punti</translation>
    </message>
    <message>
        <source>, kept in %1</source>
        <translation>, conservati in %1</translation>
    </message>
    <message>
        <source>. Force download gets all</source>
        <translation>. Riscarica prende tutto</translation>
    </message>
    <message>
        <source> Port lost before any track point: nothing kept</source>
        <translation> Porta persa prima di ogni punto di traccia: nulla conservato</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy kept in %2</source>
        <translation> Porta persa a %1 punti: copia parziale conservata in %2</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy not saved</source>
        <translation> Porta persa a %1 punti: copia parziale non salvata</translation>
    </message>
    <message>
        <source> %1 saved automatically</source>
        <translation> %1 salvato automaticamente</translation>
    </message>
    <message>
        <source> %1 saved</source>
        <translation> %1 salvato</translation>
    </message>
    <message>
        <source> (incomplete track)</source>
        <translation> (traccia incompleta)</translation>
    </message>
    <message>
        <source> %1 holds this track already: nothing saved</source>
        <translation> %1 contiene già questa traccia: nulla salvato</translation>
    </message>
    <message>
        <source> %1 couldn&apos;t be saved</source>
        <translation> %1 non è stato salvato</translation>
    </message>
    <message>
        <source> Not saved automatically: %1</source>
        <translation> Non salvato automaticamente: %1</translation>
    </message>
    <message>
        <source> Reopened %1</source>
        <translation> %1 riaperto</translation>
    </message>
    <message>
        <source> Serial port open</source>
        <translation> Porta seriale aperta</translation>
    </message>
    <message>
        <source> Waiting for port %1</source>
        <translation> In attesa della porta %1</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1</source>
        <translation> Impossibile aprire la porta scelta: %1</translation>
    </message>
    <message>
        <source> Port %1 lost: plug the cable back in</source>
        <translation> Porta %1 persa: ricollegare il cavo</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting up to %3 s for it to come back</source>
        <translation> Porta %1 persa: %2. Attesa del ritorno fino a %3 s</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting for it to come back</source>
        <translation> Porta %1 persa: %2. Attesa del ritorno</translation>
    </message>
    <message>
        <source> Port %1 back: serving it again</source>
        <translation> Porta %1 tornata: di nuovo servita</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1: %2</source>
        <translation> Impossibile aprire la porta scelta: %1: %2</translation>
    </message>
    <message>
        <source> No data for %1 s (%2 events, %3 points). Cancel?</source>
        <translation> Nessun dato da %1 s (%2 eventi, %3 punti). Annullare?</translation>
    </message>
    <message>
        <source> Logger not connected or logger&apos;s serial port inactive</source>
        <translation> Logger non collegato o sua porta seriale inattiva</translation>
    </message>
    <message>
        <source> Logger identified. Requesting pilot events...</source>
        <translation> Logger riconosciuto. Richiesta degli eventi pilota...</translation>
    </message>
    <message>
        <source> Downloading pilot events...</source>
        <translation> Download degli eventi pilota...</translation>
    </message>
    <message>
        <source> Requesting track...</source>
        <translation> Richiesta della traccia...</translation>
    </message>
    <message>
        <source> Downloading track...</source>
        <translation> Download della traccia...</translation>
    </message>
    <message>
        <source> Line error: downloading the logger again...</source>
        <translation> Errore di linea: si riscarica il logger...</translation>
    </message>
    <message>
        <source>permission denied. Serial ports belong to the dialout group: add your user to it (sudo usermod -aG dialout $USER), then log out and in again</source>
        <translation>permesso negato. Le porte seriali appartengono al gruppo dialout: aggiungi il tuo utente (sudo usermod -aG dialout $USER), poi esci e rientra</translation>
    </message>
    <message>
        <source>permission denied. Ask the administrator for access to the serial port</source>
        <translation>permesso negato. Chiedi all&apos;amministratore l&apos;accesso alla porta seriale</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Task Windows - USE LOCAL TIME !!!</source>
        <translation>Finestre dei task - USARE L&apos;ORA LOCALE !!!</translation>
    </message>
    <message>
        <source>Task #</source>
        <translation>Task n.</translation>
    </message>
    <message>
        <source>Date (yyyy/mm/dd)</source>
        <translation>Data (aaaa/mm/gg)</translation>
    </message>
    <message>
        <source>Start (hh:mm:ss)</source>
        <translation>Inizio (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Finish (hh:mm:ss)</source>
        <translation>Fine (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Task # takes two digits, for example 03. Complete it or clear the cell.</source>
        <translation>Il task n. ha due cifre, per esempio 03. Completarlo o svuotare la cella.</translation>
    </message>
    <message>
        <source>The date takes every digit: yyyy/mm/dd. Complete it or clear the cell.</source>
        <translation>La data vuole tutte le cifre: aaaa/mm/gg. Completarla o svuotare la cella.</translation>
    </message>
    <message>
        <source>Start takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>L&apos;inizio vuole ore, minuti e secondi: hh:mm:ss. Completarlo o svuotare la cella.</translation>
    </message>
    <message>
        <source>Finish takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>La fine vuole ore, minuti e secondi: hh:mm:ss. Completarla o svuotare la cella.</translation>
    </message>
    <message>
        <source>This task number is listed more than once: this row is the one used.</source>
        <translation>Questo numero di task è in lista più volte: vale questa riga.</translation>
    </message>
    <message>
        <source>This task number is listed above already: this row is not used. Remove it, or correct its task number.</source>
        <translation>Questo numero di task è già più in alto: questa riga non vale. Rimuoverla o correggerne il numero di task.</translation>
    </message>
    <message>
        <source>Can&apos;t read Tasks file</source>
        <translation>Impossibile leggere la lista dei task</translation>
    </message>
</context>
<context>
    <name>quorvel</name>
    <message>
        <source>the language of the window, e.g. de, fr, pt_BR or en (default: the one chosen in the window, else the system&apos;s)</source>
        <translation>la lingua della finestra, p. es. de, fr, pt_BR o en (predefinita: quella scelta nella finestra, altrimenti quella del sistema)</translation>
    </message>
    <message>
        <source>--task &quot;%1&quot; is not a task number from 1 to 99: no task is chosen.</source>
        <translation>--task &quot;%1&quot; non è un numero di task da 1 a 99: nessun task scelto.</translation>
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
        <translation>La finestra dell&apos;operatore: scarica ogni logger GPS collegato a uno dei suoi
cavi (una porta seriale ciascuno) e salva tratti della sua traccia come file
IGC nella cartella dati.
Senza argomenti chiede la cartella dati, partendo dall&apos;ultima usata;
Annulla termina il programma. Qualsiasi altro primo argomento salta la
domanda e usa la directory corrente, a meno che sia la cartella del
programma: allora si prende l&apos;ultima cartella dati usata (altrimenti
Documenti/Quorvel).
La finestra mostra la sua cartella dati sotto il dialogo seriale.</translation>
    </message>
    <message>
        <source> A port on a USB socket is kept as that socket (/dev/serial/by-path), so the cable stays when the ttyUSB numbers change.</source>
        <translation> Una porta su una presa USB è ricordata come quella presa (/dev/serial/by-path), così il cavo resta quando cambiano i numeri ttyUSB.</translation>
    </message>
    <message>
        <source>serial port of a logger&apos;s cable; given again (or NAME,NAME,...) a cable for each, in that order.%1 Default: the cables of the last run, else the port used last, else the first USB serial adapter present, else the first serial port present, else %2. A port that is missing is waited for</source>
        <translation>porta seriale del cavo di un logger; ripetuta (o NOME,NOME,...) un cavo per ciascuna, in quell&apos;ordine.%1 Predefinito: i cavi dell&apos;ultima sessione, altrimenti l&apos;ultima porta usata, altrimenti il primo adattatore USB-seriale presente, altrimenti la prima porta seriale presente, altrimenti %2. Una porta che manca viene attesa</translation>
    </message>
    <message>
        <source>choose task NN of tasks.tsv on the task page at start (1 to 99)</source>
        <translation>scegliere all&apos;avvio il task NN di tasks.tsv nella pagina del task (da 1 a 99)</translation>
    </message>
    <message>
        <source>print this text</source>
        <translation>mostra questo testo</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>mostra la versione</translation>
    </message>
    <message>
        <source>start with &quot;Save automatically&quot; checked on the task page</source>
        <translation>avviare con &quot;Salva automaticamente&quot; spuntato nella pagina del task</translation>
    </message>
    <message>
        <source>any text: use the current directory as the data folder</source>
        <translation>qualsiasi testo: usare la directory corrente come cartella dati</translation>
    </message>
    <message>
        <source>open the pilot screen at start: [N] on screen N (from 1), else on the screen it was shown on last time</source>
        <translation>aprire lo schermo piloti all&apos;avvio: [N] sullo schermo N (da 1), altrimenti su quello dell&apos;ultima volta</translation>
    </message>
</context>
<context>
    <name>quorvel-download</name>
    <message>
        <source>Can&apos;t use data folder %1: %2
</source>
        <translation>Impossibile usare la cartella dati %1: %2
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Loggers file
</source>
        <translation>attenzione: impossibile leggere la lista dei logger
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Tasks file
</source>
        <translation>attenzione: impossibile leggere la lista dei task
</translation>
    </message>
    <message>
        <source>Nothing can be saved: %1
</source>
        <translation>Non si può salvare nulla: %1
</translation>
    </message>
    <message>
        <source>Can&apos;t write log file %1: %2
</source>
        <translation>Impossibile scrivere il file di log %1: %2
</translation>
    </message>
    <message>
        <source> | pilot events %1 | track points %2</source>
        <translation> | eventi pilota %1 | punti traccia %2</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <translation>%1 byte/s</translation>
    </message>
    <message>
        <source>%1 bytes in %2 s, %3 bytes/s</source>
        <translation>%1 byte in %2 s, %3 byte/s</translation>
    </message>
    <message>
        <source>Logger serial number: </source>
        <translation>Numero di serie del logger: </translation>
    </message>
    <message>
        <source>Logger type: </source>
        <translation>Tipo di logger: </translation>
    </message>
    <message>
        <source>Competitor: </source>
        <translation>Concorrente: </translation>
    </message>
    <message>
        <source>Competitor: not found in loggers.tsv
</source>
        <translation>Concorrente: non in loggers.tsv
</translation>
    </message>
    <message>
        <source>Download copy: </source>
        <translation>Copia scaricata: </translation>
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
  --help            mostra questo testo; --version: mostra la versione
  --lang CODE       la lingua dei messaggi, p. es. de, fr, pt_BR o en
                    (predefinita: quella del sistema); ciò che si scrive nei
                    file è uguale in ogni lingua
  --port NAME       la porta seriale del logger; ripetuta (o NAME,NAME,...),
                    più porte servite insieme, ognuna come se fosse sola. Una
                    porta che sparisce (adattatore staccato) viene riprovata
                    ogni secondo e servita di nuovo quando torna: un
                    trasferimento interrotto resta come copia parziale, e il
                    logger che è allora sulla porta viene scaricato per intero
  --once            terminare dopo il primo download completo (per porta)
  --timeout-s N     rinunciare se nessun download si completa in N s, o se una
                    porta sparita non torna entro N s (per porta); senza questa
                    opzione una porta sparita si attende senza limite
  --stall-s N       abbandonare un trasferimento che non porta alcun byte per N
                    secondi (predefinito 30)
  --data DIR        la cartella dati, creata se manca (predefinita: la
                    directory corrente): vi si leggono tasks.tsv e loggers.tsv,
                    vi si scrivono i file IGC
  --log FILE        scrivere il dialogo seriale in FILE, una riga per frase
                    ricevuta, comando, evento del protocollo, pacchetto e record
  --quiet           nessuna riga di avanzamento sull&apos;errore standard
  --utc             mostrare gli orari della tabella dei segmenti in UTC, non in
                    ora locale (le finestre in tasks.tsv sono sempre ora locale)
Dopo ogni download completo:
  --save-task NN    salvare i segmenti che la finestra del task NN di tasks.tsv
                    copre (NN come lo scrive la lista, p. es. 03)
  --save-rows A-B   salvare le righe da A a B della tabella dei segmenti, per il
                    task --task NN
  --competitor ID   n. del concorrente (da 1 a 999, scritto con tre cifre) e
  --names TEXT      nomi dei piloti, per un logger che non è in loggers.tsv
  --day             mostrare la giornata del task --task NN (senza: tra i task
                    la cui finestra è aperta, l&apos;ultimo aperto): ogni concorrente
                    di loggers.tsv salvato, segnato assente o &quot;non ha volato&quot;,
                    scaricato o mancante, dai registri di downloads.csv e dai
                    file IGC della cartella, con i conteggi in testa; poi
                    terminare (codice di uscita 0 o 7; 8 se loggers.tsv non
                    elenca alcun concorrente; 1 se la cartella dati manca o non
                    è leggibile: non viene mai creata)
  --export-task NN  passare il task NN a un programma di classifica, poi
                    terminare: per ogni concorrente di loggers.tsv il
                    salvataggio completo più recente del suo logger principale
                    (il primo che la lista dà per l&apos;id), copiato byte per byte e
                    chiamato
                    &lt;name&gt;.&lt;YYYYMMDD-HHMMSS&gt;.&lt;id CIVL o [CIVLID]&gt;.&lt;id&gt;.igc (nomi
                    in ASCII); il salvataggio di un secondo logger va in backup/
                    accanto. Un file già lì con altri byte non viene mai
                    sovrascritto. Stampa una riga per concorrente; codice di
                    uscita 0 quando ognuno è esportato o segnato, altrimenti 7
  --for fs          nella tracklog_folder che --fsdb FILE dà al task (altrimenti
                    --to DIR, altrimenti la cartella dati)
  --for airscore    in un unico zip task&lt;NN&gt;-airscore.zip in --to DIR
                    (altrimenti la cartella dati), per l&apos;invio in blocco di
                    AirScore
  --fsdb FILE       il .fsdb della gara: nomi dei piloti e id CIVL per id
Ogni file scritto nella cartella dati è registrato in downloads.csv con i
rilievi dei controlli della traccia, che sono anche mostrati dopo ogni download.
Senza il logger:
  --from-copy FILE  salvare da FILE, una copia scaricata scritta da Quorvel
                    (MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;.igc, o -partial.igc), invece
                    di scaricare: nessuna porta viene aperta. Il volo della
                    copia è riportato come dopo un download e salvato con
                    --save-task o --save-rows con le stesse regole, con l&apos;ora
                    di trasferimento della copia: il file è quello che avrebbe
                    fatto il download. Un file che Quorvel non ha scritto, o che
                    non si legge per intero, è rifiutato con il motivo e la
                    riga, e nulla viene salvato
La riga di stato del salvataggio va sull&apos;uscita standard. Con più porte ogni
riga in uscita e del file --log comincia con &quot;NAME: &quot;, la porta a cui
appartiene.
Ogni nuovo logger viene cercato in loggers.tsv com&apos;è sul disco in quel momento,
e un salvataggio rilegge tasks.tsv se è cambiato: altre postazioni possono
modificarli.
Un logger che non si è potuto salvare (non in lista, nessuna finestra del task,
una scrittura fallita) è segnalato sulle righe della sua porta e nel file --log,
e la porta passa al logger seguente; la sessione termina allora con codice di
uscita 4.
Un logger che era andato via (porta persa, o 5 s senza un byte) viene scaricato
di nuovo per intero; una traccia che la cartella ha già non è né copiata né
salvata due volte.
Codici di uscita: 1 uso, 2 porta (non si apre, o manca o è sparita e non c&apos;è
entro --timeout-s), 3 tempo scaduto (nessun download completo in N s),
4 nulla salvato (task o n. non valido, nessuna finestra, selezione vuota,
scrittura fallita, un file --from-copy rifiutato),
5 download incompleto (il logger ha smesso di inviare; quanto arrivato resta in
MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;-partial.igc), 6 fermato (Ctrl+C o una richiesta di
fine durante un trasferimento: quanto arrivato resta nella copia parziale). Una
porta che manca all&apos;avvio si attende come una sparita. Con più porte il processo
termina quando ogni porta ha terminato, con il codice della prima porta della
riga di comando terminata con un codice diverso da 0. --day termina con 0 quando
ogni concorrente di loggers.tsv è contato nel task (salvato, assente o non ha
volato), altrimenti con 7.
</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Controllo traccia (%1): </translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>%1 da risolvere</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 note</translation>
    </message>
    <message>
        <source>quorvel-download: task number &quot;%1&quot; is not from 1 to 99
</source>
        <translation>quorvel-download: il numero di task &quot;%1&quot; non è tra 1 e 99
</translation>
    </message>
    <message>
        <source>quorvel-download: loggers.tsv lists no competitor: nobody can be accounted for in task %1
</source>
        <translation>quorvel-download: loggers.tsv non elenca alcun concorrente: nessuno può essere contato nel task %1
</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2
</source>
        <translation>Impossibile aprire %1 come download: %2
</translation>
    </message>
    <message>
        <source>note: logger %1 is in loggers.tsv; its entry is used</source>
        <translation>nota: il logger %1 è in loggers.tsv; si usa la sua voce</translation>
    </message>
    <message>
        <source>Nothing saved for logger %1: %2</source>
        <translation>Niente salvato per il logger %1: %2</translation>
    </message>
    <message>
        <source>Port %1 stays in service for the next logger; the run will end with exit code %2</source>
        <translation>La porta %1 resta in servizio per il logger successivo; l&apos;esecuzione terminerà con codice di uscita %2</translation>
    </message>
    <message>
        <source>no data from the logger for %1 s</source>
        <translation>nessun dato dal logger per %1 s</translation>
    </message>
    <message>
        <source>No download completed in %1 s</source>
        <translation>Nessun download completato in %1 s</translation>
    </message>
    <message>
        <source>the time limit was reached</source>
        <translation>è stato raggiunto il limite di tempo</translation>
    </message>
    <message>
        <source> (serial ports present: %1)</source>
        <translation> (porte seriali presenti: %1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>l&apos;esecuzione è stata fermata</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>la porta è sparita</translation>
    </message>
    <message>
        <source>Download incomplete for logger %1: %2 after %3 pilot events and %4 track points</source>
        <translation>Download incompleto del logger %1: %2 dopo %3 eventi pilota e %4 punti traccia</translation>
    </message>
    <message>
        <source>no finding
</source>
        <translation>nessun rilievo
</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>  needs action: </source>
        <translation>  da risolvere: </translation>
    </message>
    <message>
        <source>  note: </source>
        <translation>  nota: </translation>
    </message>
    <message>
        <source>quorvel-download: --day needs --task NN: no task in tasks.tsv has a window
</source>
        <translation>quorvel-download: --day richiede --task NN: nessun task in tasks.tsv ha una finestra
</translation>
    </message>
    <message>
        <source>--day takes only --task and --data, not --%1</source>
        <translation>--day accetta solo --task e --data, non --%1</translation>
    </message>
    <message>
        <source>--task given twice</source>
        <translation>--task dato due volte</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 goes with --export-task</source>
        <translation>--%1 va con --export-task</translation>
    </message>
    <message>
        <source>empty port name in --port &apos;%1&apos;</source>
        <translation>nome di porta vuoto in --port &apos;%1&apos;</translation>
    </message>
    <message>
        <source>port %1 given twice</source>
        <translation>porta %1 data due volte</translation>
    </message>
    <message>
        <source>--from-copy given twice</source>
        <translation>--from-copy dato due volte</translation>
    </message>
    <message>
        <source>--from-copy opens no port: --%1 is not taken with it</source>
        <translation>--from-copy non apre porte: --%1 non è accettato con esso</translation>
    </message>
    <message>
        <source>empty file name in --from-copy</source>
        <translation>nome di file vuoto in --from-copy</translation>
    </message>
    <message>
        <source>--port is required</source>
        <translation>--port è obbligatorio</translation>
    </message>
    <message>
        <source>bad value for --%1: &apos;%2&apos;</source>
        <translation>valore non valido per --%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 given twice</source>
        <translation>--%1 dato due volte</translation>
    </message>
    <message>
        <source>--save-task takes neither --save-rows nor --task</source>
        <translation>--save-task non accetta né --save-rows né --task</translation>
    </message>
    <message>
        <source>bad row range for --save-rows: &apos;%1&apos;</source>
        <translation>intervallo di righe non valido per --save-rows: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--save-rows needs --task</source>
        <translation>--save-rows richiede --task</translation>
    </message>
    <message>
        <source>--task, --competitor and --names go with a save option</source>
        <translation>--task, --competitor e --names vanno con un&apos;opzione di salvataggio</translation>
    </message>
    <message>
        <source>--from-copy needs --save-task or --save-rows</source>
        <translation>--from-copy richiede --save-task o --save-rows</translation>
    </message>
    <message>
        <source>--export-task takes only --for, --fsdb, --to and --data, not --%1</source>
        <translation>--export-task accetta solo --for, --fsdb, --to e --data, non --%1</translation>
    </message>
    <message>
        <source>--export-task needs --for fs or --for airscore</source>
        <translation>--export-task richiede --for fs o --for airscore</translation>
    </message>
    <message>
        <source>--for takes fs or airscore, not &apos;%1&apos;</source>
        <translation>--for accetta fs o airscore, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>task number &quot;%1&quot; is not from 1 to 99</source>
        <translation>il numero di task &quot;%1&quot; non è tra 1 e 99</translation>
    </message>
    <message>
        <source>competitor id &quot;%1&quot; is not from 1 to 999</source>
        <translation>il n. concorrente &quot;%1&quot; non è tra 1 e 999</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; is not in %2 (task numbers are matched exactly, e.g. 03)</source>
        <translation>il task &quot;%1&quot; non è in %2 (il numero deve coincidere esattamente, ad es. 03)</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; has no valid window in the task list (date yyyy/mm/dd, start and finish hh:mm:ss)</source>
        <translation>il task &quot;%1&quot; non ha una finestra valida nella lista dei task (data yyyy/mm/dd, inizio e fine hh:mm:ss)</translation>
    </message>
    <message>
        <source>Logger %1 is listed now</source>
        <translation>Il logger %1 ora è in lista</translation>
    </message>
    <message>
        <source>Port %1: the logger refused before is saved</source>
        <translation>Porta %1: il logger rifiutato prima è salvato</translation>
    </message>
    <message>
        <source>rows %1-%2: </source>
        <translation>righe %1-%2: </translation>
    </message>
    <message>
        <source>the segment table has %1 rows</source>
        <translation>la tabella dei segmenti ha %1 righe</translation>
    </message>
    <message>
        <source>no closed segment</source>
        <translation>nessun segmento chiuso</translation>
    </message>
    <message>
        <source>can&apos;t write %1</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <source>this track is incomplete and %1 holds a complete track of competitor %2 for task %3</source>
        <translation>questa traccia è incompleta e %1 contiene una traccia completa del concorrente %2 per il task %3</translation>
    </message>
    <message>
        <source>Received track kept in %1</source>
        <translation>Traccia ricevuta conservata in %1</translation>
    </message>
</context>
<context>
    <name>quorvel::DayTableModel</name>
    <message>
        <source>Id</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilota</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Downloaded (UTC)</source>
        <translation>Scaricato (UTC)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Rilievi</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Segno</translation>
    </message>
</context>
<context>
    <name>quorvel::DeskListModel</name>
    <message>
        <source>on</source>
        <translation>aperta</translation>
    </message>
    <message>
        <source>off</source>
        <translation>chiusa</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilota</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdetto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>Cable / port</source>
        <translation>Cavo / porta</translation>
    </message>
</context>
<context>
    <name>quorvel::PilotScreen</name>
    <message>
        <source>Quorvel pilot screen</source>
        <translation>Schermo piloti di Quorvel</translation>
    </message>
</context>
<context>
    <name>quorvel::TDayDlg</name>
    <message>
        <source>Day</source>
        <translation>Giornata</translation>
    </message>
    <message>
        <source>The task whose competitors are listed</source>
        <translation>Il task di cui sono elencati i concorrenti</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>&amp;Task</translation>
    </message>
    <message>
        <source>&amp;Absent</source>
        <translation>&amp;Assente</translation>
    </message>
    <message>
        <source>Mark the selected competitors absent for the task</source>
        <translation>Segnare i concorrenti scelti come assenti per il task</translation>
    </message>
    <message>
        <source>Did &amp;not fly</source>
        <translation>&amp;Non ha volato</translation>
    </message>
    <message>
        <source>Mark the selected competitors as not flown in the task</source>
        <translation>Segnare i concorrenti scelti come non volati nel task</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Ritira</translation>
    </message>
    <message>
        <source>Take back the marks of the selected competitors</source>
        <translation>Ritirare i segni dei concorrenti scelti</translation>
    </message>
    <message>
        <source>&amp;Open download</source>
        <translation>Apri &amp;download</translation>
    </message>
    <message>
        <source>Show the selected logger&apos;s download copy in the window, to save it without the logger</source>
        <translation>Mostrare nella finestra la copia scaricata del logger scelto, per salvarla senza il logger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close the day view</source>
        <translation>Chiudere la vista della giornata</translation>
    </message>
    <message>
        <source>No task chosen</source>
        <translation>Nessun task scelto</translation>
    </message>
    <message>
        <source>Show %1 in the window, to save it without the logger</source>
        <translation>Mostrare %1 nella finestra, per salvarla senza il logger</translation>
    </message>
    <message>
        <source>Select one logger with a download copy</source>
        <translation>Scegliere un logger con una copia scaricata</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Hand the task&apos;s tracks to a scoring program</source>
        <translation>Passare le tracce del task a un programma di classifica</translation>
    </message>
    <message>
        <source>1 record not yet written</source>
        <translation>1 registrazione non ancora scritta</translation>
    </message>
    <message>
        <source>%1 records not yet written</source>
        <translation>%1 registrazioni non ancora scritte</translation>
    </message>
</context>
<context>
    <name>quorvel::TExportDlg</name>
    <message>
        <source>&amp;FS: each track into the task&apos;s tracklog folder</source>
        <translation>&amp;FS: ogni traccia nella cartella tracklog del task</translation>
    </message>
    <message>
        <source>&amp;AirScore: one zip for the bulk submission</source>
        <translation>&amp;AirScore: uno zip per l&apos;invio in blocco</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>The competition&apos;s .fsdb: pilot names, CIVL ids and the task&apos;s folder</source>
        <translation>Il .fsdb della gara: nomi dei piloti, id CIVL e cartella del task</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Choose the competition&apos;s .fsdb</source>
        <translation>Scegli il .fsdb della gara</translation>
    </message>
    <message>
        <source>.fsdb file</source>
        <translation>File .fsdb</translation>
    </message>
    <message>
        <source>Where the zip goes, or FS&apos;s tracks when the .fsdb gives the task no folder; empty: the data folder</source>
        <translation>Dove va lo zip, o le tracce per FS quando il .fsdb non dà una cartella al task; vuoto: la cartella dati</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Scegli la cartella</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Export the task&apos;s tracks</source>
        <translation>Esporta le tracce del task</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Gara FS (*.fsdb);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>Esporta in</translation>
    </message>
    <message>
        <source>Export task %1</source>
        <translation>Esporta il task %1</translation>
    </message>
    <message>
        <source>Exporting task %1...</source>
        <translation>Esportazione del task %1...</translation>
    </message>
</context>
<context>
    <name>quorvel::TListEditorDlg</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>%1 is 8-bit text (Windows-1252), which cannot hold %2.

Change the entry, or convert the list to UTF-8. Once converted, every other program that reads %1 must read it as UTF-8, or its names will read wrongly there; IGC files saved from then on carry the names&apos; UTF-8 bytes.

Convert %1 to UTF-8?</source>
        <translation>%1 è testo a 8 bit (Windows-1252), che non può contenere %2.

Cambiare la voce o convertire la lista in UTF-8. Una volta convertita, ogni altro programma che legge %1 deve leggerla come UTF-8, altrimenti i nomi vi appariranno sbagliati; i file IGC salvati da allora portano i byte UTF-8 dei nomi.

Convertire %1 in UTF-8?</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Scartare le modifiche?</translation>
    </message>
</context>
<context>
    <name>quorvel::TMainForm</name>
    <message>
        <source>Name cable...</source>
        <translation>Nomina cavo...</translation>
    </message>
    <message>
        <source>Give the cable selected a name the desk knows it by</source>
        <translation>Dare al cavo scelto un nome con cui la postazione lo conosce</translation>
    </message>
    <message>
        <source>Name cable</source>
        <translation>Nomina cavo</translation>
    </message>
    <message>
        <source>Name of the cable (empty: its port&apos;s):</source>
        <translation>Nome del cavo (vuoto: quello della sua porta):</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source> Logger not connected or serial port inactive</source>
        <translation> Logger non collegato o porta seriale inattiva</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>Selected COM port</source>
        <translation>Porta COM scelta</translation>
    </message>
    <message>
        <source>Port is open when led is lit</source>
        <translation>La porta è aperta quando il LED è acceso</translation>
    </message>
    <message>
        <source>&amp;Force download</source>
        <translation>&amp;Riscarica</translation>
    </message>
    <message>
        <source>Download process is fully automatic. You can Force a repetition or Cancel the process</source>
        <translation>Il download è del tutto automatico. Potete farlo ripetere o annullarlo</translation>
    </message>
    <message>
        <source>Time displayed as</source>
        <translation>Ora mostrata in</translation>
    </message>
    <message>
        <source>Select time format</source>
        <translation>Scegliere il formato dell&apos;ora</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>&amp;Local</source>
        <translation>&amp;Locale</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <source>Competitor Id (tree digits). Editable when logger number not in list.</source>
        <translation>N. del concorrente (tre cifre). Modificabile se il logger non è in lista.</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>Mo&amp;difica</translation>
    </message>
    <message>
        <source>Edit logger list (Serial Number - Competitor Id - Competitor Names)</source>
        <translation>Modificare la lista dei logger (N. di serie - N. concorrente - Nomi)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Competitor name(s). Editable when logger number not in list.</source>
        <translation>Nome/i del concorrente. Modificabile se il logger non è in lista.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Logger serial number</source>
        <translation>Numero di serie del logger</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N. serie</translation>
    </message>
    <message>
        <source>Logger type</source>
        <translation>Tipo di logger</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>The folder of the lists and the IGC files</source>
        <translation>La cartella delle liste e dei file IGC</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Cartella dati</translation>
    </message>
    <message>
        <source>Track segment table. Select one or more consecutive rows for manual download.</source>
        <translation>Tabella dei segmenti di traccia. Scegliere una o più righe consecutive per il salvataggio manuale.</translation>
    </message>
    <message>
        <source>Serial dialog window. Minimize it for your comfort.</source>
        <translation>Dialogo seriale. Ridurlo per stare più comodi.</translation>
    </message>
    <message>
        <source>Move to resize track segments table against serial dialog window</source>
        <translation>Trascinare per dividere lo spazio tra la tabella dei segmenti e il dialogo seriale</translation>
    </message>
    <message>
        <source>&amp;Local (%1)</source>
        <translation>&amp;Locale (%1)</translation>
    </message>
    <message>
        <source>Save the changes to the task windows list?</source>
        <translation>Salvare le modifiche alla lista delle finestre dei task?</translation>
    </message>
    <message>
        <source>Save the changes to the logger list?</source>
        <translation>Salvare le modifiche alla lista dei logger?</translation>
    </message>
    <message>
        <source>A download is running: close anyway?</source>
        <translation>Un download è in corso: chiudere comunque?</translation>
    </message>
    <message>
        <source>Open download...</source>
        <translation>Apri download...</translation>
    </message>
    <message>
        <source>Show a download copy again, to save it without the logger</source>
        <translation>Mostrare di nuovo una copia scaricata, per salvarla senza il logger</translation>
    </message>
    <message>
        <source>Open download</source>
        <translation>Apri download</translation>
    </message>
    <message>
        <source>Download copies (MLR-*.igc);;All files (*)</source>
        <translation>Copie scaricate (MLR-*.igc);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>A download is under way: %1 can be opened once it has ended or been cancelled.</source>
        <translation>Un download è in corso: %1 si potrà aprire quando sarà finito o annullato.</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2</source>
        <translation>Impossibile aprire %1 come download: %2</translation>
    </message>
    <message>
        <source> on port %1</source>
        <translation> sulla porta %1</translation>
    </message>
    <message>
        <source> - reopened %1</source>
        <translation> - %1 riaperto</translation>
    </message>
    <message>
        <source>A download is running: remove the cable anyway?</source>
        <translation>Un download è in corso: togliere comunque il cavo?</translation>
    </message>
    <message>
        <source>The desk: a row per cable. Select one to see its download below.</source>
        <translation>La postazione: una riga per cavo. Sceglierne una per vederne il download sotto.</translation>
    </message>
    <message>
        <source>Add cable...</source>
        <translation>Aggiungi cavo...</translation>
    </message>
    <message>
        <source>Serve one more port in this window</source>
        <translation>Servire una porta in più in questa finestra</translation>
    </message>
    <message>
        <source>Add cable</source>
        <translation>Aggiungi cavo</translation>
    </message>
    <message>
        <source>Remove cable</source>
        <translation>Togli cavo</translation>
    </message>
    <message>
        <source>Stop serving the cable selected</source>
        <translation>Smettere di servire il cavo scelto</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>Impossibile usare %1 come cartella dati:
%2</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TOKBottomDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>quorvel::TSelectionPages</name>
    <message>
        <source>&amp;Manual Selection</source>
        <translation>&amp;Manuale</translation>
    </message>
    <message>
        <source>&amp;Task window</source>
        <translation>&amp;Finestra task</translation>
    </message>
    <message>
        <source>Task number (two digits)</source>
        <translation>Numero del task (due cifre)</translation>
    </message>
    <message>
        <source>Tas&amp;k</source>
        <translation>Tas&amp;k</translation>
    </message>
    <message>
        <source>Time of first track point selected in the track segments table</source>
        <translation>Ora del primo punto di traccia scelto nella tabella dei segmenti</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Time of last track point selected in the track segments table</source>
        <translation>Ora dell&apos;ultimo punto di traccia scelto nella tabella dei segmenti</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Number of track points selected for download</source>
        <translation>Numero di punti di traccia scelti per il salvataggio</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Number of pilot events selected for download</source>
        <translation>Numero di eventi pilota scelti per il salvataggio</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save current manual selection to IGC file</source>
        <translation>Salvare la selezione manuale in un file IGC</translation>
    </message>
    <message>
        <source>Task number (select one)</source>
        <translation>Numero del task (sceglierne uno)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Modif&amp;ica</translation>
    </message>
    <message>
        <source>Edit task windows (Task no., Date, Start time, End time)</source>
        <translation>Modificare le finestre dei task (N. task, data, ora d&apos;inizio, ora di fine)</translation>
    </message>
    <message>
        <source>Task date</source>
        <translation>Data del task</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Task window start</source>
        <translation>Inizio della finestra del task</translation>
    </message>
    <message>
        <source>Task window end</source>
        <translation>Fine della finestra del task</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Save current track selection to IGC file</source>
        <translation>Salvare la selezione della traccia in un file IGC</translation>
    </message>
    <message>
        <source>Save &amp;automatically</source>
        <translation>Salvataggio &amp;auto</translation>
    </message>
    <message>
        <source>Save each completed download of a listed logger through the task window</source>
        <translation>Salvare ogni download completo di un logger in lista secondo la finestra del task</translation>
    </message>
    <message>
        <source>Window?</source>
        <translation>Finestra?</translation>
    </message>
    <message>
        <source>%1 holds a complete track of competitor %2 for task %3. Save this incomplete track beside it all the same?</source>
        <translation>%1 contiene una traccia completa del concorrente %2 per il task %3. Salvare comunque questa traccia incompleta accanto?</translation>
    </message>
</context>
<context>
    <name>quorvel::TSerialNumbersDlg</name>
    <message>
        <source>serial number</source>
        <translation>numero di serie</translation>
    </message>
    <message>
        <source>Can&apos;t write Loggers file</source>
        <translation>Impossibile scrivere la lista dei logger</translation>
    </message>
    <message>
        <source>%1: %2 %3, not %4 %5</source>
        <translation>%1: %2 %3, non %4 %5</translation>
    </message>
    <message>
        <source>A serial number is listed for more than one competitor; a logger is looked up by its first row only:

%1

Correct or remove the rows marked in the list.</source>
        <translation>Un numero di serie è in lista per più di un concorrente; un logger è cercato solo con la sua prima riga:

%1

Correggere o rimuovere le righe segnate nella lista.</translation>
    </message>
    <message>
        <source>One row per logger: its Serial Number exactly as the logger reports it, the competitor&apos;s id in Comp # (three digits) and the competitor&apos;s name or names.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to loggers.tsv in the data folder: one line per row, the three fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Una riga per logger: il suo numero di serie esattamente come lo riporta il logger, il numero del concorrente in N. conc. (tre cifre) e il nome o i nomi del concorrente.

Giù sull&apos;ultima riga aggiunge una riga; Su su un&apos;ultima riga vuota la toglie.

OK salva la lista in loggers.tsv nella cartella dati: una linea per riga, i tre campi separati da tabulazioni, linee terminate da CR LF. Annulla propone di scartare le modifiche e rileggere il file.</translation>
    </message>
    <message>
        <source>&amp;Names from FS...</source>
        <translation>&amp;Nomi da FS...</translation>
    </message>
    <message>
        <source>Take each row&apos;s names from the FS competition (.fsdb) by its Comp #</source>
        <translation>Prendere i nomi di ogni riga dalla gara FS (.fsdb) in base al suo N. conc.</translation>
    </message>
    <message>
        <source>Some names of %1 hold letters that the list&apos;s 8-bit text cannot. Turn the list into UTF-8, which holds them all?</source>
        <translation>Alcuni nomi di %1 hanno lettere che il testo a 8 bit della lista non può contenere. Convertire la lista in UTF-8, che le contiene tutte?</translation>
    </message>
    <message>
        <source>%1 of %2 rows took their names from %3.</source>
        <translation>%1 di %2 righe hanno preso i nomi da %3.</translation>
    </message>
    <message>
        <source>

No participant of the .fsdb has Comp # %1.</source>
        <translation>

Nessun partecipante del .fsdb ha il N. conc. %1.</translation>
    </message>
    <message>
        <source>Names from FS</source>
        <translation>Nomi da FS</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Gara FS (*.fsdb);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>quorvel::TTaskWindowsDlg</name>
    <message>
        <source>task number</source>
        <translation>numero di task</translation>
    </message>
    <message>
        <source>Can&apos;t write tasks file</source>
        <translation>Impossibile scrivere la lista dei task</translation>
    </message>
    <message>
        <source>One row per task window, in local time: Task # (two digits), Date (yyyy/mm/dd), Start and Finish (hh:mm:ss) on that date.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to tasks.tsv in the data folder: one line per row, the four fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Una riga per finestra di task, in ora locale: Task n. (due cifre), Data (aaaa/mm/gg), Inizio e Fine (hh:mm:ss) in quella data.

Giù sull&apos;ultima riga aggiunge una riga; Su su un&apos;ultima riga vuota la toglie.

OK salva la lista in tasks.tsv nella cartella dati: una linea per riga, i quattro campi separati da tabulazioni, linee terminate da CR LF. Annulla propone di scartare le modifiche e rileggere il file.</translation>
    </message>
</context>
<context>
    <name>quorvel::TVerdictPanel</name>
    <message>
        <source>Track check</source>
        <translation>Controllo traccia</translation>
    </message>
    <message>
        <source>Findings of the track checks; no file is changed</source>
        <translation>Rilievi dei controlli della traccia; nessun file viene cambiato</translation>
    </message>
    <message>
        <source>Da&amp;y...</source>
        <translation>&amp;Giornata...</translation>
    </message>
    <message>
        <source>Who of the logger list is saved, marked or missing for a task</source>
        <translation>Chi della lista dei logger è salvato, segnato o mancante per un task</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Nessun rilievo</translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>%1 da sistemare</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 note</translation>
    </message>
    <message>
        <source>Track check: %1</source>
        <translation>Controllo traccia: %1</translation>
    </message>
    <message>
        <source>No track yet</source>
        <translation>Ancora nessuna traccia</translation>
    </message>
    <message>
        <source>&amp;Pilot screen...</source>
        <translation>Schermo &amp;piloti...</translation>
    </message>
    <message>
        <source>Each cable&apos;s outcome in big words on a screen facing the pilots</source>
        <translation>L&apos;esito di ogni cavo a caratteri grandi su uno schermo rivolto ai piloti</translation>
    </message>
</context>
<context>
    <name>quorvel::TrackPreview</name>
    <message>
        <source>No track</source>
        <translation>Nessuna traccia</translation>
    </message>
    <message>
        <source>  event </source>
        <translation>  evento </translation>
    </message>
    <message>
        <source>event </source>
        <translation>evento </translation>
    </message>
</context>
</TS>
