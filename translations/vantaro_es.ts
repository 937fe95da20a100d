<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AutoPlay</name>
    <message>
        <source>Plays Can Not Exceed %1<byte value="xd"/>Please Try Again!</source>
        <translation>El número de partidas no puede superar %1<byte value="xd"/>¡Inténtalo de nuevo!</translation>
    </message>
    <message>
        <source>Number Of Plays Error.</source>
        <translation>Error en el número de partidas.</translation>
    </message>
    <message>
        <source>%1 of %2 - F10 to Stop</source>
        <translation>%1 de %2 - F10 para parar</translation>
    </message>
    <message>
        <source> Result of Auto Play</source>
        <translation> Resultado del juego automático</translation>
    </message>
    <message numerus="yes">
        <source> You lost %1 credits.</source>
        <translation>
            <numerusform> Has perdido %1 crédito.</numerusform>
            <numerusform> Has perdido %1 créditos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> You won %1 credits.</source>
        <translation>
            <numerusform> Has ganado %1 crédito.</numerusform>
            <numerusform> Has ganado %1 créditos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackgroundWriter</name>
    <message>
        <source>%1, and it could not be kept aside (%2)</source>
        <translation>%1, y no se ha podido apartar (%2)</translation>
    </message>
</context>
<context>
    <name>CardForm</name>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Drawing Keno Ball Number</source>
        <translation>Sale la bola</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>New card</source>
        <translation>Cartón nuevo</translation>
    </message>
    <message>
        <source>Edit card</source>
        <translation>Editar cartón</translation>
    </message>
    <message>
        <source>Auto play</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Raise the bet</source>
        <translation>Subir la apuesta</translation>
    </message>
    <message>
        <source>Lower the bet</source>
        <translation>Bajar la apuesta</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más despacio</translation>
    </message>
    <message>
        <source>Speed level</source>
        <translation>Nivel de velocidad</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Game recall</source>
        <translation>Repaso de partidas</translation>
    </message>
    <message>
        <source>Game recall (R)</source>
        <translation>Repaso de partidas (R)</translation>
    </message>
    <message numerus="yes">
        <source>Hits</source>
        <comment>after the count of hits</comment>
        <translation>
            <numerusform>Acierto</numerusform>
            <numerusform>Aciertos</numerusform>
        </translation>
    </message>
    <message>
        <source>Card being marked (1 to 4)</source>
        <translation>Cartón que se marca (1 a 4)</translation>
    </message>
</context>
<context>
    <name>CreditsChart</name>
    <message>
        <source>Credits over the kept games</source>
        <translation>Créditos a lo largo de las partidas guardadas</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Credits after each game</source>
        <translation>Créditos después de cada partida</translation>
    </message>
    <message>
        <source>A loan before the game</source>
        <translation>Un préstamo antes de la partida</translation>
    </message>
    <message>
        <source>1 loan, %1 credits</source>
        <translation>1 préstamo, %1 créditos</translation>
    </message>
    <message>
        <source>%1 loans, %2 credits</source>
        <translation>%1 préstamos, %2 créditos</translation>
    </message>
    <message numerus="yes">
        <source>%1 games: %2 credits after the first, %3 after the last; lowest %4, highest %5</source>
        <translation>
            <numerusform>%1 partida: %2 créditos después de la primera, %3 después de la última; mínimo %4, máximo %5</numerusform>
            <numerusform>%1 partidas: %2 créditos después de la primera, %3 después de la última; mínimo %4, máximo %5</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DrawBoardView</name>
    <message>
        <source>Board of the draws</source>
        <translation>Tablero de los sorteos</translation>
    </message>
    <message>
        <source>%1: once</source>
        <translation>%1: una vez</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1: %2 veces</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>it cannot be written: %1</source>
        <translation>no se puede escribir en ella: %1</translation>
    </message>
    <message>
        <source>the game&apos;s lock file there kept changing while it was made</source>
        <translation>el archivo de bloqueo del juego no dejaba de cambiar mientras se creaba</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>un enlace</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>a file it cannot read</source>
        <translation>un archivo que no puede leer</translation>
    </message>
    <message>
        <source>a file that holds no lock of the game</source>
        <translation>un archivo que no contiene ningún bloqueo del juego</translation>
    </message>
    <message>
        <source>the game found %1 where it keeps its lock file %2, and it could not be moved aside: %3</source>
        <translation>el juego encontró %1 donde guarda su archivo de bloqueo %2, y no se ha podido apartar: %3</translation>
    </message>
