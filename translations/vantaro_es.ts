<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AutoPlay</name>
    <message>
        <location filename="../src/autoplay/AutoPlayRules.cpp" line="54"/>
        <source>Plays Can Not Exceed %1<byte value="xd"/>Please Try Again!</source>
        <translation>El número de partidas no puede superar %1<byte value="xd"/>¡Inténtalo de nuevo!</translation>
    </message>
    <message>
        <location filename="../src/autoplay/AutoPlayRules.cpp" line="57"/>
        <source>Number Of Plays Error.</source>
        <translation>Error en el número de partidas.</translation>
    </message>
    <message>
        <location filename="../src/autoplay/AutoPlayRules.cpp" line="61"/>
        <source>%1 of %2 - F10 to Stop</source>
        <translation>%1 de %2 - F10 para parar</translation>
    </message>
    <message>
        <location filename="../src/autoplay/AutoPlayRules.cpp" line="66"/>
        <source> Result of Auto Play</source>
        <translation> Resultado del juego automático</translation>
    </message>
    <message>
        <location filename="../src/autoplay/AutoPlayRules.cpp" line="72"/>
        <source> You lost %1 credits.</source>
        <translation> Has perdido %1 créditos.</translation>
    </message>
    <message>
        <location filename="../src/autoplay/AutoPlayRules.cpp" line="73"/>
        <source> You won %1 credits.</source>
        <translation> Has ganado %1 créditos.</translation>
    </message>
</context>
<context>
    <name>CardForm</name>
    <message>
        <location filename="../src/game/CardForm.cpp" line="52"/>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="54"/>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="68"/>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="75"/>
        <source>Drawing Keno Ball Number</source>
        <translation>Sale la bola número</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="77"/>
        <location filename="../src/game/CardForm.cpp" line="78"/>
        <source>Hits</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="79"/>
        <source>Win</source>
        <translation>Premio</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="163"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="163"/>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="164"/>
        <source>New card</source>
        <translation>Cartón nuevo</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="164"/>
        <source>Edit card</source>
        <translation>Editar cartón</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="165"/>
        <source>Auto play</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="165"/>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="170"/>
        <source>Raise the bet</source>
        <translation>Subir la apuesta</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="171"/>
        <source>Lower the bet</source>
        <translation>Bajar la apuesta</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="172"/>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="173"/>
        <source>Slower</source>
        <translation>Más despacio</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="174"/>
        <source>Speed level</source>
        <translation>Nivel de velocidad</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="175"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="176"/>
        <source>Game recall</source>
        <translation>Repaso de juegos</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="177"/>
        <source>Game recall (R)</source>
        <translation>Repaso de juegos (R)</translation>
    </message>
</context>
<context>
    <name>CreditsChart</name>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="15"/>
        <source>Credits over the kept games</source>
        <translation>Créditos a lo largo de los juegos guardados</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="16"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="17"/>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="18"/>
        <source>Credits after each game</source>
        <translation>Créditos después de cada juego</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="19"/>
        <source>A loan before the game</source>
        <translation>Un préstamo antes del juego</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="22"/>
        <source>%1 games: %2 credits after the first, %3 after the last; lowest %4, highest %5</source>
        <translation>%1 juegos: %2 créditos después del primero, %3 después del último; mínimo %4, máximo %5</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="31"/>
        <source>1 loan, %1 credits</source>
        <translation>1 préstamo, %1 créditos</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="32"/>
        <source>%1 loans, %2 credits</source>
        <translation>%1 préstamos, %2 créditos</translation>
    </message>
</context>
<context>
    <name>DrawBoardView</name>
    <message>
        <location filename="../src/history/DrawBoardView.cpp" line="12"/>
        <source>Board of the draws</source>
        <translation>Tablero de los sorteos</translation>
    </message>
    <message>
        <location filename="../src/history/DrawBoardView.cpp" line="16"/>
        <source>%1: once</source>
        <translation>%1: una vez</translation>
    </message>
    <message>
        <location filename="../src/history/DrawBoardView.cpp" line="16"/>
        <source>%1: %2 times</source>
        <translation>%1: %2 veces</translation>
    </message>
