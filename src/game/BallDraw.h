#pragma once

#include "CardState.h"
#include "resources/Sounds.h"

#include <QString>

#include <array>

// The twenty balls of one game, drawn one attempt at a time. A number already drawn in this game
// is rejected and drawn again. In "Keno Wild" the twentieth ball is wild: it counts as a hit even
// on a number that was not picked, unless every pick is already hit.
class BallDraw
{
public:
    static constexpr int Balls = 20;

    struct Attempt
    {
        bool rejected = false;
        int index = 0;                              // the ball's place in the draw, 1..20
        int ball = 0;                               // the number drawn, 1..80
        bool hit = false;                           // the ball raised the hit count
        QString picture;                            // what its tile shows
        Sounds::Sound sound = Sounds::Sound::Play;  // NUMHIT on a pick, PLAY otherwise
    };

    // Starts a draw on the card's states; the hit count starts at 0.
    BallDraw(CardStates& NumberStates, std::array<int, 21>& DrawnBalls, int& HitCount, int PickCount, bool wild);

    // One attempt with r uniform in [0, 1).
    Attempt attempt(float r);

    bool finished() const { return m_next > Balls; }

private:
    CardStates& m_states;
    std::array<int, 21>& m_drawn;
    int& m_hits;
    int m_picks;
    bool m_wild;
    int m_next = 1;
};
