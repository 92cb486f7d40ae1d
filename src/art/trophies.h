#pragma once

#include "platform/math.h"

namespace chaman {
class Object;
}

// The five trophies of the competitions, each of its own shape, and the confetti that falls on the champion.
namespace chaman::art {

/// In the order in which the trophy scene counts them.
enum class TrophyShape {
    league,          ///< A tall gold cup with two great ears.
    knockoutCup,     ///< A wide silver bowl under a domed lid.
    asianClubCup,    ///< A slender vase ringed in turquoise, under a spire.
    nationsCup,      ///< A twisted gold column that holds up a globe.
    asianNationsCup, ///< A flared chalice on a tall stem, with a halo round its bowl.
};
inline constexpr int trophyShapes = 5;

/// The trophy on its plinth, standing on `at`, turning slowly. About 2.7 units tall.
Object& buildTrophy(Object& parent, TrophyShape shape, Vec3 at);

/// Paper falling without end through a box of `size` whose top middle is `top`.
Object& buildConfetti(Object& parent, Vec3 top, Vec3 size, int pieces);

} // namespace chaman::art
