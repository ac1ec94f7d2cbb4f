<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>About</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Downloads GPS loggers at flying competitions and saves their flights as IGC files.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;br&gt;This program comes with ABSOLUTELY NO WARRANTY. You may redistribute it under the terms of that licence.&lt;/p&gt;&lt;p&gt;Runs on Qt %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Stahuje GPS loggery na leteckých soutěžích a ukládá jejich lety jako soubory IGC.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, verze 3 nebo jakákoli pozdější (GPL-3.0-or-later).&lt;br&gt;Tento program je poskytován BEZ JAKÉKOLI ZÁRUKY. Smíte jej šířit za podmínek této licence.&lt;/p&gt;&lt;p&gt;Běží na Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>O programu Quorvel</translation>
    </message>
</context>
<context>
    <name>Cables</name>
    <message>
        <source>
Now </source>
        <translation>
Nyní </translation>
    </message>
    <message>
        <source>
Nothing plugged in there now</source>
        <translation>
Nyní tam není nic zapojeno</translation>
    </message>
</context>
<context>
    <name>CopyWords</name>
    <message>
        <source>not what a download copy holds here</source>
        <translation>kopie stažení zde obsahuje něco jiného</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>soubor nelze přečíst</translation>
    </message>
    <message>
        <source>the file is larger than any download copy</source>
        <translation>soubor je větší než jakákoli kopie stažení</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>the line is cut off or does not end in CR LF</source>
        <translation>řádek je useknutý nebo nekončí CR LF</translation>
    </message>
    <message>
        <source>the name is not this copy&apos;s (MLR-&lt;serial&gt;-&lt;YYYYMMDD&gt;-&lt;hhmmss&gt;.igc)</source>
        <translation>název neodpovídá této kopii (MLR-&lt;sériové&gt;-&lt;RRRRMMDD&gt;-&lt;hhmmss&gt;.igc)</translation>
    </message>
    <message>
        <source>changed since Quorvel wrote it</source>
        <translation>změněn od chvíle, kdy ho zapsal Quorvel</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>řádek %1: %2</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 can&apos;t be created</source>
        <translation>%1 nelze vytvořit</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read</source>
        <translation>%1 nelze přečíst</translation>
    </message>
    <message>
        <source>No file can be written in it</source>
        <translation>Nelze do ní zapsat žádný soubor</translation>
    </message>
    <message>
        <source>Quorvel is installed in it; the data belong in a folder of your own.</source>
        <translation>Je v ní nainstalován Quorvel; data patří do vlastní složky.</translation>
    </message>
    <message>
        <source>It can&apos;t be opened.</source>
        <translation>Nelze ji otevřít.</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>%1 nelze použít jako datovou složku:
%2</translation>
    </message>
    <message>
        <source>Please, select a directory to store downloaded tracks</source>
        <translation>Vyberte složku pro stažené tracklogy</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t use that directory. Select a different one</source>
        <translation>Tuto složku nelze použít. Vyberte jinou</translation>
    </message>
</context>
<context>
    <name>DayWords</name>
    <message>
        <source>missing</source>
        <translation>chybí</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>staženo</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>uloženo</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>nepřítomen</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>neletěl</translation>
    </message>
    <message>
        <source>%1 of %2 accounted for in task %3: %4 saved</source>
        <translation>Započteno %1 z %2 v úloze %3: uloženo %4</translation>
    </message>
    <message>
        <source>, %1 absent</source>
        <translation>, nepřítomno %1</translation>
    </message>
    <message>
        <source>, %1 did not fly</source>
        <translation>, neletělo %1</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; nikdo nechybí</translation>
    </message>
    <message>
        <source>; %1 missing</source>
        <translation>; chybí %1</translation>
    </message>
    <message>
        <source>; 1 logger not in loggers.tsv not saved</source>
        <translation>; 1 logger mimo loggers.tsv neuložen</translation>
    </message>
    <message>
        <source>; %1 loggers not in loggers.tsv not saved</source>
        <translation>; loggery mimo loggers.tsv neuložené: %1</translation>
    </message>
    <message>
        <source>Logger %1 is not in loggers.tsv: downloaded %2</source>
        <translation>Logger %1 není v loggers.tsv: stažen %2</translation>
    </message>
    <message>
        <source>, partial</source>
        <translation>, částečné</translation>
    </message>
    <message>
        <source> (%1 downloads)</source>
        <translation> (stažení: %1)</translation>
    </message>
    <message>
        <source>, not saved</source>
        <translation>, neuložen</translation>
    </message>
    <message>
        <source>, saved as %1</source>
        <translation>, uložen jako %1</translation>
    </message>
    <message>
        <source>Journal not read: %1</source>
        <translation>Deník nepřečten: %1</translation>
    </message>
    <message>
        <source>1 line of %1 not taken (damaged or edited by hand)</source>
        <translation>1 řádek z %1 nepřevzat (poškozený nebo ručně upravený)</translation>
    </message>
    <message>
        <source>%1 lines of %2 not taken (damaged or edited by hand)</source>
        <translation>Řádků z %2 nepřevzato (poškozené nebo ručně upravené): %1</translation>
    </message>
    <message>
        <source>, file gone</source>
        <translation>, soubor zmizel</translation>
    </message>
    <message>
        <source> (incomplete)</source>
        <translation> (neúplný)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts)</source>
        <translation> (platí verze %1 z %2)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; their fixes differ)</source>
        <translation> (platí verze %1 z %2; jejich body se liší)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; same fixes)</source>
        <translation> (platí verze %1 z %2; stejné body)</translation>
    </message>
    <message>
        <source>1 recorded save gone</source>
        <translation>1 zaznamenané uložení zmizelo</translation>
    </message>
    <message>
        <source>%1 recorded saves gone</source>
        <translation>zaznamenaných uložení zmizelo: %1</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nezaznamenáno</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>exported</source>
        <translation>exportován</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>nepřítomen</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>neletěl</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>chybí</translation>
    </message>
    <message>
        <source>only a partial</source>
        <translation>jen částečné</translation>
    </message>
    <message>
        <source>only a backup</source>
        <translation>jen záloha</translation>
    </message>
    <message>
        <source>not exported</source>
        <translation>neexportován</translation>
    </message>
    <message>
        <source>Task %1 for %2: </source>
        <translation>Úloha %1 pro %2: </translation>
    </message>
    <message>
        <source>%1 of %2 exported or marked</source>
        <translation>exportováno nebo označeno %1 z %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; nikdo nechybí</translation>
    </message>
    <message>
        <source>; %1 not: %2</source>
        <translation>; %1 ne: %2</translation>
    </message>
    <message>
        <source>Into: %1</source>
        <translation>Do: %1</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nic nezapsáno</translation>
    </message>
    <message>
        <source>exported as %1 (already there)</source>
        <translation>exportován jako %1 (už tam byl)</translation>
    </message>
    <message>
        <source>exported as %1</source>
        <translation>exportován jako %1</translation>
    </message>
    <message>
        <source>; backup: </source>
        <translation>; záloha: </translation>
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
        <translation> v %1 v úseku %2</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> v %1</translation>
    </message>
    <message>
        <source>time goes back</source>
        <translation>čas jde zpět</translation>
    </message>
    <message>
        <source> (times: %1)</source>
        <translation> (krát: %1)</translation>
    </message>
    <message>
        <source>time repeats</source>
        <translation>čas se opakuje</translation>
    </message>
    <message>
        <source>gap of %1</source>
        <translation>mezera %1</translation>
    </message>
    <message>
        <source> (longest of %1)</source>
        <translation> (nejdelší z %1)</translation>
    </message>
    <message>
        <source>climb of %1 m/s</source>
        <translation>stoupání %1 m/s</translation>
    </message>
    <message>
        <source>sink of %1 m/s</source>
        <translation>klesání %1 m/s</translation>
    </message>
    <message>
        <source> (fastest of %1)</source>
        <translation> (nejrychlejší z %1)</translation>
    </message>
    <message>
        <source>fix at latitude and longitude 0</source>
        <translation>bod na šířce a délce 0</translation>
    </message>
    <message>
        <source> (fixes: %1)</source>
        <translation> (bodů: %1)</translation>
    </message>
    <message>
        <source>altitude of %1 m</source>
        <translation>výška %1 m</translation>
    </message>
    <message>
        <source>date %1 is %2 weeks early (GPS week rollover): flown on %3?</source>
        <translation>datum %1 je o %2 týdnů dříve (přetečení týdnů GPS): letěno %3?</translation>
    </message>
    <message>
        <source>fix dated %1 %2, %3 in the future</source>
        <translation>bod s datem %1 %2, %3 v budoucnosti</translation>
    </message>
    <message>
        <source>no fix in the task window %1 %2 to %3</source>
        <translation>žádný bod v okně úlohy %1 %2 až %3</translation>
    </message>
    <message>
        <source>no fix</source>
        <translation>žádný bod</translation>
    </message>
    <message>
        <source>only 1 fix</source>
        <translation>jen 1 bod</translation>
    </message>
    <message>
        <source>only %1 fixes</source>
        <translation>počet bodů: jen %1</translation>
    </message>
    <message>
        <source>recording interval %1</source>
        <translation>interval záznamu %1</translation>
    </message>
    <message>
        <source>first fix at %1, %2 after the task window opened</source>
        <translation>první bod v %1, %2 po otevření okna úlohy</translation>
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
        <translation>skok %1 za %2</translation>
    </message>
    <message>
        <source>newest flight</source>
        <translation>nejnovější let</translation>
    </message>
    <message>
        <source>partial copy</source>
        <translation>částečná kopie</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>úloha %1</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Kontrola tracklogu (%1): </translation>
    </message>
    <message>
        <source>no finding</source>
        <translation>bez zjištění</translation>
    </message>
