#include "StatsTable.h"

#include "system/Money.h"
#include "system/Numbers.h"

#include <QCoreApplication>

using namespace StatsCells;

QString countText(qint64 value) { return QString::number(value); }

QString percentText(double share) { return Numbers::percent(share * 100.0, 2); }

QString dollarsText(qint64 credits) { return Money::formatCredits(credits); }

int viewForPicks(int pickCount) { return pickCount >= 2 && pickCount <= 9 ? pickCount : 10; }

QString viewTitle(int shownum)
{
    if (shownum == AllView)
        return QCoreApplication::translate("StatsTable", "Displaying Stats for All Numbers Played");
    return QCoreApplication::translate("StatsTable", "Displaying Stats for %1 Numbers Played").arg(shownum);
}

namespace {

// A share of a total that includes it. The totals can only be zero with a positive part when a
// hand-edited record holds negative counts; such a share shows as none rather than as infinity.
QString shareText(qint64 part, qint64 total)
{
    if (part <= 0 || total == 0)
        return percentText(0.0);
    return percentText(double(part) / double(total));
}

// The hit rows this number of spots cannot reach are black; so are the shares of the won and lost
// games in the view of all.
void shadeBackgrounds(StatsTable& table, int shownum, bool known)
{
    if (known) {
        const int lastReachable = shownum <= 9 ? shownum : HitRows - 1;
        for (int base : {Games, Bet, GamesShare, Won, Net, Dollars, WinsShare}) {
            for (int r = 0; r < HitRows; ++r)
                table.cells[base + r].black = r > lastReachable;
        }
    }
    table.cells[GamesShareWon].black = shownum == AllView;
    table.cells[GamesShareLost].black = shownum == AllView;
}

}  // namespace

StatsTable showStats(const PlayerRecordTable& record, int shownum)
{
    StatsTable table;
    // The numbers behind the count, bet, won and net captions.
    std::array<qint64, Count> value{};

    for (int i = 0; i < Count; ++i) {
        if (exists(i))
            table.cells[i].caption = QStringLiteral("0");
    }
    table.cells[RowWon] = {QCoreApplication::translate("StatsTable", "Won"), true};
    table.cells[RowLost] = {QCoreApplication::translate("StatsTable", "Lost"), true};
    table.cells[RowTotal] = {QCoreApplication::translate("StatsTable", "TOT"), true};
    for (int r = 0; r < HitRows; ++r)
        table.cells[Hits + r].black = true;

    auto set = [&](int index, qint64 v) {
        value[index] = v;
        table.cells[index].caption = countText(v);
    };

    // 1. Backgrounds.
    const bool numbered = shownum >= 2 && shownum <= 10;
    const bool known = numbered || shownum == AllView;
    shadeBackgrounds(table, shownum, known);

    // 2. Rows: the record's column, or its sums over the columns 2..10.
    for (int r = 0; r < HitRows; ++r) {
        table.cells[Hits + r].caption = QString::number(r);
        if (!known)
            continue;
        const int first = numbered ? shownum : 2;
        const int last = numbered ? shownum : 10;
        qint64 games = 0, bet = 0, won = 0;
        for (int s = first; s <= last; ++s) {
            games += record(s, r);
            bet += record(s, 11 + r);
            won += record(s, 22 + r);
        }
        set(Games + r, games);
        set(Bet + r, bet);
        set(Won + r, won);
    }

    // 3. Won, Lost and TOT of games, bet and won: a row that won anything is a won row.
    qint64 gamesWon = 0, gamesLost = 0, betWon = 0, betLost = 0, wonWon = 0, wonLost = 0;
    for (int r = 0; r < HitRows; ++r) {
        if (value[Won + r] > 0) {
            gamesWon += value[Games + r];
            betWon += value[Bet + r];
            wonWon += value[Won + r];
        } else {
            gamesLost += value[Games + r];
            betLost += value[Bet + r];
            wonLost += value[Won + r];
        }
    }
    set(GamesWon, gamesWon);
    set(GamesLost, gamesLost);
    set(GamesTotal, gamesWon + gamesLost);
    set(BetWon, betWon);
    set(BetLost, betLost);
    set(BetTotal, betWon + betLost);
    set(WonWon, wonWon);
    set(WonLost, wonLost);
    set(WonTotal, wonWon + wonLost);

    // 4. Share of games.
    for (int r = 0; r < HitRows; ++r)
        table.cells[GamesShare + r].caption = shareText(value[Games + r], value[GamesTotal]);

    // 5. Share of winnings.
    for (int r = 0; r < HitRows; ++r)
        table.cells[WinsShare + r].caption = shareText(value[Won + r], value[WonTotal]);

    // 6. Net credits, classed by the net itself: a row that won less than it bet is lost here.
    qint64 netWon = 0, netLost = 0;
    for (int r = 0; r < HitRows; ++r) {
        const qint64 net = value[Won + r] - value[Bet + r];
        set(Net + r, net);
        if (net > 0)
            netWon += net;
        else
            netLost += net;
    }
    set(NetWon, netWon);
    set(NetLost, netLost);
    set(NetTotal, netWon + netLost);

    // 7. Net dollars.
    for (int r = 0; r < HitRows; ++r)
        table.cells[Dollars + r].caption = dollarsText(value[Net + r]);
    table.cells[DollarsWon].caption = dollarsText(value[NetWon]);
    table.cells[DollarsLost].caption = dollarsText(value[NetLost]);
    table.cells[DollarsTotal].caption = dollarsText(value[NetTotal]);

    // 8. Share of games won and lost.
    table.cells[GamesShareLost].caption = shareText(value[GamesLost], value[GamesTotal]);
    table.cells[GamesShareWon].caption = shareText(value[GamesWon], value[GamesTotal]);

    // 9. The shares of winnings won and lost never show a value.
    table.cells[WinsShareWon].black = true;
    table.cells[WinsShareLost].black = true;

    return table;
}
