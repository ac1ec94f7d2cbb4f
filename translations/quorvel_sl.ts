<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>About</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Downloads GPS loggers at flying competitions and saves their flights as IGC files.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;br&gt;This program comes with ABSOLUTELY NO WARRANTY. You may redistribute it under the terms of that licence.&lt;/p&gt;&lt;p&gt;Runs on Qt %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Prenaša GPS loggerje na letalskih tekmovanjih in shranjuje njihove polete kot datoteke IGC.&lt;/p&gt;&lt;p&gt;Licenca: GNU General Public License, različica 3 ali katera koli poznejša (GPL-3.0-or-later).&lt;br&gt;Ta program je na voljo BREZ KAKRŠNEGA KOLI JAMSTVA. Lahko ga razširjate pod pogoji te licence.&lt;/p&gt;&lt;p&gt;Teče na Qt %2.&lt;/p&gt;</translation>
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
Zdaj </translation>
    </message>
    <message>
        <source>
Nothing plugged in there now</source>
        <translation>
Tam zdaj ni nič priključeno</translation>
    </message>
</context>
<context>
    <name>CopyWords</name>
    <message>
        <source>not what a download copy holds here</source>
        <translation>kopija prenosa tu vsebuje nekaj drugega</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>datoteke ni mogoče prebrati</translation>
    </message>
    <message>
        <source>the file is larger than any download copy</source>
        <translation>datoteka je večja od vsake kopije prenosa</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>datoteka je prazna</translation>
    </message>
    <message>
        <source>the line is cut off or does not end in CR LF</source>
        <translation>vrstica je odrezana ali se ne konča s CR LF</translation>
    </message>
    <message>
        <source>the name is not this copy&apos;s (MLR-&lt;serial&gt;-&lt;YYYYMMDD&gt;-&lt;hhmmss&gt;.igc)</source>
        <translation>ime se ne ujema s to kopijo (MLR-&lt;serijska&gt;-&lt;LLLLMMDD&gt;-&lt;hhmmss&gt;.igc)</translation>
    </message>
    <message>
        <source>changed since Quorvel wrote it</source>
        <translation>spremenjena, odkar jo je zapisal Quorvel</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>vrstica %1: %2</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 can&apos;t be created</source>
        <translation>%1 ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read</source>
        <translation>%1 ni mogoče prebrati</translation>
    </message>
    <message>
        <source>No file can be written in it</source>
        <translation>Vanjo ni mogoče zapisati nobene datoteke</translation>
    </message>
    <message>
        <source>Quorvel is installed in it; the data belong in a folder of your own.</source>
        <translation>V njej je nameščen Quorvel; podatki sodijo v vašo lastno mapo.</translation>
    </message>
    <message>
        <source>It can&apos;t be opened.</source>
        <translation>Ni je mogoče odpreti.</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>%1 ni mogoče uporabiti kot podatkovne mape:
%2</translation>
    </message>
    <message>
        <source>Please, select a directory to store downloaded tracks</source>
        <translation>Izberite mapo za prenesene sledi</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t use that directory. Select a different one</source>
        <translation>Te mape ni mogoče uporabiti. Izberite drugo</translation>
    </message>
</context>
<context>
    <name>DayWords</name>
    <message>
        <source>missing</source>
        <translation>manjka</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>preneseno</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>shranjeno</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>odsoten</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>ni letel</translation>
    </message>
    <message>
        <source>%1 of %2 accounted for in task %3: %4 saved</source>
        <translation>Naloga %3: urejenih %1 od %2, shranjenih %4</translation>
    </message>
    <message>
        <source>, %1 absent</source>
        <translation>, odsotnih %1</translation>
    </message>
    <message>
        <source>, %1 did not fly</source>
        <translation>, ni letelo %1</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; nihče ne manjka</translation>
    </message>
    <message>
        <source>; %1 missing</source>
        <translation>; manjka %1</translation>
    </message>
    <message>
        <source>; 1 logger not in loggers.tsv not saved</source>
        <translation>; 1 logger zunaj loggers.tsv ni shranjen</translation>
    </message>
    <message>
        <source>; %1 loggers not in loggers.tsv not saved</source>
        <translation>; loggerji zunaj loggers.tsv, ki niso shranjeni: %1</translation>
    </message>
    <message>
        <source>Logger %1 is not in loggers.tsv: downloaded %2</source>
        <translation>Loggerja %1 ni v loggers.tsv: prenesen %2</translation>
    </message>
    <message>
        <source>, partial</source>
        <translation>, delni</translation>
    </message>
    <message>
        <source> (%1 downloads)</source>
        <translation> (prenosov: %1)</translation>
    </message>
    <message>
        <source>, not saved</source>
        <translation>, ni shranjen</translation>
    </message>
    <message>
        <source>, saved as %1</source>
        <translation>, shranjen kot %1</translation>
    </message>
    <message>
        <source>Journal not read: %1</source>
        <translation>Dnevnik ni prebran: %1</translation>
    </message>
    <message>
        <source>1 line of %1 not taken (damaged or edited by hand)</source>
        <translation>1 vrstica iz %1 ni upoštevana (poškodovana ali ročno urejena)</translation>
    </message>
    <message>
        <source>%1 lines of %2 not taken (damaged or edited by hand)</source>
        <translation>Vrstic iz %2, ki niso upoštevane (poškodovane ali ročno urejene): %1</translation>
    </message>
    <message>
        <source>, file gone</source>
        <translation>, datoteke ni več</translation>
    </message>
    <message>
        <source> (incomplete)</source>
        <translation> (nepopoln)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts)</source>
        <translation> (šteje različica %1 od %2)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; their fixes differ)</source>
        <translation> (šteje različica %1 od %2; njihove točke se razlikujejo)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; same fixes)</source>
        <translation> (šteje različica %1 od %2; enake točke)</translation>
    </message>
    <message>
        <source>1 recorded save gone</source>
        <translation>1 zabeležene shranitve ni več</translation>
    </message>
    <message>
        <source>%1 recorded saves gone</source>
        <translation>zabeleženih shranitev ni več: %1</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>ni zabeleženo</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>exported</source>
        <translation>izvožen</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>odsoten</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>ni letel</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manjka</translation>
    </message>
    <message>
        <source>only a partial</source>
        <translation>le delni</translation>
    </message>
    <message>
        <source>only a backup</source>
        <translation>le rezerva</translation>
    </message>
    <message>
        <source>not exported</source>
        <translation>ni izvožen</translation>
    </message>
    <message>
        <source>Task %1 for %2: </source>
        <translation>Naloga %1 za %2: </translation>
    </message>
    <message>
        <source>%1 of %2 exported or marked</source>
        <translation>izvoženih ali označenih %1 od %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; nihče ne manjka</translation>
    </message>
    <message>
        <source>; %1 not: %2</source>
        <translation>; %1 ne: %2</translation>
    </message>
    <message>
        <source>Into: %1</source>
        <translation>V: %1</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nič zapisano</translation>
    </message>
    <message>
        <source>exported as %1 (already there)</source>
        <translation>izvožen kot %1 (že tam)</translation>
    </message>
    <message>
        <source>exported as %1</source>
        <translation>izvožen kot %1</translation>
    </message>
    <message>
        <source>; backup: </source>
        <translation>; rezerva: </translation>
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
        <translation> ob %1 v odseku %2</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> ob %1</translation>
    </message>
    <message>
        <source>time goes back</source>
        <translation>čas gre nazaj</translation>
    </message>
    <message>
        <source> (times: %1)</source>
        <translation> (%1-krat)</translation>
    </message>
    <message>
        <source>time repeats</source>
        <translation>čas se ponovi</translation>
    </message>
    <message>
        <source>gap of %1</source>
        <translation>vrzel %1</translation>
    </message>
    <message>
        <source> (longest of %1)</source>
        <translation> (najdaljša od %1)</translation>
    </message>
    <message>
        <source>climb of %1 m/s</source>
        <translation>dviganje %1 m/s</translation>
    </message>
    <message>
        <source>sink of %1 m/s</source>
        <translation>spuščanje %1 m/s</translation>
    </message>
    <message>
        <source> (fastest of %1)</source>
        <translation> (najhitrejše od %1)</translation>
    </message>
    <message>
        <source>fix at latitude and longitude 0</source>
        <translation>točka na širini in dolžini 0</translation>
    </message>
    <message>
        <source> (fixes: %1)</source>
        <translation> (točk: %1)</translation>
    </message>
    <message>
        <source>altitude of %1 m</source>
        <translation>višina %1 m</translation>
    </message>
    <message>
        <source>date %1 is %2 weeks early (GPS week rollover): flown on %3?</source>
        <translation>datum %1 je %2 tednov prezgoden (preskok števca tednov GPS): leteno %3?</translation>
    </message>
    <message>
        <source>fix dated %1 %2, %3 in the future</source>
        <translation>točka z datumom %1 %2, %3 v prihodnosti</translation>
    </message>
    <message>
        <source>no fix in the task window %1 %2 to %3</source>
        <translation>nobene točke v oknu naloge %1 %2 do %3</translation>
    </message>
    <message>
        <source>no fix</source>
        <translation>nobene točke</translation>
    </message>
    <message>
        <source>only 1 fix</source>
        <translation>samo 1 točka</translation>
    </message>
    <message>
        <source>only %1 fixes</source>
        <translation>število točk: samo %1</translation>
    </message>
    <message>
        <source>recording interval %1</source>
        <translation>interval beleženja %1</translation>
    </message>
    <message>
        <source>first fix at %1, %2 after the task window opened</source>
        <translation>prva točka ob %1, %2 po odprtju okna naloge</translation>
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
        <translation>skok %1 v %2</translation>
    </message>
    <message>
        <source>newest flight</source>
        <translation>najnovejši polet</translation>
    </message>
    <message>
        <source>partial copy</source>
        <translation>delna kopija</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>naloga %1</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Pregled sledi (%1): </translation>
    </message>
    <message>
        <source>no finding</source>
        <translation>brez ugotovitev</translation>
    </message>
