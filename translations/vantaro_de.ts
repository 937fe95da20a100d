<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutoPlay</name>
    <message>
        <source>Plays Can Not Exceed %1<byte value="xd"/>Please Try Again!</source>
        <translation>Mehr als %1 Spiele sind nicht möglich.<byte value="xd"/>Bitte versuchen Sie es noch einmal!</translation>
    </message>
    <message>
        <source>Number Of Plays Error.</source>
        <translation>Ungültige Anzahl Spiele</translation>
    </message>
    <message>
        <source>%1 of %2 - F10 to Stop</source>
        <translation>%1 von %2 - Anhalten mit F10</translation>
    </message>
    <message>
        <source> Result of Auto Play</source>
        <translation> Ergebnis der Autostart-Serie</translation>
    </message>
    <message numerus="yes">
        <source> You lost %1 credits.</source>
        <translation>
            <numerusform> Sie haben %1 Credit verloren.</numerusform>
            <numerusform> Sie haben %1 Credits verloren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> You won %1 credits.</source>
        <translation>
            <numerusform> Sie haben %1 Credit gewonnen.</numerusform>
            <numerusform> Sie haben %1 Credits gewonnen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackgroundWriter</name>
    <message>
        <source>%1, and it could not be kept aside (%2)</source>
        <translation>%1, und die Datei konnte nicht beiseitegelegt werden (%2)</translation>
    </message>
</context>
<context>
    <name>CardForm</name>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Drawing Keno Ball Number</source>
        <translation>Ziehung läuft</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>New card</source>
        <translation>Neuer Spielschein</translation>
    </message>
    <message>
        <source>Edit card</source>
        <translation>Spielschein ändern</translation>
    </message>
    <message>
        <source>Auto play</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Raise the bet</source>
        <translation>Einsatz erhöhen</translation>
    </message>
    <message>
        <source>Lower the bet</source>
        <translation>Einsatz senken</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Speed level</source>
        <translation>Tempostufe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Game recall</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Game recall (R)</source>
        <translation>Spielverlauf (R)</translation>
    </message>
    <message numerus="yes">
        <source>Hits</source>
        <comment>after the count of hits</comment>
        <translation>
            <numerusform>Treffer</numerusform>
            <numerusform>Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>Card being marked (1 to 4)</source>
        <translation>Markierter Spielschein (1 bis 4)</translation>
    </message>
</context>
<context>
    <name>CreditsChart</name>
    <message>
        <source>Credits over the kept games</source>
        <translation>Credits im Lauf der gespeicherten Spiele</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Credits after each game</source>
        <translation>Credits nach jedem Spiel</translation>
    </message>
    <message>
        <source>A loan before the game</source>
        <translation>Kredit vor dem Spiel</translation>
    </message>
    <message>
        <source>1 loan, %1 credits</source>
        <translation>1 Kredit, %1 Credits</translation>
    </message>
    <message>
        <source>%1 loans, %2 credits</source>
        <translation>%1 Kredite, %2 Credits</translation>
    </message>
    <message numerus="yes">
        <source>%1 games: %2 credits after the first, %3 after the last; lowest %4, highest %5</source>
        <translation>
            <numerusform>%1 Spiel: %2 Credits nach dem ersten, %3 nach dem letzten; niedrigster Stand %4, höchster %5</numerusform>
            <numerusform>%1 Spiele: %2 Credits nach dem ersten, %3 nach dem letzten; niedrigster Stand %4, höchster %5</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DrawBoardView</name>
    <message>
        <source>Board of the draws</source>
        <translation>Zahlentafel der Ziehungen</translation>
    </message>
    <message>
        <source>%1: once</source>
        <translation>%1: einmal</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1: %2-mal</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>it cannot be written: %1</source>
        <translation>er ist nicht beschreibbar: %1</translation>
    </message>
    <message>
        <source>the game&apos;s lock file there kept changing while it was made</source>
        <translation>die Sperrdatei des Spiels dort änderte sich ständig, während sie angelegt wurde</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>einen Link</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>einen Ordner</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Sonderdatei</translation>
    </message>
    <message>
        <source>a file it cannot read</source>
        <translation>eine Datei, die es nicht lesen kann</translation>
    </message>
    <message>
        <source>a file that holds no lock of the game</source>
        <translation>eine Datei, die keine Sperre des Spiels enthält</translation>
    </message>
    <message>
        <source>the game found %1 where it keeps its lock file %2, and it could not be moved aside: %3</source>
        <translation>das Spiel hat dort %1 an der Stelle seiner Sperrdatei %2 gefunden, und das ließ sich nicht beiseitelegen: %3</translation>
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
        <translation>Die Hilfeseite %1 fehlt.</translation>
    </message>
    <message>
        <source>The help topic %1 cannot be read.</source>
        <translation>Die Hilfeseite %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The help topic %1 is too large to show.</source>
        <translation>Die Hilfeseite %1 ist zu groß für die Anzeige.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>its first line names no history this game reads</source>
        <translation>seine erste Zeile nennt kein Format, das dieses Spiel lesen kann</translation>
    </message>
