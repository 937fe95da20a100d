#include "HistoryFile.h"

#include "WildBall.h"

#include "system/CardNumbers.h"
#include "system/NameBytes.h"
#include "system/ProgramFolder.h"
#include "system/SafeFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace HistoryFile {

namespace {

const QString Suffix = QStringLiteral("HISTORY.KSH");
constexpr char Separator[] = "; ";
constexpr char WildMark = '*';
// Between the cards of a game of several, in its picks, hits and win.
constexpr char CardSeparator[] = " / ";
constexpr int Fields = 9;
// The longest title a line may carry; the game's titles are far shorter.
constexpr qsizetype LongestVariant = 64;
// As in the record: the largest whole number kept exactly.
constexpr qint64 LargestValue = qint64(1) << 53;

QByteArray offsetText(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return QByteArray(seconds < 0 ? "-" : "+") + QByteArray::number(minutes / 60).rightJustified(2, '0') + ':'
           + QByteArray::number(minutes % 60).rightJustified(2, '0');
}

QByteArray numbers(const auto& values)
{
    QByteArray out;
    for (const int n : values) {
        if (!out.isEmpty())
            out += ' ';
        out += QByteArray::number(n);
    }
    return out;
}

std::optional<qint64> wholeNumber(QByteArrayView text, qint64 lowest, qint64 highest)
{
    qint64 value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.isEmpty() || error != std::errc() || stop != end || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// "<word> <value>": the value, when the word is the one expected.
std::optional<qint64> named(QByteArrayView field, QByteArrayView word, qint64 lowest, qint64 highest)
{
    if (!field.startsWith(word) || field.size() < word.size() + 2 || field[word.size()] != ' ')
        return std::nullopt;
    return wholeNumber(field.sliced(word.size() + 1), lowest, highest);
}

// "<word> n n n ...", each n a ball number; the last may carry the wild mark when wild is given.
std::optional<QList<int>> ballList(QByteArrayView field, QByteArrayView word, bool* wild)
{
    if (!field.startsWith(word) || field.size() < word.size() + 2 || field[word.size()] != ' ')
        return std::nullopt;
    QList<int> list;
    const QList<QByteArray> parts = field.sliced(word.size() + 1).toByteArray().split(' ');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QByteArrayView part = parts[i];
        if (wild && i == parts.size() - 1 && part.endsWith(WildMark)) {
            *wild = true;
            part.chop(1);
        }
        const std::optional<qint64> n = wholeNumber(part, 1, CardNumbers);
        if (!n || list.contains(int(*n)))
            return std::nullopt;
        list.append(int(*n));
    }
    return list;
}

std::optional<QDateTime> timeOf(QByteArrayView field)
{
    // "yyyy-MM-ddTHH:mm:ss+hh:mm", always with its offset.
    if (field.size() != 25 || (field[19] != '+' && field[19] != '-'))
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(QString::fromLatin1(field), Qt::ISODate);
    if (!time.isValid() || formatTime(time) != field)
        return std::nullopt;
    return time;
}

// "<word> n n ...": whole numbers of that range, at least one.
std::optional<QList<qint64>> valueList(QByteArrayView field, QByteArrayView word, qint64 lowest, qint64 highest)
{
    if (!field.startsWith(word) || field.size() < word.size() + 2 || field[word.size()] != ' ')
        return std::nullopt;
    QList<qint64> values;
    for (const QByteArray& part : field.sliced(word.size() + 1).toByteArray().split(' ')) {
        const std::optional<qint64> value = wholeNumber(part, lowest, highest);
        if (!value)
            return std::nullopt;
        values.append(*value);
    }
    return values;
}

bool plainPicks(const QList<int>& picks)
{
    return picks.size() >= 2 && picks.size() <= 10 && std::is_sorted(picks.begin(), picks.end());
}

// The hits the game's picks and balls give, as the draw counts them.
int hitsOf(const QList<int>& picks, const std::array<int, 20>& balls, bool wildBall)
{
    const int hits = int(std::count_if(balls.begin(), balls.end(), [&picks](int b) { return picks.contains(b); }));
    if (wildBall && !picks.contains(balls.back()) && WildBall::hitsOffThePicks(hits, int(picks.size())))
        return hits + 1;
    return hits;
}

// The cards of a game of several: "picks 1 2 3 / 5 9", "hits 2 1", "win 4 0". Nothing where the
// fields hold one card, or where they do not agree.
std::optional<QList<PlayedGame::Card>> severalCards(QByteArrayView picks, QByteArrayView hits, QByteArrayView win)
{
    if (!picks.startsWith("picks "))
        return std::nullopt;
    const QList<QByteArray> lists = picks.sliced(6).toByteArray().split('/');
    const std::optional<QList<qint64>> hitList = valueList(hits, "hits", 0, 10);
    const std::optional<QList<qint64>> winList = valueList(win, "win", 0, LargestValue);
    if (lists.size() < 2 || lists.size() > 4 || !hitList || !winList || hitList->size() != lists.size()
        || winList->size() != lists.size())
        return std::nullopt;
    QList<PlayedGame::Card> cards;
    for (qsizetype i = 0; i < lists.size(); ++i) {
        // Every list but the first follows the separator's blank, every one but the last precedes it.
        QByteArray list = lists[i];
        if ((i > 0 && !list.startsWith(' ')) || (i + 1 < lists.size() && !list.endsWith(' ')))
            return std::nullopt;
        list = list.sliced(i > 0 ? 1 : 0);
        list.chop(i + 1 < lists.size() ? 1 : 0);
        const std::optional<QList<int>> card = ballList(QByteArray("picks " + list), "picks", nullptr);
        if (!card || !plainPicks(*card))
            return std::nullopt;
        cards.append({*card, int((*hitList)[i]), (*winList)[i]});
    }
    return cards;
}

}  // namespace