</context>
<context>
    <name>GameVariant</name>
    <message>
        <source>Classic Keno</source>
        <translation>Classic Keno</translation>
    </message>
    <message>
        <source>Keno Wild</source>
        <translation>Keno Wild</translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>The help topic %1 is missing.</source>
        <translation>Falta la página de ayuda %1.</translation>
    </message>
    <message>
        <source>The help topic %1 cannot be read.</source>
        <translation>No se puede leer la página de ayuda %1.</translation>
    </message>
    <message>
        <source>The help topic %1 is too large to show.</source>
        <translation>La página de ayuda %1 es demasiado grande para mostrarla.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>its first line names no history this game reads</source>
        <translation>su primera línea no nombra ningún historial que este juego lea</translation>
    </message>
</context>
<context>
    <name>HitsAgainstOdds</name>
    <message>
        <source>Your games</source>
        <translation>Tus partidas</translation>
    </message>
    <message>
        <source>Expected by the odds</source>
        <translation>Esperadas según las probabilidades</translation>
    </message>
    <message>
        <source>Expected if every game was %1</source>
        <translation>Esperadas si todas las partidas fueran de %1</translation>
    </message>
</context>
<context>
    <name>HitsChart</name>
    <message>
        <source>Your hits against the odds</source>
        <translation>Tus aciertos frente a las probabilidades</translation>
    </message>
    <message>
        <source>No games played with these spots yet.</source>
        <translation>Todavía no has jugado ninguna partida con esa cantidad de números elegidos.</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Todavía no has jugado ninguna partida.</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>1 hit</source>
        <translation>1 acierto</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 aciertos</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 partida</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 partidas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>%1 esperadas</translation>
    </message>
    <message>
        <source>%1 expected if every game was %2</source>
        <translation>%1 esperadas si todas las partidas fueran de %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>LoanMessage</name>
    <message>
        <source> Good News From The Bank</source>
        <translation> Buenas noticias del banco</translation>
    </message>
    <message>
        <source> Your Loan Has Been Approved For %1<byte value="xd"/><byte value="xd"/>  Begining Loan Balance : %2<byte value="xd"/><byte value="xd"/> Additional Loan Amount : %1<byte value="xd"/>         New Loan Balance : %3</source>
        <extracomment>%1 the loan, %2 the loans before it, %3 the loans with it; the lines are aligned on their colons.</extracomment>
        <translation> Se ha aprobado tu préstamo de %1<byte value="xd"/><byte value="xd"/>        Préstamos anteriores : %2<byte value="xd"/><byte value="xd"/>                Importe añadido : %1<byte value="xd"/> Nuevo total de préstamos : %3</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>1 in %1 — %2</source>
        <translation>1 entre %1 — %2</translation>
    </message>
    <message>
        <source>Returns %1 of what is bet</source>
        <translation>Devuelve el %1 de lo apostado</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>CLASSIC KENO</source>
        <translation>CLASSIC KENO</translation>
    </message>
    <message>
        <source>KENO WILD</source>
        <translation>KENO WILD</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AYUDA</translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation>REPASO</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Comodín</translation>
    </message>
    <message>
        <source>HIT</source>
        <translation>ACIERTO</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>ESTAD.</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDITAR</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>JUGAR</translation>
    </message>