</context>
<context>
    <name>HitsAgainstOdds</name>
    <message>
        <source>Your games</source>
        <translation>Ihre Spiele</translation>
    </message>
    <message>
        <source>Expected by the odds</source>
        <translation>Laut Wahrscheinlichkeit erwartet</translation>
    </message>
    <message>
        <source>Expected if every game was %1</source>
        <translation>Erwartet, wäre jedes Spiel %1 gewesen</translation>
    </message>
</context>
<context>
    <name>HitsChart</name>
    <message>
        <source>Your hits against the odds</source>
        <translation>Ihre Treffer im Vergleich zur Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>No games played with these spots yet.</source>
        <translation>Mit dieser Anzahl gewählter Zahlen wurde noch nicht gespielt.</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Noch keine Spiele gespielt.</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>1 hit</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 Spiel</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>%1 erwartet</translation>
    </message>
    <message>
        <source>%1 expected if every game was %2</source>
        <translation>%1 erwartet, wäre jedes Spiel %2 gewesen</translation>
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
        <translation> Gute Nachricht von der Bank</translation>
    </message>
    <message>
        <source> Your Loan Has Been Approved For %1<byte value="xd"/><byte value="xd"/>  Begining Loan Balance : %2<byte value="xd"/><byte value="xd"/> Additional Loan Amount : %1<byte value="xd"/>         New Loan Balance : %3</source>
        <extracomment>%1 the loan, %2 the loans before it, %3 the loans with it; the lines are aligned on their colons.</extracomment>
        <translation> Ihr Kredit über %1 ist genehmigt.<byte value="xd"/><byte value="xd"/> Bisheriger Kreditstand : %2<byte value="xd"/><byte value="xd"/>                Neuer Kredit : %1<byte value="xd"/>       Neuer Kreditstand : %3</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>1 in %1 — %2</source>
        <translation>1 : %1 — %2</translation>
    </message>
    <message>
        <source>Returns %1 of what is bet</source>
        <translation>Zahlt %1 des Einsatzes zurück</translation>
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
        <translation>HILFE</translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation>VERLAUF</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>HIT</source>
        <translation>TREFFER</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>STATISTIK</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>ÄNDERN</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>START</translation>
    </message>
