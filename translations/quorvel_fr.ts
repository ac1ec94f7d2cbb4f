<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Downloads GPS loggers at flying competitions and saves their flights as IGC files.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;br&gt;This program comes with ABSOLUTELY NO WARRANTY. You may redistribute it under the terms of that licence.&lt;/p&gt;&lt;p&gt;Runs on Qt %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Télécharge les loggers GPS lors des compétitions de vol et enregistre leurs vols en fichiers IGC.&lt;/p&gt;&lt;p&gt;Licence : GNU General Public License, version 3 ou toute version ultérieure (GPL-3.0-or-later).&lt;br&gt;Ce programme est fourni SANS AUCUNE GARANTIE. Vous pouvez le redistribuer selon les termes de cette licence.&lt;/p&gt;&lt;p&gt;Fonctionne avec Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>À propos de Quorvel</translation>
    </message>
</context>
<context>
    <name>Cables</name>
    <message>
        <source>
Now </source>
        <translation>
Actuellement </translation>
    </message>
    <message>
        <source>
Nothing plugged in there now</source>
        <translation>
Rien n&apos;y est branché actuellement</translation>
    </message>
</context>
<context>
    <name>CopyWords</name>
    <message>
        <source>not what a download copy holds here</source>
        <translation>une copie de téléchargement ne contient pas cela ici</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
    </message>
    <message>
        <source>the file is larger than any download copy</source>
        <translation>le fichier est plus gros que toute copie de téléchargement</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the line is cut off or does not end in CR LF</source>
        <translation>la ligne est coupée ou ne finit pas par CR LF</translation>
    </message>
    <message>
        <source>the name is not this copy&apos;s (MLR-&lt;serial&gt;-&lt;YYYYMMDD&gt;-&lt;hhmmss&gt;.igc)</source>
        <translation>le nom n&apos;est pas celui de cette copie (MLR-&lt;série&gt;-&lt;AAAAMMJJ&gt;-&lt;hhmmss&gt;.igc)</translation>
    </message>
    <message>
        <source>changed since Quorvel wrote it</source>
        <translation>modifié depuis que Quorvel l&apos;a écrit</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 can&apos;t be created</source>
        <translation>%1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>No file can be written in it</source>
        <translation>Aucun fichier ne peut y être écrit</translation>
    </message>
    <message>
        <source>Quorvel is installed in it; the data belong in a folder of your own.</source>
        <translation>Quorvel y est installé ; les données vont dans un dossier à vous.</translation>
    </message>
    <message>
        <source>It can&apos;t be opened.</source>
        <translation>Il ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>Impossible d&apos;utiliser %1 comme dossier de données :
%2</translation>
    </message>
    <message>
        <source>Please, select a directory to store downloaded tracks</source>
        <translation>Choisissez un dossier pour les traces téléchargées</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t use that directory. Select a different one</source>
        <translation>Ce dossier ne peut pas être utilisé. Choisissez-en un autre</translation>
    </message>
</context>
<context>
    <name>DayWords</name>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>téléchargé</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>enregistré</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>n&apos;a pas volé</translation>
    </message>
    <message>
        <source>%1 of %2 accounted for in task %3: %4 saved</source>
        <translation>%1 sur %2 pris en compte dans la manche %3 : %4 enregistrés</translation>
    </message>
    <message>
        <source>, %1 absent</source>
        <translation>, %1 absents</translation>
    </message>
    <message>
        <source>, %1 did not fly</source>
        <translation>, %1 n&apos;ont pas volé</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; aucun manquant</translation>
    </message>
    <message>
        <source>; %1 missing</source>
        <translation>; %1 manquants</translation>
    </message>
    <message>
        <source>; 1 logger not in loggers.tsv not saved</source>
        <translation>; 1 logger absent de loggers.tsv non enregistré</translation>
    </message>
    <message>
        <source>; %1 loggers not in loggers.tsv not saved</source>
        <translation>; %1 loggers absents de loggers.tsv non enregistrés</translation>
    </message>
    <message>
        <source>Logger %1 is not in loggers.tsv: downloaded %2</source>
        <translation>Le logger %1 n&apos;est pas dans loggers.tsv : téléchargé %2</translation>
    </message>
    <message>
        <source>, partial</source>
        <translation>, partiel</translation>
    </message>
    <message>
        <source> (%1 downloads)</source>
        <translation> (%1 téléchargements)</translation>
    </message>
    <message>
        <source>, not saved</source>
        <translation>, non enregistré</translation>
    </message>
    <message>
        <source>, saved as %1</source>
        <translation>, enregistré sous %1</translation>
    </message>
    <message>
        <source>Journal not read: %1</source>
        <translation>Journal non lu : %1</translation>
    </message>
    <message>
        <source>1 line of %1 not taken (damaged or edited by hand)</source>
        <translation>1 ligne de %1 non prise (abîmée ou modifiée à la main)</translation>
    </message>
    <message>
        <source>%1 lines of %2 not taken (damaged or edited by hand)</source>
        <translation>%1 lignes de %2 non prises (abîmées ou modifiées à la main)</translation>
    </message>
    <message>
        <source>, file gone</source>
        <translation>, fichier disparu</translation>
    </message>
    <message>
        <source> (incomplete)</source>
        <translation> (incomplet)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts)</source>
        <translation> (la version %1 sur %2 compte)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; their fixes differ)</source>
        <translation> (la version %1 sur %2 compte ; leurs points diffèrent)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; same fixes)</source>
        <translation> (la version %1 sur %2 compte ; mêmes points)</translation>
    </message>
    <message>
        <source>1 recorded save gone</source>
        <translation>1 enregistrement consigné disparu</translation>
    </message>
    <message>
        <source>%1 recorded saves gone</source>
        <translation>%1 enregistrements consignés disparus</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non consigné</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>exported</source>
        <translation>exporté</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>n&apos;a pas volé</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>only a partial</source>
        <translation>seulement un partiel</translation>
    </message>
    <message>
        <source>only a backup</source>
        <translation>seulement un secours</translation>
    </message>
    <message>
        <source>not exported</source>
        <translation>non exporté</translation>
    </message>
    <message>
        <source>Task %1 for %2: </source>
        <translation>Manche %1 pour %2 : </translation>
    </message>
    <message>
        <source>%1 of %2 exported or marked</source>
        <translation>%1 sur %2 exportés ou marqués</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; aucun manquant</translation>
    </message>
    <message>
        <source>; %1 not: %2</source>
        <translation>; %1 non : %2</translation>
    </message>
    <message>
        <source>Into: %1</source>
        <translation>Vers : %1</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>rien d&apos;écrit</translation>
    </message>
    <message>
        <source>exported as %1 (already there)</source>
        <translation>exporté sous %1 (déjà là)</translation>
    </message>
    <message>
        <source>exported as %1</source>
        <translation>exporté sous %1</translation>
    </message>
    <message>
        <source>; backup: </source>
        <translation>; secours : </translation>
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
        <translation> à %1 dans le segment %2</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> à %1</translation>
    </message>
    <message>
        <source>time goes back</source>
        <translation>l&apos;heure recule</translation>
    </message>
    <message>
        <source> (times: %1)</source>
        <translation> (fois : %1)</translation>
    </message>
    <message>
        <source>time repeats</source>
        <translation>l&apos;heure se répète</translation>
    </message>
    <message>
        <source>gap of %1</source>
        <translation>trou de %1</translation>
    </message>
    <message>
        <source> (longest of %1)</source>
        <translation> (le plus long de %1)</translation>
    </message>
    <message>
        <source>climb of %1 m/s</source>
        <translation>montée de %1 m/s</translation>
    </message>
    <message>
        <source>sink of %1 m/s</source>
        <translation>descente de %1 m/s</translation>
    </message>
    <message>
        <source> (fastest of %1)</source>
        <translation> (la plus rapide de %1)</translation>
    </message>
    <message>
        <source>fix at latitude and longitude 0</source>
        <translation>point à latitude et longitude 0</translation>
    </message>
    <message>
        <source> (fixes: %1)</source>
        <translation> (points : %1)</translation>
    </message>
    <message>
        <source>altitude of %1 m</source>
        <translation>altitude de %1 m</translation>
    </message>
    <message>
        <source>date %1 is %2 weeks early (GPS week rollover): flown on %3?</source>
        <translation>date %1 en avance de %2 semaines (bouclage des semaines GPS) : volé le %3 ?</translation>
    </message>
    <message>
        <source>fix dated %1 %2, %3 in the future</source>
        <translation>point daté du %1 %2, %3 dans le futur</translation>
    </message>
    <message>
        <source>no fix in the task window %1 %2 to %3</source>
        <translation>aucun point dans la fenêtre de manche %1 %2 à %3</translation>
    </message>
    <message>
        <source>no fix</source>
        <translation>aucun point</translation>
    </message>
    <message>
        <source>only 1 fix</source>
        <translation>1 seul point</translation>
    </message>
    <message>
        <source>only %1 fixes</source>
        <translation>seulement %1 points</translation>
    </message>
    <message>
        <source>recording interval %1</source>
        <translation>intervalle d&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>first fix at %1, %2 after the task window opened</source>
        <translation>premier point à %1, %2 après l&apos;ouverture de la fenêtre</translation>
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
        <translation>saut de %1 en %2</translation>
    </message>
    <message>
        <source>newest flight</source>
        <translation>dernier vol</translation>
    </message>
    <message>
        <source>partial copy</source>
        <translation>copie partielle</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>manche %1</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Contrôle de la trace (%1) : </translation>
    </message>
    <message>
        <source>no finding</source>
        <translation>aucun constat</translation>
    </message>
