<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Downloads GPS loggers at flying competitions and saves their flights as IGC files.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;br&gt;This program comes with ABSOLUTELY NO WARRANTY. You may redistribute it under the terms of that licence.&lt;/p&gt;&lt;p&gt;Runs on Qt %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Descarga los loggers GPS en las competiciones de vuelo y guarda sus vuelos como archivos IGC.&lt;/p&gt;&lt;p&gt;Licencia: GNU General Public License, versión 3 o cualquier versión posterior (GPL-3.0-or-later).&lt;br&gt;Este programa se ofrece SIN NINGUNA GARANTÍA. Puede redistribuirlo según los términos de esa licencia.&lt;/p&gt;&lt;p&gt;Funciona con Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Acerca de Quorvel</translation>
    </message>
</context>
<context>
    <name>Cables</name>
    <message>
        <source>
Now </source>
        <translation>
Ahora </translation>
    </message>
    <message>
        <source>
Nothing plugged in there now</source>
        <translation>
Ahora no hay nada enchufado ahí</translation>
    </message>
</context>
<context>
    <name>CopyWords</name>
    <message>
        <source>not what a download copy holds here</source>
        <translation>una copia de descarga no contiene esto aquí</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>the file is larger than any download copy</source>
        <translation>el archivo es mayor que cualquier copia de descarga</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the line is cut off or does not end in CR LF</source>
        <translation>la línea está cortada o no termina en CR LF</translation>
    </message>
    <message>
        <source>the name is not this copy&apos;s (MLR-&lt;serial&gt;-&lt;YYYYMMDD&gt;-&lt;hhmmss&gt;.igc)</source>
        <translation>el nombre no es el de esta copia (MLR-&lt;serie&gt;-&lt;AAAAMMDD&gt;-&lt;hhmmss&gt;.igc)</translation>
    </message>
    <message>
        <source>changed since Quorvel wrote it</source>
        <translation>modificado desde que Quorvel lo escribió</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 can&apos;t be created</source>
        <translation>%1 no se puede crear</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read</source>
        <translation>%1 no se puede leer</translation>
    </message>
    <message>
        <source>No file can be written in it</source>
        <translation>No se puede escribir ningún archivo en ella</translation>
    </message>
    <message>
        <source>Quorvel is installed in it; the data belong in a folder of your own.</source>
        <translation>Quorvel está instalado en ella; los datos van en una carpeta propia.</translation>
    </message>
    <message>
        <source>It can&apos;t be opened.</source>
        <translation>No se puede abrir.</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>No se puede usar %1 como carpeta de datos:
%2</translation>
    </message>
    <message>
        <source>Please, select a directory to store downloaded tracks</source>
        <translation>Elija una carpeta para guardar los tracks descargados</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t use that directory. Select a different one</source>
        <translation>No se puede usar esa carpeta. Elija otra</translation>
    </message>
</context>
<context>
    <name>DayWords</name>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>descargado</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>guardado</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>no voló</translation>
    </message>
    <message>
        <source>%1 of %2 accounted for in task %3: %4 saved</source>
        <translation>%1 de %2 contados en la manga %3: %4 guardados</translation>
    </message>
    <message>
        <source>, %1 absent</source>
        <translation>, %1 ausentes</translation>
    </message>
    <message>
        <source>, %1 did not fly</source>
        <translation>, %1 no volaron</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; no falta nadie</translation>
    </message>
    <message>
        <source>; %1 missing</source>
        <translation>; faltan %1</translation>
    </message>
    <message>
        <source>; 1 logger not in loggers.tsv not saved</source>
        <translation>; 1 logger fuera de loggers.tsv sin guardar</translation>
    </message>
    <message>
        <source>; %1 loggers not in loggers.tsv not saved</source>
        <translation>; %1 loggers fuera de loggers.tsv sin guardar</translation>
    </message>
    <message>
        <source>Logger %1 is not in loggers.tsv: downloaded %2</source>
        <translation>El logger %1 no está en loggers.tsv: descargado %2</translation>
    </message>
    <message>
        <source>, partial</source>
        <translation>, parcial</translation>
    </message>
    <message>
        <source> (%1 downloads)</source>
        <translation> (%1 descargas)</translation>
    </message>
    <message>
        <source>, not saved</source>
        <translation>, no guardado</translation>
    </message>
    <message>
        <source>, saved as %1</source>
        <translation>, guardado como %1</translation>
    </message>
    <message>
        <source>Journal not read: %1</source>
        <translation>Diario no leído: %1</translation>
    </message>
    <message>
        <source>1 line of %1 not taken (damaged or edited by hand)</source>
        <translation>1 línea de %1 no tomada (dañada o editada a mano)</translation>
    </message>
    <message>
        <source>%1 lines of %2 not taken (damaged or edited by hand)</source>
        <translation>%1 líneas de %2 no tomadas (dañadas o editadas a mano)</translation>
    </message>
    <message>
        <source>, file gone</source>
        <translation>, archivo desaparecido</translation>
    </message>
    <message>
        <source> (incomplete)</source>
        <translation> (incompleto)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts)</source>
        <translation> (cuenta la versión %1 de %2)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; their fixes differ)</source>
        <translation> (cuenta la versión %1 de %2; sus fixes difieren)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; same fixes)</source>
        <translation> (cuenta la versión %1 de %2; mismos fixes)</translation>
    </message>
    <message>
        <source>1 recorded save gone</source>
        <translation>1 guardado registrado desaparecido</translation>
    </message>
    <message>
        <source>%1 recorded saves gone</source>
        <translation>%1 guardados registrados desaparecidos</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>no registrado</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>exported</source>
        <translation>exportado</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>no voló</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>only a partial</source>
        <translation>solo un parcial</translation>
    </message>
    <message>
        <source>only a backup</source>
        <translation>solo un respaldo</translation>
    </message>
    <message>
        <source>not exported</source>
        <translation>no exportado</translation>
    </message>
    <message>
        <source>Task %1 for %2: </source>
        <translation>Manga %1 para %2: </translation>
    </message>
    <message>
        <source>%1 of %2 exported or marked</source>
        <translation>%1 de %2 exportados o marcados</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; no falta nadie</translation>
    </message>
    <message>
        <source>; %1 not: %2</source>
        <translation>; %1 no: %2</translation>
    </message>
    <message>
        <source>Into: %1</source>
        <translation>En: %1</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nada escrito</translation>
    </message>
    <message>
        <source>exported as %1 (already there)</source>
        <translation>exportado como %1 (ya estaba)</translation>
    </message>
    <message>
        <source>exported as %1</source>
        <translation>exportado como %1</translation>
    </message>
    <message>
        <source>; backup: </source>
        <translation>; respaldo: </translation>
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
        <translation> a las %1 en el tramo %2</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> a las %1</translation>
    </message>
    <message>
        <source>time goes back</source>
        <translation>la hora retrocede</translation>
    </message>
    <message>
        <source> (times: %1)</source>
        <translation> (veces: %1)</translation>
    </message>
    <message>
        <source>time repeats</source>
        <translation>la hora se repite</translation>
    </message>
    <message>
        <source>gap of %1</source>
        <translation>hueco de %1</translation>
    </message>
    <message>
        <source> (longest of %1)</source>
        <translation> (el mayor de %1)</translation>
    </message>
    <message>
        <source>climb of %1 m/s</source>
        <translation>ascenso de %1 m/s</translation>
    </message>
    <message>
        <source>sink of %1 m/s</source>
        <translation>descenso de %1 m/s</translation>
    </message>
    <message>
        <source> (fastest of %1)</source>
        <translation> (el más rápido de %1)</translation>
    </message>
    <message>
        <source>fix at latitude and longitude 0</source>
        <translation>punto en latitud y longitud 0</translation>
    </message>
    <message>
        <source> (fixes: %1)</source>
        <translation> (puntos: %1)</translation>
    </message>
    <message>
        <source>altitude of %1 m</source>
        <translation>altitud de %1 m</translation>
    </message>
    <message>
        <source>date %1 is %2 weeks early (GPS week rollover): flown on %3?</source>
        <translation>fecha %1 adelantada %2 semanas (vuelta de semanas GPS): ¿volado el %3?</translation>
    </message>
    <message>
        <source>fix dated %1 %2, %3 in the future</source>
        <translation>punto con fecha %1 %2, %3 en el futuro</translation>
    </message>
    <message>
        <source>no fix in the task window %1 %2 to %3</source>
        <translation>ningún punto en la ventana de manga %1 %2 a %3</translation>
    </message>
    <message>
        <source>no fix</source>
        <translation>ningún punto</translation>
    </message>
    <message>
        <source>only 1 fix</source>
        <translation>solo 1 punto</translation>
    </message>
    <message>
        <source>only %1 fixes</source>
        <translation>solo %1 puntos</translation>
    </message>
    <message>
        <source>recording interval %1</source>
        <translation>intervalo de grabación %1</translation>
    </message>
    <message>
        <source>first fix at %1, %2 after the task window opened</source>
        <translation>primer punto a las %1, %2 después de abrir la ventana</translation>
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
        <translation>salto de %1 en %2</translation>
    </message>
    <message>
        <source>newest flight</source>
        <translation>último vuelo</translation>
    </message>
    <message>
        <source>partial copy</source>
        <translation>copia parcial</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>manga %1</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Control del track (%1): </translation>
    </message>
    <message>
        <source>no finding</source>
        <translation>sin hallazgos</translation>
    </message>