</context>
<context>
    <name>PlayerFiles</name>
    <message>
        <source>the copy did not read back as the original</source>
        <translation>die Kopie stimmte beim Nachlesen nicht mit dem Original überein</translation>
    </message>
    <message>
        <source>Your Players Cannot Be Kept</source>
        <translation>Ihre Spieler können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>There is no folder to keep your players in: %1.</source>
        <translation>Es gibt keinen Ordner, in dem Ihre Spieler gespeichert werden können: %1.</translation>
    </message>
    <message>
        <source>Your players are kept in %1, but %2.</source>
        <translation>Ihre Spieler werden in %1 gespeichert, aber %2.</translation>
    </message>
    <message>
        <source>Your Players Are Kept Elsewhere</source>
        <translation>Ihre Spieler werden anderswo gespeichert</translation>
    </message>
    <message>
        <source>The game is installed in %1, where it keeps no files, so your players are kept in %2 from now on.</source>
        <translation>Das Spiel ist in %1 installiert, wo es keine Dateien ablegt, daher werden Ihre Spieler ab jetzt in %2 gespeichert.</translation>
    </message>
    <message>
        <source>The program&apos;s folder %1 cannot be written, so your players are kept in %2 from now on.</source>
        <translation>In den Ordner des Programms %1 kann nicht geschrieben werden, daher werden Ihre Spieler ab jetzt in %2 gespeichert.</translation>
    </message>
    <message>
        <source>Their files have been copied there.</source>
        <translation>Ihre Dateien wurden dorthin kopiert.</translation>
    </message>
    <message>
        <source>These files have been copied there: %1.</source>
        <translation>Diese Dateien wurden dorthin kopiert: %1.</translation>
    </message>
    <message>
        <source>These could not be copied (%1) and stay where they were for now: %2.<byte value="xd"/>The next start tries again.</source>
        <translation>Diese konnten nicht kopiert werden (%1) und bleiben vorerst, wo sie waren: %2.<byte value="xd"/>Beim nächsten Start wird es erneut versucht.</translation>
    </message>
    <message>
        <source>the players list would be larger than it may be</source>
        <translation>die Spielerliste würde größer als erlaubt</translation>
    </message>
    <message>
        <source>the players list did not read back as written</source>
        <translation>die Spielerliste stimmte beim Nachlesen nicht mit dem Geschriebenen überein</translation>
    </message>
    <message>
        <source>These players have been added to the players list there: %1.</source>
        <translation>Diese Spieler wurden dort in die Spielerliste aufgenommen: %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>You can play all the same, in memory alone: add a player, borrow at the ATM and play, but no file is written and nothing of this sitting is kept once you quit.</source>
        <translation><byte value="xd"/>Sie können trotzdem spielen, nur im Speicher: einen Spieler hinzufügen, am Geldautomaten leihen und spielen, aber es wird keine Datei geschrieben, und nichts von dieser Sitzung bleibt erhalten, wenn Sie das Spiel beenden.</translation>
    </message>
    <message>
        <source><byte value="xd"/>You can play all the same, in memory alone: the players kept there can be chosen and others added, but no file is written and nothing of this sitting is kept once you quit.</source>
        <translation><byte value="xd"/>Sie können trotzdem spielen, nur im Speicher: Die dort gespeicherten Spieler können gewählt und weitere hinzugefügt werden, aber es wird keine Datei geschrieben, und nichts von dieser Sitzung bleibt erhalten, wenn Sie das Spiel beenden.</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player Name Not Accepted</source>
        <translation>Spielername nicht angenommen</translation>
    </message>
    <message>
        <source>That name is too long to be a player name.<byte value="xd"/>Please choose a shorter name.</source>
        <translation>Dieser Name ist zu lang für einen Spielernamen.<byte value="xd"/>Bitte wählen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>That name cannot be used as a player name.<byte value="xd"/>A player name cannot contain %1.</source>
        <translation>Dieser Name kann nicht als Spielername verwendet werden.<byte value="xd"/>Ein Spielername darf kein %1 enthalten.</translation>
    </message>
    <message>
        <source>/ \ &quot; or control characters</source>
        <translation>/ \ &quot; oder Steuerzeichen</translation>
    </message>
