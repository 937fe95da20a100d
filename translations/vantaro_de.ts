<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutoPlay</name>
    <message>
        <location filename="../src/autoplay/AutoPlayRules.cpp" line="54"/>
        <source>Plays Can Not Exceed %1<byte value="xd"/>Please Try Again!</source>
        <translation>Höchstzahl der Spiele: %1<byte value="xd"/>Bitte versuchen Sie es noch einmal!</translation>
    </message>
    <message>
        <location filename="../src/autoplay/AutoPlayRules.cpp" line="57"/>
        <source>Number Of Plays Error.</source>
        <translation>Fehler bei der Zahl der Spiele.</translation>
    </message>
    <message>
        <location filename="../src/autoplay/AutoPlayRules.cpp" line="61"/>
        <source>%1 of %2 - F10 to Stop</source>
        <translation>%1 von %2 - Stopp mit F10</translation>
    </message>
    <message>
        <location filename="../src/autoplay/AutoPlayRules.cpp" line="66"/>
        <source> Result of Auto Play</source>
        <translation> Ergebnis des Autoplays</translation>
    </message>
    <message>
        <location filename="../src/autoplay/AutoPlayRules.cpp" line="72"/>
        <source> You lost %1 credits.</source>
        <translation> Verloren: %1 Credits.</translation>
    </message>
    <message>
        <location filename="../src/autoplay/AutoPlayRules.cpp" line="73"/>
        <source> You won %1 credits.</source>
        <translation> Gewonnen: %1 Credits.</translation>
    </message>
</context>
<context>
    <name>CardForm</name>
    <message>
        <location filename="../src/game/CardForm.cpp" line="52"/>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="54"/>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="68"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="75"/>
        <source>Drawing Keno Ball Number</source>
        <translation>Ziehung der Kugel Nummer</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="77"/>
        <location filename="../src/game/CardForm.cpp" line="78"/>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="79"/>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="163"/>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="163"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="164"/>
        <source>New card</source>
        <translation>Neuer Tipp</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="164"/>
        <source>Edit card</source>
        <translation>Tipp ändern</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="165"/>
        <source>Auto play</source>
        <translation>Autoplay</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="165"/>
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="170"/>
        <source>Raise the bet</source>
        <translation>Einsatz erhöhen</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="171"/>
        <source>Lower the bet</source>
        <translation>Einsatz senken</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="172"/>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="173"/>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="174"/>
        <source>Speed level</source>
        <translation>Tempostufe</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="175"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="176"/>
        <source>Game recall</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <location filename="../src/game/CardForm.cpp" line="177"/>
        <source>Game recall (R)</source>
        <translation>Spielverlauf (R)</translation>
    </message>
</context>
<context>
    <name>CreditsChart</name>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="15"/>
        <source>Credits over the kept games</source>
        <translation>Credits über die gespeicherten Spiele</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="16"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="17"/>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="18"/>
        <source>Credits after each game</source>
        <translation>Credits nach jedem Spiel</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="19"/>
        <source>A loan before the game</source>
        <translation>Ein Kredit vor dem Spiel</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="22"/>
        <source>%1 games: %2 credits after the first, %3 after the last; lowest %4, highest %5</source>
        <translation>%1 Spiele: %2 Credits nach dem ersten, %3 nach dem letzten; niedrigster Stand %4, höchster %5</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="31"/>
        <source>1 loan, %1 credits</source>
        <translation>1 Kredit, %1 Credits</translation>
    </message>
    <message>
        <location filename="../src/history/CreditsChart.cpp" line="32"/>
        <source>%1 loans, %2 credits</source>
        <translation>%1 Kredite, %2 Credits</translation>
    </message>
</context>
<context>
    <name>DrawBoardView</name>
    <message>
        <location filename="../src/history/DrawBoardView.cpp" line="12"/>
        <source>Board of the draws</source>
        <translation>Tafel der Ziehungen</translation>
    </message>
    <message>
        <location filename="../src/history/DrawBoardView.cpp" line="16"/>
        <source>%1: once</source>
        <translation>%1: einmal</translation>
    </message>
    <message>
        <location filename="../src/history/DrawBoardView.cpp" line="16"/>
        <source>%1: %2 times</source>
        <translation>%1: %2-mal</translation>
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
        <translation>Die Hilfeseite %1 fehlt.</translation>
    </message>
    <message>
        <location filename="../src/help/HelpTopic.cpp" line="48"/>
        <source>The help topic %1 cannot be read.</source>
        <translation>Die Hilfeseite %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/help/HelpTopic.cpp" line="49"/>
        <source>The help topic %1 is too large to show.</source>
        <translation>Die Hilfeseite %1 ist zu groß für die Anzeige.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <location filename="../src/core/HistoryFile.cpp" line="235"/>
        <source>its first line names no history this game reads</source>
        <translation>seine erste Zeile nennt keinen Spielverlauf, den dieses Spiel liest</translation>
    </message>