</context>
<context>
    <name>FsdbRead</name>
    <message>
        <source>not an .fsdb file: %1 at line %2</source>
        <translation>ni datoteka .fsdb: %1 v vrstici %2</translation>
    </message>
    <message>
        <source>not an .fsdb file: no FsCompetition in it</source>
        <translation>ni datoteka .fsdb: ne vsebuje FsCompetition</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>%1 ni mogoče prebrati</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Quorvel speaks %1 from its next start.</source>
        <translation>Quorvel bo od naslednjega zagona govoril: %1.</translation>
    </message>
    <message>
        <source>Quorvel speaks the system&apos;s language from its next start.</source>
        <translation>Quorvel bo od naslednjega zagona govoril jezik sistema.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Jezik sistema</translation>
    </message>
</context>
<context>
    <name>LedgerWords</name>
    <message>
        <source>The ledger&apos;s journal can&apos;t be written now</source>
        <translation>Dnevnika registra zdaj ni mogoče zapisati</translation>
    </message>
    <message>
        <source>; 1 line is kept and written at the next chance</source>
        <translation>; 1 vrstica je shranjena in bo zapisana ob naslednji priložnosti</translation>
    </message>
    <message>
        <source>; %1 lines are kept and written at the next chance</source>
        <translation>; vrstic, ki bodo zapisane ob naslednji priložnosti: %1</translation>
    </message>
    <message>
        <source>1 ledger line is kept and written at the next chance</source>
        <translation>1 vrstica registra je shranjena in bo zapisana ob naslednji priložnosti</translation>
    </message>
    <message>
        <source>%1 ledger lines are kept and written at the next chance</source>
        <translation>Vrstic registra, ki so shranjene in bodo zapisane ob naslednji priložnosti: %1</translation>
    </message>
    <message>
        <source>%1 can&apos;t be replaced now</source>
        <translation>%1 zdaj ni mogoče zamenjati</translation>
    </message>
    <message>
        <source>; it is rebuilt at the next chance</source>
        <translation>; ob naslednji priložnosti se zgradi znova</translation>
    </message>
</context>
<context>
    <name>ListEditorDlg</name>
    <message>
        <source>(removed)</source>
        <translation>(odstranjena)</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1, or added a row with the same %2, since you opened it:
</source>
        <translation>Odkar ste odprli %1, je druga postaja spremenila iste vrstice ali dodala vrstico z isto vrednostjo (%2):
</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1 since you opened it:
</source>
        <translation>Odkar ste odprli %1, je druga postaja spremenila iste vrstice:
</translation>
    </message>
    <message>
        <source>
Yours: %1
Theirs: %2
</source>
        <translation>
Vaše: %1
Njene: %2
</translation>
    </message>
    <message>
        <source>
... and %1 more rows
</source>
        <translation>
... in še vrstic: %1
</translation>
    </message>
    <message>
        <source>
Keep your rows or theirs? All other changes of both are kept.</source>
        <translation>
Obdržim vaše vrstice ali njene? Vse druge spremembe obeh ostanejo.</translation>
    </message>
</context>
<context>
    <name>LoggerList</name>
    <message>
        <source>Serial Numbers</source>
        <translation>Serijske številke</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <source>Comp #</source>
        <translation>Št. tekm.</translation>
    </message>
    <message>
        <source>Comp Name(s)</source>
        <translation>Ime (imena)</translation>
    </message>
    <message>
        <source>Comp # takes three digits, for example 007. Complete it or clear the cell.</source>
        <translation>Št. tekm. ima tri števke, na primer 007. Dopolnite jo ali izpraznite celico.</translation>
    </message>
    <message>
        <source>This serial number is listed more than once: this row is the one used.</source>
        <translation>Ta serijska številka je na seznamu večkrat: velja ta vrstica.</translation>
    </message>
    <message>
        <source>This serial number is listed above already: this row is not used. Remove it, or correct its serial number.</source>
        <translation>Ta serijska številka je že višje na seznamu: ta vrstica ne velja. Odstranite jo ali popravite serijsko številko.</translation>
    </message>
    <message>
        <source>Can&apos;t read Loggers file</source>
        <translation>Seznama loggerjev ni mogoče prebrati</translation>
    </message>
</context>
<context>
    <name>PilotScreen</name>
    <message>
        <source>Screen %1: %2 (%3 x %4)</source>
        <translation>Zaslon %1: %2 (%3 x %4)</translation>
    </message>
    <message>
        <source>Close the pilot screen</source>
        <translation>Zapri zaslon za pilote</translation>
    </message>
    <message>
        <source>Pilot screen</source>
        <translation>Zaslon za pilote</translation>
    </message>
    <message>
        <source>Show the pilot screen on:</source>
        <translation>Zaslon za pilote prikaži na:</translation>
    </message>
</context>
<context>
    <name>PilotTile</name>
    <message>
        <source>Ready</source>
        <translation>Pripravljeno</translation>
    </message>
    <message>
        <source>Plug in your logger</source>
        <translation>Priključite logger</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Prenašam</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 točka</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>točk: %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Shranjeno</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Brez ugotovitev</translation>
    </message>
    <message>
        <source>A finding: see the desk</source>
        <translation>Ugotovitev: pojdite k mizi</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Ni shranjeno</translation>
    </message>
    <message>
        <source>See the desk</source>
        <translation>Pojdite k mizi</translation>
    </message>
    <message>
        <source>Logger not listed</source>
        <translation>Logger ni na seznamu</translation>
    </message>
    <message>
        <source>Cable not ready</source>
        <translation>Kabel ni pripravljen</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Port of the new cable:</source>
        <translation>Vrata novega kabla:</translation>
    </message>