</context>
<context>
    <name>PlayerFiles</name>
    <message>
        <source>the copy did not read back as the original</source>
        <translation>la copia no coincidía con el original al volver a leerla</translation>
    </message>
    <message>
        <source>Your Players Cannot Be Kept</source>
        <translation>No se pueden guardar tus jugadores</translation>
    </message>
    <message>
        <source>There is no folder to keep your players in: %1.</source>
        <translation>No hay ninguna carpeta donde guardar tus jugadores: %1.</translation>
    </message>
    <message>
        <source>Your players are kept in %1, but %2.</source>
        <translation>Tus jugadores se guardan en %1, pero %2.</translation>
    </message>
    <message>
        <source>Your Players Are Kept Elsewhere</source>
        <translation>Tus jugadores se guardan en otro sitio</translation>
    </message>
    <message>
        <source>The game is installed in %1, where it keeps no files, so your players are kept in %2 from now on.</source>
        <translation>El juego está instalado en %1, donde no guarda archivos, así que a partir de ahora tus jugadores se guardan en %2.</translation>
    </message>
    <message>
        <source>The program&apos;s folder %1 cannot be written, so your players are kept in %2 from now on.</source>
        <translation>No se puede escribir en la carpeta del programa %1, así que a partir de ahora tus jugadores se guardan en %2.</translation>
    </message>
    <message>
        <source>Their files have been copied there.</source>
        <translation>Sus archivos se han copiado allí.</translation>
    </message>
    <message>
        <source>These files have been copied there: %1.</source>
        <translation>Estos archivos se han copiado allí: %1.</translation>
    </message>
    <message>
        <source>These could not be copied (%1) and stay where they were for now: %2.<byte value="xd"/>The next start tries again.</source>
        <translation>Estos no se han podido copiar (%1) y de momento se quedan donde estaban: %2.<byte value="xd"/>El próximo inicio lo intentará de nuevo.</translation>
    </message>
    <message>
        <source>the players list would be larger than it may be</source>
        <translation>la lista de jugadores superaría el tamaño permitido</translation>
    </message>
    <message>
        <source>the players list did not read back as written</source>
        <translation>la lista de jugadores no coincidía con lo escrito al volver a leerla</translation>
    </message>
    <message>
        <source>These players have been added to the players list there: %1.</source>
        <translation>Estos jugadores se han añadido allí a la lista de jugadores: %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>You can play all the same, in memory alone: add a player, borrow at the ATM and play, but no file is written and nothing of this sitting is kept once you quit.</source>
        <translation><byte value="xd"/>Puedes jugar igualmente, solo en memoria: añade un jugador, pide un préstamo en el cajero y juega, pero no se escribe ningún archivo y no se conservará nada de esta sesión cuando salgas.</translation>
    </message>
    <message>
        <source><byte value="xd"/>You can play all the same, in memory alone: the players kept there can be chosen and others added, but no file is written and nothing of this sitting is kept once you quit.</source>
        <translation><byte value="xd"/>Puedes jugar igualmente, solo en memoria: puedes elegir los jugadores guardados allí y añadir otros, pero no se escribe ningún archivo y no se conservará nada de esta sesión cuando salgas.</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player Name Not Accepted</source>
        <translation>Nombre de jugador no aceptado</translation>
    </message>
    <message>
        <source>That name is too long to be a player name.<byte value="xd"/>Please choose a shorter name.</source>
        <translation>Ese nombre es demasiado largo para un jugador.<byte value="xd"/>Elige un nombre más corto.</translation>
    </message>
    <message>
        <source>That name cannot be used as a player name.<byte value="xd"/>A player name cannot contain %1.</source>
        <translation>Ese nombre no se puede usar como nombre de jugador.<byte value="xd"/>Un nombre de jugador no puede contener %1.</translation>
    </message>
    <message>
        <source>/ \ &quot; or control characters</source>
        <translation>/ \ &quot; ni caracteres de control</translation>
    </message>
