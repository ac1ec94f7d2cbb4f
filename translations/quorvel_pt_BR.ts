<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Downloads GPS loggers at flying competitions and saves their flights as IGC files.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;br&gt;This program comes with ABSOLUTELY NO WARRANTY. You may redistribute it under the terms of that licence.&lt;/p&gt;&lt;p&gt;Runs on Qt %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quorvel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Baixa os loggers GPS em competições de voo e salva seus voos como arquivos IGC.&lt;/p&gt;&lt;p&gt;Licença: GNU General Public License, versão 3 ou qualquer versão posterior (GPL-3.0-or-later).&lt;br&gt;Este programa vem SEM NENHUMA GARANTIA. Você pode redistribuí-lo nos termos dessa licença.&lt;/p&gt;&lt;p&gt;Roda com Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Sobre o Quorvel</translation>
    </message>
</context>
<context>
    <name>Cables</name>
    <message>
        <source>
Now </source>
        <translation>
Agora </translation>
    </message>
    <message>
        <source>
Nothing plugged in there now</source>
        <translation>
Nada conectado ali agora</translation>
    </message>
</context>
<context>
    <name>CopyWords</name>
    <message>
        <source>not what a download copy holds here</source>
        <translation>uma cópia do download não contém isto aqui</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>the file is larger than any download copy</source>
        <translation>o arquivo é maior que qualquer cópia do download</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the line is cut off or does not end in CR LF</source>
        <translation>a linha está cortada ou não termina em CR LF</translation>
    </message>
    <message>
        <source>the name is not this copy&apos;s (MLR-&lt;serial&gt;-&lt;YYYYMMDD&gt;-&lt;hhmmss&gt;.igc)</source>
        <translation>o nome não é o desta cópia (MLR-&lt;série&gt;-&lt;AAAAMMDD&gt;-&lt;hhmmss&gt;.igc)</translation>
    </message>
    <message>
        <source>changed since Quorvel wrote it</source>
        <translation>alterado depois que o Quorvel o gravou</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 can&apos;t be created</source>
        <translation>%1 não pode ser criado</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read</source>
        <translation>%1 não pode ser lido</translation>
    </message>
    <message>
        <source>No file can be written in it</source>
        <translation>Nenhum arquivo pode ser gravado nela</translation>
    </message>
    <message>
        <source>Quorvel is installed in it; the data belong in a folder of your own.</source>
        <translation>O Quorvel está instalado nela; os dados vão numa pasta sua.</translation>
    </message>
    <message>
        <source>It can&apos;t be opened.</source>
        <translation>Ela não pode ser aberta.</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>Não é possível usar %1 como pasta de dados:
%2</translation>
    </message>
    <message>
        <source>Please, select a directory to store downloaded tracks</source>
        <translation>Escolha uma pasta para guardar os tracklogs baixados</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t use that directory. Select a different one</source>
        <translation>Não é possível usar essa pasta. Escolha outra</translation>
    </message>
</context>
<context>
    <name>DayWords</name>
    <message>
        <source>missing</source>
        <translation>faltando</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>baixado</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>salvo</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>did not fly</source>
        <translation>não voou</translation>
    </message>
    <message>
        <source>%1 of %2 accounted for in task %3: %4 saved</source>
        <translation>%1 de %2 contados na prova %3: %4 salvos</translation>
    </message>
    <message>
        <source>, %1 absent</source>
        <translation>, %1 ausentes</translation>
    </message>
    <message>
        <source>, %1 did not fly</source>
        <translation>, %1 não voaram</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; nenhum faltando</translation>
    </message>
    <message>
        <source>; %1 missing</source>
        <translation>; %1 faltando</translation>
    </message>
    <message>
        <source>; 1 logger not in loggers.tsv not saved</source>
        <translation>; 1 logger fora de loggers.tsv não salvo</translation>
    </message>
    <message>
        <source>; %1 loggers not in loggers.tsv not saved</source>
        <translation>; %1 loggers fora de loggers.tsv não salvos</translation>
    </message>
    <message>
        <source>Logger %1 is not in loggers.tsv: downloaded %2</source>
        <translation>O logger %1 não está em loggers.tsv: baixado %2</translation>
    </message>
    <message>
        <source>, partial</source>
        <translation>, parcial</translation>
    </message>
    <message>
        <source> (%1 downloads)</source>
        <translation> (%1 downloads)</translation>
    </message>
    <message>
        <source>, not saved</source>
        <translation>, não salvo</translation>
    </message>
    <message>
        <source>, saved as %1</source>
        <translation>, salvo como %1</translation>
    </message>
    <message>
        <source>Journal not read: %1</source>
        <translation>Diário não lido: %1</translation>
    </message>
    <message>
        <source>1 line of %1 not taken (damaged or edited by hand)</source>
        <translation>1 linha de %1 não aproveitada (danificada ou editada à mão)</translation>
    </message>
    <message>
        <source>%1 lines of %2 not taken (damaged or edited by hand)</source>
        <translation>%1 linhas de %2 não aproveitadas (danificadas ou editadas à mão)</translation>
    </message>
    <message>
        <source>, file gone</source>
        <translation>, arquivo sumiu</translation>
    </message>
    <message>
        <source> (incomplete)</source>
        <translation> (incompleto)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts)</source>
        <translation> (vale a versão %1 de %2)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; their fixes differ)</source>
        <translation> (vale a versão %1 de %2; os fixes diferem)</translation>
    </message>
    <message>
        <source> (version %1 of %2 counts; same fixes)</source>
        <translation> (vale a versão %1 de %2; mesmos fixes)</translation>
    </message>
    <message>
        <source>1 recorded save gone</source>
        <translation>1 salvamento registrado sumiu</translation>
    </message>
    <message>
        <source>%1 recorded saves gone</source>
        <translation>%1 salvamentos registrados sumiram</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>não registrado</translation>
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
        <translation>não voou</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>faltando</translation>
    </message>
    <message>
        <source>only a partial</source>
        <translation>só um parcial</translation>
    </message>
    <message>
        <source>only a backup</source>
        <translation>só uma reserva</translation>
    </message>
    <message>
        <source>not exported</source>
        <translation>não exportado</translation>
    </message>
    <message>
        <source>Task %1 for %2: </source>
        <translation>Prova %1 para %2: </translation>
    </message>
    <message>
        <source>%1 of %2 exported or marked</source>
        <translation>%1 de %2 exportados ou marcados</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>; none missing</source>
        <translation>; nenhum faltando</translation>
    </message>
    <message>
        <source>; %1 not: %2</source>
        <translation>; %1 não: %2</translation>
    </message>
    <message>
        <source>Into: %1</source>
        <translation>Em: %1</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nada gravado</translation>
    </message>
    <message>
        <source>exported as %1 (already there)</source>
        <translation>exportado como %1 (já estava lá)</translation>
    </message>
    <message>
        <source>exported as %1</source>
        <translation>exportado como %1</translation>
    </message>
    <message>
        <source>; backup: </source>
        <translation>; reserva: </translation>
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
        <translation> às %1 no trecho %2</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> às %1</translation>
    </message>
    <message>
        <source>time goes back</source>
        <translation>a hora volta</translation>
    </message>
    <message>
        <source> (times: %1)</source>
        <translation> (vezes: %1)</translation>
    </message>
    <message>
        <source>time repeats</source>
        <translation>a hora se repete</translation>
    </message>
    <message>
        <source>gap of %1</source>
        <translation>falha de %1</translation>
    </message>
    <message>
        <source> (longest of %1)</source>
        <translation> (a maior de %1)</translation>
    </message>
    <message>
        <source>climb of %1 m/s</source>
        <translation>subida de %1 m/s</translation>
    </message>
    <message>
        <source>sink of %1 m/s</source>
        <translation>descida de %1 m/s</translation>
    </message>
    <message>
        <source> (fastest of %1)</source>
        <translation> (a mais rápida de %1)</translation>
    </message>
    <message>
        <source>fix at latitude and longitude 0</source>
        <translation>ponto em latitude e longitude 0</translation>
    </message>
    <message>
        <source> (fixes: %1)</source>
        <translation> (pontos: %1)</translation>
    </message>
    <message>
        <source>altitude of %1 m</source>
        <translation>altitude de %1 m</translation>
    </message>
    <message>
        <source>date %1 is %2 weeks early (GPS week rollover): flown on %3?</source>
        <translation>data %1 adiantada %2 semanas (virada de semanas do GPS): voado em %3?</translation>
    </message>
    <message>
        <source>fix dated %1 %2, %3 in the future</source>
        <translation>ponto com data %1 %2, %3 no futuro</translation>
    </message>
    <message>
        <source>no fix in the task window %1 %2 to %3</source>
        <translation>nenhum ponto na janela da prova %1 %2 a %3</translation>
    </message>
    <message>
        <source>no fix</source>
        <translation>nenhum ponto</translation>
    </message>
    <message>
        <source>only 1 fix</source>
        <translation>só 1 ponto</translation>
    </message>
    <message>
        <source>only %1 fixes</source>
        <translation>só %1 pontos</translation>
    </message>
    <message>
        <source>recording interval %1</source>
        <translation>intervalo de gravação %1</translation>
    </message>
    <message>
        <source>first fix at %1, %2 after the task window opened</source>
        <translation>primeiro ponto às %1, %2 após a abertura da janela</translation>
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
        <translation>salto de %1 em %2</translation>
    </message>
    <message>
        <source>newest flight</source>
        <translation>voo mais recente</translation>
    </message>
    <message>
        <source>partial copy</source>
        <translation>cópia parcial</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>prova %1</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Verificação do tracklog (%1): </translation>
    </message>
    <message>
        <source>no finding</source>
        <translation>nenhum achado</translation>
    </message>