QString fileName(const QString& playerName) { return NameBytes::trimBlanks(playerName) + Suffix; }

bool isHistoryFileName(const QString& fileName) { return fileName.endsWith(Suffix); }

QString path(const QString& playerName) { return ProgramFolder::file(fileName(playerName)); }

QByteArray header() { return QByteArrayLiteral("# Vantaro game history, format 1\n"); }

QByteArray headerOfSeveral() { return QByteArrayLiteral("# Vantaro game history, format 2\n"); }

QDateTime lineTime(const QDateTime& when)
{
    const QDateTime whole = when.addMSecs(-when.time().msec());
    return whole.toOffsetFromUtc(whole.offsetFromUtc());
}

QByteArray formatTime(const QDateTime& time)
{
    const QDateTime kept = lineTime(time);
    return kept.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + offsetText(kept.offsetFromUtc());
}

BackgroundWriter::Lines linesFor(const PlayedGame& game)
{
    if (game.cards.size() > 1)
        return {headerOfSeveral(), CompactAbove, KeptGames, MaxBytes, {}, header()};
    return {header(), CompactAbove, KeptGames, MaxBytes, headerOfSeveral(), {}};
}

QByteArray formatLine(const PlayedGame& game)
{
    QByteArray picks = numbers(game.picks);
    QByteArray hits = QByteArray::number(game.hits);
    QByteArray win = QByteArray::number(game.win);
    if (game.cards.size() > 1) {
        QList<QByteArray> cardPicks;
        QList<int> cardHits;
        QList<qint64> cardWins;
        for (const PlayedGame::Card& card : game.cards) {
            cardPicks.append(numbers(card.picks));
            cardHits.append(card.hits);
            cardWins.append(card.win);
        }
        picks = cardPicks.join(CardSeparator);
        hits = numbers(cardHits);
        win.clear();
        for (const qint64 one : cardWins)
            win += (win.isEmpty() ? "" : " ") + QByteArray::number(one);
    }
    QList<QByteArray> fields;
    fields << formatTime(game.time) << game.variant.toUtf8() << "bet " + QByteArray::number(game.bet)
           << "picks " + picks
           << "balls " + numbers(game.balls) + (game.wildBall ? QByteArray(1, WildMark) : QByteArray())
           << "hits " + hits << "win " + win << "credits " + QByteArray::number(game.creditsAfter)
           << (game.autoPlay ? "auto" : "hand");
    return fields.join(Separator) + '\n';
}