</context>
<context>
    <name>PlayerSelection</name>
    <message>
        <source>The Record Could Not Be Brought Along</source>
        <translation>No se ha podido traer el registro</translation>
    </message>
    <message>
        <source>The record of %1 is still in %2 and could not be copied to %3 (%4).<byte value="xd"/>%1 has not been selected; the next start tries again.</source>
        <translation>El registro de %1 sigue en %2 y no se ha podido copiar a %3 (%4).<byte value="xd"/>%1 no se ha elegido; el próximo inicio lo intentará de nuevo.</translation>
    </message>
    <message>
        <source>it could not be read there</source>
        <translation>no se ha podido leer allí</translation>
    </message>
    <message>
        <source>The Record Could Not Be Read</source>
        <translation>No se ha podido leer el registro</translation>
    </message>
    <message>
        <source>The record of %1 in %2 could not be read (%3), and it could not be kept aside (%4).<byte value="xd"/>The file has been left as it is, and %1 has not been selected.</source>
        <translation>No se ha podido leer el registro de %1 en %2 (%3) ni apartarlo (%4).<byte value="xd"/>El archivo se ha dejado como estaba y %1 no se ha elegido.</translation>
    </message>
    <message>
        <source>A Damaged Record Was Kept</source>
        <translation>Se ha apartado un registro dañado</translation>
    </message>
    <message>
        <source>The record of %1 could not be read (%2).<byte value="xd"/>The file has been kept as %3.<byte value="xd"/>%1 starts again with a new record.</source>
        <translation>No se ha podido leer el registro de %1 (%2).<byte value="xd"/>El archivo se ha apartado como %3.<byte value="xd"/>%1 empieza de nuevo con un registro nuevo.</translation>
    </message>
    <message>
        <source>The Game History Could Not Be Brought Along</source>
        <translation>No se ha podido traer el historial</translation>
    </message>
    <message>
        <source>The game history of %1 in %2 could not be copied to %3 (%4).<byte value="xd"/>It stays where it is; your record is not touched by this.</source>
        <translation>El historial de %1 en %2 no se ha podido copiar a %3 (%4).<byte value="xd"/>Se queda donde está; tu registro no se ve afectado.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>there is no home folder (HOME), and no XDG_DATA_HOME either</source>
        <translation>no hay carpeta personal (HOME) ni tampoco XDG_DATA_HOME</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgramState</name>
    <message>
        <source>The Record Was Not Saved</source>
        <translation>El registro no se ha guardado</translation>
    </message>
    <message>
        <source>The History Was Not Saved</source>
        <translation>El historial no se ha guardado</translation>
    </message>
    <message>
        <source>Your record could not be saved to %1:<byte value="xd"/>%2</source>
        <translation>Tu registro no se ha podido guardar en %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The History Could Not Be Read</source>
        <translation>No se ha podido leer el historial</translation>
    </message>
    <message>
        <source>The game history of %1 in %2 could not be read (%3), and it could not be kept aside (%4).<byte value="xd"/>The file has been left as it is; your record is not touched by this.</source>
        <translation>No se ha podido leer el historial de %1 en %2 (%3) ni apartarlo (%4).<byte value="xd"/>El archivo se ha dejado como está; tu registro no se ve afectado.</translation>
    </message>
    <message>
        <source>A Damaged History Was Kept</source>
        <translation>Se ha apartado un historial dañado</translation>
    </message>
    <message>
        <source>The game history of %1 in %2 could not be read (%3).<byte value="xd"/>The file has been kept as %4.<byte value="xd"/>The history starts again with the next game; your record is not touched by this.</source>
        <translation>No se ha podido leer el historial de %1 en %2 (%3).<byte value="xd"/>El archivo se ha apartado como %4.<byte value="xd"/>El historial empieza de nuevo con la próxima partida; tu registro no se ve afectado.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Your game goes on; it will be saved again when you leave the game or quit.</source>
        <translation><byte value="xd"/><byte value="xd"/>Puedes seguir jugando; se volverá a guardar cuando dejes el cartón o salgas del juego.</translation>
    </message>
    <message>
        <source>Your game history could not be saved to %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Your game goes on, and your record is saved apart from the history; the games after this one are added to the history once it can be written again.</source>
        <translation>Tu historial no se ha podido guardar en %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Puedes seguir jugando, y tu registro se guarda aparte del historial; las partidas siguientes se añadirán al historial en cuanto se pueda volver a escribir.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Your game goes on; it will be saved again after the next game, and when you leave the game or quit.</source>
        <translation><byte value="xd"/><byte value="xd"/>Puedes seguir jugando; se volverá a guardar después de la próxima partida y cuando dejes el cartón o salgas del juego.</translation>
    </message>
    <message>
        <source>Choose another player without saving it?</source>
        <translation>¿Elegir otro jugador sin guardar el registro?</translation>
    </message>
    <message>
        <source>Quit without saving it?</source>
        <translation>¿Salir sin guardar el registro?</translation>
    </message>
    <message>
        <source>Your game history %1 could not be added to (%2).<byte value="xd"/>The file has been kept as %3.<byte value="xd"/>The history starts again with the game just played; your record is not touched by this.</source>
        <translation>No se ha podido añadir nada a tu historial %1 (%2).<byte value="xd"/>El archivo se ha apartado como %3.<byte value="xd"/>El historial empieza de nuevo con la partida que acabas de jugar; tu registro no se ve afectado.</translation>
    </message>
    <message>
        <source>Nothing Was Kept</source>
        <translation>No se ha conservado nada</translation>
    </message>
    <message>
        <source>Nothing of this sitting was kept: the game could write no files, so the players added, their credits, loans, games and statistics end with it.</source>
        <translation>No se ha conservado nada de esta sesión: el juego no pudo escribir ningún archivo, así que los jugadores añadidos, sus créditos, préstamos, partidas y estadísticas terminan con ella.</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>only %1 of its %2 values could be read</source>
        <translation>solo se han podido leer %1 de sus %2 valores</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>%1, and it could not be kept aside: %2</source>
        <translation>%1, y no se ha podido apartar: %2</translation>
    </message>
    <message>
        <source>the players list would be larger than it may be</source>
        <translation>la lista de jugadores superaría el tamaño permitido</translation>
    </message>