</context>
<context>
    <name>PlayerSelection</name>
    <message>
        <source>The Record Could Not Be Brought Along</source>
        <translation>Der Spielstand konnte nicht mitgenommen werden</translation>
    </message>
    <message>
        <source>The record of %1 is still in %2 and could not be copied to %3 (%4).<byte value="xd"/>%1 has not been selected; the next start tries again.</source>
        <translation>Der Spielstand von %1 liegt noch in %2 und konnte nicht nach %3 kopiert werden (%4).<byte value="xd"/>%1 wurde nicht gewählt; beim nächsten Start wird es erneut versucht.</translation>
    </message>
    <message>
        <source>it could not be read there</source>
        <translation>er konnte dort nicht gelesen werden</translation>
    </message>
    <message>
        <source>The Record Could Not Be Read</source>
        <translation>Der Spielstand konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The record of %1 in %2 could not be read (%3), and it could not be kept aside (%4).<byte value="xd"/>The file has been left as it is, and %1 has not been selected.</source>
        <translation>Der Spielstand von %1 in %2 konnte nicht gelesen werden (%3), und er konnte nicht beiseitegelegt werden (%4).<byte value="xd"/>Die Datei wurde unverändert gelassen, und %1 wurde nicht gewählt.</translation>
    </message>
    <message>
        <source>A Damaged Record Was Kept</source>
        <translation>Beschädigter Spielstand beiseitegelegt</translation>
    </message>
    <message>
        <source>The record of %1 could not be read (%2).<byte value="xd"/>The file has been kept as %3.<byte value="xd"/>%1 starts again with a new record.</source>
        <translation>Der Spielstand von %1 konnte nicht gelesen werden (%2).<byte value="xd"/>Die Datei wurde als %3 beiseitegelegt.<byte value="xd"/>%1 beginnt mit einem neuen Spielstand.</translation>
    </message>
    <message>
        <source>The Game History Could Not Be Brought Along</source>
        <translation>Der Spielverlauf konnte nicht mitgenommen werden</translation>
    </message>
    <message>
        <source>The game history of %1 in %2 could not be copied to %3 (%4).<byte value="xd"/>It stays where it is; your record is not touched by this.</source>
        <translation>Der Spielverlauf von %1 in %2 konnte nicht nach %3 kopiert werden (%4).<byte value="xd"/>Er bleibt, wo er ist; Ihr Spielstand bleibt davon unberührt.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>there is no home folder (HOME), and no XDG_DATA_HOME either</source>
        <translation>es gibt keinen Home-Ordner (HOME) und auch kein XDG_DATA_HOME</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>ProgramState</name>
    <message>
        <source>The Record Was Not Saved</source>
        <translation>Der Spielstand wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The History Was Not Saved</source>
        <translation>Der Spielverlauf wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Your record could not be saved to %1:<byte value="xd"/>%2</source>
        <translation>Ihr Spielstand konnte nicht in %1 gespeichert werden:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The History Could Not Be Read</source>
        <translation>Der Spielverlauf konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The game history of %1 in %2 could not be read (%3), and it could not be kept aside (%4).<byte value="xd"/>The file has been left as it is; your record is not touched by this.</source>
        <translation>Der Spielverlauf von %1 in %2 konnte nicht gelesen werden (%3) und konnte nicht beiseitegelegt werden (%4).<byte value="xd"/>Die Datei bleibt, wie sie ist; Ihr Spielstand bleibt davon unberührt.</translation>
    </message>
    <message>
        <source>A Damaged History Was Kept</source>
        <translation>Beschädigter Spielverlauf beiseitegelegt</translation>
    </message>
    <message>
        <source>The game history of %1 in %2 could not be read (%3).<byte value="xd"/>The file has been kept as %4.<byte value="xd"/>The history starts again with the next game; your record is not touched by this.</source>
        <translation>Der Spielverlauf von %1 in %2 konnte nicht gelesen werden (%3).<byte value="xd"/>Die Datei wurde als %4 beiseitegelegt.<byte value="xd"/>Der Spielverlauf beginnt mit dem nächsten Spiel neu; Ihr Spielstand bleibt davon unberührt.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Your game goes on; it will be saved again when you leave the game or quit.</source>
        <translation><byte value="xd"/><byte value="xd"/>Sie können weiterspielen; der Spielstand wird erneut gespeichert, wenn Sie den Spielschein verlassen oder das Spiel beenden.</translation>
    </message>
    <message>
        <source>Your game history could not be saved to %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Your game goes on, and your record is saved apart from the history; the games after this one are added to the history once it can be written again.</source>
        <translation>Ihr Spielverlauf konnte nicht in %1 gespeichert werden:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Sie können weiterspielen, und Ihr Spielstand wird unabhängig vom Spielverlauf gespeichert; die folgenden Spiele kommen in den Spielverlauf, sobald er wieder geschrieben werden kann.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Your game goes on; it will be saved again after the next game, and when you leave the game or quit.</source>
        <translation><byte value="xd"/><byte value="xd"/>Sie können weiterspielen; der Spielstand wird nach dem nächsten Spiel erneut gespeichert und auch, wenn Sie den Spielschein verlassen oder das Spiel beenden.</translation>
    </message>
    <message>
        <source>Choose another player without saving it?</source>
        <translation>Einen anderen Spieler wählen, ohne den Spielstand zu speichern?</translation>
    </message>
    <message>
        <source>Quit without saving it?</source>
        <translation>Spiel beenden, ohne den Spielstand zu speichern?</translation>
    </message>
    <message>
        <source>Your game history %1 could not be added to (%2).<byte value="xd"/>The file has been kept as %3.<byte value="xd"/>The history starts again with the game just played; your record is not touched by this.</source>
        <translation>Ihr Spielverlauf %1 konnte nicht fortgeschrieben werden (%2).<byte value="xd"/>Die Datei wurde als %3 beiseitegelegt.<byte value="xd"/>Der Spielverlauf beginnt mit dem eben gespielten Spiel neu; Ihr Spielstand bleibt davon unberührt.</translation>
    </message>
    <message>
        <source>Nothing Was Kept</source>
        <translation>Nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>Nothing of this sitting was kept: the game could write no files, so the players added, their credits, loans, games and statistics end with it.</source>
        <translation>Von dieser Sitzung wurde nichts gespeichert: Das Spiel konnte keine Dateien schreiben, daher enden die hinzugefügten Spieler, ihre Credits, Kredite, Spiele und Statistiken mit ihr.</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>only %1 of its %2 values could be read</source>
        <translation>nur %1 seiner %2 Werte ließen sich lesen</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>%1, and it could not be kept aside: %2</source>
        <translation>%1, und die Datei konnte nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>the players list would be larger than it may be</source>
        <translation>die Spielerliste würde größer als erlaubt</translation>
    </message>