std::optional<PlayedGame> parseLine(QByteArrayView line, int format)
{
    if (line.endsWith('\r'))
        line.chop(1);
    const QList<QByteArray> fields = line.toByteArray().split(';');
    if (fields.size() != Fields)
        return std::nullopt;
    QList<QByteArrayView> field;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Every field but the first follows a separator's blank.
        if (i > 0 && !fields[i].startsWith(' '))
            return std::nullopt;
        field.append(i > 0 ? QByteArrayView(fields[i]).sliced(1) : QByteArrayView(fields[i]));
    }

    PlayedGame game;
    QByteArray fields3;
    QByteArray fields5;
    QByteArray fields6;
    const std::optional<QDateTime> time = timeOf(field[0]);
    game.variant = QString::fromUtf8(field[1]);
    const bool plainTitle = !field[1].isEmpty() && field[1].size() <= LongestVariant
                            && game.variant.toUtf8() == field[1] && game.variant == game.variant.trimmed()
                            && std::none_of(game.variant.begin(), game.variant.end(),
                                            [](QChar c) { return c.category() == QChar::Other_Control; });
    const std::optional<qint64> bet = named(field[2], "bet", 1, 8);
    // A game of several cards, in a file of the format that holds them: read as its first card,
    // the win of every card, then checked card by card.
    if (format >= 2 && field[3].contains(CardSeparator)) {
        const std::optional<QList<PlayedGame::Card>> cards = severalCards(field[3], field[5], field[6]);
        if (!cards)
            return std::nullopt;
        game.cards = *cards;
        const PlayedGame::Card& first = cards->front();
        qint64 total = 0;
        for (const PlayedGame::Card& card : *cards)
            total += card.win;
        fields3 = "picks " + numbers(first.picks);
        fields5 = "hits " + QByteArray::number(first.hits);
        fields6 = "win " + QByteArray::number(total);
        field[3] = fields3;
        field[5] = fields5;
        field[6] = fields6;
    }
    const std::optional<QList<int>> picks = ballList(field[3], "picks", nullptr);
    const std::optional<QList<int>> balls = ballList(field[4], "balls", &game.wildBall);
    const std::optional<qint64> hits = named(field[5], "hits", 0, 10);
    const std::optional<qint64> win = named(field[6], "win", 0, LargestValue);
    const std::optional<qint64> credits = named(field[7], "credits", -LargestValue, LargestValue);
    const bool played = field[8] == "auto" || field[8] == "hand";
    if (!time || !plainTitle || !bet || !picks || !balls || !hits || !win || !credits || !played)
        return std::nullopt;
    if (!plainPicks(*picks) || balls->size() != int(game.balls.size()))
        return std::nullopt;

    game.time = *time;
    game.bet = int(*bet);
    game.picks = *picks;
    std::copy(balls->begin(), balls->end(), game.balls.begin());
    game.hits = int(*hits);
    game.win = *win;
    game.creditsAfter = *credits;
    game.autoPlay = field[8] == "auto";
    // The hits follow from the card and the draw: a line where they do not is damaged.
    if (game.hits != hitsOf(game.picks, game.balls, game.wildBall))
        return std::nullopt;
    for (const PlayedGame::Card& card : game.cards) {
        if (card.hits != hitsOf(card.picks, game.balls, game.wildBall))
            return std::nullopt;
    }
    return game;
}

Parsed parse(const QByteArray& bytes)
{
    Parsed parsed;
    // The line the game writes, its line end LF or CR LF as every line's, as the writer checks
    // before it adds a game.
    int format = 1;
    qsizetype at = SafeFile::headerLength(bytes, header());
    if (at == 0) {
        format = 2;
        at = SafeFile::headerLength(bytes, headerOfSeveral());
    }
    if (at == 0)
        return parsed;
    parsed.known = true;
    while (at < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            end = bytes.size();  // a last line without its end: cut short by a kill, most often
        const QByteArrayView line = QByteArrayView(bytes).sliced(at, end - at);
        if (!line.trimmed().isEmpty()) {
            if (std::optional<PlayedGame> game = parseLine(line, format))
                parsed.games.append(std::move(*game));
            else
                ++parsed.skipped;
        }
        at = end + 1;
    }
    return parsed;
}

}  // namespace HistoryFile

HistoryLoad loadHistory(const QString& playerName)
{
    HistoryLoad load;
    const QString file = HistoryFile::path(playerName);
    // Where the players are kept nowhere, no one has a history yet.
    if (file.isEmpty())
        return load;
    const SafeFile::ReadResult read = SafeFile::read(file, HistoryFile::MaxBytes);
    if (read.status == SafeFile::ReadStatus::Missing)
        return load;
    if (read.status == SafeFile::ReadStatus::Read) {
        HistoryFile::Parsed parsed = HistoryFile::parse(read.bytes);
        if (parsed.known) {
            load.status = HistoryStatus::Loaded;
            load.games = std::move(parsed.games);
            load.skipped = parsed.skipped;
            return load;
        }
        load.reason = QCoreApplication::translate("HistoryFile", "its first line names no history this game reads");
    } else {
        load.reason = read.reason;
    }
    load.status = HistoryStatus::Damaged;
    const SafeFile::KeptAside kept = SafeFile::keepAside(file);
    if (kept.kept)
        load.keptAs = kept.file;
    else
        load.notKeptReason = kept.reason;
    return load;
}
