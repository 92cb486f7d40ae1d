#pragma once

#include "platform/color.h"
#include "shared/teams.h"

#include <array>
#include <span>
#include <string_view>

namespace chaman {

/// The colour of a line-up's shirt numbers on the board.
enum class NumberColour { white, black, blue, red, green, yellow };

Color colourOf(NumberColour colour);

/// One player of a line-up: the number on the shirt, and the name with the number the board prints beside it.
/// The two numbers differ on a few cells of the team sheets, and the board keeps them as they are.
struct RosterSlot {
    std::string_view shirt; ///< Latin digits.
    std::string_view label; ///< The name, a space and Latin digits, in reading order.
};

/// A team's eleven, the keeper first.
struct RosterRow {
    std::string_view team; ///< The team's id, as in the team lists.
    NumberColour colour;
    std::array<RosterSlot, 11> slots;
};

inline constexpr int lineUpSize = 11;

/// Every club and nation that has a line-up: the 16 domestic clubs, the 28 other Asian clubs, the 32 world nations
/// and the 19 Asian nations that are not among them.
std::span<const RosterRow> rosterRows();

/// Null for a team without a line-up.
const RosterRow* rosterOf(std::string_view team);

/// The colour of the row's numbers in a list. Australia wears green numbers among the Asian nations.
NumberColour numberColourIn(const RosterRow& row, const TeamList& list);

} // namespace chaman
