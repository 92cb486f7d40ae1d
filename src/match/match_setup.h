#pragma once

#include "match/cpu_controller.h"

#include <array>

namespace chaman {

class Store;

/// What a match scene is played for. Paid continues reload a scene in the middle of a competition,
/// so this comes from the store and never from the scene's name.
enum class MatchKind { quickMatch, friendly, league, domesticCup, asianClubCup, worldCup, asianCup, bigPrize };

struct MatchSetup {
    MatchKind kind = MatchKind::quickMatch;
    int stage = 1; ///< The round, cup stage or big-prize stage; 1 for a friendly or a quick match.
    cpuLevels level = cpuLevels::easy;
};

/// "Objects" 5 to 13 names a competition; any other value is the big prize while "jayzebozorgingame" holds
/// a stage from 1 to 9, and otherwise a quick match.
MatchSetup readMatchSetup(const Store& store);

/// The computer's levels from the weakest to the strongest, as the balance tool measures them over seeded matches:
/// `hard` and `easy` close in alike and give way about as much to a newcomer, a bot a third of a second late who
/// shoots at half its chances; `normal` is by far the hardest to beat. An idle player loses to all three.
inline constexpr std::array<cpuLevels, 3> levelsByStrength{cpuLevels::hard, cpuLevels::easy, cpuLevels::normal};

/// How strong the computer plays: the weakest for friendlies and a competition's first half, the middle one for its
/// second, and the strongest for its last match.
cpuLevels levelFor(MatchKind competition, int stage);

} // namespace chaman
