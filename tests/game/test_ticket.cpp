#include "RuleSeams.h"

#include "game/BallDraw.h"
#include "game/PayRows.h"
#include "game/Settlement.h"
#include "game/Ticket.h"
#include "game/TicketSettlement.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

const GameVariant& classic() { return GameVariants::all()[0]; }
const GameVariant& wild() { return GameVariants::all()[1]; }

Ticket ticketOf(const QList<QList<int>>& cards)
{
    Ticket ticket;
    for (qsizetype c = 0; c < cards.size(); ++c) {
        if (!ticket.setSpots(int(c), cards[c]))
            qFatal("a card the ticket refuses");
    }
    return ticket;
}

// Twenty different balls, in the order drawn.
std::array<int, 20> drawOf(QRandomGenerator& random)
{
    std::array<int, 80> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);
    std::array<int, 20> balls{};
    for (int i = 0; i < 20; ++i) {
        std::swap(numbers[i], numbers[i + int(random.bounded(80 - i))]);
        balls[i] = numbers[i];
    }
    return balls;
}

std::array<int, 20> ballsOf(const QList<int>& list)
{
    std::array<int, 20> balls{};
    if (list.size() != 20)
        qFatal("a draw of other than twenty balls");
    std::copy(list.begin(), list.end(), balls.begin());
    return balls;
}

// The game of one card as the screen plays it: the draw ball by ball on the card's states, then
// the win read back from the pay rows.
struct SingleCardGame
{
    int hits = 0;
    qint64 win = 0;
};

SingleCardGame playedAlone(const GameVariant& variant, const QList<int>& spots, const std::array<int, 20>& balls,
                           int bet)
{
    CardStates states{};
    states.fill(CardState::NotPicked);
    for (const int n : spots)
        states[n] = CardState::Picked;
    std::array<int, 21> drawn{};
    int hits = -1;
    BallDraw draw(states, drawn, hits, int(spots.size()), variant.wildTwentiethBall);
    ScriptedRandom random;
    random.scriptBalls(QList<int>(balls.begin(), balls.end()));
    while (!draw.finished())
        draw.attempt(random.next());
    PayRows rows;
    rows.show(variant, int(spots.size()), bet);
    PlayerRecordTable record;
    return {hits, Settlement::settleGame(record, rows, int(spots.size()), hits, bet).win};
}

QList<int> someSpots(QRandomGenerator& random, int count)
{
    QList<int> spots;
    while (spots.size() < count) {
        const int n = 1 + int(random.bounded(80));
        if (!spots.contains(n))
            spots.append(n);
    }
    return spots;
}

}  // namespace

class TestTicket : public QObject
{
    Q_OBJECT
private slots:
    // Each card is marked as a single card is, on its own: the same number on several cards,
    // ten at most on each, and NEW on one card leaves the others.
    void cardsAreMarkedApart()
    {
        Ticket ticket;
        for (int n = 1; n <= 10; ++n)
            QVERIFY(ticket.toggle(0, n));
        QVERIFY(!ticket.toggle(0, 11));  // an eleventh spot
        QVERIFY(ticket.toggle(1, 11));   // is another card's first
        QVERIFY(ticket.toggle(1, 5));
        QVERIFY(ticket.toggle(3, 5));
        QCOMPARE(ticket.cardsHolding(5), 0b1011u);
        QCOMPARE(ticket.cardsHolding(11), 0b0010u);
        QCOMPARE(ticket.cardsHolding(12), 0u);
        QCOMPARE(ticket.spots(1), (QList<int>{5, 11}));

        QVERIFY(ticket.toggle(0, 5));  // taken back from card 1 alone
        QVERIFY(!ticket.holds(0, 5));
        QVERIFY(ticket.holds(1, 5) && ticket.holds(3, 5));
        QCOMPARE(ticket.spotCount(0), 9);
        QVERIFY(ticket.toggle(0, 11));  // room again for a tenth

        ticket.clear(1);
        QCOMPARE(ticket.spotCount(1), 0);
        QCOMPARE(ticket.cardsHolding(5), 0b1000u);
        QCOMPARE(ticket.spotCount(0), 10);
        QCOMPARE(ticket.states(3)[5], CardState::Picked);
        QCOMPARE(ticket.states(3)[6], CardState::NotPicked);

        // No fifth card, and no number off the board.
        const Ticket before = ticket;
        QVERIFY(!ticket.toggle(4, 20));
        QVERIFY(!ticket.toggle(-1, 20));
        QVERIFY(!ticket.toggle(2, 0));
        QVERIFY(!ticket.toggle(2, 81));
        ticket.clear(4);
        QVERIFY(ticket == before);
    }