</context>
<context>
    <name>GameVariant</name>
    <message>
        <location filename="../src/game/GameVariant.cpp" line="32"/>
        <source>Classic Keno</source>
        <translation>Classic Keno</translation>
    </message>
    <message>
        <location filename="../src/game/GameVariant.cpp" line="39"/>
        <source>Keno Wild</source>
        <translation>Keno Wild</translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <location filename="../src/help/HelpTopic.cpp" line="46"/>
        <source>The help topic %1 is missing.</source>
        <translation>Falta la página de ayuda %1.</translation>
    </message>
    <message>
        <location filename="../src/help/HelpTopic.cpp" line="48"/>
        <source>The help topic %1 cannot be read.</source>
        <translation>No se puede leer la página de ayuda %1.</translation>
    </message>
    <message>
        <location filename="../src/help/HelpTopic.cpp" line="49"/>
        <source>The help topic %1 is too large to show.</source>
        <translation>La página de ayuda %1 es demasiado grande para mostrarla.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <location filename="../src/core/HistoryFile.cpp" line="235"/>
        <source>its first line names no history this game reads</source>
        <translation>su primera línea no nombra ningún historial que este juego lea</translation>
    </message>
</context>
<context>
    <name>HitsAgainstOdds</name>
    <message>
        <location filename="../src/stats/HitsAgainstOdds.cpp" line="19"/>
        <source>Your games</source>
        <translation>Tus partidas</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsAgainstOdds.cpp" line="24"/>
        <source>Expected by the odds</source>
        <translation>Esperado según las probabilidades</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsAgainstOdds.cpp" line="29"/>
        <source>Expected if every game was %1</source>
        <translation>Esperado si todas las partidas fueran de %1</translation>
    </message>
</context>
<context>
    <name>HitsChart</name>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="20"/>
        <source>Your hits against the odds</source>
        <translation>Tus aciertos frente a las probabilidades</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="21"/>
        <source>No games played with these spots yet.</source>
        <translation>Todavía no hay partidas con esa cantidad de números.</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="22"/>
        <source>No games played yet.</source>
        <translation>Todavía no has jugado ninguna partida.</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="23"/>
        <source>Hits</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="24"/>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="25"/>
        <source>1 hit</source>
        <translation>1 acierto</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="25"/>
        <source>%1 hits</source>
        <translation>%1 aciertos</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="26"/>
        <source>1 game</source>
        <translation>1 partida</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="26"/>
        <source>%1 games</source>
        <translation>%1 partidas</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="28"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="29"/>
        <source>%1 expected</source>
        <translation>%1 esperadas</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="32"/>
        <source>%1 expected if every game was %2</source>
        <translation>%1 esperadas si todas las partidas fueran de %2</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="35"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="37"/>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>LoanMessage</name>
    <message>
        <location filename="../src/bank/LoanMessage.cpp" line="12"/>
        <source> Good News From The Bank</source>
        <translation> Buenas noticias del banco</translation>
    </message>
    <message>
        <location filename="../src/bank/LoanMessage.cpp" line="18"/>
        <source> Your Loan Has Been Approved For %1<byte value="xd"/><byte value="xd"/>  Begining Loan Balance : %2<byte value="xd"/><byte value="xd"/> Additional Loan Amount : %1<byte value="xd"/>         New Loan Balance : %3</source>
        <extracomment>%1 the loan, %2 the loans before it, %3 the loans with it; the lines are aligned on their colons.</extracomment>
        <translation> Se ha aprobado tu préstamo de %1<byte value="xd"/><byte value="xd"/>        Préstamos anteriores : %2<byte value="xd"/><byte value="xd"/>                Importe añadido : %1<byte value="xd"/> Nuevo total de préstamos : %3</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <location filename="../src/game/Odds.cpp" line="116"/>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <location filename="../src/game/Odds.cpp" line="118"/>
        <source>1 in %1 — %2</source>
        <translation>1 entre %1 — %2</translation>
    </message>
    <message>
        <location filename="../src/game/Odds.cpp" line="128"/>
        <source>Returns %1 of what is bet</source>
        <translation>Devuelve el %1 de lo apostado</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="76"/>
        <source>CLASSIC KENO</source>
        <translation>CLASSIC KENO</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="77"/>
        <source>KENO WILD</source>
        <translation>KENO WILD</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="79"/>
        <source>HELP</source>
        <translation>AYUDA</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="80"/>
        <source>RECALL</source>
        <translation>REPASO</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="81"/>
        <source>Wild</source>
        <translation>Wild</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="83"/>
        <source>HIT</source>
        <translation>HIT</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="107"/>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="107"/>
        <source>STATS</source>
        <translation>ESTAD.</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="108"/>
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="108"/>
        <source>EDIT</source>
        <translation>EDITAR</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="109"/>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="109"/>
        <source>PLAY</source>
        <translation>JUGAR</translation>
    </message>
