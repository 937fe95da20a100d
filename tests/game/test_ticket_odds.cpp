#include "game/Odds.h"
#include "game/PayTable.h"
#include "game/Ticket.h"
#include "game/TicketOdds.h"
#include "game/TicketSettlement.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <functional>
#include <numeric>

namespace {

using Odds::Fraction;
using Odds::Whole;

const GameVariant& classic() { return GameVariants::all()[0]; }
const GameVariant& wild() { return GameVariants::all()[1]; }
const GameVariant& variantOf(bool isWild) { return isWild ? wild() : classic(); }

Whole gcd(Whole a, Whole b)
{
    while (b != 0) {
        const Whole r = a % b;
        a = b;
        b = r;
    }
    return a;
}

Fraction reduced(Whole numerator, Whole denominator)
{
    if (numerator == 0)
        return {0, 1};
    const Whole g = gcd(numerator, denominator);
    return {numerator / g, denominator / g};
}

Fraction plus(Fraction a, Fraction b)
{
    return reduced(a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator);
}

Fraction minus(Fraction a, Fraction b) { return plus(a, {-b.numerator, b.denominator}); }

Whole choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    Whole result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

Ticket ticketOf(const QList<QList<int>>& cards)
{
    Ticket ticket;
    for (qsizetype c = 0; c < cards.size(); ++c) {
        if (!ticket.setSpots(int(c), cards[c]))
            qFatal("a card the ticket refuses");
    }
    return ticket;
}

QList<int> run(int from, int count)
{
    QList<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

// Overlapping tickets of four cards: covering a cluster, a 5-spot inside a 9-spot, and the
// pattern of cells that makes the most ways to walk.
QList<QList<int>> cluster() { return {run(1, 10), run(6, 10), run(11, 10), {1, 5, 10, 15, 20, 25, 30, 35, 40, 45}}; }
QList<QList<int>> nested() { return {run(1, 9), run(3, 5), {1, 2}, run(8, 4)}; }
QList<QList<int>> manyCells()
{
    // Each number of 1..31 on its own set of cards.
    QList<QList<int>> cards(4);
    int n = 1;
    const int sizes[16] = {0, 3, 3, 1, 3, 1, 2, 1, 3, 2, 1, 1, 1, 1, 1, 0};
    for (unsigned cell = 1; cell < 16; ++cell) {
        for (int i = 0; i < sizes[cell]; ++i, ++n) {
            for (int c = 0; c < 4; ++c) {
                if (cell & (1u << c))
                    cards[c].append(n);
            }
        }
    }
    return cards;
}

// The draws of one make-up (taken[c] balls from cell c, the first numbers of each), settled once
// with their ways; in Keno Wild with the twentieth ball in each cell that has a number left.
void settleMakeUp(bool wildBall, const std::array<QList<int>, 16>& cells, const std::array<int, 16>& taken, Whole ways,
                  const std::function<void(const std::array<int, 20>&, Whole)>& settle)
{
    std::array<int, 20> balls{};
    int b = 0;
    for (int c = 0; c < 16; ++c) {
        for (int i = 0; i < taken[c]; ++i)
            balls[b++] = cells[c][i];
    }
    if (!wildBall) {
        settle(balls, ways);
        return;
    }
    for (int c = 0; c < 16; ++c) {
        const int left = int(cells[c].size()) - taken[c];
        if (left > 0) {
            balls[19] = cells[c][taken[c]];
            settle(balls, ways * left);
        }
    }
}

// Second oracle: one draw stands for every draw of its cells. Balls are exchangeable within a
// cell, so taking the first k numbers of each cell and settling those twenty balls with the real
// settlement gives every draw of that make-up; in Keno Wild the twentieth ball is then placed in
// each cell with a number left, as many ways as numbers are left there.
TicketOdds::Figures byRepresentativeDraws(const GameVariant& variant, const Ticket& ticket)
{
    const QList<int> playing = ticket.playingCards();
    std::array<QList<int>, 16> cells;
    for (int n = 1; n <= 80; ++n) {
        unsigned cell = 0;
        for (qsizetype c = 0; c < playing.size(); ++c)
            cell |= ticket.holds(playing[c], n) ? 1u << c : 0u;
        cells[cell].append(n);
    }
    const int first = variant.wildTwentiethBall ? 19 : 20;
    Whole anyWin = 0;
    Whole credits = 0;
    Whole draws = 0;
    std::array<int, 16> taken{};
    const auto settle = [&](const std::array<int, 20>& balls, Whole ways) {
        const TicketSettlement::Result result = TicketSettlement::settle(variant, ticket, balls, 1);
        anyWin += result.win > 0 ? ways : 0;
        credits += ways * result.win;
        draws += ways;
    };
    const std::function<void(int, int, Whole)> from = [&](int cell, int used, Whole ways) {
        if (cell == 16) {
            if (used == first)
                settleMakeUp(variant.wildTwentiethBall, cells, taken, ways, settle);
            return;
        }
        const int size = int(cells[cell].size());
        for (int k = 0; k <= size && used + k <= first; ++k) {
            taken[cell] = k;
            from(cell + 1, used + k, ways * choose(size, k));
        }
        taken[cell] = 0;
    };
    from(0, 0, 1);
    if (draws != choose(80, first) * (variant.wildTwentiethBall ? 61 : 1))
        qFatal("the oracle missed draws");
    if (playing.isEmpty())
        return {};
    return {reduced(anyWin, draws), reduced(credits, draws * playing.size())};
}

}  // namespace

Q_DECLARE_METATYPE(Odds::Fraction)

namespace QTest {
template<>
char* toString(const Odds::Fraction& f)
{
    return qstrdup(QByteArray::number(f.value(), 'g', 17).constData());
}
}  // namespace QTest

class TestTicketOdds : public QObject
{
    Q_OBJECT
private slots:
    // A ticket of one card has that card's odds exactly, and so has a ticket of the same card
    // marked two, three or four times: the same draws pay, for the same share of the bet.
    void oneCardHasTheCardsOdds_data()
    {
        QTest::addColumn<bool>("isWild");
        QTest::addColumn<int>("spots");
        QTest::addColumn<int>("copies");
        for (const bool isWild : {false, true}) {
            for (int spots = 2; spots <= 10; ++spots) {
                for (const int copies : {1, 4}) {
                    QTest::addRow("%s %d spots, %d card%s", isWild ? "wild" : "classic", spots, copies,
                                  copies > 1 ? "s alike" : "")
                        << isWild << spots << copies;
                }
            }
        }
        QTest::newRow("classic 10 spots on two cards") << false << 10 << 2;
        QTest::newRow("wild 3 spots on three cards") << true << 3 << 3;
    }
    void oneCardHasTheCardsOdds()
    {
        QFETCH(bool, isWild);
        QFETCH(int, spots);
        QFETCH(int, copies);
        const GameVariant& variant = variantOf(isWild);
        Ticket ticket;
        // Marked on the last cards, away from the board's start.
        for (int c = Ticket::Cards - copies; c < Ticket::Cards; ++c)
            QVERIFY(ticket.setSpots(c, run(81 - spots, spots)));
        const TicketOdds::Figures figures = TicketOdds::of(variant, ticket);
        QCOMPARE(figures.anyWin, Odds::ofAnyWin(variant, spots));
        QCOMPARE(figures.returnToPlayer, Odds::returnToPlayer(variant, spots));
    }