</context>
<context>
    <name>Round</name>
    <message>
        <source>Good Luck!</source>
        <translation>¡Buena suerte!</translation>
    </message>
    <message>
        <source>Drawing Keno Ball Number  %1</source>
        <translation>Sale la bola %1 de 20</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>es un enlace a otro archivo</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>ocupa más de %1</translation>
    </message>
    <message>
        <source>the name of the kept file would be too long</source>
        <translation>el nombre del archivo apartado sería demasiado largo</translation>
    </message>
    <message>
        <source>too many damaged copies are kept already</source>
        <translation>ya hay demasiadas copias dañadas guardadas</translation>
    </message>
    <message>
        <source>it is not a file of this kind that the game writes</source>
        <translation>no es un archivo del tipo que escribe el juego</translation>
    </message>
    <message>
        <source>no folder is named for it</source>
        <translation>no se indica ninguna carpeta para él</translation>
    </message>
    <message>
        <source>the game keeps no files in this sitting</source>
        <translation>el juego no guarda archivos en esta sesión</translation>
    </message>
</context>
<context>
    <name>Settlement</name>
    <message>
        <source>Winner Paid............. %1</source>
        <translation>Premio pagado........... %1</translation>
    </message>
    <message>
        <source>   Game Over </source>
        <translation>   Sin premio </translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Sound off (M turns it on)</source>
        <translation>Sonido desactivado (M lo activa)</translation>
    </message>
    <message>
        <source>Sound on (M turns it off)</source>
        <translation>Sonido activado (M lo desactiva)</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <source>Slowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Vantaro is already running on the players kept in %1.<byte value="xd"/>Go on playing there; this copy ends without changing their files.</source>
        <translation>Vantaro ya está abierto con los jugadores guardados en %1.<byte value="xd"/>Sigue jugando allí; esta copia se cierra sin cambiar sus archivos.</translation>
    </message>
    <message>
        <source>Vantaro Is Already Running</source>
        <translation>Vantaro ya está abierto</translation>
    </message>
    <message>
        <source>In %1 the game found %2 in place of its lock file %3.<byte value="xd"/>It has been moved aside as %4, and the game has made its own lock file there.</source>
        <translation>En %1 el juego encontró %2 en lugar de su archivo de bloqueo %3.<byte value="xd"/>Se ha apartado como %4, y el juego ha creado allí su propio archivo de bloqueo.</translation>
    </message>
    <message>
        <source>The Lock File Was Moved Aside</source>
        <translation>Se ha apartado el archivo de bloqueo</translation>
    </message>
</context>
<context>
    <name>StatsTable</name>
    <message>
        <source>Displaying Stats for All Numbers Played</source>
        <translation>Estadísticas (números elegidos: todos)</translation>
    </message>
    <message>
        <source>Displaying Stats for %1 Numbers Played</source>
        <translation>Estadísticas (números elegidos: %1)</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganado</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdido</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TileName</name>
    <message>
        <source>Number %1</source>
        <translation>Número %1</translation>
    </message>
    <message>
        <source>Number %1, wild ball</source>
        <translation>Número %1, bola comodín</translation>
    </message>
    <message>
        <source>Number %1, picked</source>
        <translation>Número %1, elegido</translation>
    </message>
    <message>
        <source>Number %1, hit</source>
        <translation>Número %1, acierto</translation>
    </message>
    <message>
        <source>Number %1, drawn</source>
        <translation>Número %1, sorteado</translation>
    </message>