</context>
<context>
    <name>HitsAgainstOdds</name>
    <message>
        <location filename="../src/stats/HitsAgainstOdds.cpp" line="19"/>
        <source>Your games</source>
        <translation>Ihre Spiele</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsAgainstOdds.cpp" line="24"/>
        <source>Expected by the odds</source>
        <translation>Erwartet laut Wahrscheinlichkeit</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsAgainstOdds.cpp" line="29"/>
        <source>Expected if every game was %1</source>
        <translation>Erwartet, wenn jedes Spiel %1 wäre</translation>
    </message>
</context>
<context>
    <name>HitsChart</name>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="20"/>
        <source>Your hits against the odds</source>
        <translation>Ihre Treffer und die Wahrscheinlichkeit</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="21"/>
        <source>No games played with these spots yet.</source>
        <translation>Mit so vielen gewählten Zahlen noch keine Spiele.</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="22"/>
        <source>No games played yet.</source>
        <translation>Noch keine Spiele gespielt.</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="23"/>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="24"/>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="25"/>
        <source>1 hit</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="25"/>
        <source>%1 hits</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="26"/>
        <source>1 game</source>
        <translation>1 Spiel</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="26"/>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="28"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="29"/>
        <source>%1 expected</source>
        <translation>%1 erwartet</translation>
    </message>
    <message>
        <location filename="../src/stats/HitsChart.cpp" line="32"/>
        <source>%1 expected if every game was %2</source>
        <translation>%1 erwartet, wenn jedes Spiel %2 wäre</translation>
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
        <translation> Gute Nachricht von der Bank</translation>
    </message>
    <message>
        <location filename="../src/bank/LoanMessage.cpp" line="18"/>
        <source> Your Loan Has Been Approved For %1<byte value="xd"/><byte value="xd"/>  Begining Loan Balance : %2<byte value="xd"/><byte value="xd"/> Additional Loan Amount : %1<byte value="xd"/>         New Loan Balance : %3</source>
        <extracomment>%1 the loan, %2 the loans before it, %3 the loans with it; the lines are aligned on their colons.</extracomment>
        <translation> Ihr Kredit ist genehmigt: %1<byte value="xd"/><byte value="xd"/> Bisheriger Kreditstand : %2<byte value="xd"/><byte value="xd"/>               Neuer Betrag : %1<byte value="xd"/>       Neuer Kreditstand : %3</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <location filename="../src/game/Odds.cpp" line="116"/>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location filename="../src/game/Odds.cpp" line="118"/>
        <source>1 in %1 — %2</source>
        <translation>1 : %1 — %2</translation>
    </message>
    <message>
        <location filename="../src/game/Odds.cpp" line="128"/>
        <source>Returns %1 of what is bet</source>
        <translation>Zahlt %1 des Einsatzes zurück</translation>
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
        <translation>HILFE</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="80"/>
        <source>RECALL</source>
        <translation>VERLAUF</translation>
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
        <translation>ENDE</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="107"/>
        <source>STATS</source>
        <translation>STATS</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="108"/>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="108"/>
        <source>EDIT</source>
        <translation>ÄNDERN</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="109"/>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <location filename="../src/resources/Pictures.cpp" line="109"/>
        <source>PLAY</source>
        <translation>START</translation>
    </message>
