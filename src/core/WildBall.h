#pragma once

// Keno Wild: the twentieth ball is wild. On a pick it is a hit as any ball is; off the picks it is
// a hit all the same, unless every pick is hit already. The draw counts by this rule, and the
// history checks the hits it reads by it.
namespace WildBall {

// Whether the wild ball, landing off the picks, adds a hit to the hits the picks have so far.
constexpr bool hitsOffThePicks(int hitsBefore, int picks) { return hitsBefore < picks; }

}  // namespace WildBall
