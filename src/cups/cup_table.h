#pragma once

#include "shared/teams.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

// The four knockout cups: sixteen teams, four stages, one match a stage. They differ only in this table.
namespace chaman {

enum class Cup { jamhazfi, afc, national, asiaNational };
inline constexpr int cupCount = 4;
inline constexpr int cupStages = 4;
/// The computer's entries of each row of the bracket: the last sixteen, the quarter-finals, the semi-finals, the final.
inline constexpr std::array<int, cupStages> computerSlots{15, 7, 3, 1};

struct CupRow {
    Cup cup;
    std::string_view bracketTeam; ///< The user's team as the bracket shows it.
    std::string_view progress;    ///< Stage won, 1 to 4, or the page's state.
    std::string_view lock;        ///< Stage started, 1 to 4, or the page's state.
    std::string_view stage;       ///< Stage in play, or 10 to hide every stage's buttons.
    std::string_view continuePrompt;
    std::string_view ticket;
    std::string_view userTeam; ///< The user's team-choice key, which the reboot empties.
    int trophy;                ///< Its value of "cupshow".
    const TeamList* userList;
    const TeamList* computerList;
    /// The computer's teams of each row, by their place in the computer's list. Team 1 is left out, to stand in
    /// for the user's own team wherever the draw has it.
    std::array<std::span<const int>, cupStages> draw;
    /// The order in which row 1's entries are drawn, so that neighbours meet: entry 2j + 1 against 2j + 2, the
    /// user against entry 0.
    std::span<const int> firstRowOrder;
};

const CupRow& cupOf(Cup cup);

/// The computer's team in the entry of a row (1 to 4), for the user's team `userTeam`: the draw's team, or team 1
/// where the draw has the user's own team.
int bracketTeam(Cup cup, int row, int slot, int userTeam);
/// The entry of a row that team 1 takes over for the user's team; none if the row does not hold it.
std::optional<int> substitutedSlot(Cup cup, int row, int userTeam);
/// Whom the user meets at a stage: the team that the bracket shows there.
int cupOpponent(Cup cup, int stage, int userTeam);

} // namespace chaman