</context>
<context>
    <name>FsdbRead</name>
    <message>
        <source>not an .fsdb file: %1 at line %2</source>
        <translation>não é um arquivo .fsdb: %1 na linha %2</translation>
    </message>
    <message>
        <source>not an .fsdb file: no FsCompetition in it</source>
        <translation>não é um arquivo .fsdb: não contém FsCompetition</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Quorvel speaks %1 from its next start.</source>
        <translation>O Quorvel falará %1 a partir da próxima inicialização.</translation>
    </message>
    <message>
        <source>Quorvel speaks the system&apos;s language from its next start.</source>
        <translation>O Quorvel falará o idioma do sistema a partir da próxima inicialização.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
</context>
<context>
    <name>LedgerWords</name>
    <message>
        <source>The ledger&apos;s journal can&apos;t be written now</source>
        <translation>O diário do registro não pode ser gravado agora</translation>
    </message>
    <message>
        <source>; 1 line is kept and written at the next chance</source>
        <translation>; 1 linha é mantida e gravada na próxima chance</translation>
    </message>
    <message>
        <source>; %1 lines are kept and written at the next chance</source>
        <translation>; %1 linhas são mantidas e gravadas na próxima chance</translation>
    </message>
    <message>
        <source>1 ledger line is kept and written at the next chance</source>
        <translation>1 linha do registro é mantida e gravada na próxima chance</translation>
    </message>
    <message>
        <source>%1 ledger lines are kept and written at the next chance</source>
        <translation>%1 linhas do registro são mantidas e gravadas na próxima chance</translation>
    </message>
    <message>
        <source>%1 can&apos;t be replaced now</source>
        <translation>%1 não pode ser substituído agora</translation>
    </message>
    <message>
        <source>; it is rebuilt at the next chance</source>
        <translation>; ele é refeito na próxima chance</translation>
    </message>
</context>
<context>
    <name>ListEditorDlg</name>
    <message>
        <source>(removed)</source>
        <translation>(removida)</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1, or added a row with the same %2, since you opened it:
</source>
        <translation>Outra estação mudou as mesmas linhas de %1, ou acrescentou uma linha com o mesmo %2, desde que você o abriu:
</translation>
    </message>
    <message>
        <source>Another station changed the same rows of %1 since you opened it:
</source>
        <translation>Outra estação mudou as mesmas linhas de %1 desde que você o abriu:
</translation>
    </message>
    <message>
        <source>
Yours: %1
Theirs: %2
</source>
        <translation>
Suas: %1
Dela: %2
</translation>
    </message>
    <message>
        <source>
... and %1 more rows
</source>
        <translation>
... e mais %1 linhas
</translation>
    </message>
    <message>
        <source>
Keep your rows or theirs? All other changes of both are kept.</source>
        <translation>
Manter as suas linhas ou as dela? Todas as outras mudanças de ambas são mantidas.</translation>
    </message>
</context>
<context>
    <name>LoggerList</name>
    <message>
        <source>Serial Numbers</source>
        <translation>Números de série</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Comp #</source>
        <translation>Nº comp.</translation>
    </message>
    <message>
        <source>Comp Name(s)</source>
        <translation>Nome(s)</translation>
    </message>
    <message>
        <source>Comp # takes three digits, for example 007. Complete it or clear the cell.</source>
        <translation>O Nº comp. tem três dígitos, por exemplo 007. Complete-o ou limpe a célula.</translation>
    </message>
    <message>
        <source>This serial number is listed more than once: this row is the one used.</source>
        <translation>Este número de série aparece mais de uma vez: vale esta linha.</translation>
    </message>
    <message>
        <source>This serial number is listed above already: this row is not used. Remove it, or correct its serial number.</source>
        <translation>Este número de série já aparece acima: esta linha não vale. Remova-a ou corrija seu número de série.</translation>
    </message>
    <message>
        <source>Can&apos;t read Loggers file</source>
        <translation>Não é possível ler a lista de loggers</translation>
    </message>
</context>
<context>
    <name>PilotScreen</name>
    <message>
        <source>Screen %1: %2 (%3 x %4)</source>
        <translation>Tela %1: %2 (%3 x %4)</translation>
    </message>
    <message>
        <source>Close the pilot screen</source>
        <translation>Fechar a tela dos pilotos</translation>
    </message>
    <message>
        <source>Pilot screen</source>
        <translation>Tela dos pilotos</translation>
    </message>
    <message>
        <source>Show the pilot screen on:</source>
        <translation>Mostrar a tela dos pilotos em:</translation>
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
        <translation>Conecte seu logger</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 ponto</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 pontos</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Nenhum achado</translation>
    </message>
    <message>
        <source>A finding: see the desk</source>
        <translation>Um achado: vá à mesa</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Não salvo</translation>
    </message>
    <message>
        <source>See the desk</source>
        <translation>Vá à mesa</translation>
    </message>
    <message>
        <source>Logger not listed</source>
        <translation>Logger fora da lista</translation>
    </message>
    <message>
        <source>Cable not ready</source>
        <translation>Cabo não pronto</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Port of the new cable:</source>
        <translation>Porta do novo cabo:</translation>
    </message>
