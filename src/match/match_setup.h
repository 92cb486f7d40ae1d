#pragma once

#include "match/cpu_controller.h"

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

/// How strong the computer plays: `easy` for friendlies and a competition's first half, `hard` for its second,
/// and `normal`, the strongest, for its last match.
cpuLevels levelFor(MatchKind competition, int stage);

} // namespace chaman