</context>
<context>
    <name>PlayerFiles</name>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="48"/>
        <source>the copy did not read back as the original</source>
        <translation>die Kopie stimmte beim Nachlesen nicht mit dem Original überein</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="90"/>
        <source>Your Players Cannot Be Kept</source>
        <translation>Ihre Spieler können nicht gespeichert werden</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="96"/>
        <source>There is no folder to keep your players in: %1.</source>
        <translation>Es gibt keinen Ordner, in dem Ihre Spieler gespeichert werden können: %1.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="97"/>
        <source>Your players are kept in %1, but %2.</source>
        <translation>Ihre Spieler werden in %1 gespeichert, aber %2.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="98"/>
        <source><byte value="xd"/>You can play, but nothing is saved until that is mended.</source>
        <translation><byte value="xd"/>Sie können spielen, aber es wird nichts gespeichert, bis das behoben ist.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="103"/>
        <source>Your Players Are Kept Elsewhere</source>
        <translation>Ihre Spieler werden anderswo gespeichert</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="109"/>
        <source>The game is installed in %1, where it keeps no files, so your players are kept in %2 from now on.</source>
        <translation>Das Spiel ist in %1 installiert, wo es keine Dateien ablegt, daher werden Ihre Spieler ab jetzt in %2 gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="111"/>
        <source>The program&apos;s folder %1 cannot be written, so your players are kept in %2 from now on.</source>
        <translation>In den Ordner des Programms %1 kann nicht geschrieben werden, daher werden Ihre Spieler ab jetzt in %2 gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="115"/>
        <source>Their files have been copied there.</source>
        <translation>Ihre Dateien wurden dorthin kopiert.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="117"/>
        <source>These files have been copied there: %1.</source>
        <translation>Diese Dateien wurden dorthin kopiert: %1.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerFiles.cpp" line="120"/>
        <source>These could not be copied (%1) and stay where they were for now: %2.<byte value="xd"/>The next start tries again.</source>
        <translation>Diese konnten nicht kopiert werden (%1) und bleiben vorerst, wo sie waren: %2.<byte value="xd"/>Beim nächsten Start wird es erneut versucht.</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <location filename="../src/players/PlayerNames.cpp" line="42"/>
        <source>Player Name Not Accepted</source>
        <translation>Spielername nicht angenommen</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerNames.cpp" line="48"/>
        <source>That name is too long to be a player name.<byte value="xd"/>Please choose a shorter name.</source>
        <translation>Dieser Name ist zu lang für einen Spielernamen.<byte value="xd"/>Bitte wählen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerNames.cpp" line="50"/>
        <source>That name cannot be used as a player name.<byte value="xd"/>A player name cannot contain %1.</source>
        <translation>Dieser Name kann nicht als Spielername verwendet werden.<byte value="xd"/>Ein Spielername darf kein %1 enthalten.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerNames.h" line="11"/>
        <source>/ \ &quot; or control characters</source>
        <translation>/ \ &quot; oder Steuerzeichen</translation>
    </message>
