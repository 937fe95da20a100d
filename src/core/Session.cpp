#include "Session.h"

#include "core/RecordFile.h"
#include "system/BackgroundWriter.h"
#include "system/SafeFile.h"

Session::Session(BackgroundWriter& writer, QObject* parent)
    : QObject(parent)
    , m_writer(writer)
{
    connect(&m_writer, &BackgroundWriter::written, this,
            [this](quint64 number, const QString& file, bool saved, const QString& reason) {
                backgroundSaveEnded(number, file, saved, reason);
            });
    connect(&m_writer, &BackgroundWriter::keptAside, this,
            [this](quint64, const QString& file, const QString& keptAs, const QString& reason) {
                historyKeptAside(file, keptAs, reason);
            });
}

// ---- The player and the record ------------------------------------------------------------------

Session::RecordWatch::RecordWatch(Session& session)
    : m_session(session)
    , m_before(session.m_record)
{
}

Session::RecordWatch::~RecordWatch()
{
    if (m_session.m_record == m_before)
        return;
    emit m_session.recordChanged();
    if (m_session.m_record.credits() != m_before.credits())
        emit m_session.creditsChanged(m_session.m_record.credits());
}

void Session::setPlayer(const QString& player)
{
    if (m_player == player)
        return;
    m_player = player;
    emit playerChanged();
}

void Session::setRecord(const PlayerRecordTable& record)
{
    changeRecord([&record](PlayerRecordTable& kept) { kept = record; });
}

void Session::setCell(int column, int row, qint64 value)
{
    changeRecord([=](PlayerRecordTable& kept) { kept(column, row) = value; });
}

void Session::addPlayerInMemory(const QString& player) { m_playersInMemory.append(player); }

LoadResult Session::readRecordFile()
{
    return changeRecord([this](PlayerRecordTable& record) { return loadRecord(record, m_player); });
}

bool Session::loadRecordKeptInMemory()
{
    const auto kept = m_recordsInMemory.constFind(RecordFile::fileName(m_player));
    if (kept == m_recordsInMemory.constEnd())
        return false;
    setRecord(*kept);
    return true;
}

// ---- Saving -------------------------------------------------------------------------------------

SaveResult Session::saveRecord()
{
    // Without a player there is no record of anyone to keep: no file is written.
    if (m_player.isEmpty())
        return {true, {}, {}};
    const QString file = RecordFile::path(m_player);
    if (SafeFile::inMemory()) {
        m_recordsInMemory.insert(RecordFile::fileName(m_player), m_record);
        return {true, file, {}};
    }
    // By the writer, which then adds the games held back from the history, should it succeed.
    const SafeFile::Outcome written = m_writer.writeNow(file, RecordFile::format(m_record));
    SaveResult result{written.done, file, written.reason};
    // Whatever the record's saves before this one found, this one is the player's news now.
    m_recordNews.settled = m_writer.lastNumber();
    if (result.saved)
        worksAgain(m_recordNews, false);
    return result;
}

void Session::worksAgain(SaveNews& news, bool history)
{
    news.failureShown = false;
    emit savesWorkAgain(history);
}

void Session::saveRecordSoon(QObject* asker)
{
    if (m_player.isEmpty())
        return;
    if (SafeFile::inMemory()) {
        saveRecord();
        return;
    }
    m_asker = asker;
    m_writer.write(RecordFile::path(m_player), RecordFile::format(m_record));
}

void Session::waitForSaves() { m_writer.waitUntilWritten(); }

const QList<PlayedGame>& Session::history(QObject* asker)
{
    if (m_player.isEmpty()) {
        m_historyOf.clear();
        m_history.clear();
    } else if (m_historyOf != m_player) {
        // The games of this sitting may still be on their way to the file.
        waitForSaves();
        HistoryLoad load = loadHistory(m_player);
        m_history = std::move(load.games);
        // And those whose record is not saved yet are held back from it: they are the record's
        // in memory all the same.
        const QByteArray held = m_writer.heldLines(HistoryFile::path(m_player));
        if (!held.isEmpty())
            m_history += HistoryFile::parse(HistoryFile::headerOfSeveral() + held).games;
        // In a sitting in memory, those it played follow what the file holds.
        m_history += m_gamesInMemory.value(RecordFile::fileName(m_player));
        keepAsTheFileDoes();
        m_historyOf = m_player;
        // A history that could not be kept aside is told once, as a failed save of it is.
        if (load.status == HistoryStatus::Damaged && !(load.keptAs.isEmpty() && m_historyNews.failureShown)) {
            if (load.keptAs.isEmpty())
                m_historyNews.failureShown = true;
            emit told({News::HistoryUnreadable, HistoryFile::path(m_player), load.reason, load.keptAs,
                       load.notKeptReason, m_player},
                      asker);
        }
    }
    return m_history;
}

void Session::keepAsTheFileDoes()
{
    if (m_history.size() > HistoryFile::CompactAbove)
        m_history.remove(0, m_history.size() - HistoryFile::KeptGames);
}

void Session::saveGameSoon(const PlayedGame& game, QObject* asker)
{
    if (m_player.isEmpty())
        return;
    // Games of a history not read yet are read with it from the file.
    if (m_historyOf == m_player) {
        m_history.append(game);
        keepAsTheFileDoes();
    }
    if (SafeFile::inMemory()) {
        QList<PlayedGame>& games = m_gamesInMemory[RecordFile::fileName(m_player)];
        games.append(game);
        if (games.size() > HistoryFile::CompactAbove)
            games.remove(0, games.size() - HistoryFile::KeptGames);
        saveRecord();
        return;
    }
    saveRecordSoon(asker);
    saveHistorySoon(game);
}

void Session::saveHistorySoon(const PlayedGame& game)
{
    // The record is the book of the credits: a game joins the history only once a save of the
    // record holds it, so that the history is never ahead of the record.
    m_writer.append(HistoryFile::path(m_player), HistoryFile::formatLine(game), HistoryFile::linesFor(game),
                    RecordFile::path(m_player));
}

void Session::dropUnsavedGames(const QString& recordFile)
{
    m_writer.dropHeld(recordFile);
    m_historyOf.clear();
}

void Session::historyKeptAside(const QString& file, const QString& keptAs, const QString& reason)
{
    // The games read from it are no longer the file's: the history is read again when next asked for.
    if (!m_historyOf.isEmpty() && HistoryFile::path(m_historyOf) == file)
        m_historyOf.clear();
    emit told({News::HistoryKeptAside, file, reason, keptAs, {}, {}}, m_asker);
}

void Session::backgroundSaveEnded(quint64 number, const QString& file, bool saved, const QString& reason)
{
    const bool history = HistoryFile::isHistoryFileName(file);
    SaveNews& news = history ? m_historyNews : m_recordNews;
    if (number <= news.settled)
        return;
    news.settled = number;
    if (saved) {
        worksAgain(news, history);
        return;
    }
    if (news.failureShown)
        return;
    news.failureShown = true;
    emit told({history ? News::HistoryNotSaved : News::RecordNotSaved, file, reason, {}, {}, {}}, m_asker);
}