    void nothingPlaysNothingPays()
    {
        const Ticket ticket = ticketOf({{5}, {}, {7}, {}});
        QCOMPARE(TicketOdds::of(classic(), ticket), (TicketOdds::Figures{}));
        QCOMPARE(TicketOdds::of(wild(), ticket).anyWin, (Fraction{0, 1}));
    }

    void tickets_data()
    {
        QTest::addColumn<bool>("isWild");
        QTest::addColumn<QList<QList<int>>>("cards");
        for (const bool isWild : {false, true}) {
            const char* const game = isWild ? "wild" : "classic";
            QTest::addRow("%s cluster", game) << isWild << cluster();
            QTest::addRow("%s 5 inside 9", game) << isWild << nested();
            QTest::addRow("%s many cells", game) << isWild << manyCells();
            QTest::addRow("%s two of 2 apart", game) << isWild << QList<QList<int>>{{1, 2}, {79, 80}};
            QTest::addRow("%s cards 2 and 4, one spot on card 1", game)
                << isWild << QList<QList<int>>{{40}, run(31, 7), {}, run(35, 6)};
        }
    }

    // What the ticket pays back is the sum of what its cards pay back, however they overlap: a
    // mean of the single cards' exact returns.
    void returnIsTheCardsMean_data() { tickets_data(); }
    void returnIsTheCardsMean()
    {
        QFETCH(bool, isWild);
        QFETCH(QList<QList<int>>, cards);
        const GameVariant& variant = variantOf(isWild);
        const Ticket ticket = ticketOf(cards);
        Fraction sum{0, 1};
        for (const int card : ticket.playingCards())
            sum = plus(sum, Odds::returnToPlayer(variant, ticket.spotCount(card)));
        const Fraction mean = reduced(sum.numerator, sum.denominator * ticket.playingCount());
        QCOMPARE(TicketOdds::of(variant, ticket).returnToPlayer, mean);
    }