</context>
<context>
    <name>PlayerFiles</name>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="48"/>
        <source>the copy did not read back as the original</source>
        <translation>la copia no coincidía con el original al volver a leerla</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="90"/>
        <source>Your Players Cannot Be Kept</source>
        <translation>No se pueden guardar tus jugadores</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="96"/>
        <source>There is no folder to keep your players in: %1.</source>
        <translation>No hay ninguna carpeta donde guardar tus jugadores: %1.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="97"/>
        <source>Your players are kept in %1, but %2.</source>
        <translation>Tus jugadores se guardan en %1, pero %2.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="98"/>
        <source><byte value="xd"/>You can play, but nothing is saved until that is mended.</source>
        <translation><byte value="xd"/>Puedes jugar, pero no se guardará nada hasta que se arregle.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="103"/>
        <source>Your Players Are Kept Elsewhere</source>
        <translation>Tus jugadores se guardan en otro sitio</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="109"/>
        <source>The game is installed in %1, where it keeps no files, so your players are kept in %2 from now on.</source>
        <translation>El juego está instalado en %1, donde no guarda archivos, así que a partir de ahora tus jugadores se guardan en %2.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="111"/>
        <source>The program&apos;s folder %1 cannot be written, so your players are kept in %2 from now on.</source>
        <translation>No se puede escribir en la carpeta del programa %1, así que a partir de ahora tus jugadores se guardan en %2.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="115"/>
        <source>Their files have been copied there.</source>
        <translation>Sus archivos se han copiado allí.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="117"/>
        <source>These files have been copied there: %1.</source>
        <translation>Estos archivos se han copiado allí: %1.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="120"/>
        <source>These could not be copied (%1) and stay where they were for now: %2.<byte value="xd"/>The next start tries again.</source>
        <translation>Estos no se han podido copiar (%1) y de momento se quedan donde estaban: %2.<byte value="xd"/>El próximo inicio lo intentará de nuevo.</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <location filename="../src/players/PlayerNames.cpp" line="42"/>
        <source>Player Name Not Accepted</source>
        <translation>Nombre de jugador no aceptado</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerNames.cpp" line="48"/>
        <source>That name is too long to be a player name.<byte value="xd"/>Please choose a shorter name.</source>
        <translation>Ese nombre es demasiado largo para un jugador.<byte value="xd"/>Elige un nombre más corto.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerNames.cpp" line="50"/>
        <source>That name cannot be used as a player name.<byte value="xd"/>A player name cannot contain %1.</source>
        <translation>Ese nombre no se puede usar como nombre de jugador.<byte value="xd"/>Un nombre de jugador no puede contener %1.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerNames.h" line="11"/>
        <source>/ \ &quot; or control characters</source>
        <translation>/ \ &quot; ni caracteres de control</translation>
    </message>
</context>
<context>
    <name>PlayerSelection</name>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="69"/>
        <source>The Record Could Not Be Brought Along</source>
        <translation>No se ha podido traer el registro</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="70"/>
        <source>The record of %1 is still in %2 and could not be copied to %3 (%4).<byte value="xd"/>%1 has not been selected; the next start tries again.</source>
        <translation>El registro de %1 sigue en %2 y no se ha podido copiar a %3 (%4).<byte value="xd"/>%1 no se ha elegido; el próximo inicio lo intentará de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="73"/>
        <source>it could not be read there</source>
        <translation>no se ha podido leer allí</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="85"/>
        <source>The Record Could Not Be Read</source>
        <translation>No se ha podido leer el registro</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="86"/>
        <source>The record of %1 in %2 could not be read (%3), and it could not be kept aside (%4).<byte value="xd"/>The file has been left as it is, and %1 has not been selected.</source>
        <translation>No se ha podido leer el registro de %1 en %2 (%3) ni apartarlo (%4).<byte value="xd"/>El archivo se ha dejado como estaba y %1 no se ha elegido.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="95"/>
        <source>A Damaged Record Was Kept</source>
        <translation>Se ha guardado aparte un registro dañado</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="96"/>
        <source>The record of %1 could not be read (%2).<byte value="xd"/>The file has been kept as %3.<byte value="xd"/>%1 starts again with a new record.</source>
        <translation>No se ha podido leer el registro de %1 (%2).<byte value="xd"/>El archivo se ha guardado como %3.<byte value="xd"/>%1 empieza de nuevo con un registro nuevo.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <location filename="../src/system/ProgramFolder.cpp" line="47"/>
        <source>there is no home folder (HOME), and no XDG_DATA_HOME either</source>
        <translation>no hay carpeta personal (HOME) ni tampoco XDG_DATA_HOME</translation>
    </message>
    <message>
        <location filename="../src/system/ProgramFolder.cpp" line="54"/>
        <source>it cannot be made: %1</source>
        <translation>no se puede crear: %1</translation>
    </message>