</context>
<context>
    <name>FsdbRead</name>
    <message>
        <source>not an .fsdb file: %1 at line %2</source>
        <translation>pas un fichier .fsdb : %1 à la ligne %2</translation>
    </message>
    <message>
        <source>not an .fsdb file: no FsCompetition in it</source>
        <translation>pas un fichier .fsdb : aucun FsCompetition dedans</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Quorvel speaks %1 from its next start.</source>
        <translation>Quorvel parlera %1 au prochain démarrage.</translation>
    </message>
    <message>
        <source>Quorvel speaks the system&apos;s language from its next start.</source>
        <translation>Quorvel parlera la langue du système au prochain démarrage.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>LedgerWords</name>
    <message>
        <source>The ledger&apos;s journal can&apos;t be written now</source>
        <translation>Le journal du registre ne peut pas être écrit maintenant</translation>
    </message>
    <message>
        <source>; 1 line is kept and written at the next chance</source>
        <translation>; 1 ligne est gardée et écrite à la prochaine occasion</translation>
    </message>
    <message>
        <source>; %1 lines are kept and written at the next chance</source>
        <translation>; %1 lignes sont gardées et écrites à la prochaine occasion</translation>
    </message>
    <message>
        <source>1 ledger line is kept and written at the next chance</source>
        <translation>1 ligne du registre est gardée et écrite à la prochaine occasion</translation>
    </message>
    <message>
        <source>%1 ledger lines are kept and written at the next chance</source>
        <translation>%1 lignes du registre sont gardées et écrites à la prochaine occasion</translation>
    </message>
    <message>
        <source>%1 can&apos;t be replaced now</source>
        <translation>%1 ne peut pas être remplacé maintenant</translation>
    </message>
    <message>
        <source>; it is rebuilt at the next chance</source>
        <translation>; il est reconstruit à la prochaine occasion</translation>
    </message>
</context>
<context>
    <name>ListEditorDlg</name>
    <message>
        <source>(removed)</source>
        <translation>(supprimée)</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1, or added a row with the same %2, since you opened it:
</source>
        <translation>Un autre poste a modifié les mêmes lignes de %1, ou ajouté une ligne avec le même %2, depuis que vous l&apos;avez ouvert :
</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1 since you opened it:
</source>
        <translation>Un autre poste a modifié les mêmes lignes de %1 depuis que vous l&apos;avez ouvert :
</translation>
    </message>
    <message>
        <source>
Yours: %1
Theirs: %2
</source>
        <translation>
Les vôtres : %1
Les siennes : %2
</translation>
    </message>
    <message>
        <source>
... and %1 more rows
</source>
        <translation>
... et %1 lignes de plus
</translation>
    </message>
    <message>
        <source>
Keep your rows or theirs? All other changes of both are kept.</source>
        <translation>
Garder vos lignes ou les siennes ? Toutes les autres modifications des deux sont gardées.</translation>
    </message>
</context>
<context>
    <name>LoggerList</name>
    <message>
        <source>Serial Numbers</source>
        <translation>Numéros de série</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Comp #</source>
        <translation>N° conc.</translation>
    </message>
    <message>
        <source>Comp Name(s)</source>
        <translation>Nom(s)</translation>
    </message>
    <message>
        <source>Comp # takes three digits, for example 007. Complete it or clear the cell.</source>
        <translation>Le N° conc. a trois chiffres, par exemple 007. Complétez-le ou videz la cellule.</translation>
    </message>
    <message>
        <source>This serial number is listed more than once: this row is the one used.</source>
        <translation>Ce numéro de série figure plusieurs fois : c&apos;est cette ligne qui compte.</translation>
    </message>
    <message>
        <source>This serial number is listed above already: this row is not used. Remove it, or correct its serial number.</source>
        <translation>Ce numéro de série figure déjà plus haut : cette ligne ne compte pas. Supprimez-la ou corrigez son numéro de série.</translation>
    </message>
    <message>
        <source>Can&apos;t read Loggers file</source>
        <translation>Impossible de lire la liste des loggers</translation>
    </message>
</context>
<context>
    <name>PilotScreen</name>
    <message>
        <source>Screen %1: %2 (%3 x %4)</source>
        <translation>Écran %1 : %2 (%3 x %4)</translation>
    </message>
    <message>
        <source>Close the pilot screen</source>
        <translation>Fermer l&apos;écran des pilotes</translation>
    </message>
    <message>
        <source>Pilot screen</source>
        <translation>Écran des pilotes</translation>
    </message>
    <message>
        <source>Show the pilot screen on:</source>
        <translation>Afficher l&apos;écran des pilotes sur :</translation>
    </message>
</context>
<context>
    <name>PilotTile</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Plug in your logger</source>
        <translation>Branchez votre logger</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Aucun constat</translation>
    </message>
    <message>
        <source>A finding: see the desk</source>
        <translation>Un constat : passez à la table</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>See the desk</source>
        <translation>Passez à la table</translation>
    </message>
    <message>
        <source>Logger not listed</source>
        <translation>Logger non listé</translation>
    </message>
    <message>
        <source>Cable not ready</source>
        <translation>Câble pas prêt</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Port of the new cable:</source>
        <translation>Port du nouveau câble :</translation>
    </message>
