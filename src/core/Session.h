#pragma once

#include "core/HistoryFile.h"
#include "core/PlayedGame.h"
#include "core/PlayerRecord.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class BackgroundWriter;
struct LoadResult;
struct SaveResult;

// The sitting of the current player: who plays, their record and its credits, the games kept, and
// the saves of record and history. Every change of these goes through here and is announced;
// what the user is told of a save is announced too, for the screens to show.
//
// In a sitting in memory (SafeFile::inMemory) every save below keeps the record, and the games,
// here instead of in files: nothing is written, so no save fails and nothing asks about one.
// Choosing a player again in the sitting finds the record as it was left.
class Session : public QObject
{
    Q_OBJECT
public:
    // What the user is to be told of the saves and the history.
    struct News
    {
        enum Kind {
            RecordNotSaved,     // a save during play failed; file and reason
            HistoryNotSaved,    // a game could not be added to the history; file and reason
            HistoryKeptAside,   // the history file was no history: kept as keptAs; file and reason
            HistoryUnreadable,  // the history could not be read; player, file, reason, keptAs or notKeptReason
        };
        Kind kind;
        QString file;
        QString reason;
        QString keptAs;
        QString notKeptReason;
        QString player;
    };

    explicit Session(BackgroundWriter& writer, QObject* parent = nullptr);

    // The player chosen; empty before one is.
    const QString& player() const { return m_player; }
    const PlayerRecordTable& record() const { return m_record; }
    qint64 credits() const { return m_record.credits(); }

    void setPlayer(const QString& player);
    void setRecord(const PlayerRecordTable& record);
    void setCell(int column, int row, qint64 value);
    void setCredits(qint64 credits) { setCell(PlayerRecordTable::CreditsColumn, PlayerRecordTable::StatsRow, credits); }
    void setBet(int bet) { setCell(PlayerRecordTable::BetColumn, PlayerRecordTable::StatsRow, bet); }
    void setSpeedLevel(int level) { setCell(PlayerRecordTable::SpeedColumn, PlayerRecordTable::StatsRow, level); }
    // Any other change of the record: change works on the record, which is announced after.
    template<typename Change>
    auto changeRecord(Change&& change)
    {
        const RecordWatch watch(*this);
        return change(m_record);
    }

    // The players added in a sitting in memory, which no roster holds; listed after the roster's.
    const QStringList& playersInMemory() const { return m_playersInMemory; }
    void addPlayerInMemory(const QString& player);

    // The record := the player's record file as loadRecord reads it.
    LoadResult readRecordFile();

    // In a sitting in memory: the record := the record of the player as the sitting last saved it.
    // False, and the record untouched, where it saved none of that player.
    bool loadRecordKeptInMemory();

    // Writes the record of the player and waits for it; before a player is chosen nothing is
    // written, by this save or any other, and it counts as saved.
    SaveResult saveRecord();

    // Saves the record, as it is now, without waiting for the disk: after a game, a loan or
    // cleared statistics, so that a kill loses at most the game being drawn. A failure is told
    // once, until a save succeeds again, to the asker of the latest save.
    void saveRecordSoon(QObject* asker);

    // After a settled game: the game joins the history, and the record, then the history, are
    // saved as saveRecordSoon saves. In that order: a kill between the two leaves the game in the
    // record and not in the history, never in the history alone. While the record's saves fail
    // the game's line is held back, and it is added with the next save of the record that
    // succeeds; a record given up (dropUnsavedGames) takes the lines held with it. What stands in
    // the history's place and is no history is kept aside by the first game that meets it.
    void saveGameSoon(const PlayedGame& game, QObject* asker);

    // The record will never hold the games its failed saves held back: they never join the
    // history either.
    void dropUnsavedGames(const QString& recordFile);

    // Waits until the saves already asked for are on the disk.
    void waitForSaves();

    // The kept games of the player, oldest first: read from the history file the first time they
    // are asked for after the player was chosen (a damaged file is told to asker, once), with the
    // games held back from it until their record is saved, then kept up to date by every game
    // saved. Empty before a player is chosen.
    const QList<PlayedGame>& history(QObject* asker);

signals:
    void playerChanged();
    void recordChanged();
    void creditsChanged(qint64 credits);
    // News for the user, for the screen of asker (null where that screen is gone or there was none).
    void told(const Session::News& news, QObject* asker);
    // A save of the record (or of the history) succeeded: what told of its failure no longer holds.
    void savesWorkAgain(bool history);

private:
    // Announces what a change of the record changed, once it is over.
    class RecordWatch
    {
    public:
        explicit RecordWatch(Session& session);
        ~RecordWatch();
        RecordWatch(const RecordWatch&) = delete;
        RecordWatch& operator=(const RecordWatch&) = delete;

    private:
        Session& m_session;
        PlayerRecordTable m_before;
    };

    // What the user has been told of the saves of one file, the record's or the history's: a
    // failure is told once, until a save of that file succeeds again.
    struct SaveNews
    {
        quint64 settled = 0;  // saves up to this number have been reported already
        bool failureShown = false;
    };
    void backgroundSaveEnded(quint64 number, const QString& file, bool saved, const QString& reason);
    void worksAgain(SaveNews& news, bool history);
    void saveHistorySoon(const PlayedGame& game);
    void historyKeptAside(const QString& file, const QString& keptAs, const QString& reason);
    // The games in memory cut back as the file is.
    void keepAsTheFileDoes();

    BackgroundWriter& m_writer;
    QString m_player;
    PlayerRecordTable m_record;
    QStringList m_playersInMemory;

    // What a sitting in memory keeps in place of the files, by the name of the player's record
    // file (the names that share a file share these): the record as last saved, the games played.
    QHash<QString, PlayerRecordTable> m_recordsInMemory;
    QHash<QString, QList<PlayedGame>> m_gamesInMemory;

    QString m_historyOf;  // the player whose games m_history holds; empty before they are read
    QList<PlayedGame> m_history;
    QPointer<QObject> m_asker;  // of the latest save during play
    SaveNews m_recordNews;
    SaveNews m_historyNews;
};