</context>
<context>
    <name>ProgramState</name>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="32"/>
        <source>The Record Was Not Saved</source>
        <translation>El registro no se ha guardado</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="33"/>
        <source>The History Was Not Saved</source>
        <translation>El historial no se ha guardado</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="37"/>
        <source>Your record could not be saved to %1:<byte value="xd"/>%2</source>
        <translation>Tu registro no se ha podido guardar en %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="50"/>
        <source>The History Could Not Be Read</source>
        <translation>No se ha podido leer el historial</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="51"/>
        <source>The game history of %1 in %2 could not be read (%3), and it could not be kept aside (%4).<byte value="xd"/>The file has been left as it is; your record is not touched by this.</source>
        <translation>El historial de %1 en %2 no se ha podido leer (%3) ni apartar (%4).<byte value="xd"/>El archivo se ha dejado como está; tu registro no se ve afectado.</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="58"/>
        <source>A Damaged History Was Kept</source>
        <translation>Se ha guardado un historial dañado</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="59"/>
        <source>The game history of %1 in %2 could not be read (%3).<byte value="xd"/>The file has been kept as %4.<byte value="xd"/>The history starts again with the next game; your record is not touched by this.</source>
        <translation>El historial de %1 en %2 no se ha podido leer (%3).<byte value="xd"/>El archivo se ha guardado como %4.<byte value="xd"/>El historial empieza de nuevo con el próximo juego; tu registro no se ve afectado.</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="105"/>
        <source><byte value="xd"/><byte value="xd"/>Your game goes on; it will be saved again when you leave the game or quit.</source>
        <translation><byte value="xd"/><byte value="xd"/>La partida sigue; se volverá a guardar cuando dejes el cartón o salgas del juego.</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="178"/>
        <source>Your game history could not be saved to %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Your game goes on, and your record is saved apart from the history; the games after this one are added to the history once it can be written again.</source>
        <translation>Tu historial no se ha podido guardar en %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Tu juego sigue, y tu registro se guarda aparte del historial; los juegos después de este se añaden al historial en cuanto se pueda escribir de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="184"/>
        <source><byte value="xd"/><byte value="xd"/>Your game goes on; it will be saved again after the next game, and when you leave the game or quit.</source>
        <translation><byte value="xd"/><byte value="xd"/>La partida sigue; se volverá a guardar después de la próxima partida y cuando dejes el cartón o salgas del juego.</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="193"/>
        <source>Choose another player without saving it?</source>
        <translation>¿Elegir otro jugador sin guardar el registro?</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="199"/>
        <source>Quit without saving it?</source>
        <translation>¿Salir sin guardar el registro?</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <location filename="../src/core/RecordFile.cpp" line="110"/>
        <source>only %1 of its %2 values could be read</source>
        <translation>solo se han podido leer %1 de sus %2 valores</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <location filename="../src/players/Roster.cpp" line="100"/>
        <source>%1, and it could not be kept aside: %2</source>
        <translation>%1, y no se ha podido apartar: %2</translation>
    </message>
    <message>
        <location filename="../src/players/Roster.cpp" line="119"/>
        <source>the players list would be larger than it may be</source>
        <translation>la lista de jugadores superaría el tamaño permitido</translation>
    </message>
</context>
<context>
    <name>Round</name>
    <message>
        <location filename="../src/game/Round.cpp" line="34"/>
        <source>Good Luck!</source>
        <translation>¡Buena suerte!</translation>
    </message>
    <message>
        <location filename="../src/game/Round.cpp" line="302"/>
        <source>Drawing Keno Ball Number  %1</source>
        <translation>Sale la bola número  %1</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="34"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="35"/>
        <source>it is a link to another file</source>
        <translation>es un enlace a otro archivo</translation>
    </message>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="50"/>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="51"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="157"/>
        <source>it is larger than %1</source>
        <translation>ocupa más de %1</translation>
    </message>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="349"/>
        <source>the name of the kept file would be too long</source>
        <translation>el nombre del archivo apartado sería demasiado largo</translation>
    </message>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="356"/>
        <source>too many damaged copies are kept already</source>
        <translation>ya hay demasiadas copias dañadas guardadas</translation>
    </message>