</context>
<context>
    <name>Round</name>
    <message>
        <source>Good Luck!</source>
        <translation>Viel Glück!</translation>
    </message>
    <message>
        <source>Drawing Keno Ball Number  %1</source>
        <translation>Ziehung läuft: Kugel %1 von 20</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>es ist ein Verweis auf eine andere Datei</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>es ist größer als %1</translation>
    </message>
    <message>
        <source>the name of the kept file would be too long</source>
        <translation>der Name der aufbewahrten Datei wäre zu lang</translation>
    </message>
    <message>
        <source>too many damaged copies are kept already</source>
        <translation>es werden schon zu viele beschädigte Kopien aufbewahrt</translation>
    </message>
    <message>
        <source>it is not a file of this kind that the game writes</source>
        <translation>es ist keine Datei der Art, die das Spiel schreibt</translation>
    </message>
    <message>
        <source>no folder is named for it</source>
        <translation>für sie ist kein Ordner angegeben</translation>
    </message>
    <message>
        <source>the game keeps no files in this sitting</source>
        <translation>das Spiel speichert in dieser Sitzung keine Dateien</translation>
    </message>
</context>
<context>
    <name>Settlement</name>
    <message>
        <source>Winner Paid............. %1</source>
        <translation>Gewinn ausgezahlt....... %1</translation>
    </message>
    <message>
        <source>   Game Over </source>
        <translation>   Kein Gewinn </translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound off (M turns it on)</source>
        <translation>Ton aus (M schaltet ihn ein)</translation>
    </message>
    <message>
        <source>Sound on (M turns it off)</source>
        <translation>Ton an (M schaltet ihn aus)</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <source>Slowest</source>
        <translation>Zeitlupe</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Vantaro is already running on the players kept in %1.<byte value="xd"/>Go on playing there; this copy ends without changing their files.</source>
        <translation>Vantaro läuft bereits mit den Spielern, die in %1 gespeichert sind.<byte value="xd"/>Spielen Sie dort weiter; diese zweite Kopie endet, ohne ihre Dateien zu ändern.</translation>
    </message>
    <message>
        <source>Vantaro Is Already Running</source>
        <translation>Vantaro läuft bereits</translation>
    </message>
    <message>
        <source>In %1 the game found %2 in place of its lock file %3.<byte value="xd"/>It has been moved aside as %4, and the game has made its own lock file there.</source>
        <translation>In %1 hat das Spiel %2 an der Stelle seiner Sperrdatei %3 gefunden.<byte value="xd"/>Das wurde als %4 beiseitegelegt, und das Spiel hat dort seine eigene Sperrdatei angelegt.</translation>
    </message>
    <message>
        <source>The Lock File Was Moved Aside</source>
        <translation>Die Sperrdatei wurde beiseitegelegt</translation>
    </message>
</context>
<context>
    <name>StatsTable</name>
    <message>
        <source>Displaying Stats for All Numbers Played</source>
        <translation>Statistik aller Spiele</translation>
    </message>
    <message>
        <source>Displaying Stats for %1 Numbers Played</source>
        <translation>Statistik der Spiele mit %1 gewählten Zahlen</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gew.</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verl.</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>Ges.</translation>
    </message>
