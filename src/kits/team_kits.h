#pragma once

#include "platform/color.h"

#include <span>
#include <string_view>

namespace chaman {

enum class KitPattern { plain, stripes, hoops, halves, sash };

/// What a side wears, in the colours its team is known by.
struct Kit {
    Color shirt;
    Color second; ///< The pattern's and the trim's colour.
    Color shorts;
    Color socks;
    KitPattern pattern = KitPattern::plain;
};

/// A team's home kit. The change kit and the keeper's kit follow from it.
struct TeamKit {
    std::string_view team; ///< The team's id, as in the team lists.
    Kit home;
};

/// The 95 teams of the lists and the four older domestic clubs of the penalty trainer.
std::span<const TeamKit> teamKits();

/// Null for a team without a kit.
const Kit* homeKitOf(std::string_view team);

/// The team's own change kit, plain with the home colour at the collar: light where the home kit is dark.
Kit changeKit(const Kit& home);

/// A keeper's kit that stands out from the outfield players' shirt, trim and change kit.
Kit keeperKit(const Kit& home);

/// Whether two sides in these kits would be hard to tell apart on the pitch: their shirts show near colours over
/// more than half of their front, counting the pattern's and the collar's share of the second colour.
bool looksAlike(const Kit& a, const Kit& b);

/// What the computer's side wears against a rival in `rival`: its home kit, else its change kit, else the first
/// plain change shirt of the palette that stands apart from both.
Kit kitAgainst(const Kit& home, const Kit& rival);

} // namespace chaman