</context>
<context>
    <name>Settlement</name>
    <message>
        <location filename="../src/game/Settlement.cpp" line="23"/>
        <source>Winner Paid............. %1</source>
        <translation>Premio pagado........... %1</translation>
    </message>
    <message>
        <location filename="../src/game/Settlement.cpp" line="24"/>
        <source>   Game Over </source>
        <translation>   Sin premio </translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <location filename="../src/widgets/SoundSwitch.cpp" line="25"/>
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <location filename="../src/widgets/SoundSwitch.cpp" line="25"/>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <location filename="../src/widgets/SoundSwitch.cpp" line="26"/>
        <source>Sound off (M turns it on)</source>
        <translation>Sonido desactivado (M lo activa)</translation>
    </message>
    <message>
        <location filename="../src/widgets/SoundSwitch.cpp" line="26"/>
        <source>Sound on (M turns it off)</source>
        <translation>Sonido activado (M lo desactiva)</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <location filename="../src/game/Speed.cpp" line="11"/>
        <source>Slowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <location filename="../src/game/Speed.cpp" line="12"/>
        <source>Slower</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <location filename="../src/game/Speed.cpp" line="13"/>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <location filename="../src/game/Speed.cpp" line="14"/>
        <source>Faster</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <location filename="../src/game/Speed.cpp" line="15"/>
        <source>Fastest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <location filename="../src/game/Speed.cpp" line="16"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/app/Startup.cpp" line="21"/>
        <source>Vantaro is already running on the players kept in %1.<byte value="xd"/>Go on playing there; this copy ends without changing their files.</source>
        <translation>Vantaro ya está abierto con los jugadores guardados en %1.<byte value="xd"/>Sigue jugando allí; esta copia se cierra sin cambiar sus archivos.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="36"/>
        <source>Vantaro Is Already Running</source>
        <translation>Vantaro ya está abierto</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="48"/>
        <source>it cannot be written: %1</source>
        <translation>no se puede escribir en ella: %1</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="49"/>
        <source>the game&apos;s lock file cannot be made there</source>
        <translation>no se puede crear allí el archivo de bloqueo del juego</translation>
    </message>
</context>
<context>
    <name>StatsTable</name>
    <message>
        <location filename="../src/stats/StatsTable.cpp" line="35"/>
        <source>Displaying Stats for All Numbers Played</source>
        <translation>Estadísticas (números elegidos: todos)</translation>
    </message>
    <message>
        <location filename="../src/stats/StatsTable.cpp" line="36"/>
        <source>Displaying Stats for %1 Numbers Played</source>
        <translation>Estadísticas (números elegidos: %1)</translation>
    </message>
    <message>
        <location filename="../src/stats/StatsTable.cpp" line="62"/>
        <source>Won</source>
        <translation>Gan.</translation>
    </message>
    <message>
        <location filename="../src/stats/StatsTable.cpp" line="63"/>
        <source>Lost</source>
        <translation>Perd.</translation>
    </message>
    <message>
        <location filename="../src/stats/StatsTable.cpp" line="64"/>
        <source>TOT</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TileName</name>
    <message>
        <location filename="../src/game/TileName.cpp" line="7"/>
        <source>Number %1</source>
        <translation>Número %1</translation>
    </message>
    <message>
        <location filename="../src/game/TileName.cpp" line="9"/>
        <source>Number %1, wild ball</source>
        <translation>Número %1, bola wild</translation>
    </message>
    <message>
        <location filename="../src/game/TileName.cpp" line="11"/>
        <source>Number %1, picked</source>
        <translation>Número %1, elegido</translation>
    </message>
    <message>
        <location filename="../src/game/TileName.cpp" line="13"/>
        <source>Number %1, hit</source>
        <translation>Número %1, acierto</translation>
    </message>
    <message>
        <location filename="../src/game/TileName.cpp" line="15"/>
        <source>Number %1, drawn</source>
        <translation>Número %1, sorteado</translation>
    </message>
</context>
<context>
    <name>WavePlayer</name>
    <message>
        <location filename="../src/widgets/WavePlayer.cpp" line="24"/>
        <source>Please check the spelling of the ID or TYPE.</source>
        <translation>Comprueba la ortografía del ID y del TYPE.</translation>
    </message>
