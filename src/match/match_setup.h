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
/// each: a bot on the keys wins 15 of 20 at `easy` and 11 at `hard`, and none at `normal`, where it concedes 29.7 a
/// match; an idle player concedes 37.8 a match at `easy`, 45.6 at `hard` and 40.0 at `normal`.
inline constexpr std::array<cpuLevels, 3> levelsByStrength{cpuLevels::easy, cpuLevels::hard, cpuLevels::normal};

/// How strong the computer plays: `easy` for friendlies and a competition's first half, `hard` for its second,
/// and `normal`, the strongest, for its last match.
cpuLevels levelFor(MatchKind competition, int stage);

} // namespace chaman