</context>
<context>
    <name>PlayerSelection</name>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="69"/>
        <source>The Record Could Not Be Brought Along</source>
        <translation>Der Spielstand konnte nicht mitgenommen werden</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="70"/>
        <source>The record of %1 is still in %2 and could not be copied to %3 (%4).<byte value="xd"/>%1 has not been selected; the next start tries again.</source>
        <translation>Der Spielstand von %1 liegt noch in %2 und konnte nicht nach %3 kopiert werden (%4).<byte value="xd"/>%1 wurde nicht gewählt; beim nächsten Start wird es erneut versucht.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="73"/>
        <source>it could not be read there</source>
        <translation>er konnte dort nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="85"/>
        <source>The Record Could Not Be Read</source>
        <translation>Der Spielstand konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="86"/>
        <source>The record of %1 in %2 could not be read (%3), and it could not be kept aside (%4).<byte value="xd"/>The file has been left as it is, and %1 has not been selected.</source>
        <translation>Der Spielstand von %1 in %2 konnte nicht gelesen werden (%3), und er konnte nicht beiseitegelegt werden (%4).<byte value="xd"/>Die Datei wurde unverändert gelassen, und %1 wurde nicht gewählt.</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="95"/>
        <source>A Damaged Record Was Kept</source>
        <translation>Ein beschädigter Spielstand wurde aufbewahrt</translation>
    </message>
    <message>
        <location filename="../src/players/PlayerSelection.cpp" line="96"/>
        <source>The record of %1 could not be read (%2).<byte value="xd"/>The file has been kept as %3.<byte value="xd"/>%1 starts again with a new record.</source>
        <translation>Der Spielstand von %1 konnte nicht gelesen werden (%2).<byte value="xd"/>Die Datei wurde als %3 aufbewahrt.<byte value="xd"/>%1 beginnt mit einem neuen Spielstand.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <location filename="../src/system/ProgramFolder.cpp" line="47"/>
        <source>there is no home folder (HOME), and no XDG_DATA_HOME either</source>
        <translation>es gibt keinen Home-Ordner (HOME) und auch kein XDG_DATA_HOME</translation>
    </message>
    <message>
        <location filename="../src/system/ProgramFolder.cpp" line="54"/>
        <source>it cannot be made: %1</source>
        <translation>er kann nicht angelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>ProgramState</name>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="32"/>
        <source>The Record Was Not Saved</source>
        <translation>Der Spielstand wurde nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="33"/>
        <source>The History Was Not Saved</source>
        <translation>Der Spielverlauf wurde nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="37"/>
        <source>Your record could not be saved to %1:<byte value="xd"/>%2</source>
        <translation>Ihr Spielstand konnte nicht in %1 gespeichert werden:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="50"/>
        <source>The History Could Not Be Read</source>
        <translation>Der Spielverlauf konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="51"/>
        <source>The game history of %1 in %2 could not be read (%3), and it could not be kept aside (%4).<byte value="xd"/>The file has been left as it is; your record is not touched by this.</source>
        <translation>Der Spielverlauf von %1 in %2 konnte nicht gelesen werden (%3) und konnte nicht beiseitegelegt werden (%4).<byte value="xd"/>Die Datei bleibt, wie sie ist; Ihr Spielstand ist davon nicht berührt.</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="58"/>
        <source>A Damaged History Was Kept</source>
        <translation>Ein beschädigter Spielverlauf wurde aufbewahrt</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="59"/>
        <source>The game history of %1 in %2 could not be read (%3).<byte value="xd"/>The file has been kept as %4.<byte value="xd"/>The history starts again with the next game; your record is not touched by this.</source>
        <translation>Der Spielverlauf von %1 in %2 konnte nicht gelesen werden (%3).<byte value="xd"/>Die Datei wurde als %4 aufbewahrt.<byte value="xd"/>Der Spielverlauf beginnt mit dem nächsten Spiel neu; Ihr Spielstand ist davon nicht berührt.</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="105"/>
        <source><byte value="xd"/><byte value="xd"/>Your game goes on; it will be saved again when you leave the game or quit.</source>
        <translation><byte value="xd"/><byte value="xd"/>Ihr Spiel geht weiter; der Spielstand wird erneut gespeichert, wenn Sie den Spielschein verlassen oder das Spiel beenden.</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="178"/>
        <source>Your game history could not be saved to %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Your game goes on, and your record is saved apart from the history; the games after this one are added to the history once it can be written again.</source>
        <translation>Ihr Spielverlauf konnte nicht in %1 gespeichert werden:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Ihr Spiel geht weiter, und Ihr Spielstand wird getrennt vom Spielverlauf gespeichert; die Spiele nach diesem kommen in den Spielverlauf, sobald er wieder geschrieben werden kann.</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="184"/>
        <source><byte value="xd"/><byte value="xd"/>Your game goes on; it will be saved again after the next game, and when you leave the game or quit.</source>
        <translation><byte value="xd"/><byte value="xd"/>Ihr Spiel geht weiter; der Spielstand wird nach dem nächsten Spiel erneut gespeichert und auch, wenn Sie den Spielschein verlassen oder das Spiel beenden.</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="193"/>
        <source>Choose another player without saving it?</source>
        <translation>Einen anderen Spieler wählen, ohne den Spielstand zu speichern?</translation>
    </message>
    <message>
        <location filename="../src/core/ProgramState.cpp" line="199"/>
        <source>Quit without saving it?</source>
        <translation>Spiel beenden, ohne den Spielstand zu speichern?</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <location filename="../src/core/RecordFile.cpp" line="110"/>
        <source>only %1 of its %2 values could be read</source>
        <translation>nur %1 seiner %2 Werte ließen sich lesen</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <location filename="../src/players/Roster.cpp" line="100"/>
        <source>%1, and it could not be kept aside: %2</source>
        <translation>%1, und sie konnte nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <location filename="../src/players/Roster.cpp" line="119"/>
        <source>the players list would be larger than it may be</source>
        <translation>die Spielerliste würde größer als erlaubt</translation>
    </message>
</context>
<context>
    <name>Round</name>
    <message>
        <location filename="../src/game/Round.cpp" line="34"/>
        <source>Good Luck!</source>
        <translation>Viel Glück!</translation>
    </message>
    <message>
        <location filename="../src/game/Round.cpp" line="302"/>
        <source>Drawing Keno Ball Number  %1</source>
        <translation>Ziehung der Kugel Nummer  %1</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="34"/>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="35"/>
        <source>it is a link to another file</source>
        <translation>es ist ein Verweis auf eine andere Datei</translation>
    </message>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="50"/>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="51"/>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="157"/>
        <source>it is larger than %1</source>
        <translation>es ist größer als %1</translation>
    </message>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="349"/>
        <source>the name of the kept file would be too long</source>
        <translation>der Name der aufbewahrten Datei wäre zu lang</translation>
    </message>
    <message>
        <location filename="../src/system/SafeFile.cpp" line="356"/>
        <source>too many damaged copies are kept already</source>
        <translation>es werden schon zu viele beschädigte Kopien aufbewahrt</translation>
    </message>