</context>
<context>
    <name>TileName</name>
    <message>
        <source>Number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>Number %1, wild ball</source>
        <translation>Zahl %1, Joker-Kugel</translation>
    </message>
    <message>
        <source>Number %1, picked</source>
        <translation>Zahl %1, gewählt</translation>
    </message>
    <message>
        <source>Number %1, hit</source>
        <translation>Zahl %1, Treffer</translation>
    </message>
    <message>
        <source>Number %1, drawn</source>
        <translation>Zahl %1, gezogen</translation>
    </message>
</context>
<context>
    <name>WavePlayer</name>
    <message>
        <source>Please check the spelling of the ID or TYPE.</source>
        <translation>Bitte prüfen Sie die Schreibweise von ID und TYPE.</translation>
    </message>
</context>
<context>
    <name>frmAuto</name>
    <message>
        <source>Auto Play</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Current Credits :</source>
        <translation>Aktuelle Credits :</translation>
    </message>
    <message>
        <source>Maximum Number of Plays :</source>
        <translation>Höchstzahl Spiele :</translation>
    </message>
    <message>
        <source>Desired Number of Plays :</source>
        <translation>Gewünschte Spiele :</translation>
    </message>
    <message>
        <source>Auto &amp;Play</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>frmBankBal</name>
    <message>
        <source>Your Current Bank Balance For Quorvan&apos;s Vantaro!</source>
        <translation>Ihr aktueller Kontostand bei Quorvans Vantaro!</translation>
    </message>
    <message>
        <source>Current Cash on Hand</source>
        <translation>Aktuelles Bargeld</translation>
    </message>
    <message>
        <source>Loans From Bank To Date</source>
        <translation>Bisherige Kredite der Bank</translation>
    </message>
    <message>
        <source>Current Bank Balance</source>
        <translation>Aktueller Kontostand</translation>
    </message>
    <message>
        <source>&lt;---- Exit</source>
        <translation>&lt;---- Zurück</translation>
    </message>
</context>
<context>
    <name>frmCard</name>
    <message>
        <source>Wins %1
%2</source>
        <extracomment>%1 the chance of any win, %2 what the table pays back</extracomment>
        <translation>Gewinnchance %1
%2</translation>
    </message>
    <message>
        <source>Marking card %1 (keys 1 to 4)
The whole ticket wins %2
%3</source>
        <extracomment>%1 the card being marked; %2 the chance that the whole ticket pays anything, %3 what it pays back</extracomment>
        <translation>Spielschein %1 wird markiert (Tasten 1 bis 4)
Gewinnchance aller Spielscheine: %2
%3</translation>
    </message>
    <message>
        <source>nothing: no card plays</source>
        <translation>keine, kein Spielschein spielt mit</translation>
    </message>
    <message>
        <source>Hits/win</source>
        <extracomment>before each card&apos;s number with its hits and its win, &quot;1: 3/45&quot;, after a game of several cards</extracomment>
        <translation>Treffer/Gewinn</translation>
    </message>
</context>
<context>
    <name>frmCashMachine</name>
    <message>
        <source>&lt;---- Get Some Cash</source>
        <translation>&lt;---- Geld abheben</translation>
    </message>
    <message>
        <source>&lt;---- Check Account Balance</source>
        <translation>&lt;---- Kontostand abfragen</translation>
    </message>
    <message>
        <source>&lt;---- I Am Done For Now</source>
        <translation>&lt;---- Das war&apos;s fürs Erste</translation>
    </message>
    <message>
        <source>&lt;---- Cancel</source>
        <translation>&lt;---- Abbrechen</translation>
    </message>
    <message>
        <source>Welcome to The Bank of Quorvan&apos;s Vantaro!</source>
        <translation>Willkommen bei der Bank von Quorvans Vantaro!</translation>
    </message>
    <message>
        <source>Please Select Transaction</source>
        <translation>Bitte Vorgang wählen</translation>
    </message>