</context>
<context>
    <name>WavePlayer</name>
    <message>
        <source>Please check the spelling of the ID or TYPE.</source>
        <translation>Comprueba la ortografía del ID y del TYPE.</translation>
    </message>
</context>
<context>
    <name>frmAuto</name>
    <message>
        <source>Auto Play</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <source>Current Credits :</source>
        <translation>Créditos actuales :</translation>
    </message>
    <message>
        <source>Maximum Number of Plays :</source>
        <translation>Máximo de partidas :</translation>
    </message>
    <message>
        <source>Desired Number of Plays :</source>
        <translation>Partidas deseadas :</translation>
    </message>
    <message>
        <source>Auto &amp;Play</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>frmBankBal</name>
    <message>
        <source>Your Current Bank Balance For Quorvan&apos;s Vantaro!</source>
        <translation>¡Tu saldo actual en el Banco Vantaro de Quorvan!</translation>
    </message>
    <message>
        <source>Current Cash on Hand</source>
        <translation>Efectivo disponible</translation>
    </message>
    <message>
        <source>Loans From Bank To Date</source>
        <translation>Préstamos hasta la fecha</translation>
    </message>
    <message>
        <source>Current Bank Balance</source>
        <translation>Saldo bancario actual</translation>
    </message>
    <message>
        <source>&lt;---- Exit</source>
        <translation>&lt;---- Salir</translation>
    </message>
</context>
<context>
    <name>frmCard</name>
    <message>
        <source>Wins %1
%2</source>
        <extracomment>%1 the chance of any win, %2 what the table pays back</extracomment>
        <translation>Probabilidad de premio: %1
%2</translation>
    </message>
    <message>
        <source>Marking card %1 (keys 1 to 4)
The whole ticket wins %2
%3</source>
        <extracomment>%1 the card being marked; %2 the chance that the whole ticket pays anything, %3 what it pays back</extracomment>
        <translation>Marcando el cartón %1 (teclas 1 a 4)
Probabilidad de premio de todos los cartones: %2
%3</translation>
    </message>
    <message>
        <source>nothing: no card plays</source>
        <translation>ninguna, no juega ningún cartón</translation>
    </message>
    <message>
        <source>Hits/win</source>
        <extracomment>before each card&apos;s number with its hits and its win, &quot;1: 3/45&quot;, after a game of several cards</extracomment>
        <translation>Aciertos/premio</translation>
    </message>
</context>
<context>
    <name>frmCashMachine</name>
    <message>
        <source>&lt;---- Get Some Cash</source>
        <translation>&lt;---- Sacar dinero</translation>
    </message>
    <message>
        <source>&lt;---- Check Account Balance</source>
        <translation>&lt;---- Consultar saldo</translation>
    </message>
    <message>
        <source>&lt;---- I Am Done For Now</source>
        <translation>&lt;---- Nada más por ahora</translation>
    </message>
    <message>
        <source>&lt;---- Cancel</source>
        <translation>&lt;---- Cancelar</translation>
    </message>
    <message>
        <source>Welcome to The Bank of Quorvan&apos;s Vantaro!</source>
        <translation>¡Bienvenido al Banco Vantaro de Quorvan!</translation>
    </message>
    <message>
        <source>Please Select Transaction</source>
        <translation>Elige una operación</translation>
    </message>