    void setSpotsRefuses_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QList<int>>("spots");
        QTest::newRow("eleven") << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("0") << 1 << QList<int>{0, 2};
        QTest::newRow("81") << 1 << QList<int>{80, 81};
        QTest::newRow("twice") << 2 << QList<int>{7, 8, 7};
        QTest::newRow("a fifth card") << 4 << QList<int>{1, 2};
    }
    void setSpotsRefuses()
    {
        QFETCH(int, card);
        QFETCH(QList<int>, spots);
        Ticket ticket = ticketOf({{1, 2, 3}, {40, 41}, {80, 79, 78, 77}});
        const Ticket before = ticket;
        QVERIFY(!ticket.setSpots(card, spots));
        QVERIFY(ticket == before);
    }

    // The bet is per card, and a card plays from two spots on.
    void playingCardsAndCost_data()
    {
        QTest::addColumn<QList<int>>("spotCounts");  // of cards 1..4
        QTest::addColumn<int>("bet");
        QTest::addColumn<QList<int>>("playing");
        QTest::addColumn<qint64>("cost");
        QTest::newRow("nothing marked") << QList<int>{0, 0, 0, 0} << 8 << QList<int>{} << qint64(0);
        QTest::newRow("one spot plays not") << QList<int>{1, 0, 0, 0} << 3 << QList<int>{} << qint64(0);
        QTest::newRow("card 1 alone") << QList<int>{2, 0, 0, 0} << 5 << QList<int>{0} << qint64(5);
        QTest::newRow("card 3 alone") << QList<int>{0, 1, 7, 0} << 2 << QList<int>{2} << qint64(2);
        QTest::newRow("four of ten at 8") << QList<int>{10, 10, 10, 10} << 8 << QList<int>{0, 1, 2, 3} << qint64(32);
        QTest::newRow("gaps") << QList<int>{3, 1, 0, 2} << 4 << QList<int>{0, 3} << qint64(8);
    }
    void playingCardsAndCost()
    {
        QFETCH(QList<int>, spotCounts);
        QFETCH(int, bet);
        QFETCH(QList<int>, playing);
        QFETCH(qint64, cost);
        Ticket ticket;
        for (int c = 0; c < Ticket::Cards; ++c) {
            for (int n = 1; n <= spotCounts[c]; ++n)
                QVERIFY(ticket.toggle(c, n + 10 * c));
        }
        QCOMPARE(ticket.playingCards(), playing);
        QCOMPARE(ticket.playingCount(), int(playing.size()));
        QCOMPARE(ticket.cost(bet), cost);
        for (int c = 0; c < Ticket::Cards; ++c)
            QCOMPARE(ticket.plays(c), playing.contains(c));
        // A draw settles exactly the cards that play, for what they cost.
        const TicketSettlement::Result result = TicketSettlement::settle(
            classic(), ticket, ballsOf({1, 2, 3, 11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43, 51, 52, 53, 61, 62}),
            bet);
        QList<int> settled;
        for (const TicketSettlement::Card& card : result.cards)
            settled.append(card.card);
        QCOMPARE(settled, playing);
        QCOMPARE(result.bet, cost);
    }

    // Worked by hand. Cards 1..10, 1..5, 6..15 and {1, 80} overlap; each is paid by its own row.
    void settlesEachCardByItsOwnRow_data()
    {
        QTest::addColumn<bool>("isWild");
        QTest::addColumn<QList<QList<int>>>("cards");
        QTest::addColumn<QList<int>>("balls");
        QTest::addColumn<int>("bet");
        QTest::addColumn<QList<int>>("hits");
        QTest::addColumn<QList<qint64>>("wins");
        QTest::addColumn<qint64>("total");
        const QList<QList<int>> overlapping{
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {1, 80}};
        // 1..7 and twelve numbers on no card, then 80.
        const QList<int> lastOn80{1, 2, 3, 4, 5, 6, 7, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 80};
        // 10 spots with 7 hits pay 100, 5 of 5 pay 200, 2 of 10 nothing, 2 of 2 pay 15.
        QTest::newRow("classic") << false << overlapping << lastOn80 << 2 << QList<int>{7, 5, 2, 2}
                                 << QList<qint64>{200, 400, 0, 30} << qint64(630);
        // The wild ball is a hit on 80 for card 4, a hit off the card for cards 1 and 3, and
        // nothing for card 2, whose five spots are all hit already: 110 + 41 + 0 + 2.
        QTest::newRow("wild ball on several cards") << true << overlapping << lastOn80 << 1 << QList<int>{8, 5, 3, 2}
                                                    << QList<qint64>{110, 41, 0, 2} << qint64(153);
        // Drawn as the nineteenth ball, 80 is a plain hit; the wild twentieth ball, 53, on no
        // card, still adds a hit to cards 1 and 3, and none to cards 2 and 4, all hit.
        QList<int> lastOn53 = lastOn80;
        lastOn53[18] = 80;
        lastOn53[19] = 53;
        QTest::newRow("wild ball on no card") << true << overlapping << lastOn53 << 1 << QList<int>{8, 5, 3, 2}
                                              << QList<qint64>{110, 41, 0, 2} << qint64(153);
        // The wild ball lands on 6, a spot of cards 1 and 3: a plain hit on both, a hit off the
        // card for cards 2 and 4, each with a spot left.
        QTest::newRow("wild ball on a spot of two cards")
            << true << overlapping
            << QList<int>{1, 2, 3, 4, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 6} << 3
            << QList<int>{5, 5, 1, 2} << QList<qint64>{6, 123, 0, 6} << qint64(135);
        QTest::newRow("classic, a card of one spot plays not")
            << false << QList<QList<int>>{{1, 2, 3}, {4}, {}, {5, 60}} << lastOn80 << 8 << QList<int>{3, 1}
            << QList<qint64>{360, 0} << qint64(360);
    }
    void settlesEachCardByItsOwnRow()
    {
        QFETCH(bool, isWild);
        QFETCH(QList<QList<int>>, cards);
        QFETCH(QList<int>, balls);
        QFETCH(int, bet);
        QFETCH(QList<int>, hits);
        QFETCH(QList<qint64>, wins);
        QFETCH(qint64, total);
        const Ticket ticket = ticketOf(cards);
        const TicketSettlement::Result result = TicketSettlement::settle(isWild ? wild() : classic(), ticket,
                                                                         ballsOf(balls), bet);
        QList<int> gotHits;
        QList<qint64> gotWins;
        for (const TicketSettlement::Card& card : result.cards) {
            gotHits.append(card.hits);
            gotWins.append(card.win);
            QCOMPARE(card.spots, ticket.spotCount(card.card));
        }
        QCOMPARE(gotHits, hits);
        QCOMPARE(gotWins, wins);
        QCOMPARE(result.win, total);
        QCOMPARE(result.bet, ticket.cost(bet));
    }

    // A ticket of one card is the single card's game, draw by draw: the same hits as the draw
    // counts them on the card, the same win as the pay rows give; on whichever card it is marked.
    void oneCardIsTheSingleCardGame_data()
    {
        QTest::addColumn<bool>("isWild");
        QTest::newRow("classic") << false;
        QTest::newRow("wild") << true;
    }
    void oneCardIsTheSingleCardGame()
    {
        QFETCH(bool, isWild);
        const GameVariant& variant = isWild ? wild() : classic();
        QRandomGenerator random(isWild ? 37 : 73);
        int wildOffEveryHitCard = 0;
        for (int spots = 2; spots <= 10; ++spots) {
            for (int game = 0; game < 1500; ++game) {
                const QList<int> picks = someSpots(random, spots);
                const std::array<int, 20> balls = drawOf(random);
                const int bet = 1 + int(random.bounded(8));
                const int card = int(random.bounded(Ticket::Cards));
                Ticket ticket;
                QVERIFY(ticket.setSpots(card, picks));

                const SingleCardGame alone = playedAlone(variant, picks, balls, bet);
                const TicketSettlement::Result result = TicketSettlement::settle(variant, ticket, balls, bet);
                QCOMPARE(result.cards.size(), 1);
                QCOMPARE(result.cards[0], (TicketSettlement::Card{card, spots, alone.hits, alone.win}));
                QCOMPARE(result.win, alone.win);
                QCOMPARE(result.bet, qint64(bet));
                const int onCard = int(
                    std::count_if(balls.begin(), balls.end(), [&picks](int b) { return picks.contains(b); }));
                wildOffEveryHitCard += onCard == spots && !picks.contains(balls.back());
            }
        }
        // The draws reached the wild ball's one exception: every spot hit before it.
        if (isWild)
            QVERIFY(wildOffEveryHitCard > 0);
    }

    // Every card of a ticket is settled as if it were played alone on that draw, whatever the
    // other cards hold.
    void eachCardAsIfAlone_data()
    {
        QTest::addColumn<bool>("isWild");
        QTest::newRow("classic") << false;
        QTest::newRow("wild") << true;
    }
    void eachCardAsIfAlone()
    {
        QFETCH(bool, isWild);
        const GameVariant& variant = isWild ? wild() : classic();
        QRandomGenerator random(isWild ? 11 : 13);
        for (int game = 0; game < 4000; ++game) {
            // Cards drawn from few numbers, so that they overlap much.
            Ticket ticket;
            for (int c = 0; c < Ticket::Cards; ++c) {
                const int spots = int(random.bounded(11));
                while (ticket.spotCount(c) < spots)
                    ticket.toggle(c, 1 + int(random.bounded(16)));
            }
            const std::array<int, 20> balls = drawOf(random);
            const TicketSettlement::Result result = TicketSettlement::settle(variant, ticket, balls, 2);
            qint64 sum = 0;
            for (const TicketSettlement::Card& card : result.cards) {
                const SingleCardGame alone = playedAlone(variant, ticket.spots(card.card), balls, 2);
                QCOMPARE(card.hits, alone.hits);
                QCOMPARE(card.win, alone.win);
                sum += card.win;
            }
            QCOMPARE(result.cards.size(), qsizetype(ticket.playingCount()));
            QCOMPARE(result.win, sum);
        }
    }
};

QTEST_GUILESS_MAIN(TestTicket)
#include "test_ticket.moc"