</context>
<context>
    <name>frmOddsChart</name>
    <message>
        <source>Your Hits Against the Odds</source>
        <translation>Ihre Treffer im Vergleich zur Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>%1 Numbers Played</source>
        <translation>Spiele mit %1 gewählten Zahlen</translation>
    </message>
    <message>
        <source>All Numbers Played</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Every game is drawn at random: the more games you play, the closer your bars come to the odds.</source>
        <translation>Jede Ziehung ist zufällig: Je mehr Sie spielen, desto näher kommen Ihre Balken der Wahrscheinlichkeit.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>&amp;Create New Player</source>
        <translation>Neuen Spieler &amp;anlegen</translation>
    </message>
    <message>
        <source>&amp;Add New Player</source>
        <translation>Spieler &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Select A Player</source>
        <translation>&amp;Spieler wählen</translation>
    </message>
    <message>
        <source>Double Click On Player To Select</source>
        <translation>Zum Wählen Spieler doppelklicken</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Oder</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>The players list %1 could not be read:<byte value="xd"/>%2</source>
        <translation>Die Spielerliste %1 konnte nicht gelesen werden:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The players list %1 could not be read (%2).<byte value="xd"/>The file has been kept as %3, and the list starts again empty.</source>
        <translation>Die Spielerliste %1 konnte nicht gelesen werden (%2).<byte value="xd"/>Die Datei wurde als %3 beiseitegelegt, und die Liste beginnt wieder leer.</translation>
    </message>
    <message>
        <source>The Players List Could Not Be Read</source>
        <translation>Die Spielerliste konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The Player Was Not Added</source>
        <translation>Der Spieler wurde nicht hinzugefügt</translation>
    </message>
    <message>
        <source>%1 could not be added to the players list %2:<byte value="xd"/>%3</source>
        <translation>%1 konnte nicht in die Spielerliste %2 aufgenommen werden:<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>New Player Added to List</source>
        <translation>Neuer Spieler in die Liste aufgenommen</translation>
    </message>
    <message>
        <source>%1 has been added to the players list.<byte value="xd"/>You must now select a player to use for the game.</source>
        <translation>%1 wurde in die Spielerliste aufgenommen.<byte value="xd"/>Wählen Sie jetzt einen Spieler für das Spiel.</translation>
    </message>