</context>
<context>
    <name>Settlement</name>
    <message>
        <location filename="../src/game/Settlement.cpp" line="23"/>
        <source>Winner Paid............. %1</source>
        <translation>Gewinn ausgezahlt....... %1</translation>
    </message>
    <message>
        <location filename="../src/game/Settlement.cpp" line="24"/>
        <source>   Game Over </source>
        <translation>   Kein Gewinn </translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <location filename="../src/widgets/SoundSwitch.cpp" line="25"/>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <location filename="../src/widgets/SoundSwitch.cpp" line="25"/>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <location filename="../src/widgets/SoundSwitch.cpp" line="26"/>
        <source>Sound off (M turns it on)</source>
        <translation>Ton aus (M schaltet ihn ein)</translation>
    </message>
    <message>
        <location filename="../src/widgets/SoundSwitch.cpp" line="26"/>
        <source>Sound on (M turns it off)</source>
        <translation>Ton an (M schaltet ihn aus)</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <location filename="../src/game/Speed.cpp" line="11"/>
        <source>Slowest</source>
        <translation>Zeitlupe</translation>
    </message>
    <message>
        <location filename="../src/game/Speed.cpp" line="12"/>
        <source>Slower</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <location filename="../src/game/Speed.cpp" line="13"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location filename="../src/game/Speed.cpp" line="14"/>
        <source>Faster</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <location filename="../src/game/Speed.cpp" line="15"/>
        <source>Fastest</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <location filename="../src/game/Speed.cpp" line="16"/>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/app/Startup.cpp" line="21"/>
        <source>Vantaro is already running on the players kept in %1.<byte value="xd"/>Go on playing there; this copy ends without changing their files.</source>
        <translation>Vantaro läuft bereits mit den Spielern, die in %1 gespeichert sind.<byte value="xd"/>Spielen Sie dort weiter; dieses zweite Programm endet, ohne ihre Dateien zu ändern.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="36"/>
        <source>Vantaro Is Already Running</source>
        <translation>Vantaro läuft bereits</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="48"/>
        <source>it cannot be written: %1</source>
        <translation>er ist nicht beschreibbar: %1</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="49"/>
        <source>the game&apos;s lock file cannot be made there</source>
        <translation>die Sperrdatei des Spiels lässt sich dort nicht anlegen</translation>
    </message>
</context>
<context>
    <name>StatsTable</name>
    <message>
        <location filename="../src/stats/StatsTable.cpp" line="35"/>
        <source>Displaying Stats for All Numbers Played</source>
        <translation>Statistik (gewählte Zahlen: alle)</translation>
    </message>
    <message>
        <location filename="../src/stats/StatsTable.cpp" line="36"/>
        <source>Displaying Stats for %1 Numbers Played</source>
        <translation>Statistik (gewählte Zahlen: %1)</translation>
    </message>
    <message>
        <location filename="../src/stats/StatsTable.cpp" line="62"/>
        <source>Won</source>
        <translation>Gew.</translation>
    </message>
    <message>
        <location filename="../src/stats/StatsTable.cpp" line="63"/>
        <source>Lost</source>
        <translation>Verl.</translation>
    </message>
    <message>
        <location filename="../src/stats/StatsTable.cpp" line="64"/>
        <source>TOT</source>
        <translation>Ges.</translation>
    </message>
</context>
<context>
    <name>TileName</name>
    <message>
        <location filename="../src/game/TileName.cpp" line="7"/>
        <source>Number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <location filename="../src/game/TileName.cpp" line="9"/>
        <source>Number %1, wild ball</source>
        <translation>Zahl %1, Wild-Kugel</translation>
    </message>
    <message>
        <location filename="../src/game/TileName.cpp" line="11"/>
        <source>Number %1, picked</source>
        <translation>Zahl %1, gewählt</translation>
    </message>
    <message>
        <location filename="../src/game/TileName.cpp" line="13"/>
        <source>Number %1, hit</source>
        <translation>Zahl %1, Treffer</translation>
    </message>
    <message>
        <location filename="../src/game/TileName.cpp" line="15"/>
        <source>Number %1, drawn</source>
        <translation>Zahl %1, gezogen</translation>
    </message>
</context>
<context>
    <name>WavePlayer</name>
    <message>
        <location filename="../src/widgets/WavePlayer.cpp" line="24"/>
        <source>Please check the spelling of the ID or TYPE.</source>
        <translation>Bitte prüfen Sie die Schreibweise von ID und TYPE.</translation>
    </message>
