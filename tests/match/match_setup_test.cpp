// The computer's level grows towards each competition's final, by the strength the balance measured.
#include "match/match_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace chaman {
namespace {

// Ranks a level by its place in levelsByStrength, with 0 the weakest, and not by its enum value. A
// level absent from the list would get the list's size, which is above every real rank.
int strength(cpuLevels level) {
    return static_cast<int>(std::distance(levelsByStrength.begin(), std::ranges::find(levelsByStrength, level)));
}

TEST(MatchSetup, EachCompetitionGrowsHarderAndMeetsTheStrongestAtItsLastMatch) {
    struct Case {
        MatchKind kind;
        int last;
    };
    for (const Case& each :
         {Case{MatchKind::league, 30}, Case{MatchKind::domesticCup, 4}, Case{MatchKind::asianClubCup, 4},
          Case{MatchKind::worldCup, 4}, Case{MatchKind::asianCup, 4}, Case{MatchKind::bigPrize, 9}}) {
        SCOPED_TRACE(static_cast<int>(each.kind));
        EXPECT_EQ(strength(levelFor(each.kind, 1)), 0) << "the first match meets the weakest";
        for (int stage = 2; stage <= each.last; ++stage) {
            // Equal neighbours are allowed, since a league of 30 matches may keep one level for
            // several rounds; only a drop fails.
            EXPECT_GE(strength(levelFor(each.kind, stage)), strength(levelFor(each.kind, stage - 1))) << stage;
        }
        EXPECT_EQ(levelFor(each.kind, each.last), levelsByStrength.back());
    }
    // Matches outside a competition have no later stage to grow towards, so they get the weakest
    // level.
    EXPECT_EQ(levelFor(MatchKind::friendly, 1), levelsByStrength.front());
    EXPECT_EQ(levelFor(MatchKind::quickMatch, 1), levelsByStrength.front());
}

} // namespace
} // namespace chaman