</context>
<context>
    <name>FsdbRead</name>
    <message>
        <source>not an .fsdb file: %1 at line %2</source>
        <translation>není soubor .fsdb: %1 na řádku %2</translation>
    </message>
    <message>
        <source>not an .fsdb file: no FsCompetition in it</source>
        <translation>není soubor .fsdb: neobsahuje FsCompetition</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>%1 nelze přečíst</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Quorvel speaks %1 from its next start.</source>
        <translation>Quorvel bude od příštího spuštění mluvit jazykem: %1.</translation>
    </message>
    <message>
        <source>Quorvel speaks the system&apos;s language from its next start.</source>
        <translation>Quorvel bude od příštího spuštění mluvit jazykem systému.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Jazyk systému</translation>
    </message>
</context>
<context>
    <name>LedgerWords</name>
    <message>
        <source>The ledger&apos;s journal can&apos;t be written now</source>
        <translation>Deník evidence teď nelze zapsat</translation>
    </message>
    <message>
        <source>; 1 line is kept and written at the next chance</source>
        <translation>; 1 řádek je podržen a zapíše se při další příležitosti</translation>
    </message>
    <message>
        <source>; %1 lines are kept and written at the next chance</source>
        <translation>; řádků podržených k zápisu při další příležitosti: %1</translation>
    </message>
    <message>
        <source>1 ledger line is kept and written at the next chance</source>
        <translation>1 řádek evidence je podržen a zapíše se při další příležitosti</translation>
    </message>
    <message>
        <source>%1 ledger lines are kept and written at the next chance</source>
        <translation>Řádků evidence podržených k zápisu při další příležitosti: %1</translation>
    </message>
    <message>
        <source>%1 can&apos;t be replaced now</source>
        <translation>%1 teď nelze nahradit</translation>
    </message>
    <message>
        <source>; it is rebuilt at the next chance</source>
        <translation>; při další příležitosti se sestaví znovu</translation>
    </message>
</context>
<context>
    <name>ListEditorDlg</name>
    <message>
        <source>(removed)</source>
        <translation>(odstraněn)</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1, or added a row with the same %2, since you opened it:
</source>
        <translation>Jiná stanice od vašeho otevření změnila stejné řádky %1 nebo přidala řádek se stejnou hodnotou (%2):
</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1 since you opened it:
</source>
        <translation>Jiná stanice od vašeho otevření změnila stejné řádky %1:
</translation>
    </message>
    <message>
        <source>
Yours: %1
Theirs: %2
</source>
        <translation>
Vaše: %1
Její: %2
</translation>
    </message>
    <message>
        <source>
... and %1 more rows
</source>
        <translation>
... a další řádky: %1
</translation>
    </message>
    <message>
        <source>
Keep your rows or theirs? All other changes of both are kept.</source>
        <translation>
Ponechat vaše řádky, nebo její? Všechny ostatní změny obou zůstanou.</translation>
    </message>
</context>
<context>
    <name>LoggerList</name>
    <message>
        <source>Serial Numbers</source>
        <translation>Sériová čísla</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Comp #</source>
        <translation>Č. záv.</translation>
    </message>
    <message>
        <source>Comp Name(s)</source>
        <translation>Jméno (jména)</translation>
    </message>
    <message>
        <source>Comp # takes three digits, for example 007. Complete it or clear the cell.</source>
        <translation>Č. záv. má tři číslice, například 007. Doplňte je nebo vyprázdněte buňku.</translation>
    </message>
    <message>
        <source>This serial number is listed more than once: this row is the one used.</source>
        <translation>Toto sériové číslo je v seznamu vícekrát: platí tento řádek.</translation>
    </message>
    <message>
        <source>This serial number is listed above already: this row is not used. Remove it, or correct its serial number.</source>
        <translation>Toto sériové číslo je už výše: tento řádek neplatí. Odstraňte ho nebo opravte jeho sériové číslo.</translation>
    </message>
    <message>
        <source>Can&apos;t read Loggers file</source>
        <translation>Seznam loggerů nelze přečíst</translation>
    </message>
</context>
<context>
    <name>PilotScreen</name>
    <message>
        <source>Screen %1: %2 (%3 x %4)</source>
        <translation>Obrazovka %1: %2 (%3 x %4)</translation>
    </message>
    <message>
        <source>Close the pilot screen</source>
        <translation>Zavřít obrazovku pilotů</translation>
    </message>
    <message>
        <source>Pilot screen</source>
        <translation>Obrazovka pilotů</translation>
    </message>
    <message>
        <source>Show the pilot screen on:</source>
        <translation>Zobrazit obrazovku pilotů na:</translation>
    </message>
</context>
<context>
    <name>PilotTile</name>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Plug in your logger</source>
        <translation>Připojte svůj logger</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahuji</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 bod</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>bodů: %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Bez zjištění</translation>
    </message>
    <message>
        <source>A finding: see the desk</source>
        <translation>Zjištění: jděte ke stolu</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Neuloženo</translation>
    </message>
    <message>
        <source>See the desk</source>
        <translation>Jděte ke stolu</translation>
    </message>
    <message>
        <source>Logger not listed</source>
        <translation>Logger není v seznamu</translation>
    </message>
    <message>
        <source>Cable not ready</source>
        <translation>Kabel není připraven</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Port of the new cable:</source>
        <translation>Port nového kabelu:</translation>
    </message>