</context>
<context>
    <name>frmAuto</name>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="39"/>
        <location filename="../src/autoplay/frmAuto.cpp" line="40"/>
        <source>Auto Play</source>
        <translation>Autoplay</translation>
    </message>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="45"/>
        <source>Current Credits :</source>
        <translation>Aktuelle Credits :</translation>
    </message>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="47"/>
        <source>Maximum Number of Plays :</source>
        <translation>Höchstzahl Spiele :</translation>
    </message>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="49"/>
        <source>Desired Number of Plays :</source>
        <translation>Gewünschte Spiele :</translation>
    </message>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="64"/>
        <source>Auto &amp;Play</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="65"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/autoplay/frmAuto.cpp" line="79"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>frmBankBal</name>
    <message>
        <location filename="../src/bank/frmBankBal.cpp" line="21"/>
        <source>Your Current Bank Balance For Quorvan&apos;s Vantaro!</source>
        <translation>Ihr aktueller Kontostand bei Quorvans Vantaro!</translation>
    </message>
    <message>
        <location filename="../src/bank/frmBankBal.cpp" line="22"/>
        <source>Current Cash on Hand</source>
        <translation>Aktuelles Bargeld</translation>
    </message>
    <message>
        <location filename="../src/bank/frmBankBal.cpp" line="24"/>
        <source>Loans From Bank To Date</source>
        <translation>Bisherige Kredite der Bank</translation>
    </message>
    <message>
        <location filename="../src/bank/frmBankBal.cpp" line="26"/>
        <source>Current Bank Balance</source>
        <translation>Aktueller Kontostand</translation>
    </message>
    <message>
        <location filename="../src/bank/frmBankBal.cpp" line="32"/>
        <source>&lt;---- Exit</source>
        <translation>&lt;---- Zurück</translation>
    </message>
</context>
<context>
    <name>frmCard</name>
    <message>
        <location filename="../src/game/frmCard.cpp" line="220"/>
        <source>Wins %1
%2</source>
        <extracomment>%1 the chance of any win, %2 what the table pays back</extracomment>
        <translation>Gewinnchance %1
%2</translation>
    </message>
</context>
<context>
    <name>frmCashMachine</name>
    <message>
        <location filename="../src/bank/frmCashMachine.cpp" line="23"/>
        <source>&lt;---- Get Some Cash</source>
        <translation>&lt;---- Geld abheben</translation>
    </message>
    <message>
        <location filename="../src/bank/frmCashMachine.cpp" line="24"/>
        <source>&lt;---- Check Account Balance</source>
        <translation>&lt;---- Kontostand abfragen</translation>
    </message>
    <message>
        <location filename="../src/bank/frmCashMachine.cpp" line="25"/>
        <source>&lt;---- I Am Done For Now</source>
        <translation>&lt;---- Das war&apos;s fürs Erste</translation>
    </message>
    <message>
        <location filename="../src/bank/frmCashMachine.cpp" line="27"/>
        <source>&lt;---- Cancel</source>
        <translation>&lt;---- Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/bank/frmCashMachine.cpp" line="40"/>
        <source>Welcome to The Bank of Quorvan&apos;s Vantaro!</source>
        <translation>Willkommen bei der Bank von Quorvans Vantaro!</translation>
    </message>
    <message>
        <location filename="../src/bank/frmCashMachine.cpp" line="41"/>
        <source>Please Select Transaction</source>
        <translation>Bitte Vorgang wählen</translation>
    </message>
</context>
<context>
    <name>frmOddsChart</name>
    <message>
        <location filename="../src/stats/frmOddsChart.cpp" line="19"/>
        <source>Your Hits Against the Odds</source>
        <translation>Ihre Treffer und die Wahrscheinlichkeit</translation>
    </message>
    <message>
        <location filename="../src/stats/frmOddsChart.cpp" line="20"/>
        <source>%1 Numbers Played</source>
        <translation>%1 gewählte Zahlen</translation>
    </message>
    <message>
        <location filename="../src/stats/frmOddsChart.cpp" line="21"/>
        <source>All Numbers Played</source>
        <translation>Alle gewählten Zahlen</translation>
    </message>
    <message>
        <location filename="../src/stats/frmOddsChart.cpp" line="24"/>
        <source>Every game is drawn at random: the more games you play, the closer your bars come to the odds.</source>
        <translation>Jede Ziehung ist zufällig: Je mehr Sie spielen, desto näher kommen Ihre Balken der Wahrscheinlichkeit.</translation>
    </message>
    <message>
        <location filename="../src/stats/frmOddsChart.cpp" line="27"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="33"/>
        <source>&amp;Create New Player</source>
        <translation>Neuen Spieler &amp;anlegen</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="34"/>
        <source>&amp;Add New Player</source>
        <translation>Spieler &amp;hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="49"/>
        <source>&amp;Select A Player</source>
        <translation>&amp;Spieler wählen</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="56"/>
        <source>Double Click On Player To Select</source>
        <translation>Zum Wählen Spieler doppelklicken</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="77"/>
        <source>Or</source>
        <translation>Oder</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="88"/>
        <source>&amp;Exit</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="133"/>
        <source>The players list %1 could not be read:<byte value="xd"/>%2</source>
        <translation>Die Spielerliste %1 konnte nicht gelesen werden:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="134"/>
        <source>The players list %1 could not be read (%2).<byte value="xd"/>The file has been kept as %3, and the list starts again empty.</source>
        <translation>Die Spielerliste %1 konnte nicht gelesen werden (%2).<byte value="xd"/>Die Datei wurde als %3 aufbewahrt, und die Liste beginnt wieder leer.</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="139"/>
        <source>The Players List Could Not Be Read</source>
        <translation>Die Spielerliste konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="186"/>
        <source>The Player Was Not Added</source>
        <translation>Der Spieler wurde nicht hinzugefügt</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="187"/>
        <source>%1 could not be added to the players list %2:<byte value="xd"/>%3</source>
        <translation>%1 konnte nicht in die Spielerliste %2 aufgenommen werden:<byte value="xd"/>%3</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="193"/>
        <source>New Player Added to List</source>
        <translation>Neuer Spieler in die Liste aufgenommen</translation>
    </message>
    <message>
        <location filename="../src/players/frmPlayer.cpp" line="194"/>
        <source>%1 has been added to the players list.<byte value="xd"/>You must now select a player to use for the game.</source>
        <translation>%1 wurde in die Spielerliste aufgenommen.<byte value="xd"/>Wählen Sie jetzt einen Spieler für das Spiel.</translation>
    </message>
