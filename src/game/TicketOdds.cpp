#include "TicketOdds.h"

#include "PayTable.h"
#include "core/WildBall.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace TicketOdds {

namespace {

constexpr int Numbers = CardNumbers;
constexpr int Balls = 20;
constexpr int MostSpots = 10;

// The ways of a draw, and of any part of it, are at most C(80, 20), about 3.5 x 10^18: they fit
// 64 bits, so the walk over the cells multiplies in them and only the sums with the pays widen.
using Ways = std::uint64_t;

// C(n, k) for n up to 80 and k up to 20, by Pascal's rule; 0 for k > n.
struct Binomials
{
    std::array<std::array<Ways, Balls + 1>, Numbers + 1> of{};
    constexpr Binomials()
    {
        for (int n = 0; n <= Numbers; ++n) {
            of[n][0] = 1;
            for (int k = 1; k <= Balls; ++k)
                of[n][k] = n == 0 ? 0 : of[n - 1][k - 1] + of[n - 1][k];
        }
    }
};
constexpr Binomials Choose;

// One cell: how many numbers it holds, and how much one ball in it adds to the index of the
// hits, which counts the hits of every card in mixed radix (card c's digit runs 0..spots).
struct Cell
{
    int size;
    int step;
};

// Walks every way the balls fall into the cells, adding each one's ways to the tally of the hits
// it gives. The cells of cards come first; the numbers on no card take the balls left over.
class Walk
{
public:
    Walk(QList<Cell> cells, int outside, int balls, std::size_t outcomes)
        : m_cells(std::move(cells))
        , m_outside(outside)
        , m_balls(balls)
        , m_byHits(outcomes, 0)
    {
    }

    std::vector<Ways> run() &&
    {
        from(0, 0, 0, 1);
        return std::move(m_byHits);
    }

private:
    void from(qsizetype i, int used, std::size_t index, Ways ways)
    {
        const int left = m_balls - used;
        if (i == m_cells.size()) {
            m_byHits[index] += ways * Choose.of[m_outside][left];
            return;
        }
        const Cell cell = m_cells.at(i);
        const int most = std::min(cell.size, left);
        for (int k = 0; k <= most; ++k)
            from(i + 1, used + k, index + std::size_t(k) * std::size_t(cell.step), ways * Choose.of[cell.size][k]);
    }

    QList<Cell> m_cells;
    int m_outside;
    int m_balls;
    std::vector<Ways> m_byHits;
};

// The playing cards as the walk counts them: each card's digit in the index of the hits, and its
// pay per coin by hits.
struct Cards
{
    qsizetype count = 0;
    std::array<int, Ticket::Cards> spots{};
    std::array<int, Ticket::Cards> step{};
    std::array<std::array<int, MostSpots + 1>, Ticket::Cards> pay{};
    int outcomes = 1;  // how many indices of the hits there are

    Cards(const GameVariant& variant, const Ticket& ticket, const QList<int>& playing)
        : count(playing.size())
    {
        for (qsizetype c = 0; c < count; ++c) {
            spots[c] = ticket.spotCount(playing[c]);
            step[c] = outcomes;
            outcomes *= spots[c] + 1;
            for (int h = 0; h <= spots[c]; ++h)
                pay[c][h] = int(PayTable::win(variant, spots[c], h, 1));
        }
    }
};

// How many of the 80 numbers each set of the playing cards holds alone; element 0 is the numbers
// on none of them.
std::array<int, 1 << Ticket::Cards> cellSizes(const Ticket& ticket, const QList<int>& playing)
{
    std::array<int, 1 << Ticket::Cards> sizes{};
    for (int n = 1; n <= Numbers; ++n) {
        unsigned cell = 0;
        for (qsizetype c = 0; c < playing.size(); ++c)
            cell |= ticket.holds(playing[c], n) ? 1u << c : 0u;
        ++sizes[cell];
    }
    return sizes;
}

// The cells of the cards, the largest last: the walk's innermost loops then run longest.
QList<Cell> cardCells(const std::array<int, 1 << Ticket::Cards>& sizes, const Cards& cards)
{
    QList<Cell> cells;
    for (unsigned cell = 1; cell < sizes.size(); ++cell) {
        if (sizes[cell] == 0)
            continue;
        int step = 0;
        for (qsizetype c = 0; c < cards.count; ++c)
            step += (cell & (1u << c)) ? cards.step[c] : 0;
        cells.append({sizes[cell], step});
    }
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.size < b.size; });
    return cells;
}

}  // namespace

Figures of(const GameVariant& variant, const Ticket& ticket)
{
    const QList<int> playing = ticket.playingCards();
    if (playing.isEmpty())
        return {};
    const Cards cards(variant, ticket, playing);
    const std::array<int, 1 << Ticket::Cards> sizes = cellSizes(ticket, playing);

    // With a wild twentieth ball the first nineteen decide: the wild ball adds a hit to every card
    // that has a spot left, on it or off it, so each card ends with one hit more than after
    // nineteen balls, or all of its spots. Where that ball lands among the 61 numbers left changes
    // nothing, and its 61 ways cancel out of every chance.
    const bool wildBall = variant.wildTwentiethBall;
    const int balls = wildBall ? Balls - 1 : Balls;
    const std::vector<Ways> byHits = Walk(cardCells(sizes, cards), sizes[0], balls, std::size_t(cards.outcomes)).run();

    Odds::Whole anyWin = 0;
    Odds::Whole credits = 0;
    std::array<int, Ticket::Cards> hits{};
    for (const Ways ways : byHits) {
        bool paid = false;
        int perCoin = 0;
        for (qsizetype c = 0; c < cards.count; ++c) {
            const bool wildHits = wildBall && WildBall::hitsOffThePicks(hits[c], cards.spots[c]);
            const int pay = cards.pay[c][hits[c] + (wildHits ? 1 : 0)];
            paid = paid || pay > 0;
            perCoin += pay;
        }
        anyWin += paid ? ways : 0;
        credits += Odds::Whole(ways) * perCoin;
        // The next index: card 0's hits count up first, as in the walk's steps.
        for (qsizetype c = 0; c < cards.count && ++hits[c] > cards.spots[c]; ++c)
            hits[c] = 0;
    }
    const Odds::Whole draws = Choose.of[Numbers][balls];
    return {Odds::reduced(anyWin, draws), Odds::reduced(credits, draws * Odds::Whole(cards.count))};
}

}  // namespace TicketOdds