</context>
<context>
    <name>frmAuto</name>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="39"/>
        <location filename="../src/autoplay/frmAuto.cpp" line="40"/>
        <source>Auto Play</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="45"/>
        <source>Current Credits :</source>
        <translation>Créditos actuales :</translation>
    </message>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="47"/>
        <source>Maximum Number of Plays :</source>
        <translation>Máximo de partidas :</translation>
    </message>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="49"/>
        <source>Desired Number of Plays :</source>
        <translation>Partidas deseadas :</translation>
    </message>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="64"/>
        <source>Auto &amp;Play</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="65"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="79"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>frmBankBal</name>
    <message>
        <location filename="../src/bank/frmBankBal.cpp" line="21"/>
        <source>Your Current Bank Balance For Quorvan&apos;s Vantaro!</source>
        <translation>¡Tu saldo actual en el Banco Vantaro de Quorvan!</translation>
    </message>
    <message>
        <location filename="../src/bank/frmBankBal.cpp" line="22"/>
        <source>Current Cash on Hand</source>
        <translation>Efectivo disponible</translation>
    </message>
    <message>
        <location filename="../src/bank/frmBankBal.cpp" line="24"/>
        <source>Loans From Bank To Date</source>
        <translation>Préstamos hasta la fecha</translation>
    </message>
    <message>
        <location filename="../src/bank/frmBankBal.cpp" line="26"/>
        <source>Current Bank Balance</source>
        <translation>Saldo bancario actual</translation>
    </message>
    <message>
        <location filename="../src/bank/frmBankBal.cpp" line="32"/>
        <source>&lt;---- Exit</source>
        <translation>&lt;---- Salir</translation>
    </message>
</context>
<context>
    <name>frmCard</name>
    <message>
        <location filename="../src/game/frmCard.cpp" line="220"/>
        <source>Wins %1
%2</source>
        <extracomment>%1 the chance of any win, %2 what the table pays back</extracomment>
        <translation>Gana %1
%2</translation>
    </message>
</context>
<context>
    <name>frmCashMachine</name>
    <message>
        <location filename="../src/bank/frmCashMachine.cpp" line="23"/>
        <source>&lt;---- Get Some Cash</source>
        <translation>&lt;---- Sacar dinero</translation>
    </message>
    <message>
        <location filename="../src/bank/frmCashMachine.cpp" line="24"/>
        <source>&lt;---- Check Account Balance</source>
        <translation>&lt;---- Consultar saldo</translation>
    </message>
    <message>
        <location filename="../src/bank/frmCashMachine.cpp" line="25"/>
        <source>&lt;---- I Am Done For Now</source>
        <translation>&lt;---- Nada más por ahora</translation>
    </message>
    <message>
        <location filename="../src/bank/frmCashMachine.cpp" line="27"/>
        <source>&lt;---- Cancel</source>
        <translation>&lt;---- Cancelar</translation>
    </message>
    <message>
        <location filename="../src/bank/frmCashMachine.cpp" line="40"/>
        <source>Welcome to The Bank of Quorvan&apos;s Vantaro!</source>
        <translation>¡Bienvenido al Banco Vantaro de Quorvan!</translation>
    </message>
    <message>
        <location filename="../src/bank/frmCashMachine.cpp" line="41"/>
        <source>Please Select Transaction</source>
        <translation>Elige una operación</translation>
    </message>