</context>
<context>
    <name>frmRecall</name>
    <message>
        <source>Game Recall</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>No games kept yet: every game you play from now on is kept here.</source>
        <translation>Noch keine Spiele gespeichert: Jedes Spiel, das Sie von jetzt an spielen, wird hier gespeichert.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Zahlentafel</translation>
    </message>
    <message>
        <source>&amp;Credits</source>
        <translation>&amp;Credits</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erstes</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Voriges</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letztes</translation>
    </message>
    <message>
        <source>Game %1 of %2</source>
        <translation>Spiel %1 von %2</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Balls in the order drawn</source>
        <translation>Kugeln in der Reihenfolge der Ziehung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Credits after</source>
        <translation>Credits danach</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Auto play</source>
        <extracomment>How a game was played, after &quot;Played by&quot;: by an auto play series.</extracomment>
        <translation>per Autostart</translation>
    </message>
    <message>
        <source>You</source>
        <extracomment>How a game was played, after &quot;Played by&quot;: by the player&apos;s own hand.</extracomment>
        <translation>von Hand</translation>
    </message>
    <message>
        <source>Ball %1: %2</source>
        <translation>%1. Kugel: %2</translation>
    </message>
    <message>
        <source>Count the draws of</source>
        <translation>Gezählte Spiele</translation>
    </message>
    <message>
        <source>Last &amp;10</source>
        <translation>Letzte &amp;10</translation>
    </message>
    <message>
        <source>Last 1&amp;00</source>
        <translation>Letzte 1&amp;00</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>the last game</source>
        <translation>Im letzten Spiel</translation>
    </message>
    <message>
        <source>the last %1 games</source>
        <translation>In den letzten %1 Spielen</translation>
    </message>
    <message>
        <source>Over %1 each number is expected %2 times: a quarter of the games.</source>
        <translation>%1 wird jede Zahl %2-mal erwartet: in einem Viertel der Spiele.</translation>
    </message>
    <message>
        <source>Drawn most often</source>
        <translation>Am häufigsten gezogen</translation>
    </message>
    <message>
        <source>Drawn least often</source>
        <translation>Am seltensten gezogen</translation>
    </message>
    <message>
        <source>Every number has the same chance in every game: 20 of the 80 are drawn, 1 in 4. The balls have no memory: past draws do not change the next one, and no number is ever due.</source>
        <translation>Jede Zahl hat in jedem Spiel dieselbe Chance: 20 der 80 werden gezogen, 1 von 4. Die Kugeln haben kein Gedächtnis: Frühere Ziehungen ändern nichts an der nächsten, und keine Zahl ist je überfällig.</translation>
    </message>
    <message numerus="yes">
        <source>Hits</source>
        <comment>after the count of hits</comment>
        <translation>
            <numerusform>Treffer</numerusform>
            <numerusform>Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 times</source>
        <comment>how often a number was drawn</comment>
        <translation>
            <numerusform>%1-mal</numerusform>
            <numerusform>%1-mal</numerusform>
        </translation>
    </message>
    <message>
        <source>Darkest: drawn %1; brightest: %2.</source>
        <translation>Am dunkelsten: %1 gezogen; am hellsten: %2.</translation>
    </message>
    <message>
        <source>Card shown (1 to 4)</source>
        <translation>Gezeigter Spielschein (1 bis 4)</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Now Loading.......................</source>
        <translation>Wird geladen.......................</translation>
    </message>
    <message>
        <source>Windows 95/98/ME</source>
        <translation>Windows 95/98/ME</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>Keno for the Linux desktop</source>
        <translation>Keno für den Linux-Desktop</translation>
    </message>
    <message>
        <source>Good luck at the card!</source>
        <translation>Viel Glück beim Spiel!</translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <source> Vantaro by Quorvan</source>
        <translation> Vantaro von Quorvan</translation>
    </message>
    <message>
        <source>SELECT A GAME</source>
        <translation>SPIEL WÄHLEN</translation>
    </message>
    <message>
        <source>Starting A Game</source>
        <translation>Ein Spiel beginnen</translation>
    </message>
    <message>
        <source>1. Select a Player</source>
        <translation>1. Spieler wählen</translation>
    </message>
    <message>
        <source>2. Go to ATM For Money?</source>
        <translation>2. Zum Geldautomaten?</translation>
    </message>
    <message>
        <source>3. Select Game</source>
        <translation>3. Spiel wählen</translation>
    </message>
    <message>
        <source>Player :</source>
        <translation>Spieler :</translation>
    </message>
    <message>
        <source>Cash  :</source>
        <translation>Geld  :</translation>
    </message>
    <message>
        <source>&amp;Quit Game</source>
        <translation>Spiel &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;ATM Machine</source>
        <translation>&amp;Geldautomat</translation>
    </message>
    <message>
        <source>&amp;Select a Player</source>
        <translation>&amp;Spieler wählen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>frmStats</name>
    <message>
        <source>Won</source>
        <translation>Gew.</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verl.</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>Ges.</translation>
    </message>
    <message>
        <source>Total Numbers Hit</source>
        <translation>Anzahl Spiele</translation>
    </message>
    <message>
        <source>Percent of Hits</source>
        <translation>% der Spiele</translation>
    </message>
    <message>
        <source>Total Credits Bet</source>
        <translation>Credits gesetzt</translation>
    </message>
    <message>
        <source>Total Credits Won</source>
        <translation>Credits gewonnen</translation>
    </message>
    <message>
        <source>Percent of Wins</source>
        <translation>% der Gewinne</translation>
    </message>
    <message>
        <source>Credits Won/Lost</source>
        <translation>Saldo Credits</translation>
    </message>
    <message>
        <source>Total Dollars Won/Lost</source>
        <translation>Saldo in Dollar</translation>
    </message>
    <message>
        <source>Select Numbers Picked</source>
        <translation>Anzahl gewählter Zahlen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <source>Chart of your hits against the odds</source>
        <translation>Grafik: Ihre Treffer im Vergleich zur Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>Statistik löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>You Are About To Clear Your Stats!</source>
        <translation>Sie sind dabei, Ihre Statistik zu löschen!</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Clear Your Statistics?</source>
        <translation>Möchten Sie Ihre Statistik wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>&amp;Money</source>
        <translation>&amp;Geld</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>Te&amp;mpo</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Einsatz</translation>
    </message>
    <message>
        <source>The &amp;Games</source>
        <translation>&amp;Die Spiele</translation>
    </message>
    <message>
        <source>S&amp;tats</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>New &amp;Card</source>
        <translation>Zahlen &amp;wählen</translation>
    </message>
    <message>
        <source>E&amp;dit Card</source>
        <translation>Zahlen &amp;ändern</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <translation>&amp;Autostart</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Übersicht</translation>
    </message>
    <message>
        <source>Ab&amp;out</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
</TS>
