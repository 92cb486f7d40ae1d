#pragma once

#include "platform/math.h"

namespace chaman {
class Object;
}

// The trophies of the five competitions and of the big prize, each of its own shape, and the confetti that falls on
// the champion.
namespace chaman::art {

/// The five competitions' in the order in which the trophy scene counts them, then the big prize's.
enum class TrophyShape {
    league,          ///< A tall gold cup with two great ears.
    knockoutCup,     ///< A wide silver bowl under a domed lid.
    asianClubCup,    ///< A slender vase ringed in turquoise, under a spire.
    nationsCup,      ///< A twisted gold column that holds up a globe.
    asianNationsCup, ///< A flared chalice on a tall stem, with a halo round its bowl.
    bigPrize,        ///< A great cut gem held up in a crown of four gold prongs on a short stem.
};
inline constexpr int trophyShapes = 6;

/// The trophy on its plinth, standing on `at`, turning slowly. About 2.7 units tall. Its tag names its shape:
/// "trophy.league", "trophy.knockoutcup", "trophy.asianclubcup", "trophy.nationscup", "trophy.asiannationscup",
/// "trophy.bigprize".
Object& buildTrophy(Object& parent, TrophyShape shape, Vec3 at);

/// Paper falling without end through a box of `size` whose top middle is `top`.
Object& buildConfetti(Object& parent, Vec3 top, Vec3 size, int pieces);

} // namespace chaman::art
