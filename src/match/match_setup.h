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
/// each. A bot on the keys wins them all, by 28.7 to 9.7 a match at `easy`, 30.4 to 11.7 at `normal` and 26.4 to
/// 18.1 at `hard`; an idle player concedes 22.8 a match at `easy`, 24.4 at `hard` and 49.5 at `normal`. `easy` is
/// the weakest by both; `hard` gives a playing player the most trouble and `normal` an idle one.
inline constexpr std::array<cpuLevels, 3> levelsByStrength{cpuLevels::easy, cpuLevels::hard, cpuLevels::normal};

/// How strong the computer plays: the weakest for friendlies and a competition's first half, the middle one for its
/// second, and the strongest for its last match.
cpuLevels levelFor(MatchKind competition, int stage);

} // namespace chaman
