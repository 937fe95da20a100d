/*
 * Checks how a keno draw turns random numbers into twenty different balls and marks them on a
 * card. The helpers turn a wanted ball into a random number that yields it, and feed a list of
 * such numbers through one draw. The draw leaves its results in the card's own fields, so the
 * tests look both at the returned attempts and at the card afterwards. The cases cover the number
 * mapping, rejected repeats, hit and miss marks, and the wild twentieth ball.
 */
#include "game/BallDraw.h"

#include "system/RandomSource.h"

#include <QSet>
#include <QTest>

namespace {

// Aims at the middle of the ball's 1/80 slice, so float rounding cannot tip it into a neighbour:
// ball 41 gives 40.5 / 80 = 0.50625.
float rFor(int ball) { return (float(ball) - 0.5f) / 80.0f; }

// A card and its last game, as the program state holds them.
struct Card
{
    // Picks must be distinct: a number given twice is marked once but counted twice in pickCount.
    explicit Card(const QList<int>& picks)
    {
        states.fill(CardState::NotPicked);
        for (int n : picks)
            states[n] = CardState::Picked;
        pickCount = int(picks.size());
    }

    // Draws the balls in order (repeats included); returns the attempts.
    QList<BallDraw::Attempt> draw(const QList<int>& balls, bool wild)
    {
        BallDraw draw(states, drawn, hits, pickCount, wild);
        QList<BallDraw::Attempt> attempts;
        for (int ball : balls) {
            // Balls left over once the draw has finished are ignored; a list that is too short
            // just leaves the draw incomplete.
            if (draw.finished())
                break;
            attempts << draw.attempt(rFor(ball));
        }
        return attempts;
    }

    CardStates states{};
    // The nth accepted ball is at index n; index 0 is no ball, so the tests skip it.
    std::array<int, 21> drawn{};
    // Starts at an impossible count, so a test sees whether the draw sets its own: one hit must
    // give 1, not 0.
    int hits = -1;
    int pickCount = 0;
};

// Nineteen balls that miss the picks 1..10, then the twentieth.
QList<int> nineteenMissesThen(int last)
{
    QList<int> balls;
    for (int b = 41; balls.size() < 19; ++b)
        balls << b;
    balls << last;
    return balls;
}

}  // namespace

class TestBallDraw : public QObject
{
    Q_OBJECT
private slots:
    void mapsTheUniformNumberOntoTheCard_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("ball");
        QTest::newRow("0") << 0.0f << 1;
        QTest::newRow("just below 1/80") << 0.0124f << 1;
        QTest::newRow("1/80") << 0.0125f << 2;
        QTest::newRow("largest float below 1") << 0.99999994f << 80;
        // Multiplying by 80 and adding 1 would give 81 here, so the result has to be held within
        // 1..80.
        QTest::newRow("a stray 1") << 1.0f << 80;
        QTest::newRow("a stray negative") << -0.5f << 1;
    }
    void mapsTheUniformNumberOntoTheCard()
    {
        QFETCH(float, r);
        QFETCH(int, ball);
        QCOMPARE(RandomSource::ballFor(r), ball);
    }

    void repeatsAreRejectedUntilTwentyDifferentBalls()
    {
        Card card({1, 2, 3});
        QList<int> balls = {5, 5, 6, 5, 6, 7};
        for (int b = 8; balls.size() < 40; ++b)
            balls << b << b;  // every number twice in a row
        const QList<BallDraw::Attempt> attempts = card.draw(balls, false);
        int rejected = 0;
        for (const BallDraw::Attempt& a : attempts)
            rejected += a.rejected ? 1 : 0;
        // The accepted balls are 5..24. Three repeats fall among the first six entries and one
        // after each of 8..23, so 39 of the 40 entries are attempted.
        QCOMPARE(attempts.size() - rejected, 20);
        QCOMPARE(rejected, 3 + 16);  // the draw ends on the twentieth ball, before its repeat
        const QSet<int> distinct(card.drawn.begin() + 1, card.drawn.end());
        QCOMPARE(distinct.size(), 20);
        QCOMPARE(card.drawn[1], 5);
        // A rejected repeat takes no slot: 5, 6 and 7 are the first three although 7 comes sixth
        // in the list.
        QCOMPARE(card.drawn[3], 7);
    }

    void hitsAndMissesAreMarked()
    {
        Card card({10, 20});
        const QList<BallDraw::Attempt> attempts = card.draw({10, 11}, false);
        QCOMPARE(attempts[0].picture, QStringLiteral("HIT"));
        QCOMPARE(Sounds::name(attempts[0].sound), QStringLiteral("NUMHIT"));
        QVERIFY(attempts[0].hit);
        QCOMPARE(card.states[10], CardState::Hit);
        // A miss shows the ball's number plus 100.
        QCOMPARE(attempts[1].picture, QStringLiteral("111"));
        QCOMPARE(Sounds::name(attempts[1].sound), QStringLiteral("PLAY"));
        QVERIFY(!attempts[1].hit);
        QCOMPARE(card.states[11], CardState::DrawnNotPicked);
        QCOMPARE(card.hits, 1);
    }

    void theTwentiethBall_data()
    {
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QList<int>>("balls");
        QTest::addColumn<bool>("wild");
        QTest::addColumn<int>("hits");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("state");

        const QList<int> four = {1, 2, 3, 4};
        QList<int> twoHitsThen = {1, 2};
        for (int b = 41; twoHitsThen.size() < 19; ++b)
            twoHitsThen << b;
        QTest::newRow("wild on a pick") << four << (twoHitsThen + QList<int>{3}) << true << 3 << "WILD1"
                                        << int(CardState::Hit);
        // The wild ball adds a hit even off the picks, 2 + 1 = 3, yet its tile is still marked as
        // not picked.
        QTest::newRow("wild on a non-pick")
            << four << (twoHitsThen + QList<int>{70}) << true << 3 << "WILD1" << int(CardState::DrawnNotPicked);
        QTest::newRow("classic: an ordinary ball")
            << four << (twoHitsThen + QList<int>{70}) << false << 2 << "170" << int(CardState::DrawnNotPicked);

        QList<int> allHit = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int b = 41; allHit.size() < 19; ++b)
            allHit << b;
        const QList<int> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Hits cannot exceed the picks: with all ten hit, the wild ball adds nothing.
        QTest::newRow("all picks already hit")
            << ten << (allHit + QList<int>{70}) << true << 10 << "WILD1" << int(CardState::DrawnNotPicked);
        QTest::newRow("no hit before the wild ball")
            << QList<int>{1, 2} << nineteenMissesThen(70) << true << 1 << "WILD1" << int(CardState::DrawnNotPicked);
    }
    void theTwentiethBall()
    {
        QFETCH(QList<int>, picks);
        QFETCH(QList<int>, balls);
        QFETCH(bool, wild);
        QFETCH(int, hits);
        QFETCH(QString, picture);
        QFETCH(int, state);
        Card card(picks);
        const QList<BallDraw::Attempt> attempts = card.draw(balls, wild);
        // The rows hold no repeats, so the last attempt is the twentieth ball itself.
        QCOMPARE(attempts.size(), 20);
        QCOMPARE(attempts.last().index, 20);
        QCOMPARE(attempts.last().picture, picture);
        QCOMPARE(card.hits, hits);
        QCOMPARE(int(card.states[balls.last()]), state);
    }
};

QTEST_GUILESS_MAIN(TestBallDraw)
#include "test_ball_draw.moc"