</context>
<context>
    <name>frmOddsChart</name>
    <message>
        <location filename="../src/stats/frmOddsChart.cpp" line="19"/>
        <source>Your Hits Against the Odds</source>
        <translation>Tus aciertos frente a las probabilidades</translation>
    </message>
    <message>
        <location filename="../src/stats/frmOddsChart.cpp" line="20"/>
        <source>%1 Numbers Played</source>
        <translation>%1 números elegidos</translation>
    </message>
    <message>
        <location filename="../src/stats/frmOddsChart.cpp" line="21"/>
        <source>All Numbers Played</source>
        <translation>Todos los números elegidos</translation>
    </message>
    <message>
        <location filename="../src/stats/frmOddsChart.cpp" line="24"/>
        <source>Every game is drawn at random: the more games you play, the closer your bars come to the odds.</source>
        <translation>Cada sorteo es al azar: cuantas más partidas juegues, más se acercan tus barras a las probabilidades.</translation>
    </message>
    <message>
        <location filename="../src/stats/frmOddsChart.cpp" line="27"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="33"/>
        <source>&amp;Create New Player</source>
        <translation>&amp;Crear jugador nuevo</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="34"/>
        <source>&amp;Add New Player</source>
        <translation>&amp;Añadir jugador nuevo</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="49"/>
        <source>&amp;Select A Player</source>
        <translation>&amp;Elegir jugador</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="56"/>
        <source>Double Click On Player To Select</source>
        <translation>Doble clic para elegir jugador</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="77"/>
        <source>Or</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="88"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="133"/>
        <source>The players list %1 could not be read:<byte value="xd"/>%2</source>
        <translation>No se ha podido leer la lista de jugadores %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="134"/>
        <source>The players list %1 could not be read (%2).<byte value="xd"/>The file has been kept as %3, and the list starts again empty.</source>
        <translation>No se ha podido leer la lista de jugadores %1 (%2).<byte value="xd"/>El archivo se ha guardado como %3 y la lista empieza de nuevo vacía.</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="139"/>
        <source>The Players List Could Not Be Read</source>
        <translation>No se ha podido leer la lista de jugadores</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="186"/>
        <source>The Player Was Not Added</source>
        <translation>El jugador no se ha añadido</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="187"/>
        <source>%1 could not be added to the players list %2:<byte value="xd"/>%3</source>
        <translation>%1 no se ha podido añadir a la lista de jugadores %2:<byte value="xd"/>%3</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="193"/>
        <source>New Player Added to List</source>
        <translation>Jugador nuevo añadido a la lista</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="194"/>
        <source>%1 has been added to the players list.<byte value="xd"/>You must now select a player to use for the game.</source>
        <translation>%1 se ha añadido a la lista de jugadores.<byte value="xd"/>Ahora elige un jugador para jugar.</translation>
    </message>