    // Two cards apart: P(A or B) = P(A) + P(B) - P(A and B), the last summed over the hits of
    // each in its own hypergeometric; in Keno Wild over the first nineteen balls and then where
    // the twentieth lands: on a spot of A left, of B left, or elsewhere.
    void twoCardsApartByInclusionExclusion_data()
    {
        QTest::addColumn<bool>("isWild");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        for (const bool isWild : {false, true}) {
            for (const auto& [a, b] :
                 std::initializer_list<std::pair<int, int>>{{2, 2}, {3, 10}, {4, 5}, {10, 10}, {6, 9}}) {
                QTest::addRow("%s %d and %d", isWild ? "wild" : "classic", a, b) << isWild << a << b;
            }
        }
    }
    void twoCardsApartByInclusionExclusion()
    {
        QFETCH(bool, isWild);
        QFETCH(int, a);
        QFETCH(int, b);
        const GameVariant& variant = variantOf(isWild);
        const auto pays = [&variant](int spots, int hits) { return PayTable::win(variant, spots, hits, 1) > 0; };
        const int rest = 80 - a - b;
        Whole both = 0;
        Whole draws = 0;
        for (int ha = 0; ha <= a; ++ha) {
            for (int hb = 0; hb <= b; ++hb) {
                if (!isWild) {
                    const Whole ways = choose(a, ha) * choose(b, hb) * choose(rest, 20 - ha - hb);
                    both += pays(a, ha) && pays(b, hb) ? ways : 0;
                    draws += ways;
                    continue;
                }
                const Whole ways = choose(a, ha) * choose(b, hb) * choose(rest, 19 - ha - hb);
                const auto wildOn = [](int hits, int spots, bool onCard) {
                    return onCard || hits < spots ? hits + 1 : hits;
                };
                const int leftA = a - ha;
                const int leftB = b - hb;
                const int leftRest = 61 - leftA - leftB;
                const std::array<std::array<int, 3>, 3> landings{
                    {{leftA, wildOn(ha, a, true), wildOn(hb, b, false)},
                     {leftB, wildOn(ha, a, false), wildOn(hb, b, true)},
                     {leftRest, wildOn(ha, a, false), wildOn(hb, b, false)}}};
                for (const auto& [count, finalA, finalB] : landings) {
                    both += pays(a, finalA) && pays(b, finalB) ? ways * count : 0;
                    draws += ways * count;
                }
            }
        }
        QCOMPARE(draws, isWild ? choose(80, 19) * 61 : choose(80, 20));
        const Fraction expected = minus(plus(Odds::ofAnyWin(variant, a), Odds::ofAnyWin(variant, b)),
                                        reduced(both, draws));
        const Ticket ticket = ticketOf({run(1, a), {}, run(41, b)});
        QCOMPARE(TicketOdds::of(variant, ticket).anyWin, expected);
    }

