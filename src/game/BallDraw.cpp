#include "BallDraw.h"

#include "core/WildBall.h"
#include "system/RandomSource.h"

#include <algorithm>
#include <cmath>

BallDraw::BallDraw(CardStates& NumberStates, std::array<int, 21>& DrawnBalls, int& HitCount, int PickCount, bool wild)
    : m_states(NumberStates)
    , m_drawn(DrawnBalls)
    , m_hits(HitCount)
    , m_picks(PickCount)
    , m_wild(wild)
{
    m_hits = 0;
}

BallDraw::Attempt BallDraw::attempt(float r)
{
    Attempt result;
    if (finished()) {
        result.rejected = true;
        return result;
    }
    const int ball = RandomSource::ballFor(r);
    const int* const drawnSoFar = m_drawn.data() + 1;
    if (std::find(drawnSoFar, drawnSoFar + (m_next - 1), ball) != drawnSoFar + (m_next - 1)) {
        result.rejected = true;
        return result;
    }

    result.index = m_next;
    result.ball = ball;
    m_drawn[m_next] = ball;
    const bool wildBall = m_wild && m_next == Balls;
    if (m_states[ball] == CardState::Picked) {
        ++m_hits;
        result.hit = true;
        result.picture = wildBall ? QStringLiteral("WILD1") : QStringLiteral("HIT");
        m_states[ball] = CardState::Hit;
        result.sound = Sounds::Sound::NumberHit;
    } else {
        if (wildBall) {
            result.picture = QStringLiteral("WILD1");
            if (WildBall::hitsOffThePicks(m_hits, m_picks)) {
                ++m_hits;
                result.hit = true;
            }
        } else {
            result.picture = QString::number(ball + 100);
        }
        m_states[ball] = CardState::DrawnNotPicked;
        result.sound = Sounds::Sound::Play;
    }
    ++m_next;
    return result;
}