</context>
<context>
    <name>frmRecall</name>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="27"/>
        <source>Game Recall</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="28"/>
        <source>No games kept yet: every game you play from now on is kept here.</source>
        <translation>Noch keine Spiele gespeichert: jedes Spiel, das Sie von jetzt an spielen, wird hier aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="29"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="30"/>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="31"/>
        <source>&amp;Board</source>
        <translation>&amp;Tafel</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="32"/>
        <source>&amp;Credits</source>
        <translation>&amp;Credits</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="33"/>
        <source>&amp;First</source>
        <translation>&amp;Erstes</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="34"/>
        <source>&amp;Previous</source>
        <translation>&amp;Voriges</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="35"/>
        <source>&amp;Next</source>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="36"/>
        <source>&amp;Last</source>
        <translation>&amp;Letztes</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="37"/>
        <source>Game %1 of %2</source>
        <translation>Spiel %1 von %2</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="38"/>
        <location filename="../src/history/frmRecall.cpp" line="46"/>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="39"/>
        <source>Balls in the order drawn</source>
        <translation>Kugeln in der Reihenfolge der Ziehung</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="44"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="44"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="45"/>
        <source>Spots</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="45"/>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="46"/>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="47"/>
        <source>Credits after</source>
        <translation>Credits danach</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="47"/>
        <source>Played by</source>
        <translation>Gespielt von</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="50"/>
        <source>Auto play</source>
        <translation>Autoplay</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="50"/>
        <source>You</source>
        <translation>Ihnen</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="51"/>
        <source>Ball %1: %2</source>
        <translation>Kugel %1: %2</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="52"/>
        <source>Count the draws of</source>
        <translation>Ziehungen zählen über</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="57"/>
        <source>Last &amp;10</source>
        <translation>Letzte &amp;10</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="59"/>
        <source>Last 1&amp;00</source>
        <translation>Letzte 1&amp;00</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="63"/>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="67"/>
        <source>the last game</source>
        <translation>das letzte Spiel</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="67"/>
        <source>the last %1 games</source>
        <translation>die letzten %1 Spiele</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="68"/>
        <source>Over %1 each number is expected %2 times: a quarter of the games.</source>
        <translation>Über %1 wird jede Zahl %2-mal erwartet: in einem Viertel der Spiele.</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="72"/>
        <source>Darkest: drawn %1 times; brightest: %2 times.</source>
        <translation>Am dunkelsten: %1-mal gezogen; am hellsten: %2-mal.</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="74"/>
        <source>Drawn most often</source>
        <translation>Am häufigsten gezogen</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="75"/>
        <source>Drawn least often</source>
        <translation>Am seltensten gezogen</translation>
    </message>
    <message>
        <location filename="../src/history/frmRecall.cpp" line="81"/>
        <source>Every number has the same chance in every game: 20 of the 80 are drawn, 1 in 4. The balls have no memory: past draws do not change the next one, and no number is ever due.</source>
        <translation>Jede Zahl hat in jedem Spiel dieselbe Chance: 20 der 80 werden gezogen, 1 von 4. Die Kugeln haben kein Gedächtnis: frühere Ziehungen ändern die nächste nicht, und keine Zahl ist je fällig.</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../src/app/frmSplash.cpp" line="26"/>
        <source>Now Loading.......................</source>
        <translation>Wird geladen.......................</translation>
    </message>
    <message>
        <location filename="../src/app/frmSplash.cpp" line="37"/>
        <source>Windows 95/98/ME</source>
        <translation>Windows 95/98/ME</translation>
    </message>
    <message>
        <location filename="../src/app/frmSplash.cpp" line="38"/>
        <source>Version 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <location filename="../src/app/frmSplash.cpp" line="39"/>
        <source>Keno for the Linux desktop</source>
        <translation>Keno für den Linux-Desktop</translation>
    </message>
    <message>
        <location filename="../src/app/frmSplash.cpp" line="41"/>
        <source>Good luck at the card!</source>
        <translation>Viel Glück am Spielschein!</translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <location filename="../src/app/frmStart.cpp" line="46"/>
        <source> Vantaro by Quorvan</source>
        <translation> Vantaro von Quorvan</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="63"/>
        <source>SELECT A GAME</source>
        <translation>SPIEL WÄHLEN</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="72"/>
        <source>Starting A Game</source>
        <translation>Ein Spiel beginnen</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="73"/>
        <source>1. Select a Player</source>
        <translation>1. Spieler wählen</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="74"/>
        <source>2. Go to ATM For Money?</source>
        <translation>2. Zum Geldautomaten?</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="75"/>
        <source>3. Select Game</source>
        <translation>3. Spiel wählen</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="76"/>
        <source>Player :</source>
        <translation>Spieler :</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="78"/>
        <source>Cash  :</source>
        <translation>Geld  :</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="93"/>
        <source>&amp;Quit Game</source>
        <translation>Spiel &amp;beenden</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="94"/>
        <source>&amp;ATM Machine</source>
        <translation>&amp;Geldautomat</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="96"/>
        <source>&amp;Select a Player</source>
        <translation>&amp;Spieler wählen</translation>
    </message>
    <message>
        <location filename="../src/app/frmStart.cpp" line="115"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>frmStats</name>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="139"/>
        <source>Won</source>
        <translation>Gew.</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="140"/>
        <source>Lost</source>
        <translation>Verl.</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="141"/>
        <source>TOT</source>
        <translation>Ges.</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="150"/>
        <source>Total Numbers Hit</source>
        <translation>Anzahl Spiele</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="151"/>
        <source>Percent of Hits</source>
        <translation>% der Spiele</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="152"/>
        <source>Total Credits Bet</source>
        <translation>Credits gesetzt</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="153"/>
        <source>Total Credits Won</source>
        <translation>Credits gewonnen</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="154"/>
        <source>Percent of Wins</source>
        <translation>% der Gewinne</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="155"/>
        <source>Credits Won/Lost</source>
        <translation>Saldo Credits</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="156"/>
        <source>Total Dollars Won/Lost</source>
        <translation>Saldo in Dollar</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="160"/>
        <source>Select Numbers Picked</source>
        <translation>Anzahl gewählter Zahlen</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="163"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="172"/>
        <source>&amp;Chart</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="174"/>
        <source>Chart of your hits against the odds</source>
        <translation>Grafik: Ihre Treffer und die Wahrscheinlichkeit</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="176"/>
        <source>Clear Stats</source>
        <translation>Stats löschen</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="179"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="186"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="257"/>
        <source>You Are About To Clear Your Stats!</source>
        <translation>Sie sind dabei, Ihre Statistik zu löschen!</translation>
    </message>
    <message>
        <location filename="../src/stats/frmStats.cpp" line="258"/>
        <source>Are You Sure You Want To Clear Your Statistics?</source>
        <translation>Möchten Sie Ihre Statistik wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="27"/>
        <source>&amp;Players</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="28"/>
        <source>&amp;Money</source>
        <translation>&amp;Geld</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="29"/>
        <source>&amp;Speed</source>
        <translation>Te&amp;mpo</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="30"/>
        <source>&amp;Bet</source>
        <translation>&amp;Einsatz</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="31"/>
        <source>The &amp;Games</source>
        <translation>&amp;Die Spiele</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="32"/>
        <source>S&amp;tats</source>
        <translation>S&amp;tats</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="33"/>
        <source>New &amp;Card</source>
        <translation>&amp;Neuer Tipp</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="34"/>
        <source>E&amp;dit Card</source>
        <translation>Tipp &amp;ändern</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="35"/>
        <source>&amp;Auto Play</source>
        <translation>&amp;Autoplay</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="36"/>
        <source>&amp;Overview</source>
        <translation>&amp;Übersicht</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="37"/>
        <source>Ab&amp;out</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location filename="../src/help/frmhelp.cpp" line="40"/>
        <source>&amp;Exit</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
</TS>
