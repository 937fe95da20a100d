#pragma once

#include "PlayedGame.h"

#include "system/BackgroundWriter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The history file of a player: "<name>HISTORY.KSH" beside the record, the name without its outer
// blanks; as long as the record's name, so every name the record's file may have fits it too. A
// line that names the format, then one settled game a line, oldest first, each line ended by LF
// (CR LF is read alike):
//   2027-01-02T19:12:38+01:00; Keno Wild; bet 2; picks 5 17 40; balls 3 17 ... 62*; hits 2;
//   win 4; credits 412; hand
// (one line): the time settled, the variant's title, the bet in coins, the picks ascending, the
// twenty balls in the order drawn, the last marked "*" when it was the wild ball, the hits, the
// credits won, the credits after the game, and "auto" for a game of an auto play series or
// "hand" for one the player started.
// Format 2 also holds games of a ticket of several cards: their picks are each card's, separated
// by " / ", their hits and win one number a card ("picks 1 2 3 / 5 9; ...; hits 2 1; win 4 0").
// A file is of format 1 for as long as its games are of one card each.
namespace HistoryFile {

QString fileName(const QString& playerName);
bool isHistoryFileName(const QString& fileName);
QString path(const QString& playerName);

// At least the newest KeptGames are kept; the file is cut back to them once it holds more than
// CompactAbove, so that most saves only add a line.
inline constexpr int KeptGames = 1000;
inline constexpr int CompactAbove = 1250;
// Far above CompactAbove of the longest lines: a file larger than this is no history.
inline constexpr qint64 MaxBytes = qint64(2) * 1024 * 1024;

// The first line of a history file, its line end included: of one that holds games of one card
// only, and of one that holds a game of several.
QByteArray header();
QByteArray headerOfSeveral();
// The time as a line keeps it: whole seconds, with its offset from UTC.
QDateTime lineTime(const QDateTime& when);
QByteArray formatTime(const QDateTime& time);
// How the line of game is added to the file: a file stays of format 1 while its games are of one
// card each, and the first game of several makes it of format 2, its lines kept as they are.
BackgroundWriter::Lines linesFor(const PlayedGame& game);
// One game as its line, line end included.
QByteArray formatLine(const PlayedGame& game);
// One line (without its line end) back into a game; nothing for a line that is torn or damaged.
// A line of format 1 holds one card; of format 2, one or several.
std::optional<PlayedGame> parseLine(QByteArrayView line, int format = 1);

struct Parsed
{
    bool known = false;  // the first line names a format this program reads
    QList<PlayedGame> games;
    int skipped = 0;  // lines that were torn or damaged
};
Parsed parse(const QByteArray& bytes);

}  // namespace HistoryFile

enum class HistoryStatus { Loaded, Missing, Damaged };

struct HistoryLoad
{
    HistoryStatus status = HistoryStatus::Missing;
    QList<PlayedGame> games;  // oldest first
    int skipped = 0;          // torn or damaged lines left out
    QString reason;           // why a damaged history could not be read
    QString keptAs;           // where the damaged file was kept aside; empty when it could not be
    QString notKeptReason;    // why it could not be
};

// Reads the history of playerName. A file that cannot be read as a history (too large, not a
// regular file, an unknown format) is kept aside as a damaged record is, and the history starts
// again empty; its lines stay in the file kept aside.
HistoryLoad loadHistory(const QString& playerName);