</context>
<context>
    <name>frmOddsChart</name>
    <message>
        <source>Your Hits Against the Odds</source>
        <translation>Tus aciertos frente a las probabilidades</translation>
    </message>
    <message>
        <source>%1 Numbers Played</source>
        <translation>%1 números elegidos</translation>
    </message>
    <message>
        <source>All Numbers Played</source>
        <translation>Todos los números elegidos</translation>
    </message>
    <message>
        <source>Every game is drawn at random: the more games you play, the closer your bars come to the odds.</source>
        <translation>Cada sorteo es al azar: cuantas más partidas juegues, más se acercan tus barras a las probabilidades.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>&amp;Create New Player</source>
        <translation>&amp;Crear jugador nuevo</translation>
    </message>
    <message>
        <source>&amp;Add New Player</source>
        <translation>&amp;Añadir jugador nuevo</translation>
    </message>
    <message>
        <source>&amp;Select A Player</source>
        <translation>&amp;Elegir jugador</translation>
    </message>
    <message>
        <source>Double Click On Player To Select</source>
        <translation>Doble clic para elegir jugador</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>O</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>The players list %1 could not be read:<byte value="xd"/>%2</source>
        <translation>No se ha podido leer la lista de jugadores %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The players list %1 could not be read (%2).<byte value="xd"/>The file has been kept as %3, and the list starts again empty.</source>
        <translation>No se ha podido leer la lista de jugadores %1 (%2).<byte value="xd"/>El archivo se ha apartado como %3 y la lista empieza de nuevo vacía.</translation>
    </message>
    <message>
        <source>The Players List Could Not Be Read</source>
        <translation>No se ha podido leer la lista de jugadores</translation>
    </message>
    <message>
        <source>The Player Was Not Added</source>
        <translation>El jugador no se ha añadido</translation>
    </message>
    <message>
        <source>%1 could not be added to the players list %2:<byte value="xd"/>%3</source>
        <translation>%1 no se ha podido añadir a la lista de jugadores %2:<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>New Player Added to List</source>
        <translation>Jugador nuevo añadido a la lista</translation>
    </message>
    <message>
        <source>%1 has been added to the players list.<byte value="xd"/>You must now select a player to use for the game.</source>
        <translation>%1 se ha añadido a la lista de jugadores.<byte value="xd"/>Ahora elige un jugador para jugar.</translation>
    </message>
