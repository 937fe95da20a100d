#pragma once

#include "core/PlayedGame.h"
#include "core/PlayerRecord.h"

#include <QList>
#include <QString>

// "Your hits against the odds" for one view of the statistics screen: the games the record counts
// at each number of hits, beside the games the exact chances predict for as many games.
//
// The record does not say which game each was, so the predicted counts weigh the chances of each
// game by the share it has among the kept games of the history at those spots. With no kept games
// there, the prediction is given once for each game on offer ("if every game was Classic Keno").
// The All view adds up the spots counts 2..10, each with its own share of the games; a spots count
// the history has no games of takes the share of all its kept games.
struct ExpectedHits
{
    QString name;          // as the chart's legend says it
    QString variant;       // the game it supposes every game was; empty for the games played
    QList<double> values;  // games, by number of hits
    bool operator==(const ExpectedHits&) const = default;
};

struct HitsAgainstOdds
{
    int view = 0;           // 2..10 spots, or AllView
    QList<qint64> counted;  // games, by number of hits from 0 to the most the view can hit
    qint64 games = 0;       // all of them
    QList<ExpectedHits> expected;
    bool operator==(const HitsAgainstOdds&) const = default;
};

// view: 2..10 or AllView. A negative count (only a hand-edited record holds one) is no game.
HitsAgainstOdds hitsAgainstOdds(const PlayerRecordTable& record, const QList<PlayedGame>& history, int view);

// The legend's names of the series.
namespace HitsAgainstOddsNames {
QString counted();                             // "Your games"
QString played();                              // "Expected by the odds"
QString ifEveryGameWas(const QString& title);  // "Expected if every game was Classic Keno"
}  // namespace HitsAgainstOddsNames
