#pragma once

#include "system/BackgroundWriter.h"
#include "widgets/WavePlayer.h"
#include "core/PlayedGame.h"
#include "core/PlayerRecord.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class MessageBoxes;
struct SaveResult;
class Pacing;
class QWidget;
class RandomSource;
class SoundOutput;

// The outside things the game talks to; the program uses the real ones, a test its own.
struct Seams
{
    MessageBoxes& messages;
    SoundOutput& sound;
    RandomSource& random;
    Pacing& pacing;
};

// What the screens share for the whole run: the session (the current player and record), the
// seams, the sounds, the record's writer and the blink clock. Screens get it passed in; a test
// builds a fresh one. The card in play is the round's own.
//
// In a sitting in memory (SafeFile::inMemory) every save below keeps the record, and the games,
// here instead of in files: nothing is written, so no save fails and nothing asks about one.
// Choosing a player again in the sitting finds the record as it was left.
class ProgramState
{
public:
    explicit ProgramState(const Seams& seams);

    MessageBoxes& messages;
    RandomSource& random;
    Pacing& pacing;
    WavePlayer sounds;
    BackgroundWriter recordWriter;

    PlayerRecordTable PlayerRecord;
    QString CurrentPlayer;

    // The players added in a sitting in memory, which no roster holds; listed after the roster's.
    QStringList playersInMemory;

    int BlinkCount = 0;


    // Advances the blink counter shared by the start screen's hints and the game screen: 1..10.
    void advanceBlink();

    // In a sitting in memory: PlayerRecord := the record of CurrentPlayer as the sitting last saved
    // it. False, and PlayerRecord untouched, where it saved none of that player.
    bool loadRecordKeptInMemory();

    // Writes the record of CurrentPlayer; before a player is chosen nothing is written, by this
    // save or any other. A failed save is said in a box naming the file and the reason; the
    // record stays in memory. then runs once the user has been told, or at once.
    bool saveRecord(QWidget* owner, std::function<void()> then = {});

    // Saves the record of CurrentPlayer, as it is now, without waiting for the disk: after a game,
    // a loan or cleared statistics, so that a kill loses at most the game being drawn. A failure is
    // said once, over owner, until a save succeeds again. Nothing is saved before a player is chosen.
    void saveRecordSoon(QWidget* owner);

    // Waits until the record saves already asked for are on the disk.
    void waitForSaves();

    // The kept games of CurrentPlayer, oldest first: read from the history file the first time
    // they are asked for after the player was chosen (a damaged file is told over owner, once),
    // with the games held back from it until their record is saved, then kept up to date by every
    // game saved. Empty before a player is chosen.
    const QList<PlayedGame>& history(QWidget* owner);

    // After a settled game: the game joins the history, and the record, then the history, are
    // saved as saveRecordSoon saves. In that order: a kill between the two leaves the game in the
    // record and not in the history, never in the history alone. While the record's saves fail
    // the game's line is held back, and it is added with the next save of the record that
    // succeeds; a record given up (another player chosen, or the program quit, without it) takes
    // the lines held with it. What stands in the history's place and is no history is kept aside
    // by the first game that meets it, and told over owner.
    void saveGameSoon(QWidget* owner, const PlayedGame& game);

    // Before another player replaces the current one: the current record is saved; when that
    // fails, the user is asked whether to change players without it (go) or not (stay).
    void saveRecordBeforeChangingPlayer(QWidget* owner, std::function<void()> go, std::function<void()> stay);

    // Saving on the way out of the program: when the save fails, the user is asked whether to end
    // without it (quit) or to go on playing (stay). A sitting in memory has nothing to save: a box
    // says that nothing of it was kept, and quit runs once it is closed.
    void saveRecordBeforeQuitting(QWidget* owner, std::function<void()> quit, std::function<void()> stay);

    // One last save when the program must end now, with no one to ask: a failure leaves the last
    // good save as it is.
    void lastSave();

private:
    // Every save that must be over before the next one, which the player waits for.
    SaveResult saveNow();
    // Saves now; when that fails, asks the question over owner: Yes goes on without the save.
    void saveOrAsk(QWidget* owner, const QString& question, std::function<void()> go, std::function<void()> stay);
    // What the user has been told of the saves of one file, the record's or the history's: a
    // failure is told once, until a save of that file succeeds again.
    struct SaveNews
    {
        quint64 settled = 0;  // saves up to this number have been reported already
        bool failureShown = false;
        std::optional<quint64> failureBox;  // the box of a failed save during play, while it is up
    };
    void backgroundSaveEnded(quint64 number, const QString& file, bool saved, const QString& reason);
    // A save has succeeded: a failure is told again the next time, and the box that told the
    // last one, where it is still up, goes.
    void savesWorkAgain(SaveNews& news);
    void saveHistorySoon(const PlayedGame& game);
    void historyKeptAside(const QString& file, const QString& keptAs, const QString& reason);
    // The games in memory cut back as the file is.
    void keepAsTheFileDoes();

    // What a sitting in memory keeps in place of the files, by the name of the player's record
    // file (the names that share a file share these): the record as last saved, the games played.
    QHash<QString, PlayerRecordTable> m_recordsInMemory;
    QHash<QString, QList<PlayedGame>> m_gamesInMemory;

    QString m_historyOf;  // the player whose games m_history holds; empty before they are read
    QList<PlayedGame> m_history;
    QPointer<QWidget> m_saveOwner;
    SaveNews m_recordNews;
    SaveNews m_historyNews;
};
