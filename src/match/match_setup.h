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

/// The computer's levels from the weakest to the strongest, as the balance measured them over 20 seeded matches
/// each. A bot a third of a second late, shooting at half its chances, as a newcomer plays, wins 19 of 20 at `hard`
/// by 20.1 to 8.8 a match, 19 at `easy` by 20.2 to 8.8 and none at `normal` by 5.3 to 20.9; half a second late it
/// wins 20, 7 and 1. An idle player loses them all, conceding 19.0, 18.9 and 47.8 a match. `hard` and `easy` close
/// in alike, and `hard`, whose jump comes back at once, gives way a little more to a slower player; `normal` is by
/// far the hardest to beat.
inline constexpr std::array<cpuLevels, 3> levelsByStrength{cpuLevels::hard, cpuLevels::easy, cpuLevels::normal};

/// How strong the computer plays: the weakest for friendlies and a competition's first half, the middle one for its
/// second, and the strongest for its last match.
cpuLevels levelFor(MatchKind competition, int stage);

} // namespace chaman