</context>
<context>
    <name>frmRecall</name>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="27"/>
        <source>Game Recall</source>
        <translation>Repaso de juegos</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="28"/>
        <source>No games kept yet: every game you play from now on is kept here.</source>
        <translation>Aún no hay juegos guardados: cada juego que juegues a partir de ahora se guarda aquí.</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="29"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="30"/>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="31"/>
        <source>&amp;Board</source>
        <translation>&amp;Tablero</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="32"/>
        <source>&amp;Credits</source>
        <translation>&amp;Créditos</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="33"/>
        <source>&amp;First</source>
        <translation>&amp;Primero</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="34"/>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="35"/>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="36"/>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltimo</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="37"/>
        <source>Game %1 of %2</source>
        <translation>Juego %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="38"/>
        <location filename="../src/history/frmRecall.cpp" line="46"/>
        <source>Hits</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="39"/>
        <source>Balls in the order drawn</source>
        <translation>Bolas en el orden del sorteo</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="44"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="44"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="45"/>
        <source>Spots</source>
        <translation>Números</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="45"/>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="46"/>
        <source>Win</source>
        <translation>Premio</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="47"/>
        <source>Credits after</source>
        <translation>Saldo final</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="47"/>
        <source>Played by</source>
        <translation>Jugado por</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="50"/>
        <source>Auto play</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="50"/>
        <source>You</source>
        <translation>Ti</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="51"/>
        <source>Ball %1: %2</source>
        <translation>Bola %1: %2</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="52"/>
        <source>Count the draws of</source>
        <translation>Contar los sorteos de</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="57"/>
        <source>Last &amp;10</source>
        <translation>Últimos &amp;10</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="59"/>
        <source>Last 1&amp;00</source>
        <translation>Últimos 1&amp;00</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="63"/>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="67"/>
        <source>the last game</source>
        <translation>el último juego</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="67"/>
        <source>the last %1 games</source>
        <translation>los últimos %1 juegos</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="68"/>
        <source>Over %1 each number is expected %2 times: a quarter of the games.</source>
        <translation>En %1 se espera cada número %2 veces: una cuarta parte de los juegos.</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="72"/>
        <source>Darkest: drawn %1 times; brightest: %2 times.</source>
        <translation>Lo más oscuro: sorteado %1 veces; lo más claro: %2 veces.</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="74"/>
        <source>Drawn most often</source>
        <translation>Los que más han salido</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="75"/>
        <source>Drawn least often</source>
        <translation>Los que menos han salido</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="81"/>
        <source>Every number has the same chance in every game: 20 of the 80 are drawn, 1 in 4. The balls have no memory: past draws do not change the next one, and no number is ever due.</source>
        <translation>Cada número tiene la misma probabilidad en cada juego: salen 20 de los 80, 1 de cada 4. Las bolas no tienen memoria: los sorteos pasados no cambian el siguiente, y ningún número se debe nunca.</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../src/app/frmSplash.cpp" line="26"/>
        <source>Now Loading.......................</source>
        <translation>Cargando.......................</translation>
    </message>
    <message>
        <location filename="../src/app/frmSplash.cpp" line="37"/>
        <source>Windows 95/98/ME</source>
        <translation>Windows 95/98/ME</translation>
    </message>
    <message>
        <location filename="../src/app/frmSplash.cpp" line="38"/>
        <source>Version 1.1</source>
        <translation>Versión 1.1</translation>
    </message>
    <message>
        <location filename="../src/app/frmSplash.cpp" line="39"/>
        <source>Keno for the Linux desktop</source>
        <translation>Keno para el escritorio Linux</translation>
    </message>
    <message>
        <location filename="../src/app/frmSplash.cpp" line="41"/>
        <source>Good luck at the card!</source>
        <translation>¡Buena suerte con el cartón!</translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <location filename="../src/app/frmStart.cpp" line="46"/>
        <source> Vantaro by Quorvan</source>
        <translation> Vantaro de Quorvan</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="63"/>
        <source>SELECT A GAME</source>
        <translation>ELIGE UN JUEGO</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="72"/>
        <source>Starting A Game</source>
        <translation>Empezar una partida</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="73"/>
        <source>1. Select a Player</source>
        <translation>1. Elige un jugador</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="74"/>
        <source>2. Go to ATM For Money?</source>
        <translation>2. ¿Dinero del cajero?</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="75"/>
        <source>3. Select Game</source>
        <translation>3. Elige un juego</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="76"/>
        <source>Player :</source>
        <translation>Jugador :</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="78"/>
        <source>Cash  :</source>
        <translation>Dinero  :</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="93"/>
        <source>&amp;Quit Game</source>
        <translation>&amp;Salir del juego</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="94"/>
        <source>&amp;ATM Machine</source>
        <translation>&amp;Cajero automático</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="96"/>
        <source>&amp;Select a Player</source>
        <translation>&amp;Elegir jugador</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="115"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>frmStats</name>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="139"/>
        <source>Won</source>
        <translation>Gan.</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="140"/>
        <source>Lost</source>
        <translation>Perd.</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="141"/>
        <source>TOT</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="150"/>
        <source>Total Numbers Hit</source>
        <translation>Total de partidas</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="151"/>
        <source>Percent of Hits</source>
        <translation>% de partidas</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="152"/>
        <source>Total Credits Bet</source>
        <translation>Créditos apostados</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="153"/>
        <source>Total Credits Won</source>
        <translation>Créditos ganados</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="154"/>
        <source>Percent of Wins</source>
        <translation>% de premios</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="155"/>
        <source>Credits Won/Lost</source>
        <translation>Saldo en créditos</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="156"/>
        <source>Total Dollars Won/Lost</source>
        <translation>Saldo en dólares</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="160"/>
        <source>Select Numbers Picked</source>
        <translation>Cantidad de números elegidos</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="163"/>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="172"/>
        <source>&amp;Chart</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="174"/>
        <source>Chart of your hits against the odds</source>
        <translation>Gráfico: tus aciertos frente a las probabilidades</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="176"/>
        <source>Clear Stats</source>
        <translation>Borrar estad.</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="179"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="186"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="257"/>
        <source>You Are About To Clear Your Stats!</source>
        <translation>¡Vas a borrar tus estadísticas!</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="258"/>
        <source>Are You Sure You Want To Clear Your Statistics?</source>
        <translation>¿Seguro que quieres borrar tus estadísticas?</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="27"/>
        <source>&amp;Players</source>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="28"/>
        <source>&amp;Money</source>
        <translation>&amp;Dinero</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="29"/>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="30"/>
        <source>&amp;Bet</source>
        <translation>&amp;Apuesta</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="31"/>
        <source>The &amp;Games</source>
        <translation>&amp;Los juegos</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="32"/>
        <source>S&amp;tats</source>
        <translation>&amp;Estad.</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="33"/>
        <source>New &amp;Card</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="34"/>
        <source>E&amp;dit Card</source>
        <translation>Ed&amp;itar</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="35"/>
        <source>&amp;Auto Play</source>
        <translation>Au&amp;tomático</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="36"/>
        <source>&amp;Overview</source>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="37"/>
        <source>Ab&amp;out</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="40"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
</TS>