    // Both figures exactly as the real settlement of every kind of draw gives them.
    void asTheSettlementPaysEveryDraw_data()
    {
        QTest::addColumn<bool>("isWild");
        QTest::addColumn<QList<QList<int>>>("cards");
        for (const bool isWild : {false, true}) {
            const char* const game = isWild ? "wild" : "classic";
            QTest::addRow("%s 5 inside 9", game) << isWild << nested();
            QTest::addRow("%s cluster", game) << isWild << cluster();
            QTest::addRow("%s three overlapping", game)
                << isWild << QList<QList<int>>{run(1, 6), run(4, 6), {}, {2, 5, 8, 40}};
            QTest::addRow("%s four chained", game)
                << isWild << QList<QList<int>>{run(1, 4), run(4, 4), run(7, 4), {1, 10, 50}};
        }
    }
    void asTheSettlementPaysEveryDraw()
    {
        QFETCH(bool, isWild);
        QFETCH(QList<QList<int>>, cards);
        const GameVariant& variant = variantOf(isWild);
        const Ticket ticket = ticketOf(cards);
        const TicketOdds::Figures expected = byRepresentativeDraws(variant, ticket);
        const TicketOdds::Figures figures = TicketOdds::of(variant, ticket);
        QCOMPARE(figures.anyWin, expected.anyWin);
        QCOMPARE(figures.returnToPlayer, expected.returnToPlayer);
    }

    // A million draws settled by the real settlement land within four standard errors of both
    // figures. Seeded, so the same million every time.
    void asAMillionDraws_data()
    {
        QTest::addColumn<bool>("isWild");
        QTest::addColumn<QList<QList<int>>>("cards");
        for (const bool isWild : {false, true}) {
            const char* const game = isWild ? "wild" : "classic";
            QTest::addRow("%s cluster", game) << isWild << cluster();
            QTest::addRow("%s many cells", game) << isWild << manyCells();
        }
    }
    void asAMillionDraws()
    {
        QFETCH(bool, isWild);
        QFETCH(QList<QList<int>>, cards);
        const GameVariant& variant = variantOf(isWild);
        const Ticket ticket = ticketOf(cards);
        const TicketOdds::Figures figures = TicketOdds::of(variant, ticket);
        constexpr int Draws = 1000000;
        QRandomGenerator random(isWild ? 2027 : 1998);
        std::array<int, 80> numbers{};
        std::iota(numbers.begin(), numbers.end(), 1);
        qint64 paid = 0;
        double returned = 0;
        double returnedSquared = 0;
        for (int draw = 0; draw < Draws; ++draw) {
            std::array<int, 20> balls{};
            for (int i = 0; i < 20; ++i) {
                std::swap(numbers[i], numbers[i + int(random.bounded(80 - i))]);
                balls[i] = numbers[i];
            }
            const TicketSettlement::Result result = TicketSettlement::settle(variant, ticket, balls, 1);
            paid += result.win > 0;
            const double share = double(result.win) / double(result.bet);
            returned += share;
            returnedSquared += share * share;
        }
        const double p = figures.anyWin.value();
        const double seenP = double(paid) / Draws;
        const double errorP = std::sqrt(p * (1 - p) / Draws);
        const double mean = returned / Draws;
        const double errorMean = std::sqrt((returnedSquared / Draws - mean * mean) / Draws);
        const double rtp = figures.returnToPlayer.value();
        QVERIFY2(std::abs(seenP - p) < 4 * errorP, qPrintable(QStringLiteral("any win %1, seen %2 (error %3)")
                                                                  .arg(p, 0, 'g', 8)
                                                                  .arg(seenP, 0, 'g', 8)
                                                                  .arg(errorP, 0, 'g', 3)));
        QVERIFY2(std::abs(mean - rtp) < 4 * errorMean, qPrintable(QStringLiteral("return %1, seen %2 (error %3)")
                                                                      .arg(rtp, 0, 'g', 8)
                                                                      .arg(mean, 0, 'g', 8)
                                                                      .arg(errorMean, 0, 'g', 3)));
    }
};

QTEST_GUILESS_MAIN(TestTicketOdds)
#include "test_ticket_odds.moc"