</context>
<context>
    <name>QtListPrompts</name>
    <message>
        <source>Keep mine</source>
        <translation>Obdrži moje</translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Obdrži njene</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Pretvori v UTF-8</translation>
    </message>
    <message>
        <source>Back to the cell</source>
        <translation>Nazaj v celico</translation>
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
        <translation>Začetek</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Vrzel</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Zabeleženo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Točke</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Dogodki</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source> (%1 errors)</source>
        <translation> (napake: %1)</translation>
    </message>
    <message>
        <source> Logger %1 again: same track as %2, nothing new</source>
        <translation> Logger %1 znova: ista sled kot %2, nič novega</translation>
    </message>
    <message>
        <source> Download complete</source>
        <translation> Prenos končan</translation>
    </message>
    <message>
        <source>. The logger holds no track</source>
        <translation>. Logger nima sledi</translation>
    </message>
    <message>
        <source>The download copy</source>
        <translation>Kopija prenosa</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be saved</source>
        <translation>%1 ni bilo mogoče shraniti</translation>
    </message>
    <message>
        <source>. You may save track...</source>
        <translation>. Sled lahko shranite...</translation>
    </message>
    <message>
        <source>logger %1 not listed</source>
        <translation>loggerja %1 ni na seznamu</translation>
    </message>
    <message>
        <source>no valid competitor id</source>
        <translation>ni veljavne številke tekmovalca</translation>
    </message>
    <message>
        <source>choose a task</source>
        <translation>izberite nalogo</translation>
    </message>
    <message>
        <source>choose a task window</source>
        <translation>izberite okno naloge</translation>
    </message>
    <message>
        <source>window selects no segment</source>
        <translation>okno ne zajame nobenega odseka</translation>
    </message>
    <message>
        <source>the selection holds no track point</source>
        <translation>izbira nima nobene točke sledi</translation>
    </message>
    <message>
        <source> Cancelled at %1 points</source>
        <translation> Preklicano, točk: %1</translation>
    </message>
    <message>
        <source>, kept in %1</source>
        <translation>, shranjeno v %1</translation>
    </message>
    <message>
        <source>. Force download gets all</source>
        <translation>. Prenesi znova prinese vse</translation>
    </message>
    <message>
        <source> Port lost before any track point: nothing kept</source>
        <translation> Vrata izgubljena pred prvo točko sledi: nič shranjeno</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy kept in %2</source>
        <translation> Vrata izgubljena, točk: %1: delna kopija shranjena v %2</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy not saved</source>
        <translation> Vrata izgubljena, točk: %1: delna kopija ni shranjena</translation>
    </message>
    <message>
        <source> %1 saved automatically</source>
        <translation> %1 samodejno shranjeno</translation>
    </message>
    <message>
        <source> %1 saved</source>
        <translation> %1 shranjeno</translation>
    </message>
    <message>
        <source> (incomplete track)</source>
        <translation> (nepopolna sled)</translation>
    </message>
    <message>
        <source> %1 holds this track already: nothing saved</source>
        <translation> %1 že vsebuje to sled: nič shranjeno</translation>
    </message>
    <message>
        <source> %1 couldn&apos;t be saved</source>
        <translation> %1 ni bilo mogoče shraniti</translation>
    </message>
    <message>
        <source> Not saved automatically: %1</source>
        <translation> Ni samodejno shranjeno: %1</translation>
    </message>
    <message>
        <source> Reopened %1</source>
        <translation> Znova odprto: %1</translation>
    </message>
    <message>
        <source> Serial port open</source>
        <translation> Serijska vrata odprta</translation>
    </message>
    <message>
        <source> Waiting for port %1</source>
        <translation> Čakam na vrata %1</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1</source>
        <translation> Izbranih vrat ni mogoče odpreti: %1</translation>
    </message>
    <message>
        <source> Port %1 lost: plug the cable back in</source>
        <translation> Vrata %1 izgubljena: znova priključite kabel</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting up to %3 s for it to come back</source>
        <translation> Vrata %1 izgubljena: %2. Na vrnitev čakam do %3 s</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting for it to come back</source>
        <translation> Vrata %1 izgubljena: %2. Čakam na vrnitev</translation>
    </message>
    <message>
        <source> Port %1 back: serving it again</source>
        <translation> Vrata %1 so spet tu: znova jih uporabljam</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1: %2</source>
        <translation> Izbranih vrat ni mogoče odpreti: %1: %2</translation>
    </message>
    <message>
        <source> No data for %1 s (%2 events, %3 points). Cancel?</source>
        <translation> Ni podatkov že %1 s (dogodki: %2, točke: %3). Prekličem?</translation>
    </message>
    <message>
        <source> Logger not connected or logger&apos;s serial port inactive</source>
        <translation> Logger ni priključen ali njegova serijska vrata niso dejavna</translation>
    </message>
    <message>
        <source> Logger identified. Requesting pilot events...</source>
        <translation> Logger prepoznan. Zahtevam dogodke pilota...</translation>
    </message>
    <message>
        <source> Downloading pilot events...</source>
        <translation> Prenašam dogodke pilota...</translation>
    </message>
    <message>
        <source> Requesting track...</source>
        <translation> Zahtevam sled...</translation>
    </message>
    <message>
        <source> Downloading track...</source>
        <translation> Prenašam sled...</translation>
    </message>
    <message>
        <source> Line error: downloading the logger again...</source>
        <translation> Napaka na povezavi: znova prenašam logger...</translation>
    </message>
    <message>
        <source>permission denied. Serial ports belong to the dialout group: add your user to it (sudo usermod -aG dialout $USER), then log out and in again</source>
        <translation>dostop zavrnjen. Serijska vrata pripadajo skupini dialout: dodajte vanjo svojega uporabnika (sudo usermod -aG dialout $USER), nato se odjavite in znova prijavite</translation>
    </message>
    <message>
        <source>permission denied. Ask the administrator for access to the serial port</source>
        <translation>dostop zavrnjen. Skrbnika prosite za dostop do serijskih vrat</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Task Windows - USE LOCAL TIME !!!</source>
        <translation>Okna nalog - UPORABITE LOKALNI ČAS !!!</translation>
    </message>
    <message>
        <source>Task #</source>
        <translation>Naloga št.</translation>
    </message>
    <message>
        <source>Date (yyyy/mm/dd)</source>
        <translation>Datum (llll/mm/dd)</translation>
    </message>
    <message>
        <source>Start (hh:mm:ss)</source>
        <translation>Začetek (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Finish (hh:mm:ss)</source>
        <translation>Konec (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Task # takes two digits, for example 03. Complete it or clear the cell.</source>
        <translation>Številka naloge ima dve števki, na primer 03. Dopolnite jo ali izpraznite celico.</translation>
    </message>
    <message>
        <source>The date takes every digit: yyyy/mm/dd. Complete it or clear the cell.</source>
        <translation>Datum potrebuje vse števke: llll/mm/dd. Dopolnite ga ali izpraznite celico.</translation>
    </message>
    <message>
        <source>Start takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>Začetek potrebuje ure, minute in sekunde: hh:mm:ss. Dopolnite ga ali izpraznite celico.</translation>
    </message>
    <message>
        <source>Finish takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>Konec potrebuje ure, minute in sekunde: hh:mm:ss. Dopolnite ga ali izpraznite celico.</translation>
    </message>
    <message>
        <source>This task number is listed more than once: this row is the one used.</source>
        <translation>Ta številka naloge je na seznamu večkrat: velja ta vrstica.</translation>
    </message>
    <message>
        <source>This task number is listed above already: this row is not used. Remove it, or correct its task number.</source>
        <translation>Ta številka naloge je že višje na seznamu: ta vrstica ne velja. Odstranite jo ali popravite številko naloge.</translation>
    </message>
    <message>
        <source>Can&apos;t read Tasks file</source>
        <translation>Seznama nalog ni mogoče prebrati</translation>
    </message>
</context>
<context>
    <name>quorvel</name>
    <message>
        <source>the language of the window, e.g. de, fr, pt_BR or en (default: the one chosen in the window, else the system&apos;s)</source>
        <translation>jezik okna, npr. de, fr, pt_BR ali en (privzeto: izbran v oknu, sicer jezik sistema)</translation>
    </message>
    <message>
        <source>--task &quot;%1&quot; is not a task number from 1 to 99: no task is chosen.</source>
        <translation>--task &quot;%1&quot; ni številka naloge od 1 do 99: nobena naloga ni izbrana.</translation>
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
        <translation>Okno operaterja: prenese vsak GPS logger, priključen na enega od njegovih
kablov (vsak na svojih serijskih vratih), in shrani dele njegove sledi kot
datoteke IGC v podatkovno mapo.
Brez argumentov vpraša za podatkovno mapo, začenši z nazadnje uporabljeno;
Prekliči konča program. Kateri koli drug prvi argument preskoči vprašanje
in uporabi trenutni imenik, razen če je to mapa programa: tedaj vzame
nazadnje uporabljeno podatkovno mapo (sicer Dokumenti/Quorvel).
Okno pokaže svojo podatkovno mapo pod serijskim dialogom.</translation>
    </message>
    <message>
        <source> A port on a USB socket is kept as that socket (/dev/serial/by-path), so the cable stays when the ttyUSB numbers change.</source>
        <translation> Vrata na vtičnici USB si zapomni kot to vtičnico (/dev/serial/by-path), da kabel ostane, ko se številke ttyUSB spremenijo.</translation>
    </message>
    <message>
        <source>serial port of a logger&apos;s cable; given again (or NAME,NAME,...) a cable for each, in that order.%1 Default: the cables of the last run, else the port used last, else the first USB serial adapter present, else the first serial port present, else %2. A port that is missing is waited for</source>
        <translation>serijska vrata kabla loggerja; ponovljeno (ali IME,IME,...) po en kabel za vsaka, v tem vrstnem redu.%1 Privzeto: kabli zadnjega zagona, sicer nazadnje uporabljena vrata, sicer prvi prisotni pretvornik USB-serijsko, sicer prva prisotna serijska vrata, sicer %2. Na manjkajoča vrata počaka</translation>
    </message>
    <message>
        <source>choose task NN of tasks.tsv on the task page at start (1 to 99)</source>
        <translation>ob zagonu izberi nalogo NN iz tasks.tsv na strani naloge (1 do 99)</translation>
    </message>
    <message>
        <source>print this text</source>
        <translation>izpiši to besedilo</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>izpiši različico</translation>
    </message>
    <message>
        <source>start with &quot;Save automatically&quot; checked on the task page</source>
        <translation>zaženi z obkljukanim &quot;Shrani samodejno&quot; na strani naloge</translation>
    </message>
    <message>
        <source>any text: use the current directory as the data folder</source>
        <translation>poljubno besedilo: uporabi trenutni imenik kot podatkovno mapo</translation>
    </message>
    <message>
        <source>open the pilot screen at start: [N] on screen N (from 1), else on the screen it was shown on last time</source>
        <translation>ob zagonu odpri zaslon za pilote: [N] na zaslonu N (od 1), sicer na zaslonu od zadnjič</translation>
    </message>
</context>
<context>
    <name>quorvel-download</name>
    <message>
        <source>Can&apos;t use data folder %1: %2
</source>
        <translation>Podatkovne mape %1 ni mogoče uporabiti: %2
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Loggers file
</source>
        <translation>opozorilo: seznama loggerjev ni mogoče prebrati
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Tasks file
</source>
        <translation>opozorilo: seznama nalog ni mogoče prebrati
</translation>
    </message>
    <message>
        <source>Nothing can be saved: %1
</source>
        <translation>Ničesar ni mogoče shraniti: %1
</translation>
    </message>
    <message>
        <source>Can&apos;t write log file %1: %2
</source>
        <translation>Dnevniške datoteke %1 ni mogoče zapisati: %2
</translation>
    </message>
    <message>
        <source> | pilot events %1 | track points %2</source>
        <translation> | dogodki pilota %1 | točke sledi %2</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <translation>%1 bajtov/s</translation>
    </message>
    <message>
        <source>%1 bytes in %2 s, %3 bytes/s</source>
        <translation>%1 bajtov v %2 s, %3 bajtov/s</translation>
    </message>
    <message>
        <source>Logger serial number: </source>
        <translation>Serijska številka loggerja: </translation>
    </message>
    <message>
        <source>Logger type: </source>
        <translation>Vrsta loggerja: </translation>
    </message>
    <message>
        <source>Competitor: </source>
        <translation>Tekmovalec: </translation>
    </message>
    <message>
        <source>Competitor: not found in loggers.tsv
</source>
        <translation>Tekmovalec: ni v loggers.tsv
</translation>
    </message>
    <message>
        <source>Download copy: </source>
        <translation>Kopija prenosa: </translation>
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
  --help            izpiši to besedilo; --version: izpiši različico
  --lang CODE       jezik sporočil, npr. de, fr, pt_BR ali en (privzeto: jezik
                    sistema); kar se zapiše v datoteke, je v vseh jezikih enako
  --port NAME       serijska vrata loggerja; ponovljeno (ali NAME,NAME,...) več
                    vrat hkrati, vsaka kot da so sama. Vrata, ki izginejo
                    (izvlečen pretvornik), poskuša vsako sekundo in jim znova
                    streže, ko se vrnejo: prekinjen prenos ostane kot delna
                    kopija, logger, ki je tedaj na vratih, pa se prenese v celoti
  --once            končaj po prvem dokončanem prenosu (na vsakih vratih)
  --timeout-s N     odnehaj, če v N s ni dokončan noben prenos ali če izginula
                    vrata v N s niso spet tu (na vsakih vratih); brez te možnosti
                    na izginula vrata čaka brez omejitve
  --stall-s N       opusti prenos, ki N sekund ne prinese nobenega bajta
                    (privzeto 30)
  --data DIR        podatkovna mapa, ustvarjena, če manjka (privzeto: trenutni
                    imenik): iz nje se bereta tasks.tsv in loggers.tsv, vanjo se
                    pišejo datoteke IGC
  --log FILE        zapiši serijski dialog v FILE, vrstico za vsak prejeti
                    stavek, ukaz, dogodek protokola, paket in zapis
  --quiet           brez vrstice napredka na standardnem izhodu za napake
  --utc             pokaži čase v tabeli odsekov v UTC, ne v lokalnem času (okna
                    nalog v tasks.tsv so vedno v lokalnem času)
Po vsakem dokončanem prenosu:
  --save-task NN    shrani odseke, ki jih pokriva okno naloge NN iz tasks.tsv
                    (NN natanko kot ga piše seznam, npr. 03)
  --save-rows A-B   shrani vrstice od A do B tabele odsekov, za nalogo --task NN
  --competitor ID   številka tekmovalca (1 do 999, zapisana s tremi števkami) in
  --names TEXT      imena pilotov, za logger, ki ga ni v loggers.tsv
  --day             izpiši dan naloge --task NN (brez: med nalogami, katerih
                    okno se je odprlo, nazadnje odprto): vsak tekmovalec iz
                    loggers.tsv shranjen, označen kot odsoten ali &quot;ni letel&quot;,
                    prenesen ali manjkajoč, iz dnevnikov downloads.csv in
                    datotek IGC v mapi, najprej števila; nato končaj (izhodna
                    koda 0 ali 7; 8, ko loggers.tsv ne navaja nobenega
                    tekmovalca; 1, ko podatkovna mapa manjka ali je ni mogoče
                    brati: nikoli se ne ustvari)
  --export-task NN  predaj nalogo NN programu za točkovanje, nato končaj: za
                    vsakega tekmovalca iz loggers.tsv najnovejša popolna
                    shranitev njegovega glavnega loggerja (prvega, ki ga seznam
                    navaja za id), kopirana bajt za bajtom in poimenovana
                    &lt;name&gt;.&lt;YYYYMMDD-HHMMSS&gt;.&lt;id CIVL ali [CIVLID]&gt;.&lt;id&gt;.igc
                    (imena v ASCII); shranitev drugega loggerja gre v backup/
                    poleg. Datoteka tam z drugimi bajti se nikoli ne prepiše.
                    Izpiše vrstico za vsakega tekmovalca; izhodna koda 0, ko je
                    vsak izvožen ali označen, sicer 7
  --for fs          v tracklog_folder, ki ga --fsdb FILE da nalogi (sicer --to
                    DIR, sicer podatkovna mapa)
  --for airscore    v en zip task&lt;NN&gt;-airscore.zip v --to DIR (sicer podatkovna
                    mapa), za skupno oddajo v AirScore
  --fsdb FILE       .fsdb tekmovanja: imena pilotov in id-ji CIVL po id
Vsaka datoteka, zapisana v podatkovno mapo, se zabeleži v downloads.csv z
ugotovitvami pregledov sledi, ki se izpišejo tudi po vsakem prenosu.
Brez loggerja:
  --from-copy FILE  shrani iz FILE, kopije prenosa, ki jo je zapisal Quorvel
                    (MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;.igc ali -partial.igc), namesto
                    prenosa: nobena vrata se ne odprejo. Let iz kopije se javi
                    kot po prenosu in shrani s --save-task ali --save-rows po
                    istih pravilih, s časom prenosa kopije: datoteka je taka,
                    kot bi jo naredil prenos. Datoteka, ki je ni zapisal
                    Quorvel ali ki je ni mogoče prebrati v celoti, se zavrne z
                    razlogom in vrstico, in nič se ne shrani
Statusna vrstica shranjevanja gre na standardni izhod. Pri več vratih se vsaka
vrstica izhoda in datoteke --log začne z &quot;NAME: &quot;, vrati, h katerim sodi.
Vsak nov logger se poišče v loggers.tsv, kakršen je na disku v tistem trenutku,
shranjevanje pa znova prebere tasks.tsv, če se je spremenil: druge postaje ju
smejo urejati.
Logger, ki ga ni bilo mogoče shraniti (ni na seznamu, ni okna naloge, neuspel
zapis), se javi v vrsticah njegovih vrat in v datoteki --log, vrata pa strežejo
naslednjemu loggerju; zagon se nato konča z izhodno kodo 4.
Logger, ki ga ni bilo (izgubljena vrata ali 5 s brez bajta), se znova prenese v
celoti; sled, ki jo mapa že ima, se ne kopira in ne shrani dvakrat.
Izhodne kode: 1 uporaba, 2 vrata (ni jih mogoče odpreti, ali manjkajo oziroma so
izginila in jih v --timeout-s ni), 3 časovna omejitev (v N s ni dokončan noben
prenos), 4 nič shranjeno (neveljavna naloga ali številka, ni okna, prazna
izbira, neuspel zapis, zavrnjena datoteka --from-copy),
5 nepopoln prenos (logger je nehal pošiljati; kar je prispelo, ostane v
MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;-partial.igc), 6 ustavljeno (Ctrl+C ali zahteva za
konec med prenosom: kar je prispelo, ostane v delni kopiji). Na vrata, ki ob
zagonu manjkajo, čaka kot na izginula. Pri več vratih se proces konča, ko so
končala vsa vrata, s kodo prvih vrat ukazne vrstice, ki so končala s kodo,
različno od 0. --day se konča z 0, ko je vsak tekmovalec iz loggers.tsv v nalogi
upoštevan (shranjen, odsoten ali ni letel), sicer s 7.
</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Pregled sledi (%1): </translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>za ukrepanje: %1</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>opombe: %1</translation>
    </message>
    <message>
        <source>quorvel-download: task number &quot;%1&quot; is not from 1 to 99
</source>
        <translation>quorvel-download: številka naloge &quot;%1&quot; ni med 1 in 99
</translation>
    </message>
    <message>
        <source>quorvel-download: loggers.tsv lists no competitor: nobody can be accounted for in task %1
</source>
        <translation>quorvel-download: loggers.tsv ne navaja nobenega tekmovalca: v nalogi %1 ni mogoče upoštevati nikogar
</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2
</source>
        <translation>%1 ni mogoče odpreti kot prenos: %2
</translation>
    </message>
    <message>
        <source>note: logger %1 is in loggers.tsv; its entry is used</source>
        <translation>opomba: logger %1 je v loggers.tsv; uporabi se njegov vnos</translation>
    </message>
    <message>
        <source>Nothing saved for logger %1: %2</source>
        <translation>Za logger %1 ni nič shranjeno: %2</translation>
    </message>
    <message>
        <source>Port %1 stays in service for the next logger; the run will end with exit code %2</source>
        <translation>Vrata %1 ostanejo v uporabi za naslednji logger; izvajanje se bo končalo z izhodno kodo %2</translation>
    </message>
    <message>
        <source>no data from the logger for %1 s</source>
        <translation>iz loggerja že %1 s ni podatkov</translation>
    </message>
    <message>
        <source>No download completed in %1 s</source>
        <translation>V %1 s ni bil dokončan noben prenos</translation>
    </message>
    <message>
        <source>the time limit was reached</source>
        <translation>časovna meja je bila dosežena</translation>
    </message>
    <message>
        <source> (serial ports present: %1)</source>
        <translation> (prisotna serijska vrata: %1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nobena</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>izvajanje je bilo ustavljeno</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>vrata so izginila</translation>
    </message>
    <message>
        <source>Download incomplete for logger %1: %2 after %3 pilot events and %4 track points</source>
        <translation>Prenos loggerja %1 ni popoln: %2 (dogodki pilota: %3, točke sledi: %4)</translation>
    </message>
    <message>
        <source>no finding
</source>
        <translation>brez ugotovitev
</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 opomba</translation>
    </message>
    <message>
        <source>  needs action: </source>
        <translation>  za ukrepanje: </translation>
    </message>
    <message>
        <source>  note: </source>
        <translation>  opomba: </translation>
    </message>
    <message>
        <source>quorvel-download: --day needs --task NN: no task in tasks.tsv has a window
</source>
        <translation>quorvel-download: --day potrebuje --task NN: nobena naloga v tasks.tsv nima okna
</translation>
    </message>
    <message>
        <source>--day takes only --task and --data, not --%1</source>
        <translation>--day sprejme le --task in --data, ne --%1</translation>
    </message>
    <message>
        <source>--task given twice</source>
        <translation>--task podan dvakrat</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nepričakovan argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 goes with --export-task</source>
        <translation>--%1 spada k --export-task</translation>
    </message>
    <message>
        <source>empty port name in --port &apos;%1&apos;</source>
        <translation>prazno ime vrat v --port &apos;%1&apos;</translation>
    </message>
    <message>
        <source>port %1 given twice</source>
        <translation>vrata %1 podana dvakrat</translation>
    </message>
    <message>
        <source>--from-copy given twice</source>
        <translation>--from-copy podan dvakrat</translation>
    </message>
    <message>
        <source>--from-copy opens no port: --%1 is not taken with it</source>
        <translation>--from-copy ne odpre vrat: --%1 z njim ni sprejet</translation>
    </message>
    <message>
        <source>empty file name in --from-copy</source>
        <translation>prazno ime datoteke v --from-copy</translation>
    </message>
    <message>
        <source>--port is required</source>
        <translation>--port je obvezen</translation>
    </message>
    <message>
        <source>bad value for --%1: &apos;%2&apos;</source>
        <translation>neveljavna vrednost za --%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 given twice</source>
        <translation>--%1 podan dvakrat</translation>
    </message>
    <message>
        <source>--save-task takes neither --save-rows nor --task</source>
        <translation>--save-task ne sprejme ne --save-rows ne --task</translation>
    </message>
    <message>
        <source>bad row range for --save-rows: &apos;%1&apos;</source>
        <translation>neveljaven obseg vrstic za --save-rows: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--save-rows needs --task</source>
        <translation>--save-rows potrebuje --task</translation>
    </message>
    <message>
        <source>--task, --competitor and --names go with a save option</source>
        <translation>--task, --competitor in --names spadajo k možnosti shranjevanja</translation>
    </message>
    <message>
        <source>--from-copy needs --save-task or --save-rows</source>
        <translation>--from-copy potrebuje --save-task ali --save-rows</translation>
    </message>
    <message>
        <source>--export-task takes only --for, --fsdb, --to and --data, not --%1</source>
        <translation>--export-task sprejme le --for, --fsdb, --to in --data, ne --%1</translation>
    </message>
    <message>
        <source>--export-task needs --for fs or --for airscore</source>
        <translation>--export-task potrebuje --for fs ali --for airscore</translation>
    </message>
    <message>
        <source>--for takes fs or airscore, not &apos;%1&apos;</source>
        <translation>--for sprejme fs ali airscore, ne &apos;%1&apos;</translation>
    </message>
    <message>
        <source>task number &quot;%1&quot; is not from 1 to 99</source>
        <translation>številka naloge &quot;%1&quot; ni med 1 in 99</translation>
    </message>
    <message>
        <source>competitor id &quot;%1&quot; is not from 1 to 999</source>
        <translation>številka tekmovalca &quot;%1&quot; ni med 1 in 999</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; is not in %2 (task numbers are matched exactly, e.g. 03)</source>
        <translation>naloge &quot;%1&quot; ni v %2 (številka se mora natančno ujemati, npr. 03)</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; has no valid window in the task list (date yyyy/mm/dd, start and finish hh:mm:ss)</source>
        <translation>naloga &quot;%1&quot; nima veljavnega okna na seznamu nalog (datum llll/mm/dd, začetek in konec hh:mm:ss)</translation>
    </message>
    <message>
        <source>Logger %1 is listed now</source>
        <translation>Logger %1 je zdaj na seznamu</translation>
    </message>
    <message>
        <source>Port %1: the logger refused before is saved</source>
        <translation>Vrata %1: prej zavrnjeni logger je shranjen</translation>
    </message>
    <message>
        <source>rows %1-%2: </source>
        <translation>vrstice %1-%2: </translation>
    </message>
    <message>
        <source>the segment table has %1 rows</source>
        <translation>vrstic v tabeli odsekov: %1</translation>
    </message>
    <message>
        <source>no closed segment</source>
        <translation>noben odsek ni zaključen</translation>
    </message>
    <message>
        <source>can&apos;t write %1</source>
        <translation>%1 ni mogoče zapisati</translation>
    </message>
    <message>
        <source>this track is incomplete and %1 holds a complete track of competitor %2 for task %3</source>
        <translation>ta sled je nepopolna, %1 pa vsebuje popolno sled tekmovalca %2 za nalogo %3</translation>
    </message>
    <message>
        <source>Received track kept in %1</source>
        <translation>Prejeta sled shranjena v %1</translation>
    </message>
</context>
<context>
    <name>quorvel::DayTableModel</name>
    <message>
        <source>Id</source>
        <translation>Št.</translation>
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
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Downloaded (UTC)</source>
        <translation>Preneseno (UTC)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Shranjeno</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Ugotovitve</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Oznaka</translation>
    </message>
</context>
<context>
    <name>quorvel::DeskListModel</name>
    <message>
        <source>on</source>
        <translation>odprta</translation>
    </message>
    <message>
        <source>off</source>
        <translation>zaprta</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Št.</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Točke</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odprto</translation>
    </message>
    <message>
        <source>Cable / port</source>
        <translation>Kabel / vrata</translation>
    </message>
</context>
<context>
    <name>quorvel::PilotScreen</name>
    <message>
        <source>Quorvel pilot screen</source>
        <translation>Quorvel – zaslon za pilote</translation>
    </message>
</context>
<context>
    <name>quorvel::TDayDlg</name>
    <message>
        <source>Day</source>
        <translation>Dan</translation>
    </message>
    <message>
        <source>The task whose competitors are listed</source>
        <translation>Naloga, katere tekmovalci so navedeni</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>&amp;Naloga</translation>
    </message>
    <message>
        <source>&amp;Absent</source>
        <translation>&amp;Odsoten</translation>
    </message>
    <message>
        <source>Mark the selected competitors absent for the task</source>
        <translation>Označi izbrane tekmovalce kot odsotne za nalogo</translation>
    </message>
    <message>
        <source>Did &amp;not fly</source>
        <translation>Ni &amp;letel</translation>
    </message>
    <message>
        <source>Mark the selected competitors as not flown in the task</source>
        <translation>Označi, da izbrani tekmovalci naloge niso leteli</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Prekliči</translation>
    </message>
    <message>
        <source>Take back the marks of the selected competitors</source>
        <translation>Prekliči oznake izbranih tekmovalcev</translation>
    </message>
    <message>
        <source>&amp;Open download</source>
        <translation>Odpri p&amp;renos</translation>
    </message>
    <message>
        <source>Show the selected logger&apos;s download copy in the window, to save it without the logger</source>
        <translation>Pokaži kopijo prenosa izbranega loggerja v oknu, da jo shranite brez loggerja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Close the day view</source>
        <translation>Zapri pogled dneva</translation>
    </message>
    <message>
        <source>No task chosen</source>
        <translation>Nobena naloga ni izbrana</translation>
    </message>
    <message>
        <source>Show %1 in the window, to save it without the logger</source>
        <translation>Pokaži %1 v oknu, da jo shranite brez loggerja</translation>
    </message>
    <message>
        <source>Select one logger with a download copy</source>
        <translation>Izberite en logger s kopijo prenosa</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Izvozi...</translation>
    </message>
    <message>
        <source>Hand the task&apos;s tracks to a scoring program</source>
        <translation>Sledi naloge predaj programu za točkovanje</translation>
    </message>
    <message>
        <source>1 record not yet written</source>
        <translation>1 vnos še ni zapisan</translation>
    </message>
    <message>
        <source>%1 records not yet written</source>
        <translation>Vnosov, ki še niso zapisani: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TExportDlg</name>
    <message>
        <source>&amp;FS: each track into the task&apos;s tracklog folder</source>
        <translation>&amp;FS: vsaka sled v mapo sledi naloge</translation>
    </message>
    <message>
        <source>&amp;AirScore: one zip for the bulk submission</source>
        <translation>&amp;AirScore: en zip za skupno oddajo</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>The competition&apos;s .fsdb: pilot names, CIVL ids and the task&apos;s folder</source>
        <translation>.fsdb tekmovanja: imena pilotov, id-ji CIVL in mapa naloge</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Prebrskaj...</translation>
    </message>
    <message>
        <source>Choose the competition&apos;s .fsdb</source>
        <translation>Izberi .fsdb tekmovanja</translation>
    </message>
    <message>
        <source>.fsdb file</source>
        <translation>Datoteka .fsdb</translation>
    </message>
    <message>
        <source>Where the zip goes, or FS&apos;s tracks when the .fsdb gives the task no folder; empty: the data folder</source>
        <translation>Kam gre zip ali sledi za FS, kadar .fsdb nalogi ne da mape; prazno: podatkovna mapa</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Izberi mapo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Izvozi</translation>
    </message>
    <message>
        <source>Export the task&apos;s tracks</source>
        <translation>Izvozi sledi naloge</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Tekmovanje</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Tekmovanje FS (*.fsdb);;Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>Izvozi v</translation>
    </message>
    <message>
        <source>Export task %1</source>
        <translation>Izvozi nalogo %1</translation>
    </message>
    <message>
        <source>Exporting task %1...</source>
        <translation>Izvažanje naloge %1...</translation>
    </message>
</context>
<context>
    <name>quorvel::TListEditorDlg</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoč</translation>
    </message>
    <message>
        <source>%1 is 8-bit text (Windows-1252), which cannot hold %2.

Change the entry, or convert the list to UTF-8. Once converted, every other program that reads %1 must read it as UTF-8, or its names will read wrongly there; IGC files saved from then on carry the names&apos; UTF-8 bytes.

Convert %1 to UTF-8?</source>
        <translation>%1 je 8-bitno besedilo (Windows-1252), ki ne more vsebovati %2.

Spremenite vnos ali pretvorite seznam v UTF-8. Po pretvorbi ga mora vsak drug program, ki bere %1, brati kot UTF-8, sicer bodo imena tam napačna; datoteke IGC, shranjene od tedaj, nosijo bajte UTF-8 imen.

Pretvorim %1 v UTF-8?</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Zavržem spremembe?</translation>
    </message>
</context>
<context>
    <name>quorvel::TMainForm</name>
    <message>
        <source>Name cable...</source>
        <translation>Poimenuj kabel...</translation>
    </message>
    <message>
        <source>Give the cable selected a name the desk knows it by</source>
        <translation>Izbranemu kablu daj ime, po katerem ga pozna miza</translation>
    </message>
    <message>
        <source>Name cable</source>
        <translation>Poimenuj kabel</translation>
    </message>
    <message>
        <source>Name of the cable (empty: its port&apos;s):</source>
        <translation>Ime kabla (prazno: ime njegovih vrat):</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Premakni gor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Premakni dol</translation>
    </message>
    <message>
        <source> Logger not connected or serial port inactive</source>
        <translation> Logger ni priključen ali serijska vrata niso dejavna</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Selected COM port</source>
        <translation>Izbrana vrata COM</translation>
    </message>
    <message>
        <source>Port is open when led is lit</source>
        <translation>Vrata so odprta, ko LED sveti</translation>
    </message>
    <message>
        <source>&amp;Force download</source>
        <translation>&amp;Prenesi znova</translation>
    </message>
    <message>
        <source>Download process is fully automatic. You can Force a repetition or Cancel the process</source>
        <translation>Prenos je povsem samodejen. Lahko ga ponovite ali prekličete</translation>
    </message>
    <message>
        <source>Time displayed as</source>
        <translation>Prikaz časa</translation>
    </message>
    <message>
        <source>Select time format</source>
        <translation>Izberite obliko časa</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>&amp;Local</source>
        <translation>&amp;Lokalni</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifikacija</translation>
    </message>
    <message>
        <source>Competitor Id (tree digits). Editable when logger number not in list.</source>
        <translation>Številka tekmovalca (tri števke). Urejanje je mogoče, ko loggerja ni na seznamu.</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>Ured&amp;i</translation>
    </message>
    <message>
        <source>Edit logger list (Serial Number - Competitor Id - Competitor Names)</source>
        <translation>Uredi seznam loggerjev (Serijska številka - Številka tekmovalca - Imena)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Št.</translation>
    </message>
    <message>
        <source>Competitor name(s). Editable when logger number not in list.</source>
        <translation>Ime (imena) tekmovalca. Urejanje je mogoče, ko loggerja ni na seznamu.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Logger serial number</source>
        <translation>Serijska številka loggerja</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Serijska</translation>
    </message>
    <message>
        <source>Logger type</source>
        <translation>Vrsta loggerja</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>The folder of the lists and the IGC files</source>
        <translation>Mapa seznamov in datotek IGC</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Podatkovna mapa</translation>
    </message>
    <message>
        <source>Track segment table. Select one or more consecutive rows for manual download.</source>
        <translation>Tabela odsekov sledi. Za ročno shranjevanje izberite eno ali več zaporednih vrstic.</translation>
    </message>
    <message>
        <source>Serial dialog window. Minimize it for your comfort.</source>
        <translation>Serijski dialog. Pomanjšajte ga za lažje delo.</translation>
    </message>
    <message>
        <source>Move to resize track segments table against serial dialog window</source>
        <translation>Povlecite, da razdelite prostor med tabelo odsekov in serijskim dialogom</translation>
    </message>
    <message>
        <source>&amp;Local (%1)</source>
        <translation>&amp;Lokalni (%1)</translation>
    </message>
    <message>
        <source>Save the changes to the task windows list?</source>
        <translation>Shranim spremembe seznama oken nalog?</translation>
    </message>
    <message>
        <source>Save the changes to the logger list?</source>
        <translation>Shranim spremembe seznama loggerjev?</translation>
    </message>
    <message>
        <source>A download is running: close anyway?</source>
        <translation>Prenos poteka: vseeno zaprem?</translation>
    </message>
    <message>
        <source>Open download...</source>
        <translation>Odpri prenos...</translation>
    </message>
    <message>
        <source>Show a download copy again, to save it without the logger</source>
        <translation>Znova pokaži kopijo prenosa, da jo shranite brez loggerja</translation>
    </message>
    <message>
        <source>Open download</source>
        <translation>Odpri prenos</translation>
    </message>
    <message>
        <source>Download copies (MLR-*.igc);;All files (*)</source>
        <translation>Kopije prenosov (MLR-*.igc);;Vse datoteke (*)</translation>
    </message>
    <message>
        <source>A download is under way: %1 can be opened once it has ended or been cancelled.</source>
        <translation>Prenos poteka: %1 lahko odprete, ko se konča ali ga prekličete.</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2</source>
        <translation>%1 ni mogoče odpreti kot prenosa: %2</translation>
    </message>
    <message>
        <source> on port %1</source>
        <translation> na vratih %1</translation>
    </message>
    <message>
        <source> - reopened %1</source>
        <translation> - znova odprto: %1</translation>
    </message>
    <message>
        <source>A download is running: remove the cable anyway?</source>
        <translation>Prenos poteka: vseeno odstranim kabel?</translation>
    </message>
    <message>
        <source>The desk: a row per cable. Select one to see its download below.</source>
        <translation>Miza: vrstica za vsak kabel. Izberite eno, da spodaj vidite njen prenos.</translation>
    </message>
    <message>
        <source>Add cable...</source>
        <translation>Dodaj kabel...</translation>
    </message>
    <message>
        <source>Serve one more port in this window</source>
        <translation>Dodaj v to okno še ena vrata</translation>
    </message>
    <message>
        <source>Add cable</source>
        <translation>Dodaj kabel</translation>
    </message>
    <message>
        <source>Remove cable</source>
        <translation>Odstrani kabel</translation>
    </message>
    <message>
        <source>Stop serving the cable selected</source>
        <translation>Prenehaj uporabljati izbrani kabel</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>Pre&amp;kliči</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>%1 ni mogoče uporabiti kot podatkovno mapo:
%2</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopija %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TOKBottomDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Pogovorno okno</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>quorvel::TSelectionPages</name>
    <message>
        <source>&amp;Manual Selection</source>
        <translation>&amp;Ročno</translation>
    </message>
    <message>
        <source>&amp;Task window</source>
        <translation>&amp;Okno naloge</translation>
    </message>
    <message>
        <source>Task number (two digits)</source>
        <translation>Številka naloge (dve števki)</translation>
    </message>
    <message>
        <source>Tas&amp;k</source>
        <translation>&amp;Naloga</translation>
    </message>
    <message>
        <source>Time of first track point selected in the track segments table</source>
        <translation>Čas prve točke sledi, izbrane v tabeli odsekov</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Time of last track point selected in the track segments table</source>
        <translation>Čas zadnje točke sledi, izbrane v tabeli odsekov</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Number of track points selected for download</source>
        <translation>Število točk sledi, izbranih za shranjevanje</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Točke</translation>
    </message>
    <message>
        <source>Number of pilot events selected for download</source>
        <translation>Število dogodkov pilota, izbranih za shranjevanje</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Dogodki</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Shrani</translation>
    </message>
    <message>
        <source>Save current manual selection to IGC file</source>
        <translation>Shrani ročno izbiro v datoteko IGC</translation>
    </message>
    <message>
        <source>Task number (select one)</source>
        <translation>Številka naloge (izberite eno)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ur&amp;edi</translation>
    </message>
    <message>
        <source>Edit task windows (Task no., Date, Start time, End time)</source>
        <translation>Uredi okna nalog (Št. naloge, datum, začetni čas, končni čas)</translation>
    </message>
    <message>
        <source>Task date</source>
        <translation>Datum naloge</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Task window start</source>
        <translation>Začetek okna naloge</translation>
    </message>
    <message>
        <source>Task window end</source>
        <translation>Konec okna naloge</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Save current track selection to IGC file</source>
        <translation>Shrani izbiro sledi v datoteko IGC</translation>
    </message>
    <message>
        <source>Save &amp;automatically</source>
        <translation>Shrani s&amp;amodejno</translation>
    </message>
    <message>
        <source>Save each completed download of a listed logger through the task window</source>
        <translation>Vsak dokončan prenos loggerja s seznama shrani po oknu naloge</translation>
    </message>
    <message>
        <source>Window?</source>
        <translation>Okno?</translation>
    </message>
    <message>
        <source>%1 holds a complete track of competitor %2 for task %3. Save this incomplete track beside it all the same?</source>
        <translation>%1 vsebuje popolno sled tekmovalca %2 za nalogo %3. Vseeno shranim to nepopolno sled poleg nje?</translation>
    </message>
</context>
<context>
    <name>quorvel::TSerialNumbersDlg</name>
    <message>
        <source>serial number</source>
        <translation>serijska številka</translation>
    </message>
    <message>
        <source>Can&apos;t write Loggers file</source>
        <translation>Seznama loggerjev ni mogoče zapisati</translation>
    </message>
    <message>
        <source>%1: %2 %3, not %4 %5</source>
        <translation>%1: %2 %3, ne %4 %5</translation>
    </message>
    <message>
        <source>A serial number is listed for more than one competitor; a logger is looked up by its first row only:

%1

Correct or remove the rows marked in the list.</source>
        <translation>Serijska številka je na seznamu za več tekmovalcev; logger se poišče le po prvi vrstici:

%1

Popravite ali odstranite označene vrstice na seznamu.</translation>
    </message>
    <message>
        <source>One row per logger: its Serial Number exactly as the logger reports it, the competitor&apos;s id in Comp # (three digits) and the competitor&apos;s name or names.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to loggers.tsv in the data folder: one line per row, the three fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Ena vrstica za vsak logger: njegova serijska številka natanko tako, kot jo javi logger, številka tekmovalca v Št. tekm. (tri števke) in ime ali imena tekmovalca.

Dol v zadnji vrstici doda vrstico; Gor v prazni zadnji vrstici jo odstrani.

V redu shrani seznam v loggers.tsv v podatkovni mapi: ena vrstica za vsak vnos, tri polja ločena s tabulatorji, vrstice se končajo s CR LF. Prekliči ponudi, da zavržete spremembe in znova preberete datoteko.</translation>
    </message>
    <message>
        <source>&amp;Names from FS...</source>
        <translation>&amp;Imena iz FS...</translation>
    </message>
    <message>
        <source>Take each row&apos;s names from the FS competition (.fsdb) by its Comp #</source>
        <translation>Imena vsake vrstice prevzemi iz tekmovanja FS (.fsdb) po njeni št. tekm.</translation>
    </message>
    <message>
        <source>Some names of %1 hold letters that the list&apos;s 8-bit text cannot. Turn the list into UTF-8, which holds them all?</source>
        <translation>Nekatera imena iz %1 imajo črke, ki jih 8-bitno besedilo seznama ne more zajeti. Pretvorim seznam v UTF-8, ki zajame vse?</translation>
    </message>
    <message>
        <source>%1 of %2 rows took their names from %3.</source>
        <translation>Vrstic, ki so prevzele imena iz %3: %1 od %2.</translation>
    </message>
    <message>
        <source>

No participant of the .fsdb has Comp # %1.</source>
        <translation>

Noben udeleženec .fsdb nima št. tekm. %1.</translation>
    </message>
    <message>
        <source>Names from FS</source>
        <translation>Imena iz FS</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Tekmovanje FS (*.fsdb);;Vse datoteke (*)</translation>
    </message>
</context>
<context>
    <name>quorvel::TTaskWindowsDlg</name>
    <message>
        <source>task number</source>
        <translation>številka naloge</translation>
    </message>
    <message>
        <source>Can&apos;t write tasks file</source>
        <translation>Seznama nalog ni mogoče zapisati</translation>
    </message>
    <message>
        <source>One row per task window, in local time: Task # (two digits), Date (yyyy/mm/dd), Start and Finish (hh:mm:ss) on that date.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to tasks.tsv in the data folder: one line per row, the four fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Ena vrstica za vsako okno naloge, v lokalnem času: Naloga št. (dve števki), Datum (llll/mm/dd), Začetek in Konec (hh:mm:ss) na ta dan.

Dol v zadnji vrstici doda vrstico; Gor v prazni zadnji vrstici jo odstrani.

V redu shrani seznam v tasks.tsv v podatkovni mapi: ena vrstica za vsak vnos, štiri polja ločena s tabulatorji, vrstice se končajo s CR LF. Prekliči ponudi, da zavržete spremembe in znova preberete datoteko.</translation>
    </message>
</context>
<context>
    <name>quorvel::TVerdictPanel</name>
    <message>
        <source>Track check</source>
        <translation>Pregled sledi</translation>
    </message>
    <message>
        <source>Findings of the track checks; no file is changed</source>
        <translation>Ugotovitve pregledov sledi; nobena datoteka se ne spremeni</translation>
    </message>
    <message>
        <source>Da&amp;y...</source>
        <translation>&amp;Dan...</translation>
    </message>
    <message>
        <source>Who of the logger list is saved, marked or missing for a task</source>
        <translation>Kdo s seznama loggerjev je za nalogo shranjen, označen ali manjka</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Brez ugotovitev</translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>Za ukrepanje: %1</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 opomba</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>Opombe: %1</translation>
    </message>
    <message>
        <source>Track check: %1</source>
        <translation>Pregled sledi: %1</translation>
    </message>
    <message>
        <source>No track yet</source>
        <translation>Še ni sledi</translation>
    </message>
    <message>
        <source>&amp;Pilot screen...</source>
        <translation>Zaslon za pilo&amp;te...</translation>
    </message>
    <message>
        <source>Each cable&apos;s outcome in big words on a screen facing the pilots</source>
        <translation>Izid vsakega kabla z velikimi črkami na zaslonu, obrnjenem k pilotom</translation>
    </message>
</context>
<context>
    <name>quorvel::TrackPreview</name>
    <message>
        <source>No track</source>
        <translation>Ni sledi</translation>
    </message>
    <message>
        <source>  event </source>
        <translation>  dogodek </translation>
    </message>
    <message>
        <source>event </source>
        <translation>dogodek </translation>
    </message>
</context>
</TS>