</context>
<context>
    <name>QtListPrompts</name>
    <message>
        <source>Keep mine</source>
        <translation>Manter as minhas</translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Manter as dela</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Converter para UTF-8</translation>
    </message>
    <message>
        <source>Back to the cell</source>
        <translation>Voltar à célula</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Gravado</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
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
        <translation> (%1 erros)</translation>
    </message>
    <message>
        <source> Logger %1 again: same track as %2, nothing new</source>
        <translation> Logger %1 de novo: mesmo tracklog que %2, nada novo</translation>
    </message>
    <message>
        <source> Download complete</source>
        <translation> Download completo</translation>
    </message>
    <message>
        <source>. The logger holds no track</source>
        <translation>. O logger não tem tracklog</translation>
    </message>
    <message>
        <source>The download copy</source>
        <translation>A cópia do download</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be saved</source>
        <translation>%1 não pôde ser salvo</translation>
    </message>
    <message>
        <source>. You may save track...</source>
        <translation>. Você já pode salvar o tracklog...</translation>
    </message>
    <message>
        <source>logger %1 not listed</source>
        <translation>logger %1 fora da lista</translation>
    </message>
    <message>
        <source>no valid competitor id</source>
        <translation>nenhum nº de competidor válido</translation>
    </message>
    <message>
        <source>choose a task</source>
        <translation>escolha uma prova</translation>
    </message>
    <message>
        <source>choose a task window</source>
        <translation>escolha uma janela de prova</translation>
    </message>
    <message>
        <source>window selects no segment</source>
        <translation>a janela não pega nenhum trecho</translation>
    </message>
    <message>
        <source>the selection holds no track point</source>
        <translation>a seleção não tem nenhum ponto do tracklog</translation>
    </message>
    <message>
        <source> Cancelled at %1 points</source>
        <translation> Cancelado com %1 pontos</translation>
    </message>
    <message>
        <source>, kept in %1</source>
        <translation>, guardados em %1</translation>
    </message>
    <message>
        <source>. Force download gets all</source>
        <translation>. Baixar de novo traz tudo</translation>
    </message>
    <message>
        <source> Port lost before any track point: nothing kept</source>
        <translation> Porta perdida antes de qualquer ponto: nada guardado</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy kept in %2</source>
        <translation> Porta perdida com %1 pontos: cópia parcial guardada em %2</translation>
    </message>
    <message>
        <source> Port lost at %1 points: partial copy not saved</source>
        <translation> Porta perdida com %1 pontos: cópia parcial não salva</translation>
    </message>
    <message>
        <source> %1 saved automatically</source>
        <translation> %1 salvo automaticamente</translation>
    </message>
    <message>
        <source> %1 saved</source>
        <translation> %1 salvo</translation>
    </message>
    <message>
        <source> (incomplete track)</source>
        <translation> (tracklog incompleto)</translation>
    </message>
    <message>
        <source> %1 holds this track already: nothing saved</source>
        <translation> %1 já contém este tracklog: nada salvo</translation>
    </message>
    <message>
        <source> %1 couldn&apos;t be saved</source>
        <translation> %1 não pôde ser salvo</translation>
    </message>
    <message>
        <source> Not saved automatically: %1</source>
        <translation> Não salvo automaticamente: %1</translation>
    </message>
    <message>
        <source> Reopened %1</source>
        <translation> %1 reaberto</translation>
    </message>
    <message>
        <source> Serial port open</source>
        <translation> Porta serial aberta</translation>
    </message>
    <message>
        <source> Waiting for port %1</source>
        <translation> Aguardando a porta %1</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1</source>
        <translation> Não é possível abrir a porta escolhida: %1</translation>
    </message>
    <message>
        <source> Port %1 lost: plug the cable back in</source>
        <translation> Porta %1 perdida: reconecte o cabo</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting up to %3 s for it to come back</source>
        <translation> Porta %1 perdida: %2. Aguardando até %3 s a volta dela</translation>
    </message>
    <message>
        <source> Port %1 lost: %2. Waiting for it to come back</source>
        <translation> Porta %1 perdida: %2. Aguardando a volta dela</translation>
    </message>
    <message>
        <source> Port %1 back: serving it again</source>
        <translation> Porta %1 de volta: atendida de novo</translation>
    </message>
    <message>
        <source> Can&apos;t open selected port: %1: %2</source>
        <translation> Não é possível abrir a porta escolhida: %1: %2</translation>
    </message>
    <message>
        <source> No data for %1 s (%2 events, %3 points). Cancel?</source>
        <translation> Sem dados há %1 s (%2 eventos, %3 pontos). Cancelar?</translation>
    </message>
    <message>
        <source> Logger not connected or logger&apos;s serial port inactive</source>
        <translation> Logger não conectado ou sua porta serial inativa</translation>
    </message>
    <message>
        <source> Logger identified. Requesting pilot events...</source>
        <translation> Logger identificado. Pedindo os eventos do piloto...</translation>
    </message>
    <message>
        <source> Downloading pilot events...</source>
        <translation> Baixando os eventos do piloto...</translation>
    </message>
    <message>
        <source> Requesting track...</source>
        <translation> Pedindo o tracklog...</translation>
    </message>
    <message>
        <source> Downloading track...</source>
        <translation> Baixando o tracklog...</translation>
    </message>
    <message>
        <source> Line error: downloading the logger again...</source>
        <translation> Erro de linha: baixando o logger de novo...</translation>
    </message>
    <message>
        <source>permission denied. Serial ports belong to the dialout group: add your user to it (sudo usermod -aG dialout $USER), then log out and in again</source>
        <translation>permissão negada. As portas seriais pertencem ao grupo dialout: adicione seu usuário (sudo usermod -aG dialout $USER) e saia e entre de novo</translation>
    </message>
    <message>
        <source>permission denied. Ask the administrator for access to the serial port</source>
        <translation>permissão negada. Peça ao administrador acesso à porta serial</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Task Windows - USE LOCAL TIME !!!</source>
        <translation>Janelas das provas - USE A HORA LOCAL !!!</translation>
    </message>
    <message>
        <source>Task #</source>
        <translation>Prova nº</translation>
    </message>
    <message>
        <source>Date (yyyy/mm/dd)</source>
        <translation>Data (aaaa/mm/dd)</translation>
    </message>
    <message>
        <source>Start (hh:mm:ss)</source>
        <translation>Início (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Finish (hh:mm:ss)</source>
        <translation>Fim (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Task # takes two digits, for example 03. Complete it or clear the cell.</source>
        <translation>A prova nº tem dois dígitos, por exemplo 03. Complete-a ou limpe a célula.</translation>
    </message>
    <message>
        <source>The date takes every digit: yyyy/mm/dd. Complete it or clear the cell.</source>
        <translation>A data leva todos os dígitos: aaaa/mm/dd. Complete-a ou limpe a célula.</translation>
    </message>
    <message>
        <source>Start takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>O início leva horas, minutos e segundos: hh:mm:ss. Complete-o ou limpe a célula.</translation>
    </message>
    <message>
        <source>Finish takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell.</source>
        <translation>O fim leva horas, minutos e segundos: hh:mm:ss. Complete-o ou limpe a célula.</translation>
    </message>
    <message>
        <source>This task number is listed more than once: this row is the one used.</source>
        <translation>Este número de prova aparece mais de uma vez: vale esta linha.</translation>
    </message>
    <message>
        <source>This task number is listed above already: this row is not used. Remove it, or correct its task number.</source>
        <translation>Este número de prova já aparece acima: esta linha não vale. Remova-a ou corrija seu número de prova.</translation>
    </message>
    <message>
        <source>Can&apos;t read Tasks file</source>
        <translation>Não é possível ler a lista de provas</translation>
    </message>
</context>
<context>
    <name>quorvel</name>
    <message>
        <source>the language of the window, e.g. de, fr, pt_BR or en (default: the one chosen in the window, else the system&apos;s)</source>
        <translation>o idioma da janela, p. ex. de, fr, pt_BR ou en (padrão: o escolhido na janela, senão o do sistema)</translation>
    </message>
    <message>
        <source>--task &quot;%1&quot; is not a task number from 1 to 99: no task is chosen.</source>
        <translation>--task &quot;%1&quot; não é um número de prova de 1 a 99: nenhuma prova escolhida.</translation>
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
        <translation>A janela do operador: baixa cada logger GPS conectado a um dos seus cabos
(uma porta serial cada) e salva trechos do seu tracklog como arquivos IGC na
pasta de dados.
Sem argumentos, pede a pasta de dados, começando pela última usada;
Cancelar encerra o programa. Qualquer outro primeiro argumento pula a
pergunta e usa o diretório atual, a não ser que seja a pasta do programa:
então é usada a última pasta de dados (senão Documentos/Quorvel).
A janela mostra sua pasta de dados abaixo do diálogo serial.</translation>
    </message>
    <message>
        <source> A port on a USB socket is kept as that socket (/dev/serial/by-path), so the cable stays when the ttyUSB numbers change.</source>
        <translation> Uma porta numa entrada USB é lembrada como essa entrada (/dev/serial/by-path), para que o cabo fique quando os números ttyUSB mudarem.</translation>
    </message>
    <message>
        <source>serial port of a logger&apos;s cable; given again (or NAME,NAME,...) a cable for each, in that order.%1 Default: the cables of the last run, else the port used last, else the first USB serial adapter present, else the first serial port present, else %2. A port that is missing is waited for</source>
        <translation>porta serial do cabo de um logger; repetida (ou NOME,NOME,...) um cabo para cada, nessa ordem.%1 Padrão: os cabos da última sessão, senão a última porta usada, senão o primeiro adaptador USB-serial presente, senão a primeira porta serial presente, senão %2. Uma porta ausente é aguardada</translation>
    </message>
    <message>
        <source>choose task NN of tasks.tsv on the task page at start (1 to 99)</source>
        <translation>escolher na inicialização a prova NN de tasks.tsv na página da prova (1 a 99)</translation>
    </message>
    <message>
        <source>print this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>mostrar a versão</translation>
    </message>
    <message>
        <source>start with &quot;Save automatically&quot; checked on the task page</source>
        <translation>iniciar com &quot;Salvar automaticamente&quot; marcado na página da prova</translation>
    </message>
    <message>
        <source>any text: use the current directory as the data folder</source>
        <translation>qualquer texto: usar o diretório atual como pasta de dados</translation>
    </message>
    <message>
        <source>open the pilot screen at start: [N] on screen N (from 1), else on the screen it was shown on last time</source>
        <translation>abrir a tela dos pilotos ao iniciar: [N] na tela N (a partir de 1), senão na da última vez</translation>
    </message>
</context>
<context>
    <name>quorvel-download</name>
    <message>
        <source>Can&apos;t use data folder %1: %2
</source>
        <translation>Não é possível usar a pasta de dados %1: %2
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Loggers file
</source>
        <translation>aviso: não é possível ler a lista de loggers
</translation>
    </message>
    <message>
        <source>warning: Can&apos;t read Tasks file
</source>
        <translation>aviso: não é possível ler a lista de provas
</translation>
    </message>
    <message>
        <source>Nothing can be saved: %1
</source>
        <translation>Nada pode ser salvo: %1
</translation>
    </message>
    <message>
        <source>Can&apos;t write log file %1: %2
</source>
        <translation>Não é possível gravar o arquivo de log %1: %2
</translation>
    </message>
    <message>
        <source> | pilot events %1 | track points %2</source>
        <translation> | eventos do piloto %1 | pontos do tracklog %2</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <translation>%1 bytes/s</translation>
    </message>
    <message>
        <source>%1 bytes in %2 s, %3 bytes/s</source>
        <translation>%1 bytes em %2 s, %3 bytes/s</translation>
    </message>
    <message>
        <source>Logger serial number: </source>
        <translation>Número de série do logger: </translation>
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
        <translation>Competidor: fora de loggers.tsv
</translation>
    </message>
    <message>
        <source>Download copy: </source>
        <translation>Cópia do download: </translation>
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
  --help            mostrar este texto; --version: mostrar a versão
  --lang CODE       o idioma das mensagens, p. ex. de, fr, pt_BR ou en
                    (padrão: o do sistema); o que é gravado nos arquivos é
                    igual em todos os idiomas
  --port NAME       a porta serial do logger; repetida (ou NAME,NAME,...),
                    várias portas atendidas ao mesmo tempo, cada uma como se
                    estivesse sozinha. Uma porta que some (adaptador
                    desconectado) é tentada a cada segundo e atendida de novo
                    quando volta: uma transferência interrompida fica como
                    cópia parcial, e o logger que estiver então na porta é
                    baixado por inteiro
  --once            terminar após o primeiro download completo (em cada porta)
  --timeout-s N     desistir se nenhum download se completar em N s, ou se uma
                    porta que sumiu não voltar em N s (em cada porta); sem esta
                    opção uma porta que sumiu é aguardada sem limite
  --stall-s N       abandonar uma transferência que não traz nenhum byte por N
                    segundos (padrão 30)
  --data DIR        a pasta de dados, criada se faltar (padrão: o diretório
                    atual): dela são lidos tasks.tsv e loggers.tsv, nela são
                    gravados os arquivos IGC
  --log FILE        gravar o diálogo serial em FILE, uma linha por sentença
                    recebida, comando, evento do protocolo, pacote e registro
  --quiet           sem linha de progresso na saída de erro
  --utc             mostrar as horas da tabela de trechos em UTC, não em hora
                    local (as janelas em tasks.tsv são sempre hora local)
Após cada download completo:
  --save-task NN    salvar os trechos que a janela da prova NN de tasks.tsv
                    cobre (NN como a lista o escreve, p. ex. 03)
  --save-rows A-B   salvar as linhas A a B da tabela de trechos, para a prova
                    --task NN
  --competitor ID   nº do competidor (1 a 999, escrito com três dígitos) e
  --names TEXT      nomes dos pilotos, para um logger fora de loggers.tsv
  --day             mostrar o dia da prova --task NN (sem ela: das provas cuja
                    janela já abriu, a última a abrir): cada competidor de
                    loggers.tsv salvo, marcado ausente ou &quot;não voou&quot;, baixado ou
                    faltando, pelos diários de downloads.csv e os arquivos IGC
                    da pasta, com as contagens primeiro; depois terminar (código
                    de saída 0 ou 7; 8 quando loggers.tsv não lista nenhum
                    competidor; 1 quando a pasta de dados falta ou não pode ser
                    lida: ela nunca é criada)
  --export-task NN  entregar a prova NN a um programa de pontuação e terminar:
                    para cada competidor de loggers.tsv, o salvamento completo
                    mais recente do seu logger principal (o primeiro que a lista
                    dá para o id), copiado byte a byte e chamado
                    &lt;name&gt;.&lt;YYYYMMDD-HHMMSS&gt;.&lt;id CIVL ou [CIVLID]&gt;.&lt;id&gt;.igc
                    (nomes em ASCII); o salvamento de um segundo logger vai para
                    backup/ ao lado. Um arquivo já lá com outros bytes nunca é
                    sobrescrito. Mostra uma linha por competidor; código de
                    saída 0 quando cada um está exportado ou marcado, senão 7
  --for fs          na tracklog_folder que --fsdb FILE dá à prova (senão --to
                    DIR, senão a pasta de dados)
  --for airscore    num único zip task&lt;NN&gt;-airscore.zip em --to DIR (senão a
                    pasta de dados), para o envio em lote do AirScore
  --fsdb FILE       o .fsdb da competição: nomes dos pilotos e ids CIVL por id
Cada arquivo gravado na pasta de dados é registrado em downloads.csv com os
achados das verificações do tracklog, que também são mostrados após cada
download.
Sem o logger:
  --from-copy FILE  salvar a partir de FILE, uma cópia de download gravada pelo
                    Quorvel (MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;.igc, ou -partial.igc),
                    em vez de baixar: nenhuma porta é aberta. O voo da cópia é
                    informado como após um download e salvo com --save-task ou
                    --save-rows pelas mesmas regras, com a hora de
                    transferência da cópia: o arquivo é o que o download teria
                    feito. Um arquivo que o Quorvel não gravou, ou que não
                    consegue ler por inteiro, é recusado com o motivo e a
                    linha, e nada é salvo
A linha de situação do salvamento vai para a saída padrão. Com várias portas
cada linha de saída e do arquivo --log começa com &quot;NAME: &quot;, a porta a que
pertence.
Cada logger novo é procurado em loggers.tsv como está no disco naquele momento,
e um salvamento lê tasks.tsv de novo se ele mudou: outras estações podem
editá-los.
Um logger que não pôde ser salvo (fora da lista, sem janela de prova, uma
gravação que falhou) é informado nas linhas da sua porta e no arquivo --log, e a
porta segue com o próximo logger; a sessão termina então com o código de saída
4.
Um logger que saiu (porta perdida, ou 5 s sem um byte) é baixado de novo por
inteiro; um tracklog que a pasta já tem não é copiado nem salvo duas vezes.
Códigos de saída: 1 uso, 2 porta (não abre, ou falta ou sumiu e não voltou
dentro de --timeout-s), 3 tempo esgotado (nenhum download completo em N s),
4 nada salvo (prova ou nº inválido, sem janela, seleção vazia, gravação que
falhou, um arquivo --from-copy recusado),
5 download incompleto (o logger parou de enviar; o que chegou fica em
MLR-&lt;serial&gt;-&lt;date&gt;-&lt;time&gt;-partial.igc), 6 parado (Ctrl+C ou um pedido de fim
durante uma transferência: o que chegou fica na cópia parcial). Uma porta que
falta no início é aguardada como uma que sumiu. Com várias portas o processo
termina quando todas terminaram, com o código da primeira porta da linha de
comando que terminou com um código diferente de 0. --day termina com 0 quando
cada competidor de loggers.tsv está contado na prova (salvo, ausente ou não
voou), senão com 7.
</translation>
    </message>
    <message>
        <source>Track check (%1): </source>
        <translation>Verificação do tracklog (%1): </translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>%1 a resolver</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notas</translation>
    </message>
    <message>
        <source>quorvel-download: task number &quot;%1&quot; is not from 1 to 99
</source>
        <translation>quorvel-download: o número da prova &quot;%1&quot; não está entre 1 e 99
</translation>
    </message>
    <message>
        <source>quorvel-download: loggers.tsv lists no competitor: nobody can be accounted for in task %1
</source>
        <translation>quorvel-download: loggers.tsv não lista nenhum competidor: ninguém pode ser contado na prova %1
</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2
</source>
        <translation>Não é possível abrir %1 como download: %2
</translation>
    </message>
    <message>
        <source>note: logger %1 is in loggers.tsv; its entry is used</source>
        <translation>nota: o logger %1 está em loggers.tsv; sua entrada é usada</translation>
    </message>
    <message>
        <source>Nothing saved for logger %1: %2</source>
        <translation>Nada salvo para o logger %1: %2</translation>
    </message>
    <message>
        <source>Port %1 stays in service for the next logger; the run will end with exit code %2</source>
        <translation>A porta %1 continua em serviço para o próximo logger; a execução terminará com código de saída %2</translation>
    </message>
    <message>
        <source>no data from the logger for %1 s</source>
        <translation>sem dados do logger por %1 s</translation>
    </message>
    <message>
        <source>No download completed in %1 s</source>
        <translation>Nenhum download concluído em %1 s</translation>
    </message>
    <message>
        <source>the time limit was reached</source>
        <translation>o limite de tempo foi atingido</translation>
    </message>
    <message>
        <source> (serial ports present: %1)</source>
        <translation> (portas seriais presentes: %1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>a execução foi interrompida</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>a porta sumiu</translation>
    </message>
    <message>
        <source>Download incomplete for logger %1: %2 after %3 pilot events and %4 track points</source>
        <translation>Download incompleto do logger %1: %2 após %3 eventos do piloto e %4 pontos do tracklog</translation>
    </message>
    <message>
        <source>no finding
</source>
        <translation>nenhum achado
</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>  needs action: </source>
        <translation>  a resolver: </translation>
    </message>
    <message>
        <source>  note: </source>
        <translation>  nota: </translation>
    </message>
    <message>
        <source>quorvel-download: --day needs --task NN: no task in tasks.tsv has a window
</source>
        <translation>quorvel-download: --day precisa de --task NN: nenhuma prova em tasks.tsv tem janela
</translation>
    </message>
    <message>
        <source>--day takes only --task and --data, not --%1</source>
        <translation>--day aceita só --task e --data, não --%1</translation>
    </message>
    <message>
        <source>--task given twice</source>
        <translation>--task dado duas vezes</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 goes with --export-task</source>
        <translation>--%1 acompanha --export-task</translation>
    </message>
    <message>
        <source>empty port name in --port &apos;%1&apos;</source>
        <translation>nome de porta vazio em --port &apos;%1&apos;</translation>
    </message>
    <message>
        <source>port %1 given twice</source>
        <translation>porta %1 dada duas vezes</translation>
    </message>
    <message>
        <source>--from-copy given twice</source>
        <translation>--from-copy dado duas vezes</translation>
    </message>
    <message>
        <source>--from-copy opens no port: --%1 is not taken with it</source>
        <translation>--from-copy não abre porta: --%1 não é aceito com ele</translation>
    </message>
    <message>
        <source>empty file name in --from-copy</source>
        <translation>nome de arquivo vazio em --from-copy</translation>
    </message>
    <message>
        <source>--port is required</source>
        <translation>--port é obrigatório</translation>
    </message>
    <message>
        <source>bad value for --%1: &apos;%2&apos;</source>
        <translation>valor inválido para --%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 given twice</source>
        <translation>--%1 dado duas vezes</translation>
    </message>
    <message>
        <source>--save-task takes neither --save-rows nor --task</source>
        <translation>--save-task não aceita --save-rows nem --task</translation>
    </message>
    <message>
        <source>bad row range for --save-rows: &apos;%1&apos;</source>
        <translation>intervalo de linhas inválido para --save-rows: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--save-rows needs --task</source>
        <translation>--save-rows precisa de --task</translation>
    </message>
    <message>
        <source>--task, --competitor and --names go with a save option</source>
        <translation>--task, --competitor e --names acompanham uma opção de salvar</translation>
    </message>
    <message>
        <source>--from-copy needs --save-task or --save-rows</source>
        <translation>--from-copy precisa de --save-task ou --save-rows</translation>
    </message>
    <message>
        <source>--export-task takes only --for, --fsdb, --to and --data, not --%1</source>
        <translation>--export-task aceita só --for, --fsdb, --to e --data, não --%1</translation>
    </message>
    <message>
        <source>--export-task needs --for fs or --for airscore</source>
        <translation>--export-task precisa de --for fs ou --for airscore</translation>
    </message>
    <message>
        <source>--for takes fs or airscore, not &apos;%1&apos;</source>
        <translation>--for aceita fs ou airscore, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>task number &quot;%1&quot; is not from 1 to 99</source>
        <translation>o número da prova &quot;%1&quot; não está entre 1 e 99</translation>
    </message>
    <message>
        <source>competitor id &quot;%1&quot; is not from 1 to 999</source>
        <translation>o nº de competidor &quot;%1&quot; não está entre 1 e 999</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; is not in %2 (task numbers are matched exactly, e.g. 03)</source>
        <translation>a prova &quot;%1&quot; não está em %2 (o número deve ser exato, p. ex. 03)</translation>
    </message>
    <message>
        <source>task &quot;%1&quot; has no valid window in the task list (date yyyy/mm/dd, start and finish hh:mm:ss)</source>
        <translation>a prova &quot;%1&quot; não tem janela válida na lista de provas (data yyyy/mm/dd, início e fim hh:mm:ss)</translation>
    </message>
    <message>
        <source>Logger %1 is listed now</source>
        <translation>O logger %1 agora está na lista</translation>
    </message>
    <message>
        <source>Port %1: the logger refused before is saved</source>
        <translation>Porta %1: o logger recusado antes foi salvo</translation>
    </message>
    <message>
        <source>rows %1-%2: </source>
        <translation>linhas %1-%2: </translation>
    </message>
    <message>
        <source>the segment table has %1 rows</source>
        <translation>a tabela de trechos tem %1 linhas</translation>
    </message>
    <message>
        <source>no closed segment</source>
        <translation>nenhum trecho fechado</translation>
    </message>
    <message>
        <source>can&apos;t write %1</source>
        <translation>não é possível gravar %1</translation>
    </message>
    <message>
        <source>this track is incomplete and %1 holds a complete track of competitor %2 for task %3</source>
        <translation>este tracklog está incompleto e %1 contém um tracklog completo do competidor %2 para a prova %3</translation>
    </message>
    <message>
        <source>Received track kept in %1</source>
        <translation>Tracklog recebido guardado em %1</translation>
    </message>
</context>
<context>
    <name>quorvel::DayTableModel</name>
    <message>
        <source>Id</source>
        <translation>Nº</translation>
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
        <translation>Situação</translation>
    </message>
    <message>
        <source>Downloaded (UTC)</source>
        <translation>Baixado (UTC)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Achados</translation>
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
        <translation>aberta</translation>
    </message>
    <message>
        <source>off</source>
        <translation>fechada</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Cable / port</source>
        <translation>Cabo / porta</translation>
    </message>
</context>
<context>
    <name>quorvel::PilotScreen</name>
    <message>
        <source>Quorvel pilot screen</source>
        <translation>Quorvel – tela dos pilotos</translation>
    </message>
</context>
<context>
    <name>quorvel::TDayDlg</name>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>The task whose competitors are listed</source>
        <translation>A prova cujos competidores são listados</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>&amp;Absent</source>
        <translation>&amp;Ausente</translation>
    </message>
    <message>
        <source>Mark the selected competitors absent for the task</source>
        <translation>Marcar os competidores escolhidos como ausentes na prova</translation>
    </message>
    <message>
        <source>Did &amp;not fly</source>
        <translation>&amp;Não voou</translation>
    </message>
    <message>
        <source>Mark the selected competitors as not flown in the task</source>
        <translation>Marcar os competidores escolhidos como não tendo voado a prova</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Retirar</translation>
    </message>
    <message>
        <source>Take back the marks of the selected competitors</source>
        <translation>Retirar as marcas dos competidores escolhidos</translation>
    </message>
    <message>
        <source>&amp;Open download</source>
        <translation>Abrir &amp;download</translation>
    </message>
    <message>
        <source>Show the selected logger&apos;s download copy in the window, to save it without the logger</source>
        <translation>Mostrar na janela a cópia do download do logger escolhido, para salvá-la sem o logger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the day view</source>
        <translation>Fechar a visão do dia</translation>
    </message>
    <message>
        <source>No task chosen</source>
        <translation>Nenhuma prova escolhida</translation>
    </message>
    <message>
        <source>Show %1 in the window, to save it without the logger</source>
        <translation>Mostrar %1 na janela, para salvá-la sem o logger</translation>
    </message>
    <message>
        <source>Select one logger with a download copy</source>
        <translation>Escolha um logger com cópia de download</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Hand the task&apos;s tracks to a scoring program</source>
        <translation>Entregar os tracklogs da prova a um programa de pontuação</translation>
    </message>
    <message>
        <source>1 record not yet written</source>
        <translation>1 registro ainda não gravado</translation>
    </message>
    <message>
        <source>%1 records not yet written</source>
        <translation>%1 registros ainda não gravados</translation>
    </message>
</context>
<context>
    <name>quorvel::TExportDlg</name>
    <message>
        <source>&amp;FS: each track into the task&apos;s tracklog folder</source>
        <translation>&amp;FS: cada tracklog na pasta de tracklogs da prova</translation>
    </message>
    <message>
        <source>&amp;AirScore: one zip for the bulk submission</source>
        <translation>&amp;AirScore: um zip para o envio em lote</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>The competition&apos;s .fsdb: pilot names, CIVL ids and the task&apos;s folder</source>
        <translation>O .fsdb da competição: nomes dos pilotos, ids CIVL e a pasta da prova</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Choose the competition&apos;s .fsdb</source>
        <translation>Escolher o .fsdb da competição</translation>
    </message>
    <message>
        <source>.fsdb file</source>
        <translation>Arquivo .fsdb</translation>
    </message>
    <message>
        <source>Where the zip goes, or FS&apos;s tracks when the .fsdb gives the task no folder; empty: the data folder</source>
        <translation>Para onde vai o zip, ou os tracklogs do FS quando o .fsdb não dá pasta à prova; vazio: a pasta de dados</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Escolher a pasta</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Export the task&apos;s tracks</source>
        <translation>Exportar os tracklogs da prova</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Competição</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Competição FS (*.fsdb);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>Exportar para</translation>
    </message>
    <message>
        <source>Export task %1</source>
        <translation>Exportar a prova %1</translation>
    </message>
    <message>
        <source>Exporting task %1...</source>
        <translation>Exportando a prova %1...</translation>
    </message>
</context>
<context>
    <name>quorvel::TListEditorDlg</name>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>%1 is 8-bit text (Windows-1252), which cannot hold %2.

Change the entry, or convert the list to UTF-8. Once converted, every other program that reads %1 must read it as UTF-8, or its names will read wrongly there; IGC files saved from then on carry the names&apos; UTF-8 bytes.

Convert %1 to UTF-8?</source>
        <translation>%1 é texto de 8 bits (Windows-1252), que não comporta %2.

Mude a entrada ou converta a lista para UTF-8. Depois de convertida, todo outro programa que lê %1 deve lê-la como UTF-8, senão os nomes aparecerão errados lá; os arquivos IGC salvos a partir daí levam os bytes UTF-8 dos nomes.

Converter %1 para UTF-8?</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Descartar as mudanças?</translation>
    </message>
</context>
<context>
    <name>quorvel::TMainForm</name>
    <message>
        <source>Name cable...</source>
        <translation>Nomear cabo...</translation>
    </message>
    <message>
        <source>Give the cable selected a name the desk knows it by</source>
        <translation>Dar ao cabo escolhido um nome pelo qual a estação o conhece</translation>
    </message>
    <message>
        <source>Name cable</source>
        <translation>Nomear cabo</translation>
    </message>
    <message>
        <source>Name of the cable (empty: its port&apos;s):</source>
        <translation>Nome do cabo (vazio: o da sua porta):</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source> Logger not connected or serial port inactive</source>
        <translation> Logger não conectado ou porta serial inativa</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicação</translation>
    </message>
    <message>
        <source>Selected COM port</source>
        <translation>Porta COM escolhida</translation>
    </message>
    <message>
        <source>Port is open when led is lit</source>
        <translation>A porta está aberta quando o LED está aceso</translation>
    </message>
    <message>
        <source>&amp;Force download</source>
        <translation>&amp;Baixar de novo</translation>
    </message>
    <message>
        <source>Download process is fully automatic. You can Force a repetition or Cancel the process</source>
        <translation>O download é totalmente automático. Você pode forçar uma repetição ou cancelá-lo</translation>
    </message>
    <message>
        <source>Time displayed as</source>
        <translation>Hora mostrada em</translation>
    </message>
    <message>
        <source>Select time format</source>
        <translation>Escolher o formato da hora</translation>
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
        <translation>Identificação</translation>
    </message>
    <message>
        <source>Competitor Id (tree digits). Editable when logger number not in list.</source>
        <translation>Nº do competidor (três dígitos). Editável quando o logger não está na lista.</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>Edit logger list (Serial Number - Competitor Id - Competitor Names)</source>
        <translation>Editar a lista de loggers (Nº de série - Nº do competidor - Nomes)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Competitor name(s). Editable when logger number not in list.</source>
        <translation>Nome(s) do competidor. Editável quando o logger não está na lista.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Logger serial number</source>
        <translation>Número de série do logger</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Nº série</translation>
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
        <translation>A pasta das listas e dos arquivos IGC</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Pasta de dados</translation>
    </message>
    <message>
        <source>Track segment table. Select one or more consecutive rows for manual download.</source>
        <translation>Tabela de trechos do tracklog. Escolha uma ou mais linhas seguidas para salvar manualmente.</translation>
    </message>
    <message>
        <source>Serial dialog window. Minimize it for your comfort.</source>
        <translation>Diálogo serial. Minimize-o para seu conforto.</translation>
    </message>
    <message>
        <source>Move to resize track segments table against serial dialog window</source>
        <translation>Arraste para dividir o espaço entre a tabela de trechos e o diálogo serial</translation>
    </message>
    <message>
        <source>&amp;Local (%1)</source>
        <translation>&amp;Local (%1)</translation>
    </message>
    <message>
        <source>Save the changes to the task windows list?</source>
        <translation>Salvar as mudanças na lista de janelas das provas?</translation>
    </message>
    <message>
        <source>Save the changes to the logger list?</source>
        <translation>Salvar as mudanças na lista de loggers?</translation>
    </message>
    <message>
        <source>A download is running: close anyway?</source>
        <translation>Um download está em andamento: fechar mesmo assim?</translation>
    </message>
    <message>
        <source>Open download...</source>
        <translation>Abrir download...</translation>
    </message>
    <message>
        <source>Show a download copy again, to save it without the logger</source>
        <translation>Mostrar de novo uma cópia de download, para salvá-la sem o logger</translation>
    </message>
    <message>
        <source>Open download</source>
        <translation>Abrir download</translation>
    </message>
    <message>
        <source>Download copies (MLR-*.igc);;All files (*)</source>
        <translation>Cópias de download (MLR-*.igc);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>A download is under way: %1 can be opened once it has ended or been cancelled.</source>
        <translation>Um download está em andamento: %1 poderá ser aberto quando ele terminar ou for cancelado.</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 as a download: %2</source>
        <translation>Não é possível abrir %1 como download: %2</translation>
    </message>
    <message>
        <source> on port %1</source>
        <translation> na porta %1</translation>
    </message>
    <message>
        <source> - reopened %1</source>
        <translation> - %1 reaberto</translation>
    </message>
    <message>
        <source>A download is running: remove the cable anyway?</source>
        <translation>Um download está em andamento: remover o cabo mesmo assim?</translation>
    </message>
    <message>
        <source>The desk: a row per cable. Select one to see its download below.</source>
        <translation>A estação: uma linha por cabo. Escolha uma para ver seu download abaixo.</translation>
    </message>
    <message>
        <source>Add cable...</source>
        <translation>Adicionar cabo...</translation>
    </message>
    <message>
        <source>Serve one more port in this window</source>
        <translation>Atender mais uma porta nesta janela</translation>
    </message>
    <message>
        <source>Add cable</source>
        <translation>Adicionar cabo</translation>
    </message>
    <message>
        <source>Remove cable</source>
        <translation>Remover cabo</translation>
    </message>
    <message>
        <source>Stop serving the cable selected</source>
        <translation>Deixar de atender o cabo escolhido</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Can&apos;t use %1 as the data folder:
%2</source>
        <translation>Não é possível usar %1 como pasta de dados:
%2</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Cópia %1</translation>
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
        <translation>OK</translation>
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
        <translation>&amp;Janela da prova</translation>
    </message>
    <message>
        <source>Task number (two digits)</source>
        <translation>Número da prova (dois dígitos)</translation>
    </message>
    <message>
        <source>Tas&amp;k</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>Time of first track point selected in the track segments table</source>
        <translation>Hora do primeiro ponto do tracklog escolhido na tabela de trechos</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Time of last track point selected in the track segments table</source>
        <translation>Hora do último ponto do tracklog escolhido na tabela de trechos</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Number of track points selected for download</source>
        <translation>Número de pontos do tracklog escolhidos para salvar</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Number of pilot events selected for download</source>
        <translation>Número de eventos do piloto escolhidos para salvar</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save current manual selection to IGC file</source>
        <translation>Salvar a seleção manual num arquivo IGC</translation>
    </message>
    <message>
        <source>Task number (select one)</source>
        <translation>Número da prova (escolha um)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit task windows (Task no., Date, Start time, End time)</source>
        <translation>Editar as janelas das provas (Nº da prova, data, hora de início, hora de fim)</translation>
    </message>
    <message>
        <source>Task date</source>
        <translation>Data da prova</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Task window start</source>
        <translation>Início da janela da prova</translation>
    </message>
    <message>
        <source>Task window end</source>
        <translation>Fim da janela da prova</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Save current track selection to IGC file</source>
        <translation>Salvar a seleção do tracklog num arquivo IGC</translation>
    </message>
    <message>
        <source>Save &amp;automatically</source>
        <translation>Salvar &amp;automático</translation>
    </message>
    <message>
        <source>Save each completed download of a listed logger through the task window</source>
        <translation>Salvar cada download completo de um logger da lista pela janela da prova</translation>
    </message>
    <message>
        <source>Window?</source>
        <translation>Janela?</translation>
    </message>
    <message>
        <source>%1 holds a complete track of competitor %2 for task %3. Save this incomplete track beside it all the same?</source>
        <translation>%1 contém um tracklog completo do competidor %2 para a prova %3. Salvar mesmo assim este tracklog incompleto ao lado?</translation>
    </message>
</context>
<context>
    <name>quorvel::TSerialNumbersDlg</name>
    <message>
        <source>serial number</source>
        <translation>número de série</translation>
    </message>
    <message>
        <source>Can&apos;t write Loggers file</source>
        <translation>Não é possível gravar a lista de loggers</translation>
    </message>
    <message>
        <source>%1: %2 %3, not %4 %5</source>
        <translation>%1: %2 %3, não %4 %5</translation>
    </message>
    <message>
        <source>A serial number is listed for more than one competitor; a logger is looked up by its first row only:

%1

Correct or remove the rows marked in the list.</source>
        <translation>Um número de série está na lista para mais de um competidor; um logger é procurado só pela sua primeira linha:

%1

Corrija ou remova as linhas marcadas na lista.</translation>
    </message>
    <message>
        <source>One row per logger: its Serial Number exactly as the logger reports it, the competitor&apos;s id in Comp # (three digits) and the competitor&apos;s name or names.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to loggers.tsv in the data folder: one line per row, the three fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Uma linha por logger: seu número de série exatamente como o logger o informa, o número do competidor em Nº comp. (três dígitos) e o nome ou os nomes do competidor.

Seta para baixo na última linha acrescenta uma linha; seta para cima numa última linha vazia a remove.

OK salva a lista em loggers.tsv na pasta de dados: uma linha por registro, os três campos separados por tabulações, linhas terminadas em CR LF. Cancelar oferece descartar as mudanças e ler o arquivo de novo.</translation>
    </message>
    <message>
        <source>&amp;Names from FS...</source>
        <translation>&amp;Nomes do FS...</translation>
    </message>
    <message>
        <source>Take each row&apos;s names from the FS competition (.fsdb) by its Comp #</source>
        <translation>Tomar os nomes de cada linha da competição FS (.fsdb) pelo seu Nº comp.</translation>
    </message>
    <message>
        <source>Some names of %1 hold letters that the list&apos;s 8-bit text cannot. Turn the list into UTF-8, which holds them all?</source>
        <translation>Alguns nomes de %1 têm letras que o texto de 8 bits da lista não comporta. Converter a lista para UTF-8, que comporta todas?</translation>
    </message>
    <message>
        <source>%1 of %2 rows took their names from %3.</source>
        <translation>%1 de %2 linhas tomaram seus nomes de %3.</translation>
    </message>
    <message>
        <source>

No participant of the .fsdb has Comp # %1.</source>
        <translation>

Nenhum participante do .fsdb tem o Nº comp. %1.</translation>
    </message>
    <message>
        <source>Names from FS</source>
        <translation>Nomes do FS</translation>
    </message>
    <message>
        <source>FS competition (*.fsdb);;All files (*)</source>
        <translation>Competição FS (*.fsdb);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>quorvel::TTaskWindowsDlg</name>
    <message>
        <source>task number</source>
        <translation>número da prova</translation>
    </message>
    <message>
        <source>Can&apos;t write tasks file</source>
        <translation>Não é possível gravar a lista de provas</translation>
    </message>
    <message>
        <source>One row per task window, in local time: Task # (two digits), Date (yyyy/mm/dd), Start and Finish (hh:mm:ss) on that date.

Down on the last row adds a row; Up on an empty last row removes it.

OK saves the list to tasks.tsv in the data folder: one line per row, the four fields separated by tabs, lines ending in CR LF. Cancel offers to throw away the changes and read the file again.</source>
        <translation>Uma linha por janela de prova, em hora local: Prova nº (dois dígitos), Data (aaaa/mm/dd), Início e Fim (hh:mm:ss) nessa data.

Seta para baixo na última linha acrescenta uma linha; seta para cima numa última linha vazia a remove.

OK salva a lista em tasks.tsv na pasta de dados: uma linha por registro, os quatro campos separados por tabulações, linhas terminadas em CR LF. Cancelar oferece descartar as mudanças e ler o arquivo de novo.</translation>
    </message>
</context>
<context>
    <name>quorvel::TVerdictPanel</name>
    <message>
        <source>Track check</source>
        <translation>Verificação do tracklog</translation>
    </message>
    <message>
        <source>Findings of the track checks; no file is changed</source>
        <translation>Achados das verificações do tracklog; nenhum arquivo é alterado</translation>
    </message>
    <message>
        <source>Da&amp;y...</source>
        <translation>D&amp;ia...</translation>
    </message>
    <message>
        <source>Who of the logger list is saved, marked or missing for a task</source>
        <translation>Quem da lista de loggers está salvo, marcado ou faltando numa prova</translation>
    </message>
    <message>
        <source>No finding</source>
        <translation>Nenhum achado</translation>
    </message>
    <message>
        <source>%1 to act on</source>
        <translation>%1 a resolver</translation>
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
        <translation>Verificação do tracklog: %1</translation>
    </message>
    <message>
        <source>No track yet</source>
        <translation>Ainda sem tracklog</translation>
    </message>
    <message>
        <source>&amp;Pilot screen...</source>
        <translation>&amp;Tela dos pilotos...</translation>
    </message>
    <message>
        <source>Each cable&apos;s outcome in big words on a screen facing the pilots</source>
        <translation>O resultado de cada cabo em letras grandes numa tela voltada para os pilotos</translation>
    </message>
</context>
<context>
    <name>quorvel::TrackPreview</name>
    <message>
        <source>No track</source>
        <translation>Sem tracklog</translation>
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