</context>
<context>
    <name>frmRecall</name>
    <message>
        <source>Game Recall</source>
        <translation>Repaso de partidas</translation>
    </message>
    <message>
        <source>No games kept yet: every game you play from now on is kept here.</source>
        <translation>Aún no hay partidas guardadas: cada partida que juegues a partir de ahora se guardará aquí.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Tablero</translation>
    </message>
    <message>
        <source>&amp;Credits</source>
        <translation>&amp;Créditos</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>P&amp;rimera</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltima</translation>
    </message>
    <message>
        <source>Game %1 of %2</source>
        <translation>Partida %1 de %2</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Balls in the order drawn</source>
        <translation>Bolas en el orden del sorteo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Credits after</source>
        <translation>Créditos finales</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Auto play</source>
        <extracomment>How a game was played, after &quot;Played by&quot;: by an auto play series.</extracomment>
        <translation>Juego automático</translation>
    </message>
    <message>
        <source>You</source>
        <extracomment>How a game was played, after &quot;Played by&quot;: by the player&apos;s own hand.</extracomment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Ball %1: %2</source>
        <translation>%2 (bola %1 de 20)</translation>
    </message>
    <message>
        <source>Count the draws of</source>
        <translation>Contar los sorteos de</translation>
    </message>
    <message>
        <source>Last &amp;10</source>
        <translation>Últimas &amp;10</translation>
    </message>
    <message>
        <source>Last 1&amp;00</source>
        <translation>Últimas 1&amp;00</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>T&amp;odas</translation>
    </message>
    <message>
        <source>the last game</source>
        <translation>la última partida</translation>
    </message>
    <message>
        <source>the last %1 games</source>
        <translation>las últimas %1 partidas</translation>
    </message>
    <message>
        <source>Over %1 each number is expected %2 times: a quarter of the games.</source>
        <translation>En %1 se espera que cada número salga %2 veces: en una de cada cuatro partidas.</translation>
    </message>
    <message>
        <source>Drawn most often</source>
        <translation>Los que más han salido</translation>
    </message>
    <message>
        <source>Drawn least often</source>
        <translation>Los que menos han salido</translation>
    </message>
    <message>
        <source>Every number has the same chance in every game: 20 of the 80 are drawn, 1 in 4. The balls have no memory: past draws do not change the next one, and no number is ever due.</source>
        <translation>Cada número tiene la misma probabilidad en cada partida: salen 20 de los 80, 1 de cada 4. Las bolas no tienen memoria: los sorteos pasados no cambian el siguiente, y ningún número tiene que salir por llevar tiempo sin salir.</translation>
    </message>
    <message numerus="yes">
        <source>Hits</source>
        <comment>after the count of hits</comment>
        <translation>
            <numerusform>Acierto</numerusform>
            <numerusform>Aciertos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 times</source>
        <comment>how often a number was drawn</comment>
        <translation>
            <numerusform>%1 vez</numerusform>
            <numerusform>%1 veces</numerusform>
        </translation>
    </message>
    <message>
        <source>Darkest: drawn %1; brightest: %2.</source>
        <translation>El más oscuro ha salido %1; el más claro, %2.</translation>
    </message>
    <message>
        <source>Card shown (1 to 4)</source>
        <translation>Cartón mostrado (1 a 4)</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Now Loading.......................</source>
        <translation>Cargando.......................</translation>
    </message>
    <message>
        <source>Windows 95/98/ME</source>
        <translation>Windows 95/98/ME</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Versión 1.1</translation>
    </message>
    <message>
        <source>Keno for the Linux desktop</source>
        <translation>Keno para el escritorio Linux</translation>
    </message>
    <message>
        <source>Good luck at the card!</source>
        <translation>¡Buena suerte con el cartón!</translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <source> Vantaro by Quorvan</source>
        <translation> Vantaro de Quorvan</translation>
    </message>
    <message>
        <source>SELECT A GAME</source>
        <translation>ELIGE UN JUEGO</translation>
    </message>
    <message>
        <source>Starting A Game</source>
        <translation>Empezar una partida</translation>
    </message>
    <message>
        <source>1. Select a Player</source>
        <translation>1. Elige un jugador</translation>
    </message>
    <message>
        <source>2. Go to ATM For Money?</source>
        <translation>2. ¿Dinero del cajero?</translation>
    </message>
    <message>
        <source>3. Select Game</source>
        <translation>3. Elige un juego</translation>
    </message>
    <message>
        <source>Player :</source>
        <translation>Jugador :</translation>
    </message>
    <message>
        <source>Cash  :</source>
        <translation>Dinero  :</translation>
    </message>
    <message>
        <source>&amp;Quit Game</source>
        <translation>Salir del &amp;juego</translation>
    </message>
    <message>
        <source>&amp;ATM Machine</source>
        <translation>&amp;Cajero automático</translation>
    </message>
    <message>
        <source>&amp;Select a Player</source>
        <translation>&amp;Elegir jugador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>frmStats</name>
    <message>
        <source>Won</source>
        <translation>Ganado</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdido</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total Numbers Hit</source>
        <translation>Total de partidas</translation>
    </message>
    <message>
        <source>Percent of Hits</source>
        <translation>% de partidas</translation>
    </message>
    <message>
        <source>Total Credits Bet</source>
        <translation>Créditos apostados</translation>
    </message>
    <message>
        <source>Total Credits Won</source>
        <translation>Créditos ganados</translation>
    </message>
    <message>
        <source>Percent of Wins</source>
        <translation>% de premios</translation>
    </message>
    <message>
        <source>Credits Won/Lost</source>
        <translation>Saldo en créditos</translation>
    </message>
    <message>
        <source>Total Dollars Won/Lost</source>
        <translation>Saldo en dólares</translation>
    </message>
    <message>
        <source>Select Numbers Picked</source>
        <translation>Cantidad de números elegidos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Chart of your hits against the odds</source>
        <translation>Gráfico de tus aciertos frente a las probabilidades</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>Borrar estadísticas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>You Are About To Clear Your Stats!</source>
        <translation>¡Vas a borrar tus estadísticas!</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Clear Your Statistics?</source>
        <translation>¿Seguro que quieres borrar tus estadísticas?</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <source>&amp;Money</source>
        <translation>&amp;Dinero</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Apuesta</translation>
    </message>
    <message>
        <source>The &amp;Games</source>
        <translation>&amp;Los juegos</translation>
    </message>
    <message>
        <source>S&amp;tats</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>New &amp;Card</source>
        <translation>Cartón &amp;nuevo</translation>
    </message>
    <message>
        <source>E&amp;dit Card</source>
        <translation>Ed&amp;itar cartón</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <translation>Au&amp;tomático</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <source>Ab&amp;out</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
</TS>
