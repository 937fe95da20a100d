#include "HitsAgainstOdds.h"

#include "StatsTable.h"

#include "game/GameVariant.h"
#include "game/Odds.h"

#include <QCoreApplication>


#include <algorithm>
#include <array>
#include <span>

namespace HitsAgainstOddsNames {

QString counted() { return QCoreApplication::translate("HitsAgainstOdds", "Your games"); }

QString played() { return QCoreApplication::translate("HitsAgainstOdds", "Expected by the odds"); }

QString ifEveryGameWas(const QString& title)
{
    return QCoreApplication::translate("HitsAgainstOdds", "Expected if every game was %1").arg(title);
}

}  // namespace HitsAgainstOddsNames

namespace {

constexpr int FewestSpots = 2;
constexpr int MostSpots = 10;

// Kept games by spots (index) and by game on offer, in GameVariants::all()'s order; games of a game
// no longer on offer, or of a spots count no card has, cannot be weighed and are left out.
using Shares = std::array<QList<qint64>, MostSpots + 1>;

Shares sharesOf(const QList<PlayedGame>& history, std::span<const GameVariant> variants)
{
    Shares shares;
    for (QList<qint64>& games : shares)
        games.fill(0, qsizetype(variants.size()));
    for (const PlayedGame& game : history) {
        // Each card of a ticket is a game of its spots, as the record counts it.
        QList<qsizetype> cards;
        for (const PlayedGame::Card& card : game.cards)
            cards.append(card.picks.size());
        if (game.cards.size() < 2)
            cards = {game.picks.size()};
        for (const qsizetype spots : cards) {
            if (spots < FewestSpots || spots > MostSpots)
                continue;
            for (size_t v = 0; v < variants.size(); ++v) {
                if (variants[v].title == game.variant) {
                    ++shares[spots][qsizetype(v)];
                    break;
                }
            }
        }
    }
    return shares;
}

qint64 total(const QList<qint64>& counts)
{
    qint64 sum = 0;
    for (qint64 c : counts)
        sum += c;
    return sum;
}

}  // namespace

HitsAgainstOdds hitsAgainstOdds(const PlayerRecordTable& record, const QList<PlayedGame>& history, int view)
{
    HitsAgainstOdds chart;
    chart.view = view;
    const bool all = view == AllView;
    if (!all && (view < FewestSpots || view > MostSpots))
        return chart;
    const int first = all ? FewestSpots : view;
    const int last = all ? MostSpots : view;
    const int mostHits = last;
    chart.counted.fill(0, mostHits + 1);

    // The games at each spots count, by hits it can reach.
    std::array<qint64, MostSpots + 1> gamesAt{};
    for (int s = first; s <= last; ++s) {
        for (int h = 0; h <= s; ++h) {
            const qint64 games = std::max<qint64>(record(s, h), 0);
            chart.counted[h] += games;
            gamesAt[s] += games;
        }
        chart.games += gamesAt[s];
    }

    const std::span<const GameVariant> variants = GameVariants::all();
    const Shares shares = sharesOf(history, variants);
    QList<qint64> keptInView(qsizetype(variants.size()), 0);
    for (int s = first; s <= last; ++s) {
        for (qsizetype v = 0; v < keptInView.size(); ++v)
            keptInView[v] += shares[s][v];
    }

    // games × the chance of each number of hits, for one game on offer.
    auto addExpected = [&](QList<double>& values, int spots, const GameVariant& variant, double games) {
        if (games <= 0)
            return;
        for (int h = 0; h <= spots; ++h)
            values[h] += games * Odds::ofHits(variant, spots, h).value();
    };

    if (total(keptInView) == 0) {
        for (const GameVariant& variant : variants) {
            ExpectedHits series{HitsAgainstOddsNames::ifEveryGameWas(GameVariants::shownTitle(variant)),
                                GameVariants::shownTitle(variant), QList<double>(mostHits + 1, 0.0)};
            for (int s = first; s <= last; ++s)
                addExpected(series.values, s, variant, double(gamesAt[s]));
            chart.expected.append(series);
        }
        return chart;
    }

    ExpectedHits played{HitsAgainstOddsNames::played(), QString(), QList<double>(mostHits + 1, 0.0)};
    for (int s = first; s <= last; ++s) {
        // Only All reaches a spots count without kept games: it takes the share of the whole view.
        const QList<qint64>& kept = total(shares[s]) > 0 ? shares[s] : keptInView;
        const double keptGames = double(total(kept));
        for (size_t v = 0; v < variants.size(); ++v) {
            const double share = double(kept[qsizetype(v)]) / keptGames;
            addExpected(played.values, s, variants[v], double(gamesAt[s]) * share);
        }
    }
    chart.expected.append(played);
    return chart;
}