</context>
<context>
    <name>QtListPrompts</name>
    <message>
        <source>Keep mine</source>
        <translation>Garder les miennes</translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Garder les siennes</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Convertir en UTF-8</translation>
    </message>
    <message>
        <source>Back to the cell</source>
        <translation>Retour à la cellule</translation>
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
        <translation>Début</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Trou</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Évén.</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source> (%1 errors)</source>
        <translation> (%1 erreurs)</translation>
    </message>
    <message>
        <source> Logger %1 again: same track as %2, nothing new</source>
        <translation> Logger %1 de retour : même trace que %2, rien de nouveau</translation>
    </message>
    <message>
        <source> Download complete</source>
        <translation> Téléchargement terminé</translation>
    </message>
    <message>
        <source>. The logger holds no track</source>
        <translation>. Le logger ne contient aucune trace</translation>
    </message>
    <message>
        <source>The download copy</source>
        <translation>La copie de téléchargement</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be saved</source>
        <translation>%1 n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>. You may save track...</source>
        <translation>. Vous pouvez enregistrer la trace...</translation>
    </message>
    <message>
        <source>logger %1 not listed</source>
        <translation>logger %1 absent de la liste</translation>
    </message>
    <message>
        <source>no valid competitor id</source>
        <translation>aucun n° de concurrent valide</translation>
    </message>
    <message>
        <source>choose a task</source>
        <translation>choisissez une manche</translation>
    </message>
    <message>
        <source>choose a task window</source>
        <translation>choisissez une fenêtre de manche</translation>
    </message>
    <message>
        <source>window selects no segment</source>
        <translation>la fenêtre ne retient aucun segment</translation>
    </message>
    <message>
        <source>the selection holds no track point</source>
        <translation>la sélection ne contient aucun point de trace</translation>
    </message>
    <message>
        <source> Cancelled at %1 points</source>
        <translation> Annulé à %1 points</translation>
    </message>
    <message>
        <source>, kept in %1</source>
        <translation>, gardé dans %1</translation>
    </message>
    <message>
        <source>. Force download gets all</source>
        <translation>. Relancer récupère tout</translation>
    </message>
    <message>
        <source> Port lost before any track point: nothing kept</source>
        <translation> Port perdu avant tout point de trace : rien de gardé</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy kept in %2</source>
        <translation> Port perdu à %1 points : copie partielle gardée dans %2</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy not saved</source>
        <translation> Port perdu à %1 points : copie partielle non enregistrée</translation>
    </message>
    <message>
        <source> %1 saved automatically</source>
        <translation> %1 enregistré automatiquement</translation>
    </message>
    <message>
        <source> %1 saved</source>
        <translation> %1 enregistré</translation>
    </message>
    <message>
        <source> (incomplete track)</source>
        <translation> (trace incomplète)</translation>
    </message>
    <message>
        <source> %1 holds this track already: nothing saved</source>
        <translation> %1 contient déjà cette trace : rien d&apos;enregistré</translation>
    </message>
    <message>
        <source> %1 couldn&apos;t be saved</source>
        <translation> %1 n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source> Not saved automatically: %1</source>
        <translation> Non enregistré automatiquement : %1</translation>
    </message>
    <message>
        <source> Reopened %1</source>
        <translation> %1 rouvert</translation>
    </message>
    <message>
        <source> Serial port open</source>
        <translation> Port série ouvert</translation>
    </message>
    <message>
        <source> Waiting for port %1</source>
        <translation> En attente du port %1</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1</source>
        <translation> Impossible d&apos;ouvrir le port choisi : %1</translation>
    </message>
    <message>
        <source> Port %1 lost: plug the cable back in</source>
        <translation> Port %1 perdu : rebranchez le câble</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting up to %3 s for it to come back</source>
        <translation> Port %1 perdu : %2. Attente de son retour jusqu&apos;à %3 s</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting for it to come back</source>
        <translation> Port %1 perdu : %2. Attente de son retour</translation>
    </message>
    <message>
        <source> Port %1 back: serving it again</source>
        <translation> Port %1 de retour : de nouveau servi</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1: %2</source>
        <translation> Impossible d&apos;ouvrir le port choisi : %1 : %2</translation>
    </message>
    <message>
        <source> No data for %1 s (%2 events, %3 points). Cancel?</source>
        <translation> Aucune donnée depuis %1 s (%2 événements, %3 points). Annuler ?</translation>
    </message>
    <message>
        <source> Logger not connected or logger&apos;s serial port inactive</source>
        <translation> Logger non connecté ou son port série inactif</translation>
    </message>
    <message>
        <source> Logger identified. Requesting pilot events...</source>
        <translation> Logger identifié. Demande des événements pilote...</translation>
    </message>
    <message>
        <source> Downloading pilot events...</source>
        <translation> Téléchargement des événements pilote...</translation>
    </message>
    <message>
        <source> Requesting track...</source>
        <translation> Demande de la trace...</translation>
    </message>
    <message>
        <source> Downloading track...</source>
        <translation> Téléchargement de la trace...</translation>
    </message>
    <message>
        <source> Line error: downloading the logger again...</source>
        <translation> Erreur de ligne : nouveau téléchargement du logger...</translation>
    </message>
    <message>
        <source>permission denied. Serial ports belong to the dialout group: add your user to it (sudo usermod -aG dialout $USER), then log out and in again</source>
        <translation>accès refusé. Les ports série appartiennent au groupe dialout : ajoutez-y votre utilisateur (sudo usermod -aG dialout $USER), puis déconnectez-vous et reconnectez-vous</translation>
    </message>
    <message>
        <source>permission denied. Ask the administrator for access to the serial port</source>
        <translation>accès refusé. Demandez à l&apos;administrateur l&apos;accès au port série</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Task Windows - USE LOCAL TIME !!!</source>
        <translation>Fenêtres de manche - HEURE LOCALE !!!</translation>
    </message>
    <message>
        <source>Task #</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Date (yyyy/mm/dd)</source>
        <translation>Date (aaaa/mm/jj)</translation>
    </message>
    <message>
        <source>Start (hh:mm:ss)</source>
        <translation>Début (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Finish (hh:mm:ss)</source>
        <translation>Fin (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Task # takes two digits, for example 03. Complete it or clear the cell.</source>
        <translation>Le numéro de manche a deux chiffres, par exemple 03. Complétez-le ou videz la cellule.</translation>
    </message>
    <message>
        <source>The date takes every digit: yyyy/mm/dd. Complete it or clear the cell.</source>
        <translation>La date prend tous ses chiffres : aaaa/mm/jj. Complétez-la ou videz la cellule.</translation>
    </message>
    <message>
        <source>Start takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>Le début prend heures, minutes et secondes : hh:mm:ss. Complétez-le ou videz la cellule.</translation>
    </message>
    <message>
        <source>Finish takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>La fin prend heures, minutes et secondes : hh:mm:ss. Complétez-la ou videz la cellule.</translation>
    </message>
    <message>
        <source>This task number is listed more than once: this row is the one used.</source>
        <translation>Ce numéro de manche figure plusieurs fois : c&apos;est cette ligne qui compte.</translation>
    </message>
    <message>
        <source>This task number is listed above already: this row is not used. Remove it, or correct its task number.</source>
        <translation>Ce numéro de manche figure déjà plus haut : cette ligne ne compte pas. Supprimez-la ou corrigez son numéro de manche.</translation>
    </message>
    <message>
        <source>Can&apos;t read Tasks file</source>
        <translation>Impossible de lire la liste des manches</translation>
    </message>
</context>
<context>
    <name>quorvel</name>
    <message>
        <source>the language of the window, e.g. de, fr, pt_BR or en (default: the one chosen in the window, else the system&apos;s)</source>
        <translation>la langue de la fenêtre, p. ex. de, fr, pt_BR ou en (par défaut : celle choisie dans la fenêtre, sinon celle du système)</translation>
    </message>
    <message>
        <source>--task &quot;%1&quot; is not a task number from 1 to 99: no task is chosen.</source>
        <translation>--task &quot;%1&quot; n&apos;est pas un numéro de manche de 1 à 99 : aucune manche choisie.</translation>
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
        <translation>La fenêtre de l&apos;opérateur : télécharge chaque logger GPS branché sur l&apos;un de
ses câbles (un port série chacun) et enregistre des portions de sa trace en
fichiers IGC dans le dossier de données.
Sans argument, elle demande le dossier de données en partant du dernier
utilisé ; Annuler termine le programme. Tout autre premier argument saute la
question et prend le répertoire courant, sauf si c&apos;est le dossier du
programme : alors le dernier dossier de données utilisé (sinon
Documents/Quorvel) est pris.
La fenêtre montre son dossier de données sous le dialogue série.</translation>
    </message>
    <message>
        <source> A port on a USB socket is kept as that socket (/dev/serial/by-path), so the cable stays when the ttyUSB numbers change.</source>
        <translation> Un port sur une prise USB est retenu comme cette prise (/dev/serial/by-path), pour que le câble reste quand les numéros ttyUSB changent.</translation>
    </message>
    <message>
        <source>serial port of a logger&apos;s cable; given again (or NAME,NAME,...) a cable for each, in that order.%1 Default: the cables of the last run, else the port used last, else the first USB serial adapter present, else the first serial port present, else %2. A port that is missing is waited for</source>
        <translation>port série du câble d&apos;un logger ; répété (ou NOM,NOM,...) un câble pour chacun, dans cet ordre.%1 Par défaut : les câbles de la dernière session, sinon le dernier port utilisé, sinon le premier adaptateur USB-série présent, sinon le premier port série présent, sinon %2. Un port absent est attendu</translation>
    </message>
    <message>
        <source>choose task NN of tasks.tsv on the task page at start (1 to 99)</source>
        <translation>choisir au démarrage la manche NN de tasks.tsv sur la page de manche (1 à 99)</translation>
    </message>
    <message>
        <source>print this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>start with &quot;Save automatically&quot; checked on the task page</source>
        <translation>démarrer avec « Enregistrer automatiquement » coché sur la page de manche</translation>
    </message>
    <message>
        <source>any text: use the current directory as the data folder</source>
        <translation>tout texte : prendre le répertoire courant comme dossier de données</translation>
    </message>
    <message>
        <source>open the pilot screen at start: [N] on screen N (from 1), else on the screen it was shown on last time</source>
        <translation>ouvrir l&apos;écran des pilotes au démarrage : [N] sur l&apos;écran N (à partir de 1), sinon sur celui de la dernière fois</translation>
    </message>
</context>
<context>
    <name>quorvel-download</name>
    <message>
        <source>Can&apos;t use data folder %1: %2
</source>
        <translation>Impossible d&apos;utiliser le dossier de données %1 : %2
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Loggers file
</source>
        <translation>attention : impossible de lire la liste des loggers
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Tasks file
</source>
        <translation>attention : impossible de lire la liste des manches
</translation>
    </message>
    <message>
        <source>Nothing can be saved: %1
</source>
        <translation>Rien ne peut être enregistré : %1
</translation>
    </message>
    <message>
        <source>Can&apos;t write log file %1: %2
</source>
        <translation>Impossible d&apos;écrire le fichier journal %1 : %2
</translation>
    </message>
    <message>
        <source> | pilot events %1 | track points %2</source>
        <translation> | événements pilote %1 | points de trace %2</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <translation>%1 octets/s</translation>
    </message>
    <message>
        <source>%1 bytes in %2 s, %3 bytes/s</source>
        <translation>%1 octets en %2 s, %3 octets/s</translation>
    </message>
    <message>
        <source>Logger serial number: </source>
        <translation>Numéro de série du logger : </translation>
    </message>
    <message>
        <source>Logger type: </source>
        <translation>Type de logger : </translation>
    </message>
    <message>
        <source>Competitor: </source>
        <translation>Concurrent : </translation>
    </message>
    <message>
        <source>Competitor: not found in loggers.tsv
</source>
        <translation>Concurrent : absent de loggers.tsv
</translation>
    </message>
    <message>
        <source>Download copy: </source>
        <translation>Copie de téléchargement : </translation>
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
  --help            afficher ce texte ; --version : afficher la version
  --lang CODE       la langue des messages, p. ex. de, fr, pt_BR ou en
                    (par défaut : celle du système) ; ce qui est écrit dans
                    les fichiers est le même dans toutes les langues
  --port NAME       le port série du logger ; répété (ou NAME,NAME,...),
                    plusieurs ports servis à la fois, chacun comme s&apos;il était
                    seul. Un port qui disparaît (adaptateur débranché) est
                    essayé chaque seconde et servi de nouveau à son retour : un
                    transfert interrompu est gardé en copie partielle, et le
                    logger alors sur le port est téléchargé en entier
  --once            terminer après le premier téléchargement complet (par port)
  --timeout-s N     abandonner si aucun téléchargement n&apos;est complet en N s, ou
                    si un port disparu n&apos;est pas revenu en N s (par port) ;
                    sans cette option un port disparu est attendu sans limite
  --stall-s N       abandonner un transfert qui n&apos;apporte aucun octet pendant
                    N secondes (par défaut 30)
  --data DIR        le dossier de données, créé s&apos;il manque (par défaut : le
                    répertoire courant) : tasks.tsv et loggers.tsv y sont lus,
                    les fichiers IGC y sont écrits
  --log FILE        écrire le dialogue série dans FILE, une ligne par phrase
                    reçue, commande, événement du protocole, paquet et
                    enregistrement
  --quiet           pas de ligne de progression sur la sortie d&apos;erreur
  --utc             afficher les heures de la table des segments en UTC, pas en
                    heure locale (les fenêtres de tasks.tsv sont toujours en
                    heure locale)
Après chaque téléchargement complet :
  --save-task NN    enregistrer les segments que recouvre la fenêtre de la
                    manche NN de tasks.tsv (NN tel que la liste l&apos;écrit, p. ex.
                    03)
  --save-rows A-B   enregistrer les lignes A à B de la table des segments, pour
                    la manche --task NN
  --competitor ID   n° de concurrent (1 à 999, écrit sur trois chiffres) et
  --names TEXT      noms des pilotes, pour un logger absent de loggers.tsv
  --day             afficher la journée de la manche --task NN (sans : parmi les
                    manches dont la fenêtre est ouverte, la dernière ouverte) :
                    chaque concurrent de loggers.tsv enregistré, marqué absent
                    ou « n&apos;a pas volé », téléchargé ou manquant, d&apos;après les
                    journaux de downloads.csv et les fichiers IGC du dossier,
                    les comptes d&apos;abord ; puis terminer (code de sortie 0 ou 7 ;
                    8 si loggers.tsv ne liste aucun concurrent ; 1 si le dossier
                    de données manque ou est illisible : il n&apos;est jamais créé)
  --export-task NN  remettre la manche NN à un programme de classement, puis
                    terminer : pour chaque concurrent de loggers.tsv, le plus
                    récent enregistrement complet de son logger principal (le
                    premier que la liste donne pour l&apos;id), copié octet par octet
                    et nommé
                    &lt;name&gt;.&lt;YYYYMMDD-HHMMSS&gt;.&lt;id CIVL ou [CIVLID]&gt;.&lt;id&gt;.igc
                    (noms en ASCII) ; l&apos;enregistrement d&apos;un second logger va
                    dans backup/ à côté. Un fichier déjà là avec d&apos;autres octets
                    n&apos;est jamais écrasé. Affiche une ligne par concurrent ; code
                    de sortie 0 quand chacun est exporté ou marqué, sinon 7
  --for fs          dans le tracklog_folder que --fsdb FILE donne à la manche
                    (sinon --to DIR, sinon le dossier de données)
  --for airscore    dans un seul zip task&lt;NN&gt;-airscore.zip dans --to DIR (sinon
                    le dossier de données), pour l&apos;envoi groupé d&apos;AirScore
  --fsdb FILE       le .fsdb de la compétition : noms des pilotes et ids CIVL
                    par id
Chaque fichier écrit dans le dossier de données est consigné dans downloads.csv
avec les constats des contrôles de la trace, qui sont aussi affichés après
chaque téléchargement.
Sans le logger :
  --from-copy FILE  enregistrer depuis FILE, une copie de téléchargement écrite
                    par Quorvel (MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;.igc, ou
                    -partial.igc), au lieu de télécharger : aucun port n&apos;est
                    ouvert. Le vol de la copie est annoncé comme après un
                    téléchargement et enregistré avec --save-task ou
                    --save-rows selon les mêmes règles, avec l&apos;heure de
                    transfert de la copie : le fichier est celui qu&apos;aurait fait
                    le téléchargement. Un fichier que Quorvel n&apos;a pas écrit, ou
                    qu&apos;il ne peut pas lire en entier, est refusé avec la raison
                    et sa ligne, et rien n&apos;est enregistré
La ligne d&apos;état de l&apos;enregistrement va sur la sortie standard. Avec plusieurs
ports, chaque ligne de sortie et du fichier --log commence par « NAME: », le
port auquel elle appartient.
Chaque nouveau logger est cherché dans loggers.tsv tel qu&apos;il est sur le disque à
ce moment, et un enregistrement relit tasks.tsv s&apos;il a changé : d&apos;autres postes
peuvent les modifier.
Un logger qui n&apos;a pas pu être enregistré (absent de la liste, pas de fenêtre de
manche, une écriture en échec) est signalé sur les lignes de son port et dans
le fichier --log, et le port continue avec le logger suivant ; la session se
termine alors avec le code de sortie 4.
Un logger qui était parti (port perdu, ou 5 s sans un octet) est de nouveau
téléchargé en entier ; une trace que le dossier a déjà n&apos;est ni copiée ni
enregistrée deux fois.
Codes de sortie : 1 usage, 2 port (ne peut être ouvert, ou absent ou disparu et
pas là dans --timeout-s), 3 délai (aucun téléchargement complet en N s),
4 rien d&apos;enregistré (manche ou n° invalide, pas de fenêtre, sélection vide,
écriture en échec, un fichier --from-copy refusé),
5 téléchargement incomplet (le logger a cessé d&apos;envoyer ; ce qui est arrivé est
gardé dans MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;-partial.igc), 6 arrêté (Ctrl+C ou une
demande d&apos;arrêt pendant un transfert : ce qui est arrivé est gardé dans la copie
partielle). Un port absent au démarrage est attendu comme un port disparu. Avec
plusieurs ports le processus se termine quand chaque port a terminé, avec le
code du premier port de la ligne de commande terminé avec un code autre que 0.
--day se termine avec 0 quand chaque concurrent de loggers.tsv est pris en
compte dans la manche (enregistré, absent ou n&apos;a pas volé), sinon avec 7.
</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Contrôle de la trace (%1) : </translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>%1 à traiter</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 remarques</translation>
    </message>
    <message>
        <source>quorvel-download: task number &quot;%1&quot; is not from 1 to 99
</source>
        <translation>quorvel-download : le numéro de manche « %1 » n&apos;est pas entre 1 et 99
</translation>
    </message>
    <message>
        <source>quorvel-download: loggers.tsv lists no competitor: nobody can be accounted for in task %1
</source>
        <translation>quorvel-download : loggers.tsv ne liste aucun concurrent : personne ne peut être pris en compte dans la manche %1
</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2
</source>
        <translation>Impossible d&apos;ouvrir %1 comme téléchargement : %2
</translation>
    </message>
    <message>
        <source>note: logger %1 is in loggers.tsv; its entry is used</source>
        <translation>remarque : le logger %1 est dans loggers.tsv ; son entrée est utilisée</translation>
    </message>
    <message>
        <source>Nothing saved for logger %1: %2</source>
        <translation>Rien d&apos;enregistré pour le logger %1 : %2</translation>
    </message>
    <message>
        <source>Port %1 stays in service for the next logger; the run will end with exit code %2</source>
        <translation>Le port %1 reste en service pour le logger suivant ; l&apos;exécution se terminera avec le code de sortie %2</translation>
    </message>
    <message>
        <source>no data from the logger for %1 s</source>
        <translation>aucune donnée du logger depuis %1 s</translation>
    </message>
    <message>
        <source>No download completed in %1 s</source>
        <translation>Aucun téléchargement terminé en %1 s</translation>
    </message>
    <message>
        <source>the time limit was reached</source>
        <translation>la limite de temps a été atteinte</translation>
    </message>
    <message>
        <source> (serial ports present: %1)</source>
        <translation> (ports série présents : %1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>l&apos;exécution a été arrêtée</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>le port a disparu</translation>
    </message>
    <message>
        <source>Download incomplete for logger %1: %2 after %3 pilot events and %4 track points</source>
        <translation>Téléchargement incomplet du logger %1 : %2 après %3 événements pilote et %4 points de trace</translation>
    </message>
    <message>
        <source>no finding
</source>
        <translation>aucun constat
</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 remarque</translation>
    </message>
    <message>
        <source>  needs action: </source>
        <translation>  à traiter : </translation>
    </message>
    <message>
        <source>  note: </source>
        <translation>  remarque : </translation>
    </message>
    <message>
        <source>quorvel-download: --day needs --task NN: no task in tasks.tsv has a window
</source>
        <translation>quorvel-download : --day demande --task NN : aucune manche de tasks.tsv n&apos;a de fenêtre
</translation>
    </message>
    <message>
        <source>--day takes only --task and --data, not --%1</source>
        <translation>--day ne prend que --task et --data, pas --%1</translation>
    </message>
    <message>
        <source>--task given twice</source>
        <translation>--task donné deux fois</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 goes with --export-task</source>
        <translation>--%1 va avec --export-task</translation>
    </message>
    <message>
        <source>empty port name in --port &apos;%1&apos;</source>
        <translation>nom de port vide dans --port &apos;%1&apos;</translation>
    </message>
    <message>
        <source>port %1 given twice</source>
        <translation>port %1 donné deux fois</translation>
    </message>
    <message>
        <source>--from-copy given twice</source>
        <translation>--from-copy donné deux fois</translation>
    </message>
    <message>
        <source>--from-copy opens no port: --%1 is not taken with it</source>
        <translation>--from-copy n&apos;ouvre aucun port : --%1 n&apos;est pas accepté avec lui</translation>
    </message>
    <message>
        <source>empty file name in --from-copy</source>
        <translation>nom de fichier vide dans --from-copy</translation>
    </message>
    <message>
        <source>--port is required</source>
        <translation>--port est requis</translation>
    </message>
    <message>
        <source>bad value for --%1: &apos;%2&apos;</source>
        <translation>valeur incorrecte pour --%1 : &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 given twice</source>
        <translation>--%1 donné deux fois</translation>
    </message>
    <message>
        <source>--save-task takes neither --save-rows nor --task</source>
        <translation>--save-task ne prend ni --save-rows ni --task</translation>
    </message>
    <message>
        <source>bad row range for --save-rows: &apos;%1&apos;</source>
        <translation>plage de lignes incorrecte pour --save-rows : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--save-rows needs --task</source>
        <translation>--save-rows demande --task</translation>
    </message>
    <message>
        <source>--task, --competitor and --names go with a save option</source>
        <translation>--task, --competitor et --names vont avec une option d&apos;enregistrement</translation>
    </message>
    <message>
        <source>--from-copy needs --save-task or --save-rows</source>
        <translation>--from-copy demande --save-task ou --save-rows</translation>
    </message>
    <message>
        <source>--export-task takes only --for, --fsdb, --to and --data, not --%1</source>
        <translation>--export-task ne prend que --for, --fsdb, --to et --data, pas --%1</translation>
    </message>
    <message>
        <source>--export-task needs --for fs or --for airscore</source>
        <translation>--export-task demande --for fs ou --for airscore</translation>
    </message>
    <message>
        <source>--for takes fs or airscore, not &apos;%1&apos;</source>
        <translation>--for prend fs ou airscore, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>task number &quot;%1&quot; is not from 1 to 99</source>
        <translation>le numéro de manche « %1 » n&apos;est pas entre 1 et 99</translation>
    </message>
    <message>
        <source>competitor id &quot;%1&quot; is not from 1 to 999</source>
        <translation>le n° de concurrent « %1 » n&apos;est pas entre 1 et 999</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; is not in %2 (task numbers are matched exactly, e.g. 03)</source>
        <translation>la manche « %1 » n&apos;est pas dans %2 (le numéro doit être exact, p. ex. 03)</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; has no valid window in the task list (date yyyy/mm/dd, start and finish hh:mm:ss)</source>
        <translation>la manche « %1 » n&apos;a pas de fenêtre valide dans la liste des manches (date yyyy/mm/dd, début et fin hh:mm:ss)</translation>
    </message>
    <message>
        <source>Logger %1 is listed now</source>
        <translation>Le logger %1 est maintenant dans la liste</translation>
    </message>
    <message>
        <source>Port %1: the logger refused before is saved</source>
        <translation>Port %1 : le logger refusé plus tôt est enregistré</translation>
    </message>
    <message>
        <source>rows %1-%2: </source>
        <translation>lignes %1-%2 : </translation>
    </message>
    <message>
        <source>the segment table has %1 rows</source>
        <translation>la table des segments a %1 lignes</translation>
    </message>
    <message>
        <source>no closed segment</source>
        <translation>aucun segment fermé</translation>
    </message>
    <message>
        <source>can&apos;t write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>this track is incomplete and %1 holds a complete track of competitor %2 for task %3</source>
        <translation>cette trace est incomplète et %1 contient une trace complète du concurrent %2 pour la manche %3</translation>
    </message>
    <message>
        <source>Received track kept in %1</source>
        <translation>Trace reçue gardée dans %1</translation>
    </message>
</context>
<context>
    <name>quorvel::DayTableModel</name>
    <message>
        <source>Id</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Downloaded (UTC)</source>
        <translation>Téléchargé (UTC)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marque</translation>
    </message>
</context>
<context>
    <name>quorvel::DeskListModel</name>
    <message>
        <source>on</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>off</source>
        <translation>fermé</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Cable / port</source>
        <translation>Câble / port</translation>
    </message>
</context>
<context>
    <name>quorvel::PilotScreen</name>
    <message>
        <source>Quorvel pilot screen</source>
        <translation>Écran des pilotes de Quorvel</translation>
    </message>
</context>
<context>
    <name>quorvel::TDayDlg</name>
    <message>
        <source>Day</source>
        <translation>Journée</translation>
    </message>
    <message>
        <source>The task whose competitors are listed</source>
        <translation>La manche dont les concurrents sont listés</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>&amp;Manche</translation>
    </message>
    <message>
        <source>&amp;Absent</source>
        <translation>&amp;Absent</translation>
    </message>
    <message>
        <source>Mark the selected competitors absent for the task</source>
        <translation>Marquer les concurrents choisis absents pour la manche</translation>
    </message>
    <message>
        <source>Did &amp;not fly</source>
        <translation>N&apos;a &amp;pas volé</translation>
    </message>
    <message>
        <source>Mark the selected competitors as not flown in the task</source>
        <translation>Marquer les concurrents choisis comme n&apos;ayant pas volé la manche</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Take back the marks of the selected competitors</source>
        <translation>Retirer les marques des concurrents choisis</translation>
    </message>
    <message>
        <source>&amp;Open download</source>
        <translation>&amp;Ouvrir le téléchargement</translation>
    </message>
    <message>
        <source>Show the selected logger&apos;s download copy in the window, to save it without the logger</source>
        <translation>Montrer la copie de téléchargement du logger choisi dans la fenêtre, pour l&apos;enregistrer sans le logger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the day view</source>
        <translation>Fermer la vue de la journée</translation>
    </message>
    <message>
        <source>No task chosen</source>
        <translation>Aucune manche choisie</translation>
    </message>
    <message>
        <source>Show %1 in the window, to save it without the logger</source>
        <translation>Montrer %1 dans la fenêtre, pour l&apos;enregistrer sans le logger</translation>
    </message>
    <message>
        <source>Select one logger with a download copy</source>
        <translation>Choisissez un logger ayant une copie de téléchargement</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Hand the task&apos;s tracks to a scoring program</source>
        <translation>Remettre les traces de la manche à un programme de classement</translation>
    </message>
    <message>
        <source>1 record not yet written</source>
        <translation>1 enregistrement pas encore écrit</translation>
    </message>
    <message>
        <source>%1 records not yet written</source>
        <translation>%1 enregistrements pas encore écrits</translation>
    </message>
</context>
<context>
    <name>quorvel::TExportDlg</name>
    <message>
        <source>&amp;FS: each track into the task&apos;s tracklog folder</source>
        <translation>&amp;FS : chaque trace dans le dossier des traces de la manche</translation>
    </message>
    <message>
        <source>&amp;AirScore: one zip for the bulk submission</source>
        <translation>&amp;AirScore : un zip pour l&apos;envoi groupé</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Pour</translation>
    </message>
    <message>
        <source>The competition&apos;s .fsdb: pilot names, CIVL ids and the task&apos;s folder</source>
        <translation>Le .fsdb de la compétition : noms des pilotes, ids CIVL et dossier de la manche</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Choose the competition&apos;s .fsdb</source>
        <translation>Choisir le .fsdb de la compétition</translation>
    </message>
    <message>
        <source>.fsdb file</source>
        <translation>Fichier .fsdb</translation>
    </message>
    <message>
        <source>Where the zip goes, or FS&apos;s tracks when the .fsdb gives the task no folder; empty: the data folder</source>
        <translation>Où va le zip, ou les traces pour FS quand le .fsdb ne donne aucun dossier à la manche ; vide : le dossier de données</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Export the task&apos;s tracks</source>
        <translation>Exporter les traces de la manche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Compétition</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Compétition FS (*.fsdb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>Exporter vers</translation>
    </message>
    <message>
        <source>Export task %1</source>
        <translation>Exporter la manche %1</translation>
    </message>
    <message>
        <source>Exporting task %1...</source>
        <translation>Export de la manche %1...</translation>
    </message>
</context>
<context>
    <name>quorvel::TListEditorDlg</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>%1 is 8-bit text (Windows-1252), which cannot hold %2.

Change the entry, or convert the list to UTF-8. Once converted, every other program that reads %1 must read it as UTF-8, or its names will read wrongly there; IGC files saved from then on carry the names&apos; UTF-8 bytes.

Convert %1 to UTF-8?</source>
        <translation>%1 est en texte 8 bits (Windows-1252), qui ne peut pas contenir %2.

Modifiez la saisie, ou convertissez la liste en UTF-8. Une fois convertie, tout autre programme qui lit %1 doit la lire en UTF-8, sinon les noms y seront mal lus ; les fichiers IGC enregistrés ensuite portent les octets UTF-8 des noms.

Convertir %1 en UTF-8 ?</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Abandonner les modifications ?</translation>
    </message>
</context>
<context>
    <name>quorvel::TMainForm</name>
    <message>
        <source>Name cable...</source>
        <translation>Nommer le câble...</translation>
    </message>
    <message>
        <source>Give the cable selected a name the desk knows it by</source>
        <translation>Donner au câble choisi un nom sous lequel le poste le connaît</translation>
    </message>
    <message>
        <source>Name cable</source>
        <translation>Nommer le câble</translation>
    </message>
    <message>
        <source>Name of the cable (empty: its port&apos;s):</source>
        <translation>Nom du câble (vide : celui de son port) :</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source> Logger not connected or serial port inactive</source>
        <translation> Logger non connecté ou port série inactif</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Selected COM port</source>
        <translation>Port COM choisi</translation>
    </message>
    <message>
        <source>Port is open when led is lit</source>
        <translation>Le port est ouvert quand la LED est allumée</translation>
    </message>
    <message>
        <source>&amp;Force download</source>
        <translation>&amp;Relancer</translation>
    </message>
    <message>
        <source>Download process is fully automatic. You can Force a repetition or Cancel the process</source>
        <translation>Le téléchargement est entièrement automatique. Vous pouvez le faire répéter ou l&apos;annuler</translation>
    </message>
    <message>
        <source>Time displayed as</source>
        <translation>Heures affichées en</translation>
    </message>
    <message>
        <source>Select time format</source>
        <translation>Choisir le format de l&apos;heure</translation>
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
        <translation>Identification</translation>
    </message>
    <message>
        <source>Competitor Id (tree digits). Editable when logger number not in list.</source>
        <translation>N° du concurrent (trois chiffres). Modifiable si le logger n&apos;est pas dans la liste.</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>Mo&amp;difier</translation>
    </message>
    <message>
        <source>Edit logger list (Serial Number - Competitor Id - Competitor Names)</source>
        <translation>Modifier la liste des loggers (N° de série - N° du concurrent - Noms)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Competitor name(s). Editable when logger number not in list.</source>
        <translation>Nom(s) du concurrent. Modifiable si le logger n&apos;est pas dans la liste.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Logger serial number</source>
        <translation>Numéro de série du logger</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N° série</translation>
    </message>
    <message>
        <source>Logger type</source>
        <translation>Type de logger</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>The folder of the lists and the IGC files</source>
        <translation>Le dossier des listes et des fichiers IGC</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Dossier de données</translation>
    </message>
    <message>
        <source>Track segment table. Select one or more consecutive rows for manual download.</source>
        <translation>Table des segments de trace. Choisissez une ou plusieurs lignes consécutives pour un enregistrement manuel.</translation>
    </message>
    <message>
        <source>Serial dialog window. Minimize it for your comfort.</source>
        <translation>Dialogue série. Réduisez-le pour plus de confort.</translation>
    </message>
    <message>
        <source>Move to resize track segments table against serial dialog window</source>
        <translation>Glisser pour répartir la place entre la table des segments et le dialogue série</translation>
    </message>
    <message>
        <source>&amp;Local (%1)</source>
        <translation>&amp;Locale (%1)</translation>
    </message>
    <message>
        <source>Save the changes to the task windows list?</source>
        <translation>Enregistrer les modifications de la liste des fenêtres de manche ?</translation>
    </message>
    <message>
        <source>Save the changes to the logger list?</source>
        <translation>Enregistrer les modifications de la liste des loggers ?</translation>
    </message>
    <message>
        <source>A download is running: close anyway?</source>
        <translation>Un téléchargement est en cours : fermer quand même ?</translation>
    </message>
    <message>
        <source>Open download...</source>
        <translation>Ouvrir un téléchargement...</translation>
    </message>
    <message>
        <source>Show a download copy again, to save it without the logger</source>
        <translation>Montrer à nouveau une copie de téléchargement, pour l&apos;enregistrer sans le logger</translation>
    </message>
    <message>
        <source>Open download</source>
        <translation>Ouvrir un téléchargement</translation>
    </message>
    <message>
        <source>Download copies (MLR-*.igc);;All files (*)</source>
        <translation>Copies de téléchargement (MLR-*.igc);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>A download is under way: %1 can be opened once it has ended or been cancelled.</source>
        <translation>Un téléchargement est en cours : %1 pourra être ouvert quand il sera fini ou annulé.</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2</source>
        <translation>Impossible d&apos;ouvrir %1 comme téléchargement : %2</translation>
    </message>
    <message>
        <source> on port %1</source>
        <translation> sur le port %1</translation>
    </message>
    <message>
        <source> - reopened %1</source>
        <translation> - %1 rouvert</translation>
    </message>
    <message>
        <source>A download is running: remove the cable anyway?</source>
        <translation>Un téléchargement est en cours : retirer le câble quand même ?</translation>
    </message>
    <message>
        <source>The desk: a row per cable. Select one to see its download below.</source>
        <translation>Le poste : une ligne par câble. Choisissez-en une pour voir son téléchargement en dessous.</translation>
    </message>
    <message>
        <source>Add cable...</source>
        <translation>Ajouter un câble...</translation>
    </message>
    <message>
        <source>Serve one more port in this window</source>
        <translation>Servir un port de plus dans cette fenêtre</translation>
    </message>
    <message>
        <source>Add cable</source>
        <translation>Ajouter un câble</translation>
    </message>
    <message>
        <source>Remove cable</source>
        <translation>Retirer le câble</translation>
    </message>
    <message>
        <source>Stop serving the cable selected</source>
        <translation>Ne plus servir le câble choisi</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>Impossible d&apos;utiliser %1 comme dossier de données :
%2</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copie %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TOKBottomDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quorvel::TSelectionPages</name>
    <message>
        <source>&amp;Manual Selection</source>
        <translation>&amp;Manuelle</translation>
    </message>
    <message>
        <source>&amp;Task window</source>
        <translation>&amp;Fenêtre de manche</translation>
    </message>
    <message>
        <source>Task number (two digits)</source>
        <translation>Numéro de manche (deux chiffres)</translation>
    </message>
    <message>
        <source>Tas&amp;k</source>
        <translation>&amp;N°</translation>
    </message>
    <message>
        <source>Time of first track point selected in the track segments table</source>
        <translation>Heure du premier point de trace choisi dans la table des segments</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Time of last track point selected in the track segments table</source>
        <translation>Heure du dernier point de trace choisi dans la table des segments</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Number of track points selected for download</source>
        <translation>Nombre de points de trace choisis pour l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Number of pilot events selected for download</source>
        <translation>Nombre d&apos;événements pilote choisis pour l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Évén.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save current manual selection to IGC file</source>
        <translation>Enregistrer la sélection manuelle en fichier IGC</translation>
    </message>
    <message>
        <source>Task number (select one)</source>
        <translation>Numéro de manche (en choisir un)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Modif&amp;ier</translation>
    </message>
    <message>
        <source>Edit task windows (Task no., Date, Start time, End time)</source>
        <translation>Modifier les fenêtres de manche (N° de manche, date, heure de début, heure de fin)</translation>
    </message>
    <message>
        <source>Task date</source>
        <translation>Date de la manche</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Task window start</source>
        <translation>Début de la fenêtre de manche</translation>
    </message>
    <message>
        <source>Task window end</source>
        <translation>Fin de la fenêtre de manche</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Save current track selection to IGC file</source>
        <translation>Enregistrer la sélection de trace en fichier IGC</translation>
    </message>
    <message>
        <source>Save &amp;automatically</source>
        <translation>Sauvegarde &amp;auto</translation>
    </message>
    <message>
        <source>Save each completed download of a listed logger through the task window</source>
        <translation>Enregistrer chaque téléchargement terminé d&apos;un logger listé selon la fenêtre de manche</translation>
    </message>
    <message>
        <source>Window?</source>
        <translation>Fenêtre ?</translation>
    </message>
    <message>
        <source>%1 holds a complete track of competitor %2 for task %3. Save this incomplete track beside it all the same?</source>
        <translation>%1 contient une trace complète du concurrent %2 pour la manche %3. Enregistrer quand même cette trace incomplète à côté ?</translation>
    </message>
</context>
<context>
    <name>quorvel::TSerialNumbersDlg</name>
    <message>
        <source>serial number</source>
        <translation>numéro de série</translation>
    </message>
    <message>
        <source>Can&apos;t write Loggers file</source>
        <translation>Impossible d&apos;écrire la liste des loggers</translation>
    </message>
    <message>
        <source>%1: %2 %3, not %4 %5</source>
        <translation>%1 : %2 %3, et non %4 %5</translation>
    </message>
    <message>
        <source>A serial number is listed for more than one competitor; a logger is looked up by its first row only:

%1

Correct or remove the rows marked in the list.</source>
        <translation>Un numéro de série figure pour plus d&apos;un concurrent ; un logger n&apos;est cherché que par sa première ligne :

%1

Corrigez ou supprimez les lignes marquées dans la liste.</translation>
    </message>
    <message>
        <source>One row per logger: its Serial Number exactly as the logger reports it, the competitor&apos;s id in Comp # (three digits) and the competitor&apos;s name or names.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to loggers.tsv in the data folder: one line per row, the three fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Une ligne par logger : son numéro de série exactement tel que le logger l&apos;indique, le numéro du concurrent dans N° conc. (trois chiffres) et le ou les noms du concurrent.

Bas sur la dernière ligne ajoute une ligne ; Haut sur une dernière ligne vide la supprime.

OK enregistre la liste dans loggers.tsv du dossier de données : une ligne par ligne, les trois champs séparés par des tabulations, fins de ligne CR LF. Annuler propose d&apos;abandonner les modifications et de relire le fichier.</translation>
    </message>
    <message>
        <source>&amp;Names from FS...</source>
        <translation>&amp;Noms depuis FS...</translation>
    </message>
    <message>
        <source>Take each row&apos;s names from the FS competition (.fsdb) by its Comp #</source>
        <translation>Prendre les noms de chaque ligne dans la compétition FS (.fsdb) d&apos;après son N° conc.</translation>
    </message>
    <message>
        <source>Some names of %1 hold letters that the list&apos;s 8-bit text cannot. Turn the list into UTF-8, which holds them all?</source>
        <translation>Certains noms de %1 contiennent des lettres que le texte 8 bits de la liste ne peut pas contenir. Convertir la liste en UTF-8, qui les contient toutes ?</translation>
    </message>
    <message>
        <source>%1 of %2 rows took their names from %3.</source>
        <translation>%1 lignes sur %2 ont pris leurs noms dans %3.</translation>
    </message>
    <message>
        <source>

No participant of the .fsdb has Comp # %1.</source>
        <translation>

Aucun participant du .fsdb n&apos;a le N° conc. %1.</translation>
    </message>
    <message>
        <source>Names from FS</source>
        <translation>Noms depuis FS</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Compétition FS (*.fsdb);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>quorvel::TTaskWindowsDlg</name>
    <message>
        <source>task number</source>
        <translation>numéro de manche</translation>
    </message>
    <message>
        <source>Can&apos;t write tasks file</source>
        <translation>Impossible d&apos;écrire la liste des manches</translation>
    </message>
    <message>
        <source>One row per task window, in local time: Task # (two digits), Date (yyyy/mm/dd), Start and Finish (hh:mm:ss) on that date.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to tasks.tsv in the data folder: one line per row, the four fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Une ligne par fenêtre de manche, en heure locale : Manche (deux chiffres), Date (aaaa/mm/jj), Début et Fin (hh:mm:ss) ce jour-là.

Bas sur la dernière ligne ajoute une ligne ; Haut sur une dernière ligne vide la supprime.

OK enregistre la liste dans tasks.tsv du dossier de données : une ligne par ligne, les quatre champs séparés par des tabulations, fins de ligne CR LF. Annuler propose d&apos;abandonner les modifications et de relire le fichier.</translation>
    </message>
</context>
<context>
    <name>quorvel::TVerdictPanel</name>
    <message>
        <source>Track check</source>
        <translation>Contrôle de la trace</translation>
    </message>
    <message>
        <source>Findings of the track checks; no file is changed</source>
        <translation>Constats des contrôles de la trace ; aucun fichier n&apos;est modifié</translation>
    </message>
    <message>
        <source>Da&amp;y...</source>
        <translation>&amp;Jour...</translation>
    </message>
    <message>
        <source>Who of the logger list is saved, marked or missing for a task</source>
        <translation>Qui, dans la liste des loggers, est enregistré, marqué ou manquant pour une manche</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Aucun constat</translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>%1 à traiter</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 remarque</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 remarques</translation>
    </message>
    <message>
        <source>Track check: %1</source>
        <translation>Contrôle de la trace : %1</translation>
    </message>
    <message>
        <source>No track yet</source>
        <translation>Pas encore de trace</translation>
    </message>
    <message>
        <source>&amp;Pilot screen...</source>
        <translation>Écran des &amp;pilotes...</translation>
    </message>
    <message>
        <source>Each cable&apos;s outcome in big words on a screen facing the pilots</source>
        <translation>Le résultat de chaque câble en gros caractères sur un écran tourné vers les pilotes</translation>
    </message>
</context>
<context>
    <name>quorvel::TrackPreview</name>
    <message>
        <source>No track</source>
        <translation>Pas de trace</translation>
    </message>
    <message>
        <source>  event </source>
        <translation>  événement </translation>
    </message>
    <message>
        <source>event </source>
        <translation>événement </translation>
    </message>
</context>
</TS>