</context>
<context>
    <name>FsdbRead</name>
    <message>
        <source>not an .fsdb file: %1 at line %2</source>
        <translation>no es un archivo .fsdb: %1 en la línea %2</translation>
    </message>
    <message>
        <source>not an .fsdb file: no FsCompetition in it</source>
        <translation>no es un archivo .fsdb: no contiene FsCompetition</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Quorvel speaks %1 from its next start.</source>
        <translation>Quorvel hablará %1 desde el próximo inicio.</translation>
    </message>
    <message>
        <source>Quorvel speaks the system&apos;s language from its next start.</source>
        <translation>Quorvel hablará el idioma del sistema desde el próximo inicio.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>LedgerWords</name>
    <message>
        <source>The ledger&apos;s journal can&apos;t be written now</source>
        <translation>El diario del registro no se puede escribir ahora</translation>
    </message>
    <message>
        <source>; 1 line is kept and written at the next chance</source>
        <translation>; 1 línea se guarda y se escribe en la próxima ocasión</translation>
    </message>
    <message>
        <source>; %1 lines are kept and written at the next chance</source>
        <translation>; %1 líneas se guardan y se escriben en la próxima ocasión</translation>
    </message>
    <message>
        <source>1 ledger line is kept and written at the next chance</source>
        <translation>1 línea del registro se guarda y se escribe en la próxima ocasión</translation>
    </message>
    <message>
        <source>%1 ledger lines are kept and written at the next chance</source>
        <translation>%1 líneas del registro se guardan y se escriben en la próxima ocasión</translation>
    </message>
    <message>
        <source>%1 can&apos;t be replaced now</source>
        <translation>%1 no se puede reemplazar ahora</translation>
    </message>
    <message>
        <source>; it is rebuilt at the next chance</source>
        <translation>; se reconstruye en la próxima ocasión</translation>
    </message>
</context>
<context>
    <name>ListEditorDlg</name>
    <message>
        <source>(removed)</source>
        <translation>(eliminada)</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1, or added a row with the same %2, since you opened it:
</source>
        <translation>Otro puesto cambió las mismas filas de %1, o añadió una fila con el mismo %2, desde que usted lo abrió:
</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1 since you opened it:
</source>
        <translation>Otro puesto cambió las mismas filas de %1 desde que usted lo abrió:
</translation>
    </message>
    <message>
        <source>
Yours: %1
Theirs: %2
</source>
        <translation>
Suyas: %1
Del otro: %2
</translation>
    </message>
    <message>
        <source>
... and %1 more rows
</source>
        <translation>
... y %1 filas más
</translation>
    </message>
    <message>
        <source>
Keep your rows or theirs? All other changes of both are kept.</source>
        <translation>
¿Conservar sus filas o las del otro? Todos los demás cambios de ambos se conservan.</translation>
    </message>
</context>
<context>
    <name>LoggerList</name>
    <message>
        <source>Serial Numbers</source>
        <translation>Números de serie</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Comp #</source>
        <translation>N.º comp.</translation>
    </message>
    <message>
        <source>Comp Name(s)</source>
        <translation>Nombre(s)</translation>
    </message>
    <message>
        <source>Comp # takes three digits, for example 007. Complete it or clear the cell.</source>
        <translation>El N.º comp. lleva tres cifras, por ejemplo 007. Complételo o vacíe la celda.</translation>
    </message>
    <message>
        <source>This serial number is listed more than once: this row is the one used.</source>
        <translation>Este número de serie figura más de una vez: vale esta fila.</translation>
    </message>
    <message>
        <source>This serial number is listed above already: this row is not used. Remove it, or correct its serial number.</source>
        <translation>Este número de serie ya figura más arriba: esta fila no vale. Elimínela o corrija su número de serie.</translation>
    </message>
    <message>
        <source>Can&apos;t read Loggers file</source>
        <translation>No se puede leer la lista de loggers</translation>
    </message>
</context>
<context>
    <name>PilotScreen</name>
    <message>
        <source>Screen %1: %2 (%3 x %4)</source>
        <translation>Pantalla %1: %2 (%3 x %4)</translation>
    </message>
    <message>
        <source>Close the pilot screen</source>
        <translation>Cerrar la pantalla de pilotos</translation>
    </message>
    <message>
        <source>Pilot screen</source>
        <translation>Pantalla de pilotos</translation>
    </message>
    <message>
        <source>Show the pilot screen on:</source>
        <translation>Mostrar la pantalla de pilotos en:</translation>
    </message>
</context>
<context>
    <name>PilotTile</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Plug in your logger</source>
        <translation>Conecta tu logger</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Sin hallazgos</translation>
    </message>
    <message>
        <source>A finding: see the desk</source>
        <translation>Un hallazgo: ve a la mesa</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>See the desk</source>
        <translation>Ve a la mesa</translation>
    </message>
    <message>
        <source>Logger not listed</source>
        <translation>Logger no listado</translation>
    </message>
    <message>
        <source>Cable not ready</source>
        <translation>Cable no listo</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Port of the new cable:</source>
        <translation>Puerto del nuevo cable:</translation>
    </message>