</context>
<context>
    <name>QtListPrompts</name>
    <message>
        <source>Keep mine</source>
        <translation>Ponechat moje</translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Ponechat její</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Převést na UTF-8</translation>
    </message>
    <message>
        <source>Back to the cell</source>
        <translation>Zpět do buňky</translation>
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
        <translation>Začátek</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Mezera</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Zazn.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Události</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source> (%1 errors)</source>
        <translation> (chyby: %1)</translation>
    </message>
    <message>
        <source> Logger %1 again: same track as %2, nothing new</source>
        <translation> Logger %1 znovu: stejný tracklog jako %2, nic nového</translation>
    </message>
    <message>
        <source> Download complete</source>
        <translation> Stahování dokončeno</translation>
    </message>
    <message>
        <source>. The logger holds no track</source>
        <translation>. Logger nemá žádný tracklog</translation>
    </message>
    <message>
        <source>The download copy</source>
        <translation>Kopii stažení</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be saved</source>
        <translation>%1 nelze uložit</translation>
    </message>
    <message>
        <source>. You may save track...</source>
        <translation>. Tracklog lze uložit...</translation>
    </message>
    <message>
        <source>logger %1 not listed</source>
        <translation>logger %1 není v seznamu</translation>
    </message>
    <message>
        <source>no valid competitor id</source>
        <translation>žádné platné číslo závodníka</translation>
    </message>
    <message>
        <source>choose a task</source>
        <translation>zvolte úlohu</translation>
    </message>
    <message>
        <source>choose a task window</source>
        <translation>zvolte okno úlohy</translation>
    </message>
    <message>
        <source>window selects no segment</source>
        <translation>okno nezahrnuje žádný úsek</translation>
    </message>
    <message>
        <source>the selection holds no track point</source>
        <translation>výběr nemá žádný bod tracklogu</translation>
    </message>
    <message>
        <source> Cancelled at %1 points</source>
        <translation> Zrušeno, bodů: %1</translation>
    </message>
    <message>
        <source>, kept in %1</source>
        <translation>, uloženo v %1</translation>
    </message>
    <message>
        <source>. Force download gets all</source>
        <translation>. Stáhnout znovu přinese vše</translation>
    </message>
    <message>
        <source> Port lost before any track point: nothing kept</source>
        <translation> Port ztracen před prvním bodem: nic neuloženo</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy kept in %2</source>
        <translation> Port ztracen, bodů: %1: částečná kopie uložena v %2</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy not saved</source>
        <translation> Port ztracen, bodů: %1: částečná kopie neuložena</translation>
    </message>
    <message>
        <source> %1 saved automatically</source>
        <translation> %1 uloženo automaticky</translation>
    </message>
    <message>
        <source> %1 saved</source>
        <translation> %1 uloženo</translation>
    </message>
    <message>
        <source> (incomplete track)</source>
        <translation> (neúplný tracklog)</translation>
    </message>
    <message>
        <source> %1 holds this track already: nothing saved</source>
        <translation> %1 už tento tracklog obsahuje: nic neuloženo</translation>
    </message>
    <message>
        <source> %1 couldn&apos;t be saved</source>
        <translation> %1 nelze uložit</translation>
    </message>
    <message>
        <source> Not saved automatically: %1</source>
        <translation> Neuloženo automaticky: %1</translation>
    </message>
    <message>
        <source> Reopened %1</source>
        <translation> Znovu otevřeno: %1</translation>
    </message>
    <message>
        <source> Serial port open</source>
        <translation> Sériový port otevřen</translation>
    </message>
    <message>
        <source> Waiting for port %1</source>
        <translation> Čekám na port %1</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1</source>
        <translation> Zvolený port nelze otevřít: %1</translation>
    </message>
    <message>
        <source> Port %1 lost: plug the cable back in</source>
        <translation> Port %1 ztracen: zapojte kabel znovu</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting up to %3 s for it to come back</source>
        <translation> Port %1 ztracen: %2. Na návrat čekám až %3 s</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting for it to come back</source>
        <translation> Port %1 ztracen: %2. Čekám na návrat</translation>
    </message>
    <message>
        <source> Port %1 back: serving it again</source>
        <translation> Port %1 je zpět: znovu obsluhován</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1: %2</source>
        <translation> Zvolený port nelze otevřít: %1: %2</translation>
    </message>
    <message>
        <source> No data for %1 s (%2 events, %3 points). Cancel?</source>
        <translation> Žádná data už %1 s (události: %2, body: %3). Zrušit?</translation>
    </message>
    <message>
        <source> Logger not connected or logger&apos;s serial port inactive</source>
        <translation> Logger není připojen nebo jeho sériový port není aktivní</translation>
    </message>
    <message>
        <source> Logger identified. Requesting pilot events...</source>
        <translation> Logger rozpoznán. Žádám o události pilota...</translation>
    </message>
    <message>
        <source> Downloading pilot events...</source>
        <translation> Stahuji události pilota...</translation>
    </message>
    <message>
        <source> Requesting track...</source>
        <translation> Žádám o tracklog...</translation>
    </message>
    <message>
        <source> Downloading track...</source>
        <translation> Stahuji tracklog...</translation>
    </message>
    <message>
        <source> Line error: downloading the logger again...</source>
        <translation> Chyba linky: stahuji logger znovu...</translation>
    </message>
    <message>
        <source>permission denied. Serial ports belong to the dialout group: add your user to it (sudo usermod -aG dialout $USER), then log out and in again</source>
        <translation>přístup odepřen. Sériové porty patří skupině dialout: přidejte do ní svého uživatele (sudo usermod -aG dialout $USER), pak se odhlaste a znovu přihlaste</translation>
    </message>
    <message>
        <source>permission denied. Ask the administrator for access to the serial port</source>
        <translation>přístup odepřen. Požádejte správce o přístup k sériovému portu</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Task Windows - USE LOCAL TIME !!!</source>
        <translation>Okna úloh - POUŽÍVEJTE MÍSTNÍ ČAS !!!</translation>
    </message>
    <message>
        <source>Task #</source>
        <translation>Úloha č.</translation>
    </message>
    <message>
        <source>Date (yyyy/mm/dd)</source>
        <translation>Datum (rrrr/mm/dd)</translation>
    </message>
    <message>
        <source>Start (hh:mm:ss)</source>
        <translation>Začátek (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Finish (hh:mm:ss)</source>
        <translation>Konec (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Task # takes two digits, for example 03. Complete it or clear the cell.</source>
        <translation>Číslo úlohy má dvě číslice, například 03. Doplňte je nebo vyprázdněte buňku.</translation>
    </message>
    <message>
        <source>The date takes every digit: yyyy/mm/dd. Complete it or clear the cell.</source>
        <translation>Datum potřebuje všechny číslice: rrrr/mm/dd. Doplňte je nebo vyprázdněte buňku.</translation>
    </message>
    <message>
        <source>Start takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>Začátek potřebuje hodiny, minuty a sekundy: hh:mm:ss. Doplňte jej nebo vyprázdněte buňku.</translation>
    </message>
    <message>
        <source>Finish takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>Konec potřebuje hodiny, minuty a sekundy: hh:mm:ss. Doplňte jej nebo vyprázdněte buňku.</translation>
    </message>
    <message>
        <source>This task number is listed more than once: this row is the one used.</source>
        <translation>Toto číslo úlohy je v seznamu vícekrát: platí tento řádek.</translation>
    </message>
    <message>
        <source>This task number is listed above already: this row is not used. Remove it, or correct its task number.</source>
        <translation>Toto číslo úlohy je už výše: tento řádek neplatí. Odstraňte ho nebo opravte jeho číslo úlohy.</translation>
    </message>
    <message>
        <source>Can&apos;t read Tasks file</source>
        <translation>Seznam úloh nelze přečíst</translation>
    </message>
</context>
<context>
    <name>quorvel</name>
    <message>
        <source>the language of the window, e.g. de, fr, pt_BR or en (default: the one chosen in the window, else the system&apos;s)</source>
        <translation>jazyk okna, např. de, fr, pt_BR nebo en (výchozí: zvolený v okně, jinak jazyk systému)</translation>
    </message>
    <message>
        <source>--task &quot;%1&quot; is not a task number from 1 to 99: no task is chosen.</source>
        <translation>--task &quot;%1&quot; není číslo úlohy od 1 do 99: žádná úloha není zvolena.</translation>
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
        <translation>Okno operátora: stáhne každý GPS logger zapojený do jednoho z jeho kabelů
(každý na svém sériovém portu) a uloží úseky jeho tracklogu jako soubory
IGC do datové složky.
Bez argumentů se zeptá na datovou složku, počínaje naposledy použitou;
Zrušit ukončí program. Jakýkoli jiný první argument otázku přeskočí a použije
aktuální adresář, pokud to není složka programu: pak se vezme naposledy
použitá datová složka (jinak Dokumenty/Quorvel).
Okno ukazuje svou datovou složku pod sériovým dialogem.</translation>
    </message>
    <message>
        <source> A port on a USB socket is kept as that socket (/dev/serial/by-path), so the cable stays when the ttyUSB numbers change.</source>
        <translation> Port na zásuvce USB se pamatuje jako tato zásuvka (/dev/serial/by-path), aby kabel zůstal, když se čísla ttyUSB změní.</translation>
    </message>
    <message>
        <source>serial port of a logger&apos;s cable; given again (or NAME,NAME,...) a cable for each, in that order.%1 Default: the cables of the last run, else the port used last, else the first USB serial adapter present, else the first serial port present, else %2. A port that is missing is waited for</source>
        <translation>sériový port kabelu loggeru; opakovaně (nebo NÁZEV,NÁZEV,...) kabel pro každý, v tomto pořadí.%1 Výchozí: kabely posledního běhu, jinak naposledy použitý port, jinak první přítomný převodník USB-sériový port, jinak první přítomný sériový port, jinak %2. Na chybějící port se čeká</translation>
    </message>
    <message>
        <source>choose task NN of tasks.tsv on the task page at start (1 to 99)</source>
        <translation>při spuštění zvolit úlohu NN z tasks.tsv na stránce úlohy (1 až 99)</translation>
    </message>
    <message>
        <source>print this text</source>
        <translation>vypsat tento text</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>vypsat verzi</translation>
    </message>
    <message>
        <source>start with &quot;Save automatically&quot; checked on the task page</source>
        <translation>spustit se zaškrtnutým &quot;Ukládat automaticky&quot; na stránce úlohy</translation>
    </message>
    <message>
        <source>any text: use the current directory as the data folder</source>
        <translation>libovolný text: použít aktuální adresář jako datovou složku</translation>
    </message>
    <message>
        <source>open the pilot screen at start: [N] on screen N (from 1), else on the screen it was shown on last time</source>
        <translation>při startu otevřít obrazovku pilotů: [N] na obrazovce N (od 1), jinak na té z minula</translation>
    </message>
</context>
<context>
    <name>quorvel-download</name>
    <message>
        <source>Can&apos;t use data folder %1: %2
</source>
        <translation>Datovou složku %1 nelze použít: %2
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Loggers file
</source>
        <translation>varování: seznam loggerů nelze přečíst
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Tasks file
</source>
        <translation>varování: seznam úloh nelze přečíst
</translation>
    </message>
    <message>
        <source>Nothing can be saved: %1
</source>
        <translation>Nic nelze uložit: %1
</translation>
    </message>
    <message>
        <source>Can&apos;t write log file %1: %2
</source>
        <translation>Soubor záznamu %1 nelze zapsat: %2
</translation>
    </message>
    <message>
        <source> | pilot events %1 | track points %2</source>
        <translation> | události pilota %1 | body tracklogu %2</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <translation>%1 bajtů/s</translation>
    </message>
    <message>
        <source>%1 bytes in %2 s, %3 bytes/s</source>
        <translation>%1 bajtů za %2 s, %3 bajtů/s</translation>
    </message>
    <message>
        <source>Logger serial number: </source>
        <translation>Sériové číslo loggeru: </translation>
    </message>
    <message>
        <source>Logger type: </source>
        <translation>Typ loggeru: </translation>
    </message>
    <message>
        <source>Competitor: </source>
        <translation>Závodník: </translation>
    </message>
    <message>
        <source>Competitor: not found in loggers.tsv
</source>
        <translation>Závodník: není v loggers.tsv
</translation>
    </message>
    <message>
        <source>Download copy: </source>
        <translation>Kopie stažení: </translation>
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
  --help            vypsat tento text; --version: vypsat verzi
  --lang CODE       jazyk zpráv, např. de, fr, pt_BR nebo en (výchozí: jazyk
                    systému); co se zapisuje do souborů, je ve všech jazycích
                    stejné
  --port NAME       sériový port loggeru; opakovaně (nebo NAME,NAME,...) více
                    portů najednou, každý jako by byl sám. Port, který zmizí
                    (vytažený převodník), se zkouší každou sekundu a znovu
                    obsluhuje, když se vrátí: přerušený přenos zůstane jako
                    částečná kopie a logger, který je pak na portu, se stáhne
                    celý
  --once            skončit po prvním dokončeném stažení (na každém portu)
  --timeout-s N     vzdát to, když se za N s nedokončí žádné stažení nebo když
                    se zmizelý port do N s nevrátí (na každém portu); bez této
                    volby se na zmizelý port čeká bez omezení
  --stall-s N       opustit přenos, který N sekund nepřinese žádný bajt
                    (výchozí 30)
  --data DIR        datová složka, vytvořená, když chybí (výchozí: aktuální
                    adresář): čtou se z ní tasks.tsv a loggers.tsv, zapisují se
                    do ní soubory IGC
  --log FILE        zapsat sériový dialog do FILE, řádek na každou přijatou
                    větu, příkaz, událost protokolu, paket a záznam
  --quiet           žádný řádek průběhu na standardním chybovém výstupu
  --utc             ukazovat časy tabulky úseků v UTC, ne v místním čase (okna
                    úloh v tasks.tsv jsou vždy v místním čase)
Po každém dokončeném stažení:
  --save-task NN    uložit úseky, které pokrývá okno úlohy NN z tasks.tsv (NN
                    přesně jak ho píše seznam, např. 03)
  --save-rows A-B   uložit řádky A až B tabulky úseků, pro úlohu --task NN
  --competitor ID   číslo závodníka (1 až 999, psané třemi číslicemi) a
  --names TEXT      jména pilotů, pro logger, který není v loggers.tsv
  --day             vypsat den úlohy --task NN (bez ní: z úloh, jejichž okno se
                    otevřelo, naposledy otevřenou): každý závodník z loggers.tsv
                    uložen, označen jako nepřítomen nebo &quot;neletěl&quot;, stažen nebo
                    chybí, podle deníků downloads.csv a souborů IGC ve složce,
                    nejdřív počty; pak skončit (návratový kód 0 nebo 7; 8, když
                    loggers.tsv neuvádí žádného závodníka; 1, když datová složka
                    chybí nebo nejde číst: nikdy se nevytváří)
  --export-task NN  předat úlohu NN bodovacímu programu, pak skončit: za každého
                    závodníka z loggers.tsv nejnovější úplné uložení jeho
                    hlavního loggeru (prvního, kterého seznam uvádí pro id),
                    zkopírované bajt po bajtu a pojmenované
                    &lt;name&gt;.&lt;YYYYMMDD-HHMMSS&gt;.&lt;id CIVL nebo [CIVLID]&gt;.&lt;id&gt;.igc
                    (jména v ASCII); uložení druhého loggeru jde do backup/
                    vedle. Soubor tam s jinými bajty se nikdy nepřepíše. Vypíše
                    řádek za každého závodníka; návratový kód 0, když je každý
                    exportován nebo označen, jinak 7
  --for fs          do tracklog_folder, kterou --fsdb FILE dává úloze (jinak
                    --to DIR, jinak datová složka)
  --for airscore    do jednoho zipu task&lt;NN&gt;-airscore.zip v --to DIR (jinak
                    datová složka), pro hromadné odeslání do AirScore
  --fsdb FILE       .fsdb závodu: jména pilotů a id CIVL podle id
Každý soubor zapsaný do datové složky se zaznamená v downloads.csv se
zjištěními kontrol tracklogu, která se vypisují i po každém stažení.
Bez loggeru:
  --from-copy FILE  uložit z FILE, kopie stažení zapsané Quorvelem
                    (MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;.igc nebo -partial.igc), místo
                    stahování: žádný port se neotevře. Let z kopie se ohlásí
                    jako po stažení a uloží s --save-task nebo --save-rows podle
                    stejných pravidel, s časem přenosu kopie: soubor je ten,
                    který by udělalo stažení. Soubor, který Quorvel nezapsal
                    nebo který nelze přečíst celý, se odmítne s důvodem a
                    řádkem a nic se neuloží
Stavový řádek ukládání jde na standardní výstup. S více porty začíná každý řádek
výstupu a souboru --log &quot;NAME: &quot;, portem, ke kterému patří.
Každý nový logger se hledá v loggers.tsv tak, jak je v tu chvíli na disku, a
ukládání znovu načte tasks.tsv, pokud se změnil: jiné stanice je smějí upravovat.
Logger, který nešlo uložit (není v seznamu, chybí okno úlohy, selhaný zápis), se
ohlásí na řádcích svého portu a v souboru --log a port obsluhuje další logger;
běh pak skončí návratovým kódem 4.
Logger, který byl pryč (ztracený port nebo 5 s bez bajtu), se znovu stáhne celý;
tracklog, který složka už má, se nekopíruje ani neukládá dvakrát.
Návratové kódy: 1 použití, 2 port (nelze otevřít, nebo chybí či zmizel a do
--timeout-s tu není), 3 časový limit (za N s se nedokončilo žádné stažení),
4 nic neuloženo (neplatná úloha nebo číslo, žádné okno, prázdný výběr, selhaný
zápis, odmítnutý soubor --from-copy),
5 neúplné stažení (logger přestal posílat; co dorazilo, zůstane v
MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;-partial.igc), 6 zastaveno (Ctrl+C nebo žádost o konec
během přenosu: co dorazilo, zůstane v částečné kopii). Na port, který při
spuštění chybí, se čeká jako na zmizelý. S více porty proces skončí, když
skončily všechny porty, s kódem prvního portu příkazové řádky, který skončil
jiným kódem než 0. --day skončí s 0, když je každý závodník z loggers.tsv v úloze
započten (uložen, nepřítomen nebo neletěl), jinak se 7.
</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Kontrola tracklogu (%1): </translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>k řešení: %1</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>poznámek: %1</translation>
    </message>
    <message>
        <source>quorvel-download: task number &quot;%1&quot; is not from 1 to 99
</source>
        <translation>quorvel-download: číslo úlohy &quot;%1&quot; není od 1 do 99
</translation>
    </message>
    <message>
        <source>quorvel-download: loggers.tsv lists no competitor: nobody can be accounted for in task %1
</source>
        <translation>quorvel-download: loggers.tsv neuvádí žádného závodníka: v úloze %1 nelze nikoho započítat
</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2
</source>
        <translation>%1 nelze otevřít jako stažení: %2
</translation>
    </message>
    <message>
        <source>note: logger %1 is in loggers.tsv; its entry is used</source>
        <translation>poznámka: logger %1 je v loggers.tsv; použije se jeho záznam</translation>
    </message>
    <message>
        <source>Nothing saved for logger %1: %2</source>
        <translation>Pro logger %1 nic neuloženo: %2</translation>
    </message>
    <message>
        <source>Port %1 stays in service for the next logger; the run will end with exit code %2</source>
        <translation>Port %1 zůstává v provozu pro další logger; běh skončí s návratovým kódem %2</translation>
    </message>
    <message>
        <source>no data from the logger for %1 s</source>
        <translation>už %1 s žádná data z loggeru</translation>
    </message>
    <message>
        <source>No download completed in %1 s</source>
        <translation>Za %1 s nedokončeno žádné stažení</translation>
    </message>
    <message>
        <source>the time limit was reached</source>
        <translation>byl dosažen časový limit</translation>
    </message>
    <message>
        <source> (serial ports present: %1)</source>
        <translation> (přítomné sériové porty: %1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>běh byl zastaven</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>port zmizel</translation>
    </message>
    <message>
        <source>Download incomplete for logger %1: %2 after %3 pilot events and %4 track points</source>
        <translation>Stažení loggeru %1 neúplné: %2 po událostech pilota: %3 a bodech tracklogu: %4</translation>
    </message>
    <message>
        <source>no finding
</source>
        <translation>bez zjištění
</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 poznámka</translation>
    </message>
    <message>
        <source>  needs action: </source>
        <translation>  k řešení: </translation>
    </message>
    <message>
        <source>  note: </source>
        <translation>  poznámka: </translation>
    </message>
    <message>
        <source>quorvel-download: --day needs --task NN: no task in tasks.tsv has a window
</source>
        <translation>quorvel-download: --day potřebuje --task NN: žádná úloha v tasks.tsv nemá okno
</translation>
    </message>
    <message>
        <source>--day takes only --task and --data, not --%1</source>
        <translation>--day bere jen --task a --data, ne --%1</translation>
    </message>
    <message>
        <source>--task given twice</source>
        <translation>--task zadáno dvakrát</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>neočekávaný argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 goes with --export-task</source>
        <translation>--%1 patří k --export-task</translation>
    </message>
    <message>
        <source>empty port name in --port &apos;%1&apos;</source>
        <translation>prázdný název portu v --port &apos;%1&apos;</translation>
    </message>
    <message>
        <source>port %1 given twice</source>
        <translation>port %1 zadán dvakrát</translation>
    </message>
    <message>
        <source>--from-copy given twice</source>
        <translation>--from-copy zadáno dvakrát</translation>
    </message>
    <message>
        <source>--from-copy opens no port: --%1 is not taken with it</source>
        <translation>--from-copy neotvírá port: --%1 se s ním nebere</translation>
    </message>
    <message>
        <source>empty file name in --from-copy</source>
        <translation>prázdný název souboru v --from-copy</translation>
    </message>
    <message>
        <source>--port is required</source>
        <translation>--port je povinný</translation>
    </message>
    <message>
        <source>bad value for --%1: &apos;%2&apos;</source>
        <translation>neplatná hodnota pro --%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 given twice</source>
        <translation>--%1 zadáno dvakrát</translation>
    </message>
    <message>
        <source>--save-task takes neither --save-rows nor --task</source>
        <translation>--save-task nebere --save-rows ani --task</translation>
    </message>
    <message>
        <source>bad row range for --save-rows: &apos;%1&apos;</source>
        <translation>neplatný rozsah řádků pro --save-rows: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--save-rows needs --task</source>
        <translation>--save-rows potřebuje --task</translation>
    </message>
    <message>
        <source>--task, --competitor and --names go with a save option</source>
        <translation>--task, --competitor a --names patří k volbě uložení</translation>
    </message>
    <message>
        <source>--from-copy needs --save-task or --save-rows</source>
        <translation>--from-copy potřebuje --save-task nebo --save-rows</translation>
    </message>
    <message>
        <source>--export-task takes only --for, --fsdb, --to and --data, not --%1</source>
        <translation>--export-task bere jen --for, --fsdb, --to a --data, ne --%1</translation>
    </message>
    <message>
        <source>--export-task needs --for fs or --for airscore</source>
        <translation>--export-task potřebuje --for fs nebo --for airscore</translation>
    </message>
    <message>
        <source>--for takes fs or airscore, not &apos;%1&apos;</source>
        <translation>--for bere fs nebo airscore, ne &apos;%1&apos;</translation>
    </message>
    <message>
        <source>task number &quot;%1&quot; is not from 1 to 99</source>
        <translation>číslo úlohy &quot;%1&quot; není od 1 do 99</translation>
    </message>
    <message>
        <source>competitor id &quot;%1&quot; is not from 1 to 999</source>
        <translation>číslo závodníka &quot;%1&quot; není od 1 do 999</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; is not in %2 (task numbers are matched exactly, e.g. 03)</source>
        <translation>úloha &quot;%1&quot; není v %2 (číslo se musí přesně shodovat, např. 03)</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; has no valid window in the task list (date yyyy/mm/dd, start and finish hh:mm:ss)</source>
        <translation>úloha &quot;%1&quot; nemá v seznamu úloh platné okno (datum yyyy/mm/dd, začátek a konec hh:mm:ss)</translation>
    </message>
    <message>
        <source>Logger %1 is listed now</source>
        <translation>Logger %1 je teď v seznamu</translation>
    </message>
    <message>
        <source>Port %1: the logger refused before is saved</source>
        <translation>Port %1: dříve odmítnutý logger je uložen</translation>
    </message>
    <message>
        <source>rows %1-%2: </source>
        <translation>řádky %1-%2: </translation>
    </message>
    <message>
        <source>the segment table has %1 rows</source>
        <translation>řádků v tabulce úseků: %1</translation>
    </message>
    <message>
        <source>no closed segment</source>
        <translation>žádný uzavřený úsek</translation>
    </message>
    <message>
        <source>can&apos;t write %1</source>
        <translation>%1 nelze zapsat</translation>
    </message>
    <message>
        <source>this track is incomplete and %1 holds a complete track of competitor %2 for task %3</source>
        <translation>tento tracklog je neúplný a %1 obsahuje úplný tracklog závodníka %2 pro úlohu %3</translation>
    </message>
    <message>
        <source>Received track kept in %1</source>
        <translation>Přijatý tracklog uložen v %1</translation>
    </message>
</context>
<context>
    <name>quorvel::DayTableModel</name>
    <message>
        <source>Id</source>
        <translation>Č.</translation>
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
        <translation>Stav</translation>
    </message>
    <message>
        <source>Downloaded (UTC)</source>
        <translation>Staženo (UTC)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Zjištění</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Značka</translation>
    </message>
</context>
<context>
    <name>quorvel::DeskListModel</name>
    <message>
        <source>on</source>
        <translation>otevřen</translation>
    </message>
    <message>
        <source>off</source>
        <translation>zavřen</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdikt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřen</translation>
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
        <translation>Quorvel – obrazovka pilotů</translation>
    </message>
</context>
<context>
    <name>quorvel::TDayDlg</name>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>The task whose competitors are listed</source>
        <translation>Úloha, jejíž závodníci jsou vypsáni</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>Úlo&amp;ha</translation>
    </message>
    <message>
        <source>&amp;Absent</source>
        <translation>&amp;Nepřítomen</translation>
    </message>
    <message>
        <source>Mark the selected competitors absent for the task</source>
        <translation>Označit vybrané závodníky jako nepřítomné v úloze</translation>
    </message>
    <message>
        <source>Did &amp;not fly</source>
        <translation>Ne&amp;letěl</translation>
    </message>
    <message>
        <source>Mark the selected competitors as not flown in the task</source>
        <translation>Označit, že vybraní závodníci úlohu neletěli</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Zrušit značku</translation>
    </message>
    <message>
        <source>Take back the marks of the selected competitors</source>
        <translation>Zrušit značky vybraných závodníků</translation>
    </message>
    <message>
        <source>&amp;Open download</source>
        <translation>&amp;Otevřít stažení</translation>
    </message>
    <message>
        <source>Show the selected logger&apos;s download copy in the window, to save it without the logger</source>
        <translation>Ukázat v okně kopii stažení vybraného loggeru, aby se dala uložit bez loggeru</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Close the day view</source>
        <translation>Zavřít přehled dne</translation>
    </message>
    <message>
        <source>No task chosen</source>
        <translation>Žádná úloha není zvolena</translation>
    </message>
    <message>
        <source>Show %1 in the window, to save it without the logger</source>
        <translation>Ukázat %1 v okně, aby se dala uložit bez loggeru</translation>
    </message>
    <message>
        <source>Select one logger with a download copy</source>
        <translation>Vyberte jeden logger s kopií stažení</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportovat...</translation>
    </message>
    <message>
        <source>Hand the task&apos;s tracks to a scoring program</source>
        <translation>Předat tracklogy úlohy bodovacímu programu</translation>
    </message>
    <message>
        <source>1 record not yet written</source>
        <translation>1 záznam dosud nezapsán</translation>
    </message>
    <message>
        <source>%1 records not yet written</source>
        <translation>Záznamů dosud nezapsaných: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TExportDlg</name>
    <message>
        <source>&amp;FS: each track into the task&apos;s tracklog folder</source>
        <translation>&amp;FS: každý tracklog do složky tracklogů úlohy</translation>
    </message>
    <message>
        <source>&amp;AirScore: one zip for the bulk submission</source>
        <translation>&amp;AirScore: jeden zip pro hromadné odeslání</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>The competition&apos;s .fsdb: pilot names, CIVL ids and the task&apos;s folder</source>
        <translation>.fsdb závodu: jména pilotů, id CIVL a složka úlohy</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>Choose the competition&apos;s .fsdb</source>
        <translation>Zvolit .fsdb závodu</translation>
    </message>
    <message>
        <source>.fsdb file</source>
        <translation>Soubor .fsdb</translation>
    </message>
    <message>
        <source>Where the zip goes, or FS&apos;s tracks when the .fsdb gives the task no folder; empty: the data folder</source>
        <translation>Kam jde zip, nebo tracklogy pro FS, když .fsdb úloze nedává složku; prázdné: datová složka</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Zvolit složku</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportovat</translation>
    </message>
    <message>
        <source>Export the task&apos;s tracks</source>
        <translation>Exportovat tracklogy úlohy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Závod</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Závod FS (*.fsdb);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>Exportovat do</translation>
    </message>
    <message>
        <source>Export task %1</source>
        <translation>Exportovat úlohu %1</translation>
    </message>
    <message>
        <source>Exporting task %1...</source>
        <translation>Úloha %1 se exportuje...</translation>
    </message>
</context>
<context>
    <name>quorvel::TListEditorDlg</name>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>%1 is 8-bit text (Windows-1252), which cannot hold %2.

Change the entry, or convert the list to UTF-8. Once converted, every other program that reads %1 must read it as UTF-8, or its names will read wrongly there; IGC files saved from then on carry the names&apos; UTF-8 bytes.

Convert %1 to UTF-8?</source>
        <translation>%1 je 8bitový text (Windows-1252), který nemůže obsahovat %2.

Změňte položku nebo převeďte seznam na UTF-8. Po převodu jej musí každý jiný program, který čte %1, číst jako UTF-8, jinak se v něm jména zobrazí špatně; soubory IGC uložené od té doby nesou bajty UTF-8 jmen.

Převést %1 na UTF-8?</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Zahodit změny?</translation>
    </message>
</context>
<context>
    <name>quorvel::TMainForm</name>
    <message>
        <source>Name cable...</source>
        <translation>Pojmenovat kabel...</translation>
    </message>
    <message>
        <source>Give the cable selected a name the desk knows it by</source>
        <translation>Dát vybranému kabelu jméno, pod kterým ho stůl zná</translation>
    </message>
    <message>
        <source>Name cable</source>
        <translation>Pojmenovat kabel</translation>
    </message>
    <message>
        <source>Name of the cable (empty: its port&apos;s):</source>
        <translation>Jméno kabelu (prázdné: jméno jeho portu):</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source> Logger not connected or serial port inactive</source>
        <translation> Logger není připojen nebo sériový port není aktivní</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Komunikace</translation>
    </message>
    <message>
        <source>Selected COM port</source>
        <translation>Zvolený port COM</translation>
    </message>
    <message>
        <source>Port is open when led is lit</source>
        <translation>Port je otevřený, když LED svítí</translation>
    </message>
    <message>
        <source>&amp;Force download</source>
        <translation>&amp;Stáhnout znovu</translation>
    </message>
    <message>
        <source>Download process is fully automatic. You can Force a repetition or Cancel the process</source>
        <translation>Stahování je plně automatické. Můžete vynutit opakování nebo je zrušit</translation>
    </message>
    <message>
        <source>Time displayed as</source>
        <translation>Zobrazený čas</translation>
    </message>
    <message>
        <source>Select time format</source>
        <translation>Zvolit formát času</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>&amp;Local</source>
        <translation>&amp;Místní</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifikace</translation>
    </message>
    <message>
        <source>Competitor Id (tree digits). Editable when logger number not in list.</source>
        <translation>Číslo závodníka (tři číslice). Lze upravit, když logger není v seznamu.</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>Uprav&amp;it</translation>
    </message>
    <message>
        <source>Edit logger list (Serial Number - Competitor Id - Competitor Names)</source>
        <translation>Upravit seznam loggerů (Sériové číslo - Číslo závodníka - Jména)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Competitor name(s). Editable when logger number not in list.</source>
        <translation>Jméno (jména) závodníka. Lze upravit, když logger není v seznamu.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Logger serial number</source>
        <translation>Sériové číslo loggeru</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Sér. č.</translation>
    </message>
    <message>
        <source>Logger type</source>
        <translation>Typ loggeru</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>The folder of the lists and the IGC files</source>
        <translation>Složka seznamů a souborů IGC</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datová složka</translation>
    </message>
    <message>
        <source>Track segment table. Select one or more consecutive rows for manual download.</source>
        <translation>Tabulka úseků tracklogu. Pro ruční uložení vyberte jeden nebo více po sobě jdoucích řádků.</translation>
    </message>
    <message>
        <source>Serial dialog window. Minimize it for your comfort.</source>
        <translation>Sériový dialog. Zmenšete ho pro větší pohodlí.</translation>
    </message>
    <message>
        <source>Move to resize track segments table against serial dialog window</source>
        <translation>Tažením rozdělte místo mezi tabulku úseků a sériový dialog</translation>
    </message>
    <message>
        <source>&amp;Local (%1)</source>
        <translation>&amp;Místní (%1)</translation>
    </message>
    <message>
        <source>Save the changes to the task windows list?</source>
        <translation>Uložit změny seznamu oken úloh?</translation>
    </message>
    <message>
        <source>Save the changes to the logger list?</source>
        <translation>Uložit změny seznamu loggerů?</translation>
    </message>
    <message>
        <source>A download is running: close anyway?</source>
        <translation>Probíhá stahování: přesto zavřít?</translation>
    </message>
    <message>
        <source>Open download...</source>
        <translation>Otevřít stažení...</translation>
    </message>
    <message>
        <source>Show a download copy again, to save it without the logger</source>
        <translation>Znovu ukázat kopii stažení, aby se dala uložit bez loggeru</translation>
    </message>
    <message>
        <source>Open download</source>
        <translation>Otevřít stažení</translation>
    </message>
    <message>
        <source>Download copies (MLR-*.igc);;All files (*)</source>
        <translation>Kopie stažení (MLR-*.igc);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>A download is under way: %1 can be opened once it has ended or been cancelled.</source>
        <translation>Probíhá stahování: %1 lze otevřít, až skončí nebo bude zrušeno.</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2</source>
        <translation>%1 nelze otevřít jako stažení: %2</translation>
    </message>
    <message>
        <source> on port %1</source>
        <translation> na portu %1</translation>
    </message>
    <message>
        <source> - reopened %1</source>
        <translation> - znovu otevřeno: %1</translation>
    </message>
    <message>
        <source>A download is running: remove the cable anyway?</source>
        <translation>Probíhá stahování: přesto odebrat kabel?</translation>
    </message>
    <message>
        <source>The desk: a row per cable. Select one to see its download below.</source>
        <translation>Stůl: řádek pro každý kabel. Vyberte jeden a dole uvidíte jeho stažení.</translation>
    </message>
    <message>
        <source>Add cable...</source>
        <translation>Přidat kabel...</translation>
    </message>
    <message>
        <source>Serve one more port in this window</source>
        <translation>Obsluhovat v tomto okně další port</translation>
    </message>
    <message>
        <source>Add cable</source>
        <translation>Přidat kabel</translation>
    </message>
    <message>
        <source>Remove cable</source>
        <translation>Odebrat kabel</translation>
    </message>
    <message>
        <source>Stop serving the cable selected</source>
        <translation>Přestat obsluhovat vybraný kabel</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Zrušit stahování</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>%1 nelze použít jako datovou složku:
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>quorvel::TSelectionPages</name>
    <message>
        <source>&amp;Manual Selection</source>
        <translation>&amp;Ručně</translation>
    </message>
    <message>
        <source>&amp;Task window</source>
        <translation>&amp;Okno úlohy</translation>
    </message>
    <message>
        <source>Task number (two digits)</source>
        <translation>Číslo úlohy (dvě číslice)</translation>
    </message>
    <message>
        <source>Tas&amp;k</source>
        <translation>Úlo&amp;ha</translation>
    </message>
    <message>
        <source>Time of first track point selected in the track segments table</source>
        <translation>Čas prvního bodu tracklogu vybraného v tabulce úseků</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Time of last track point selected in the track segments table</source>
        <translation>Čas posledního bodu tracklogu vybraného v tabulce úseků</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Number of track points selected for download</source>
        <translation>Počet bodů tracklogu vybraných k uložení</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Number of pilot events selected for download</source>
        <translation>Počet událostí pilota vybraných k uložení</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Události</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>U&amp;ložit</translation>
    </message>
    <message>
        <source>Save current manual selection to IGC file</source>
        <translation>Uložit ruční výběr do souboru IGC</translation>
    </message>
    <message>
        <source>Task number (select one)</source>
        <translation>Číslo úlohy (vyberte jedno)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Upr&amp;avit</translation>
    </message>
    <message>
        <source>Edit task windows (Task no., Date, Start time, End time)</source>
        <translation>Upravit okna úloh (Č. úlohy, datum, čas začátku, čas konce)</translation>
    </message>
    <message>
        <source>Task date</source>
        <translation>Datum úlohy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Task window start</source>
        <translation>Začátek okna úlohy</translation>
    </message>
    <message>
        <source>Task window end</source>
        <translation>Konec okna úlohy</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Save current track selection to IGC file</source>
        <translation>Uložit výběr tracklogu do souboru IGC</translation>
    </message>
    <message>
        <source>Save &amp;automatically</source>
        <translation>Uklá&amp;dat automaticky</translation>
    </message>
    <message>
        <source>Save each completed download of a listed logger through the task window</source>
        <translation>Ukládat každé dokončené stažení loggeru ze seznamu podle okna úlohy</translation>
    </message>
    <message>
        <source>Window?</source>
        <translation>Okno?</translation>
    </message>
    <message>
        <source>%1 holds a complete track of competitor %2 for task %3. Save this incomplete track beside it all the same?</source>
        <translation>%1 obsahuje úplný tracklog závodníka %2 pro úlohu %3. Přesto uložit tento neúplný tracklog vedle něj?</translation>
    </message>
</context>
<context>
    <name>quorvel::TSerialNumbersDlg</name>
    <message>
        <source>serial number</source>
        <translation>sériové číslo</translation>
    </message>
    <message>
        <source>Can&apos;t write Loggers file</source>
        <translation>Seznam loggerů nelze zapsat</translation>
    </message>
    <message>
        <source>%1: %2 %3, not %4 %5</source>
        <translation>%1: %2 %3, ne %4 %5</translation>
    </message>
    <message>
        <source>A serial number is listed for more than one competitor; a logger is looked up by its first row only:

%1

Correct or remove the rows marked in the list.</source>
        <translation>Sériové číslo je v seznamu u více závodníků; logger se hledá jen podle prvního řádku:

%1

Opravte nebo odstraňte řádky označené v seznamu.</translation>
    </message>
    <message>
        <source>One row per logger: its Serial Number exactly as the logger reports it, the competitor&apos;s id in Comp # (three digits) and the competitor&apos;s name or names.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to loggers.tsv in the data folder: one line per row, the three fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Jeden řádek pro každý logger: jeho sériové číslo přesně tak, jak ho logger hlásí, číslo závodníka v Č. záv. (tři číslice) a jméno či jména závodníka.

Dolů na posledním řádku přidá řádek; Nahoru na prázdném posledním řádku ho odebere.

OK uloží seznam do loggers.tsv v datové složce: jeden řádek na záznam, tři pole oddělená tabulátory, řádky končí CR LF. Zrušit nabídne zahodit změny a znovu načíst soubor.</translation>
    </message>
    <message>
        <source>&amp;Names from FS...</source>
        <translation>&amp;Jména z FS...</translation>
    </message>
    <message>
        <source>Take each row&apos;s names from the FS competition (.fsdb) by its Comp #</source>
        <translation>Převzít jména každého řádku ze závodu FS (.fsdb) podle jeho Č. záv.</translation>
    </message>
    <message>
        <source>Some names of %1 hold letters that the list&apos;s 8-bit text cannot. Turn the list into UTF-8, which holds them all?</source>
        <translation>Některá jména z %1 mají písmena, která 8bitový text seznamu neumí. Převést seznam na UTF-8, který umí všechna?</translation>
    </message>
    <message>
        <source>%1 of %2 rows took their names from %3.</source>
        <translation>Řádků, které převzaly jména z %3: %1 z %2.</translation>
    </message>
    <message>
        <source>

No participant of the .fsdb has Comp # %1.</source>
        <translation>

Žádný účastník .fsdb nemá Č. záv. %1.</translation>
    </message>
    <message>
        <source>Names from FS</source>
        <translation>Jména z FS</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Závod FS (*.fsdb);;Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>quorvel::TTaskWindowsDlg</name>
    <message>
        <source>task number</source>
        <translation>číslo úlohy</translation>
    </message>
    <message>
        <source>Can&apos;t write tasks file</source>
        <translation>Seznam úloh nelze zapsat</translation>
    </message>
    <message>
        <source>One row per task window, in local time: Task # (two digits), Date (yyyy/mm/dd), Start and Finish (hh:mm:ss) on that date.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to tasks.tsv in the data folder: one line per row, the four fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Jeden řádek pro každé okno úlohy, v místním čase: Úloha č. (dvě číslice), Datum (rrrr/mm/dd), Začátek a Konec (hh:mm:ss) v ten den.

Dolů na posledním řádku přidá řádek; Nahoru na prázdném posledním řádku ho odebere.

OK uloží seznam do tasks.tsv v datové složce: jeden řádek na záznam, čtyři pole oddělená tabulátory, řádky končí CR LF. Zrušit nabídne zahodit změny a znovu načíst soubor.</translation>
    </message>
</context>
<context>
    <name>quorvel::TVerdictPanel</name>
    <message>
        <source>Track check</source>
        <translation>Kontrola tracklogu</translation>
    </message>
    <message>
        <source>Findings of the track checks; no file is changed</source>
        <translation>Zjištění kontrol tracklogu; žádný soubor se nemění</translation>
    </message>
    <message>
        <source>Da&amp;y...</source>
        <translation>D&amp;en...</translation>
    </message>
    <message>
        <source>Who of the logger list is saved, marked or missing for a task</source>
        <translation>Kdo ze seznamu loggerů je pro úlohu uložen, označen nebo chybí</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Bez zjištění</translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>K řešení: %1</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 poznámka</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>Poznámky: %1</translation>
    </message>
    <message>
        <source>Track check: %1</source>
        <translation>Kontrola tracklogu: %1</translation>
    </message>
    <message>
        <source>No track yet</source>
        <translation>Zatím žádný tracklog</translation>
    </message>
    <message>
        <source>&amp;Pilot screen...</source>
        <translation>Obrazovka &amp;pilotů...</translation>
    </message>
    <message>
        <source>Each cable&apos;s outcome in big words on a screen facing the pilots</source>
        <translation>Výsledek každého kabelu velkým písmem na obrazovce otočené k pilotům</translation>
    </message>
</context>
<context>
    <name>quorvel::TrackPreview</name>
    <message>
        <source>No track</source>
        <translation>Žádný tracklog</translation>
    </message>
    <message>
        <source>  event </source>
        <translation>  událost </translation>
    </message>
    <message>
        <source>event </source>
        <translation>událost </translation>
    </message>
</context>
</TS>