</context>
<context>
    <name>QtListPrompts</name>
    <message>
        <source>Keep mine</source>
        <translation>Conservar las mías</translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Conservar las del otro</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Convertir a UTF-8</translation>
    </message>
    <message>
        <source>Back to the cell</source>
        <translation>Volver a la celda</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Grabado</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source> (%1 errors)</source>
        <translation> (%1 errores)</translation>
    </message>
    <message>
        <source> Logger %1 again: same track as %2, nothing new</source>
        <translation> Logger %1 otra vez: mismo track que %2, nada nuevo</translation>
    </message>
    <message>
        <source> Download complete</source>
        <translation> Descarga completa</translation>
    </message>
    <message>
        <source>. The logger holds no track</source>
        <translation>. El logger no tiene track</translation>
    </message>
    <message>
        <source>The download copy</source>
        <translation>La copia de descarga</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be saved</source>
        <translation>%1 no se pudo guardar</translation>
    </message>
    <message>
        <source>. You may save track...</source>
        <translation>. Ya puede guardar el track...</translation>
    </message>
    <message>
        <source>logger %1 not listed</source>
        <translation>logger %1 no está en la lista</translation>
    </message>
    <message>
        <source>no valid competitor id</source>
        <translation>sin n.º de competidor válido</translation>
    </message>
    <message>
        <source>choose a task</source>
        <translation>elija una manga</translation>
    </message>
    <message>
        <source>choose a task window</source>
        <translation>elija una ventana de manga</translation>
    </message>
    <message>
        <source>window selects no segment</source>
        <translation>la ventana no abarca ningún tramo</translation>
    </message>
    <message>
        <source>the selection holds no track point</source>
        <translation>la selección no tiene ningún punto del track</translation>
    </message>
    <message>
        <source> Cancelled at %1 points</source>
        <translation> Cancelada con %1 puntos</translation>
    </message>
    <message>
        <source>, kept in %1</source>
        <translation>, guardados en %1</translation>
    </message>
    <message>
        <source>. Force download gets all</source>
        <translation>. Repetir lo trae todo</translation>
    </message>
    <message>
        <source> Port lost before any track point: nothing kept</source>
        <translation> Puerto perdido antes de ningún punto: no se guardó nada</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy kept in %2</source>
        <translation> Puerto perdido con %1 puntos: copia parcial guardada en %2</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy not saved</source>
        <translation> Puerto perdido con %1 puntos: copia parcial no guardada</translation>
    </message>
    <message>
        <source> %1 saved automatically</source>
        <translation> %1 guardado automáticamente</translation>
    </message>
    <message>
        <source> %1 saved</source>
        <translation> %1 guardado</translation>
    </message>
    <message>
        <source> (incomplete track)</source>
        <translation> (track incompleto)</translation>
    </message>
    <message>
        <source> %1 holds this track already: nothing saved</source>
        <translation> %1 ya contiene este track: no se guardó nada</translation>
    </message>
    <message>
        <source> %1 couldn&apos;t be saved</source>
        <translation> %1 no se pudo guardar</translation>
    </message>
    <message>
        <source> Not saved automatically: %1</source>
        <translation> No guardado automáticamente: %1</translation>
    </message>
    <message>
        <source> Reopened %1</source>
        <translation> %1 reabierto</translation>
    </message>
    <message>
        <source> Serial port open</source>
        <translation> Puerto serie abierto</translation>
    </message>
    <message>
        <source> Waiting for port %1</source>
        <translation> Esperando el puerto %1</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1</source>
        <translation> No se puede abrir el puerto elegido: %1</translation>
    </message>
    <message>
        <source> Port %1 lost: plug the cable back in</source>
        <translation> Puerto %1 perdido: vuelva a enchufar el cable</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting up to %3 s for it to come back</source>
        <translation> Puerto %1 perdido: %2. Esperando hasta %3 s a que vuelva</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting for it to come back</source>
        <translation> Puerto %1 perdido: %2. Esperando a que vuelva</translation>
    </message>
    <message>
        <source> Port %1 back: serving it again</source>
        <translation> Puerto %1 de vuelta: se atiende de nuevo</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1: %2</source>
        <translation> No se puede abrir el puerto elegido: %1: %2</translation>
    </message>
    <message>
        <source> No data for %1 s (%2 events, %3 points). Cancel?</source>
        <translation> Sin datos desde hace %1 s (%2 eventos, %3 puntos). ¿Cancelar?</translation>
    </message>
    <message>
        <source> Logger not connected or logger&apos;s serial port inactive</source>
        <translation> Logger no conectado o su puerto serie inactivo</translation>
    </message>
    <message>
        <source> Logger identified. Requesting pilot events...</source>
        <translation> Logger identificado. Pidiendo eventos del piloto...</translation>
    </message>
    <message>
        <source> Downloading pilot events...</source>
        <translation> Descargando eventos del piloto...</translation>
    </message>
    <message>
        <source> Requesting track...</source>
        <translation> Pidiendo el track...</translation>
    </message>
    <message>
        <source> Downloading track...</source>
        <translation> Descargando el track...</translation>
    </message>
    <message>
        <source> Line error: downloading the logger again...</source>
        <translation> Error de línea: descargando el logger de nuevo...</translation>
    </message>
    <message>
        <source>permission denied. Serial ports belong to the dialout group: add your user to it (sudo usermod -aG dialout $USER), then log out and in again</source>
        <translation>permiso denegado. Los puertos serie pertenecen al grupo dialout: añada su usuario (sudo usermod -aG dialout $USER) y cierre e inicie sesión de nuevo</translation>
    </message>
    <message>
        <source>permission denied. Ask the administrator for access to the serial port</source>
        <translation>permiso denegado. Pida al administrador acceso al puerto serie</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Task Windows - USE LOCAL TIME !!!</source>
        <translation>Ventanas de manga - ¡¡¡HORA LOCAL!!!</translation>
    </message>
    <message>
        <source>Task #</source>
        <translation>Manga</translation>
    </message>
    <message>
        <source>Date (yyyy/mm/dd)</source>
        <translation>Fecha (aaaa/mm/dd)</translation>
    </message>
    <message>
        <source>Start (hh:mm:ss)</source>
        <translation>Inicio (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Finish (hh:mm:ss)</source>
        <translation>Fin (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Task # takes two digits, for example 03. Complete it or clear the cell.</source>
        <translation>La manga lleva dos cifras, por ejemplo 03. Complétela o vacíe la celda.</translation>
    </message>
    <message>
        <source>The date takes every digit: yyyy/mm/dd. Complete it or clear the cell.</source>
        <translation>La fecha lleva todas sus cifras: aaaa/mm/dd. Complétela o vacíe la celda.</translation>
    </message>
    <message>
        <source>Start takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>El inicio lleva horas, minutos y segundos: hh:mm:ss. Complételo o vacíe la celda.</translation>
    </message>
    <message>
        <source>Finish takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>El fin lleva horas, minutos y segundos: hh:mm:ss. Complételo o vacíe la celda.</translation>
    </message>
    <message>
        <source>This task number is listed more than once: this row is the one used.</source>
        <translation>Este número de manga figura más de una vez: vale esta fila.</translation>
    </message>
    <message>
        <source>This task number is listed above already: this row is not used. Remove it, or correct its task number.</source>
        <translation>Este número de manga ya figura más arriba: esta fila no vale. Elimínela o corrija su número de manga.</translation>
    </message>
    <message>
        <source>Can&apos;t read Tasks file</source>
        <translation>No se puede leer la lista de mangas</translation>
    </message>
</context>
<context>
    <name>quorvel</name>
    <message>
        <source>the language of the window, e.g. de, fr, pt_BR or en (default: the one chosen in the window, else the system&apos;s)</source>
        <translation>el idioma de la ventana, p. ej. de, fr, pt_BR o en (por defecto: el elegido en la ventana, si no el del sistema)</translation>
    </message>
    <message>
        <source>--task &quot;%1&quot; is not a task number from 1 to 99: no task is chosen.</source>
        <translation>--task &quot;%1&quot; no es un número de manga de 1 a 99: no se elige ninguna manga.</translation>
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
        <translation>La ventana del operador: descarga cada logger GPS enchufado en uno de sus
cables (un puerto serie cada uno) y guarda tramos de su track como archivos
IGC en la carpeta de datos.
Sin argumentos pide la carpeta de datos, empezando por la última usada;
Cancelar termina el programa. Cualquier otro primer argumento omite la
pregunta y usa el directorio actual, salvo que sea la carpeta del programa:
entonces se toma la última carpeta de datos usada (si no, Documentos/Quorvel).
La ventana muestra su carpeta de datos bajo el diálogo serie.</translation>
    </message>
    <message>
        <source> A port on a USB socket is kept as that socket (/dev/serial/by-path), so the cable stays when the ttyUSB numbers change.</source>
        <translation> Un puerto en una toma USB se recuerda como esa toma (/dev/serial/by-path), para que el cable se mantenga cuando cambian los números ttyUSB.</translation>
    </message>
    <message>
        <source>serial port of a logger&apos;s cable; given again (or NAME,NAME,...) a cable for each, in that order.%1 Default: the cables of the last run, else the port used last, else the first USB serial adapter present, else the first serial port present, else %2. A port that is missing is waited for</source>
        <translation>puerto serie del cable de un logger; repetido (o NOMBRE,NOMBRE,...) un cable para cada uno, en ese orden.%1 Por defecto: los cables de la última sesión, si no el último puerto usado, si no el primer adaptador USB-serie presente, si no el primer puerto serie presente, si no %2. Se espera a un puerto que falta</translation>
    </message>
    <message>
        <source>choose task NN of tasks.tsv on the task page at start (1 to 99)</source>
        <translation>elegir al inicio la manga NN de tasks.tsv en la página de manga (1 a 99)</translation>
    </message>
    <message>
        <source>print this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>start with &quot;Save automatically&quot; checked on the task page</source>
        <translation>iniciar con «Guardar automáticamente» marcado en la página de manga</translation>
    </message>
    <message>
        <source>any text: use the current directory as the data folder</source>
        <translation>cualquier texto: usar el directorio actual como carpeta de datos</translation>
    </message>
    <message>
        <source>open the pilot screen at start: [N] on screen N (from 1), else on the screen it was shown on last time</source>
        <translation>abrir la pantalla de pilotos al arrancar: [N] en la pantalla N (desde 1), si no en la de la última vez</translation>
    </message>
</context>
<context>
    <name>quorvel-download</name>
    <message>
        <source>Can&apos;t use data folder %1: %2
</source>
        <translation>No se puede usar la carpeta de datos %1: %2
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Loggers file
</source>
        <translation>aviso: no se puede leer la lista de loggers
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Tasks file
</source>
        <translation>aviso: no se puede leer la lista de mangas
</translation>
    </message>
    <message>
        <source>Nothing can be saved: %1
</source>
        <translation>No se puede guardar nada: %1
</translation>
    </message>
    <message>
        <source>Can&apos;t write log file %1: %2
</source>
        <translation>No se puede escribir el archivo de registro %1: %2
</translation>
    </message>
    <message>
        <source> | pilot events %1 | track points %2</source>
        <translation> | eventos del piloto %1 | puntos del track %2</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <translation>%1 bytes/s</translation>
    </message>
    <message>
        <source>%1 bytes in %2 s, %3 bytes/s</source>
        <translation>%1 bytes en %2 s, %3 bytes/s</translation>
    </message>
    <message>
        <source>Logger serial number: </source>
        <translation>Número de serie del logger: </translation>
    </message>
    <message>
        <source>Logger type: </source>
        <translation>Tipo de logger: </translation>
    </message>
    <message>
        <source>Competitor: </source>
        <translation>Competidor: </translation>
    </message>
    <message>
        <source>Competitor: not found in loggers.tsv
</source>
        <translation>Competidor: no está en loggers.tsv
</translation>
    </message>
    <message>
        <source>Download copy: </source>
        <translation>Copia de descarga: </translation>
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
  --help            mostrar este texto; --version: mostrar la versión
  --lang CODE       el idioma de los mensajes, p. ej. de, fr, pt_BR o en
                    (por defecto: el del sistema); lo que se escribe en los
                    archivos es igual en todos los idiomas
  --port NAME       el puerto serie del logger; repetido (o NAME,NAME,...),
                    varios puertos atendidos a la vez, cada uno como si
                    estuviera solo. Un puerto que desaparece (adaptador
                    desenchufado) se prueba cada segundo y se atiende de nuevo
                    cuando vuelve: una transferencia cortada se guarda como
                    copia parcial, y el logger que esté entonces en el puerto
                    se descarga entero
  --once            terminar tras la primera descarga completa (en cada puerto)
  --timeout-s N     rendirse si ninguna descarga se completa en N s, o si un
                    puerto desaparecido no vuelve en N s (en cada puerto); sin
                    esta opción se espera sin límite a un puerto desaparecido
  --stall-s N       abandonar una transferencia que no trae ningún byte en N
                    segundos (por defecto 30)
  --data DIR        la carpeta de datos, creada si falta (por defecto: el
                    directorio actual): de ella se leen tasks.tsv y loggers.tsv,
                    en ella se escriben los archivos IGC
  --log FILE        escribir el diálogo serie en FILE, una línea por frase
                    recibida, orden, evento del protocolo, paquete y registro
  --quiet           sin línea de progreso en la salida de errores
  --utc             mostrar las horas de la tabla de tramos en UTC, no en hora
                    local (las ventanas de tasks.tsv son siempre hora local)
Tras cada descarga completa:
  --save-task NN    guardar los tramos que cubre la ventana de la manga NN de
                    tasks.tsv (NN tal como lo escribe la lista, p. ej. 03)
  --save-rows A-B   guardar las filas A a B de la tabla de tramos, para la
                    manga --task NN
  --competitor ID   n.º de competidor (1 a 999, escrito con tres cifras) y
  --names TEXT      nombres de los pilotos, para un logger que no está en
                    loggers.tsv
  --day             mostrar la jornada de la manga --task NN (sin ella: de las
                    mangas cuya ventana ya abrió, la última en abrir): cada
                    competidor de loggers.tsv guardado, marcado ausente o &quot;no
                    voló&quot;, descargado o que falta, según los diarios de
                    downloads.csv y los archivos IGC de la carpeta, con los
                    recuentos primero; luego terminar (código de salida 0 o 7; 8
                    si loggers.tsv no lista ningún competidor; 1 si la carpeta
                    de datos falta o no se puede leer: nunca se crea)
  --export-task NN  entregar la manga NN a un programa de puntuación y terminar:
                    para cada competidor de loggers.tsv, el guardado completo
                    más reciente de su logger principal (el primero que la lista
                    da para el id), copiado byte a byte y llamado
                    &lt;name&gt;.&lt;YYYYMMDD-HHMMSS&gt;.&lt;id CIVL o [CIVLID]&gt;.&lt;id&gt;.igc
                    (nombres en ASCII); el guardado de un segundo logger va a
                    backup/ al lado. Un archivo que ya esté allí con otros bytes
                    nunca se sobrescribe. Muestra una línea por competidor;
                    código de salida 0 si cada uno está exportado o marcado, si
                    no 7
  --for fs          a la tracklog_folder que --fsdb FILE da a la manga (si no,
                    --to DIR; si no, la carpeta de datos)
  --for airscore    a un solo zip task&lt;NN&gt;-airscore.zip en --to DIR (si no, la
                    carpeta de datos), para el envío en bloque de AirScore
  --fsdb FILE       el .fsdb de la competición: nombres de pilotos e ids CIVL
                    por id
Cada archivo escrito en la carpeta de datos se anota en downloads.csv con los
hallazgos de los controles del track, que también se muestran tras cada
descarga.
Sin el logger:
  --from-copy FILE  guardar desde FILE, una copia de descarga escrita por
                    Quorvel (MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;.igc, o -partial.igc),
                    en vez de descargar: no se abre ningún puerto. El vuelo de
                    la copia se informa como tras una descarga y se guarda con
                    --save-task o --save-rows con las mismas reglas, con la
                    hora de transferencia de la copia: el archivo es el que
                    habría hecho la descarga. Un archivo que Quorvel no
                    escribió, o que no puede leer entero, se rechaza con el
                    motivo y su línea, y no se guarda nada
La línea de estado del guardado va a la salida estándar. Con varios puertos cada
línea de salida y del archivo --log empieza por &quot;NAME: &quot;, el puerto al que
pertenece.
Cada logger nuevo se busca en loggers.tsv tal como está en el disco en ese
momento, y un guardado vuelve a leer tasks.tsv si cambió: otros puestos pueden
editarlos.
Un logger que no se pudo guardar (no está en la lista, sin ventana de manga, una
escritura fallida) se informa en las líneas de su puerto y en el archivo --log,
y el puerto sigue con el siguiente logger; la sesión termina entonces con el
código de salida 4.
Un logger que se fue (puerto perdido, o 5 s sin un byte) se descarga de nuevo
entero; un track que la carpeta ya tiene no se copia ni se guarda dos veces.
Códigos de salida: 1 uso, 2 puerto (no se puede abrir, o falta o se fue y no
está antes de --timeout-s), 3 tiempo agotado (ninguna descarga completa en N s),
4 nada guardado (manga o n.º no válido, sin ventana, selección vacía, escritura
fallida, un archivo --from-copy rechazado),
5 descarga incompleta (el logger dejó de enviar; lo recibido se guarda en
MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;-partial.igc), 6 detenido (Ctrl+C o una petición de
fin durante una transferencia: lo recibido se guarda en la copia parcial). A un
puerto que falta al inicio se le espera como a uno que se fue. Con varios
puertos el proceso termina cuando todos han terminado, con el código del primer
puerto de la línea de órdenes que terminó con un código distinto de 0. --day
termina con 0 si cada competidor de loggers.tsv está contado en la manga
(guardado, ausente o no voló), si no con 7.
</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Control del track (%1): </translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>%1 por resolver</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notas</translation>
    </message>
    <message>
        <source>quorvel-download: task number &quot;%1&quot; is not from 1 to 99
</source>
        <translation>quorvel-download: el número de manga &quot;%1&quot; no está entre 1 y 99
</translation>
    </message>
    <message>
        <source>quorvel-download: loggers.tsv lists no competitor: nobody can be accounted for in task %1
</source>
        <translation>quorvel-download: loggers.tsv no lista ningún competidor: nadie puede contarse en la manga %1
</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2
</source>
        <translation>No se puede abrir %1 como descarga: %2
</translation>
    </message>
    <message>
        <source>note: logger %1 is in loggers.tsv; its entry is used</source>
        <translation>nota: el logger %1 está en loggers.tsv; se usa su entrada</translation>
    </message>
    <message>
        <source>Nothing saved for logger %1: %2</source>
        <translation>Nada guardado para el logger %1: %2</translation>
    </message>
    <message>
        <source>Port %1 stays in service for the next logger; the run will end with exit code %2</source>
        <translation>El puerto %1 sigue en servicio para el siguiente logger; la ejecución terminará con el código de salida %2</translation>
    </message>
    <message>
        <source>no data from the logger for %1 s</source>
        <translation>sin datos del logger durante %1 s</translation>
    </message>
    <message>
        <source>No download completed in %1 s</source>
        <translation>Ninguna descarga completada en %1 s</translation>
    </message>
    <message>
        <source>the time limit was reached</source>
        <translation>se alcanzó el límite de tiempo</translation>
    </message>
    <message>
        <source> (serial ports present: %1)</source>
        <translation> (puertos serie presentes: %1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>la ejecución se detuvo</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>el puerto desapareció</translation>
    </message>
    <message>
        <source>Download incomplete for logger %1: %2 after %3 pilot events and %4 track points</source>
        <translation>Descarga incompleta del logger %1: %2 tras %3 eventos de piloto y %4 puntos de track</translation>
    </message>
    <message>
        <source>no finding
</source>
        <translation>sin hallazgos
</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>  needs action: </source>
        <translation>  por resolver: </translation>
    </message>
    <message>
        <source>  note: </source>
        <translation>  nota: </translation>
    </message>
    <message>
        <source>quorvel-download: --day needs --task NN: no task in tasks.tsv has a window
</source>
        <translation>quorvel-download: --day necesita --task NN: ninguna manga de tasks.tsv tiene ventana
</translation>
    </message>
    <message>
        <source>--day takes only --task and --data, not --%1</source>
        <translation>--day solo admite --task y --data, no --%1</translation>
    </message>
    <message>
        <source>--task given twice</source>
        <translation>--task dado dos veces</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 goes with --export-task</source>
        <translation>--%1 va con --export-task</translation>
    </message>
    <message>
        <source>empty port name in --port &apos;%1&apos;</source>
        <translation>nombre de puerto vacío en --port &apos;%1&apos;</translation>
    </message>
    <message>
        <source>port %1 given twice</source>
        <translation>puerto %1 dado dos veces</translation>
    </message>
    <message>
        <source>--from-copy given twice</source>
        <translation>--from-copy dado dos veces</translation>
    </message>
    <message>
        <source>--from-copy opens no port: --%1 is not taken with it</source>
        <translation>--from-copy no abre ningún puerto: --%1 no se admite con él</translation>
    </message>
    <message>
        <source>empty file name in --from-copy</source>
        <translation>nombre de archivo vacío en --from-copy</translation>
    </message>
    <message>
        <source>--port is required</source>
        <translation>--port es obligatorio</translation>
    </message>
    <message>
        <source>bad value for --%1: &apos;%2&apos;</source>
        <translation>valor no válido para --%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 given twice</source>
        <translation>--%1 dado dos veces</translation>
    </message>
    <message>
        <source>--save-task takes neither --save-rows nor --task</source>
        <translation>--save-task no admite --save-rows ni --task</translation>
    </message>
    <message>
        <source>bad row range for --save-rows: &apos;%1&apos;</source>
        <translation>rango de filas no válido para --save-rows: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--save-rows needs --task</source>
        <translation>--save-rows necesita --task</translation>
    </message>
    <message>
        <source>--task, --competitor and --names go with a save option</source>
        <translation>--task, --competitor y --names van con una opción de guardado</translation>
    </message>
    <message>
        <source>--from-copy needs --save-task or --save-rows</source>
        <translation>--from-copy necesita --save-task o --save-rows</translation>
    </message>
    <message>
        <source>--export-task takes only --for, --fsdb, --to and --data, not --%1</source>
        <translation>--export-task solo admite --for, --fsdb, --to y --data, no --%1</translation>
    </message>
    <message>
        <source>--export-task needs --for fs or --for airscore</source>
        <translation>--export-task necesita --for fs o --for airscore</translation>
    </message>
    <message>
        <source>--for takes fs or airscore, not &apos;%1&apos;</source>
        <translation>--for admite fs o airscore, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>task number &quot;%1&quot; is not from 1 to 99</source>
        <translation>el número de manga &quot;%1&quot; no está entre 1 y 99</translation>
    </message>
    <message>
        <source>competitor id &quot;%1&quot; is not from 1 to 999</source>
        <translation>el n.º de competidor &quot;%1&quot; no está entre 1 y 999</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; is not in %2 (task numbers are matched exactly, e.g. 03)</source>
        <translation>la manga &quot;%1&quot; no está en %2 (el número debe coincidir exactamente, p. ej. 03)</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; has no valid window in the task list (date yyyy/mm/dd, start and finish hh:mm:ss)</source>
        <translation>la manga &quot;%1&quot; no tiene una ventana válida en la lista de mangas (fecha yyyy/mm/dd, inicio y fin hh:mm:ss)</translation>
    </message>
    <message>
        <source>Logger %1 is listed now</source>
        <translation>El logger %1 ya está en la lista</translation>
    </message>
    <message>
        <source>Port %1: the logger refused before is saved</source>
        <translation>Puerto %1: el logger rechazado antes está guardado</translation>
    </message>
    <message>
        <source>rows %1-%2: </source>
        <translation>filas %1-%2: </translation>
    </message>
    <message>
        <source>the segment table has %1 rows</source>
        <translation>la tabla de tramos tiene %1 filas</translation>
    </message>
    <message>
        <source>no closed segment</source>
        <translation>ningún tramo cerrado</translation>
    </message>
    <message>
        <source>can&apos;t write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>this track is incomplete and %1 holds a complete track of competitor %2 for task %3</source>
        <translation>este track está incompleto y %1 contiene un track completo del competidor %2 para la manga %3</translation>
    </message>
    <message>
        <source>Received track kept in %1</source>
        <translation>Track recibido guardado en %1</translation>
    </message>
</context>
<context>
    <name>quorvel::DayTableModel</name>
    <message>
        <source>Id</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Downloaded (UTC)</source>
        <translation>Descargado (UTC)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hallazgos</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marca</translation>
    </message>
</context>
<context>
    <name>quorvel::DeskListModel</name>
    <message>
        <source>on</source>
        <translation>abierto</translation>
    </message>
    <message>
        <source>off</source>
        <translation>cerrado</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Cable / port</source>
        <translation>Cable / puerto</translation>
    </message>
</context>
<context>
    <name>quorvel::PilotScreen</name>
    <message>
        <source>Quorvel pilot screen</source>
        <translation>Pantalla de pilotos de Quorvel</translation>
    </message>
</context>
<context>
    <name>quorvel::TDayDlg</name>
    <message>
        <source>Day</source>
        <translation>Jornada</translation>
    </message>
    <message>
        <source>The task whose competitors are listed</source>
        <translation>La manga cuyos competidores se listan</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>&amp;Manga</translation>
    </message>
    <message>
        <source>&amp;Absent</source>
        <translation>&amp;Ausente</translation>
    </message>
    <message>
        <source>Mark the selected competitors absent for the task</source>
        <translation>Marcar a los competidores elegidos como ausentes en la manga</translation>
    </message>
    <message>
        <source>Did &amp;not fly</source>
        <translation>&amp;No voló</translation>
    </message>
    <message>
        <source>Mark the selected competitors as not flown in the task</source>
        <translation>Marcar a los competidores elegidos como que no volaron la manga</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Take back the marks of the selected competitors</source>
        <translation>Quitar las marcas de los competidores elegidos</translation>
    </message>
    <message>
        <source>&amp;Open download</source>
        <translation>Abrir &amp;descarga</translation>
    </message>
    <message>
        <source>Show the selected logger&apos;s download copy in the window, to save it without the logger</source>
        <translation>Mostrar en la ventana la copia de descarga del logger elegido, para guardarla sin el logger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the day view</source>
        <translation>Cerrar la vista de la jornada</translation>
    </message>
    <message>
        <source>No task chosen</source>
        <translation>Ninguna manga elegida</translation>
    </message>
    <message>
        <source>Show %1 in the window, to save it without the logger</source>
        <translation>Mostrar %1 en la ventana, para guardarla sin el logger</translation>
    </message>
    <message>
        <source>Select one logger with a download copy</source>
        <translation>Elija un logger con copia de descarga</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Hand the task&apos;s tracks to a scoring program</source>
        <translation>Entregar los tracks de la manga a un programa de puntuación</translation>
    </message>
    <message>
        <source>1 record not yet written</source>
        <translation>1 registro aún sin escribir</translation>
    </message>
    <message>
        <source>%1 records not yet written</source>
        <translation>%1 registros aún sin escribir</translation>
    </message>
</context>
<context>
    <name>quorvel::TExportDlg</name>
    <message>
        <source>&amp;FS: each track into the task&apos;s tracklog folder</source>
        <translation>&amp;FS: cada track en la carpeta de tracklogs de la manga</translation>
    </message>
    <message>
        <source>&amp;AirScore: one zip for the bulk submission</source>
        <translation>&amp;AirScore: un zip para el envío en bloque</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>The competition&apos;s .fsdb: pilot names, CIVL ids and the task&apos;s folder</source>
        <translation>El .fsdb de la competición: nombres de pilotos, ids CIVL y carpeta de la manga</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choose the competition&apos;s .fsdb</source>
        <translation>Elegir el .fsdb de la competición</translation>
    </message>
    <message>
        <source>.fsdb file</source>
        <translation>Archivo .fsdb</translation>
    </message>
    <message>
        <source>Where the zip goes, or FS&apos;s tracks when the .fsdb gives the task no folder; empty: the data folder</source>
        <translation>Dónde va el zip, o los tracks para FS si el .fsdb no da carpeta a la manga; vacío: la carpeta de datos</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Elegir la carpeta</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Export the task&apos;s tracks</source>
        <translation>Exportar los tracks de la manga</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Competición</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Competición FS (*.fsdb);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>Exportar a</translation>
    </message>
    <message>
        <source>Export task %1</source>
        <translation>Exportar la manga %1</translation>
    </message>
    <message>
        <source>Exporting task %1...</source>
        <translation>Exportando la manga %1...</translation>
    </message>
</context>
<context>
    <name>quorvel::TListEditorDlg</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>%1 is 8-bit text (Windows-1252), which cannot hold %2.

Change the entry, or convert the list to UTF-8. Once converted, every other program that reads %1 must read it as UTF-8, or its names will read wrongly there; IGC files saved from then on carry the names&apos; UTF-8 bytes.

Convert %1 to UTF-8?</source>
        <translation>%1 es texto de 8 bits (Windows-1252), que no puede contener %2.

Cambie la entrada o convierta la lista a UTF-8. Una vez convertida, cualquier otro programa que lea %1 debe leerla como UTF-8, o los nombres se leerán mal allí; los archivos IGC guardados desde entonces llevan los bytes UTF-8 de los nombres.

¿Convertir %1 a UTF-8?</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>¿Descartar los cambios?</translation>
    </message>
</context>
<context>
    <name>quorvel::TMainForm</name>
    <message>
        <source>Name cable...</source>
        <translation>Nombrar cable...</translation>
    </message>
    <message>
        <source>Give the cable selected a name the desk knows it by</source>
        <translation>Dar al cable elegido un nombre con el que el puesto lo conoce</translation>
    </message>
    <message>
        <source>Name cable</source>
        <translation>Nombrar cable</translation>
    </message>
    <message>
        <source>Name of the cable (empty: its port&apos;s):</source>
        <translation>Nombre del cable (vacío: el de su puerto):</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source> Logger not connected or serial port inactive</source>
        <translation> Logger no conectado o puerto serie inactivo</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>Selected COM port</source>
        <translation>Puerto COM elegido</translation>
    </message>
    <message>
        <source>Port is open when led is lit</source>
        <translation>El puerto está abierto cuando el LED está encendido</translation>
    </message>
    <message>
        <source>&amp;Force download</source>
        <translation>Re&amp;petir</translation>
    </message>
    <message>
        <source>Download process is fully automatic. You can Force a repetition or Cancel the process</source>
        <translation>La descarga es totalmente automática. Puede forzar que se repita o cancelarla</translation>
    </message>
    <message>
        <source>Time displayed as</source>
        <translation>Hora mostrada en</translation>
    </message>
    <message>
        <source>Select time format</source>
        <translation>Elegir el formato de la hora</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>&amp;Local</source>
        <translation>&amp;Local</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Competitor Id (tree digits). Editable when logger number not in list.</source>
        <translation>N.º de competidor (tres cifras). Editable si el logger no está en la lista.</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>Edit logger list (Serial Number - Competitor Id - Competitor Names)</source>
        <translation>Editar la lista de loggers (N.º de serie - N.º de competidor - Nombres)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Competitor name(s). Editable when logger number not in list.</source>
        <translation>Nombre(s) del competidor. Editable si el logger no está en la lista.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Logger serial number</source>
        <translation>Número de serie del logger</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N.º serie</translation>
    </message>
    <message>
        <source>Logger type</source>
        <translation>Tipo de logger</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>The folder of the lists and the IGC files</source>
        <translation>La carpeta de las listas y de los archivos IGC</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <source>Track segment table. Select one or more consecutive rows for manual download.</source>
        <translation>Tabla de tramos del track. Elija una o más filas seguidas para guardar a mano.</translation>
    </message>
    <message>
        <source>Serial dialog window. Minimize it for your comfort.</source>
        <translation>Diálogo serie. Minimícelo para mayor comodidad.</translation>
    </message>
    <message>
        <source>Move to resize track segments table against serial dialog window</source>
        <translation>Arrastrar para repartir el espacio entre la tabla de tramos y el diálogo serie</translation>
    </message>
    <message>
        <source>&amp;Local (%1)</source>
        <translation>&amp;Local (%1)</translation>
    </message>
    <message>
        <source>Save the changes to the task windows list?</source>
        <translation>¿Guardar los cambios de la lista de ventanas de manga?</translation>
    </message>
    <message>
        <source>Save the changes to the logger list?</source>
        <translation>¿Guardar los cambios de la lista de loggers?</translation>
    </message>
    <message>
        <source>A download is running: close anyway?</source>
        <translation>Hay una descarga en curso: ¿cerrar de todos modos?</translation>
    </message>
    <message>
        <source>Open download...</source>
        <translation>Abrir descarga...</translation>
    </message>
    <message>
        <source>Show a download copy again, to save it without the logger</source>
        <translation>Volver a mostrar una copia de descarga, para guardarla sin el logger</translation>
    </message>
    <message>
        <source>Open download</source>
        <translation>Abrir descarga</translation>
    </message>
    <message>
        <source>Download copies (MLR-*.igc);;All files (*)</source>
        <translation>Copias de descarga (MLR-*.igc);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>A download is under way: %1 can be opened once it has ended or been cancelled.</source>
        <translation>Hay una descarga en curso: %1 se podrá abrir cuando termine o se cancele.</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2</source>
        <translation>No se puede abrir %1 como descarga: %2</translation>
    </message>
    <message>
        <source> on port %1</source>
        <translation> en el puerto %1</translation>
    </message>
    <message>
        <source> - reopened %1</source>
        <translation> - %1 reabierto</translation>
    </message>
    <message>
        <source>A download is running: remove the cable anyway?</source>
        <translation>Hay una descarga en curso: ¿quitar el cable de todos modos?</translation>
    </message>
    <message>
        <source>The desk: a row per cable. Select one to see its download below.</source>
        <translation>El puesto: una fila por cable. Elija una para ver su descarga debajo.</translation>
    </message>
    <message>
        <source>Add cable...</source>
        <translation>Añadir cable...</translation>
    </message>
    <message>
        <source>Serve one more port in this window</source>
        <translation>Atender un puerto más en esta ventana</translation>
    </message>
    <message>
        <source>Add cable</source>
        <translation>Añadir cable</translation>
    </message>
    <message>
        <source>Remove cable</source>
        <translation>Quitar cable</translation>
    </message>
    <message>
        <source>Stop serving the cable selected</source>
        <translation>Dejar de atender el cable elegido</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>No se puede usar %1 como carpeta de datos:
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quorvel::TSelectionPages</name>
    <message>
        <source>&amp;Manual Selection</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;Task window</source>
        <translation>&amp;Ventana de manga</translation>
    </message>
    <message>
        <source>Task number (two digits)</source>
        <translation>Número de manga (dos cifras)</translation>
    </message>
    <message>
        <source>Tas&amp;k</source>
        <translation>Mang&amp;a</translation>
    </message>
    <message>
        <source>Time of first track point selected in the track segments table</source>
        <translation>Hora del primer punto del track elegido en la tabla de tramos</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Time of last track point selected in the track segments table</source>
        <translation>Hora del último punto del track elegido en la tabla de tramos</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Number of track points selected for download</source>
        <translation>Número de puntos del track elegidos para guardar</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Number of pilot events selected for download</source>
        <translation>Número de eventos del piloto elegidos para guardar</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save current manual selection to IGC file</source>
        <translation>Guardar la selección manual en un archivo IGC</translation>
    </message>
    <message>
        <source>Task number (select one)</source>
        <translation>Número de manga (elija uno)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit task windows (Task no., Date, Start time, End time)</source>
        <translation>Editar las ventanas de manga (N.º de manga, fecha, hora de inicio, hora de fin)</translation>
    </message>
    <message>
        <source>Task date</source>
        <translation>Fecha de la manga</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Task window start</source>
        <translation>Inicio de la ventana de manga</translation>
    </message>
    <message>
        <source>Task window end</source>
        <translation>Fin de la ventana de manga</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Save current track selection to IGC file</source>
        <translation>Guardar la selección del track en un archivo IGC</translation>
    </message>
    <message>
        <source>Save &amp;automatically</source>
        <translation>Au&amp;toguardado</translation>
    </message>
    <message>
        <source>Save each completed download of a listed logger through the task window</source>
        <translation>Guardar cada descarga completa de un logger de la lista según la ventana de manga</translation>
    </message>
    <message>
        <source>Window?</source>
        <translation>¿Ventana?</translation>
    </message>
    <message>
        <source>%1 holds a complete track of competitor %2 for task %3. Save this incomplete track beside it all the same?</source>
        <translation>%1 contiene un track completo del competidor %2 para la manga %3. ¿Guardar de todos modos este track incompleto a su lado?</translation>
    </message>
</context>
<context>
    <name>quorvel::TSerialNumbersDlg</name>
    <message>
        <source>serial number</source>
        <translation>número de serie</translation>
    </message>
    <message>
        <source>Can&apos;t write Loggers file</source>
        <translation>No se puede escribir la lista de loggers</translation>
    </message>
    <message>
        <source>%1: %2 %3, not %4 %5</source>
        <translation>%1: %2 %3, no %4 %5</translation>
    </message>
    <message>
        <source>A serial number is listed for more than one competitor; a logger is looked up by its first row only:

%1

Correct or remove the rows marked in the list.</source>
        <translation>Un número de serie figura para más de un competidor; un logger se busca solo por su primera fila:

%1

Corrija o elimine las filas marcadas en la lista.</translation>
    </message>
    <message>
        <source>One row per logger: its Serial Number exactly as the logger reports it, the competitor&apos;s id in Comp # (three digits) and the competitor&apos;s name or names.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to loggers.tsv in the data folder: one line per row, the three fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Una fila por logger: su número de serie tal como lo indica el logger, el número del competidor en N.º comp. (tres cifras) y el nombre o los nombres del competidor.

Abajo en la última fila añade una fila; Arriba en una última fila vacía la quita.

Aceptar guarda la lista en loggers.tsv en la carpeta de datos: una línea por fila, los tres campos separados por tabuladores, líneas terminadas en CR LF. Cancelar ofrece descartar los cambios y volver a leer el archivo.</translation>
    </message>
    <message>
        <source>&amp;Names from FS...</source>
        <translation>&amp;Nombres de FS...</translation>
    </message>
    <message>
        <source>Take each row&apos;s names from the FS competition (.fsdb) by its Comp #</source>
        <translation>Tomar los nombres de cada fila de la competición FS (.fsdb) según su N.º comp.</translation>
    </message>
    <message>
        <source>Some names of %1 hold letters that the list&apos;s 8-bit text cannot. Turn the list into UTF-8, which holds them all?</source>
        <translation>Algunos nombres de %1 tienen letras que el texto de 8 bits de la lista no admite. ¿Convertir la lista a UTF-8, que las admite todas?</translation>
    </message>
    <message>
        <source>%1 of %2 rows took their names from %3.</source>
        <translation>%1 de %2 filas tomaron sus nombres de %3.</translation>
    </message>
    <message>
        <source>

No participant of the .fsdb has Comp # %1.</source>
        <translation>

Ningún participante del .fsdb tiene el N.º comp. %1.</translation>
    </message>
    <message>
        <source>Names from FS</source>
        <translation>Nombres de FS</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Competición FS (*.fsdb);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>quorvel::TTaskWindowsDlg</name>
    <message>
        <source>task number</source>
        <translation>número de manga</translation>
    </message>
    <message>
        <source>Can&apos;t write tasks file</source>
        <translation>No se puede escribir la lista de mangas</translation>
    </message>
    <message>
        <source>One row per task window, in local time: Task # (two digits), Date (yyyy/mm/dd), Start and Finish (hh:mm:ss) on that date.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to tasks.tsv in the data folder: one line per row, the four fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Una fila por ventana de manga, en hora local: Manga (dos cifras), Fecha (aaaa/mm/dd), Inicio y Fin (hh:mm:ss) en esa fecha.

Abajo en la última fila añade una fila; Arriba en una última fila vacía la quita.

Aceptar guarda la lista en tasks.tsv en la carpeta de datos: una línea por fila, los cuatro campos separados por tabuladores, líneas terminadas en CR LF. Cancelar ofrece descartar los cambios y volver a leer el archivo.</translation>
    </message>
</context>
<context>
    <name>quorvel::TVerdictPanel</name>
    <message>
        <source>Track check</source>
        <translation>Control del track</translation>
    </message>
    <message>
        <source>Findings of the track checks; no file is changed</source>
        <translation>Hallazgos de los controles del track; no se cambia ningún archivo</translation>
    </message>
    <message>
        <source>Da&amp;y...</source>
        <translation>&amp;Jornada...</translation>
    </message>
    <message>
        <source>Who of the logger list is saved, marked or missing for a task</source>
        <translation>Quién de la lista de loggers está guardado, marcado o falta en una manga</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Sin hallazgos</translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>%1 por resolver</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notas</translation>
    </message>
    <message>
        <source>Track check: %1</source>
        <translation>Control del track: %1</translation>
    </message>
    <message>
        <source>No track yet</source>
        <translation>Aún no hay track</translation>
    </message>
    <message>
        <source>&amp;Pilot screen...</source>
        <translation>Pantalla de pilot&amp;os...</translation>
    </message>
    <message>
        <source>Each cable&apos;s outcome in big words on a screen facing the pilots</source>
        <translation>El resultado de cada cable en letra grande en una pantalla de cara a los pilotos</translation>
    </message>
</context>
<context>
    <name>quorvel::TrackPreview</name>
    <message>
        <source>No track</source>
        <translation>Sin track</translation>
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
