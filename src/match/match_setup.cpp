/*
 * Works out from stored integers what a match is played for and how strong the computer is.
 * readMatchSetup looks up "Objects" in the table first, then tries the big prize's stage, and
 * otherwise keeps the defaults of MatchSetup. Both ways out go through levelFor, which turns kind
 * and stage into an entry of levelsByStrength.
 */
#include "match/match_setup.h"

#include "platform/store/store.h"

#include <array>
#include <string_view>

namespace chaman {

namespace {

struct CompetitionKey {
    int objects; ///< The value of "Objects" that chooses it.
    MatchKind competition;
    std::string_view stageKey; ///< Empty for a single match.
};

// clang-format off
constexpr std::array competitions{
    CompetitionKey{5,  MatchKind::friendly,     ""},
    CompetitionKey{6,  MatchKind::friendly,     ""},
    CompetitionKey{7,  MatchKind::friendly,     ""},
    CompetitionKey{8,  MatchKind::friendly,     ""},
    CompetitionKey{9,  MatchKind::league,       "ghahremaniingame"},
    CompetitionKey{10, MatchKind::domesticCup,  "jamhazfiingame"},
    CompetitionKey{11, MatchKind::asianClubCup, "afcingame"},
    CompetitionKey{12, MatchKind::worldCup,     "nationalingame"},
    CompetitionKey{13, MatchKind::asianCup,     "asianationalingame"},
};
// clang-format on

constexpr std::string_view bigPrizeKey = "jayzebozorgingame";
constexpr int bigPrizeStages = 9;
constexpr int leagueRounds = 30;
constexpr int cupStages = 4;

} // namespace

MatchSetup readMatchSetup(const Store& store) {
    const int objects = store.getInt("Objects");
    MatchSetup setup;
    for (const CompetitionKey& each : competitions) {
        if (each.objects == objects) {
            setup.kind = each.competition;
            // Single matches have no stored stage, so they count as stage 1.
            setup.stage = each.stageKey.empty() ? 1 : store.getInt(each.stageKey);
            setup.level = levelFor(setup.kind, setup.stage);
            return setup;
        }
    }
    const int stage = store.getInt(bigPrizeKey);
    // A value outside 1 to 9 leaves the setup a quick match at stage 1.
    if (stage >= 1 && stage <= bigPrizeStages) {
        setup.kind = MatchKind::bigPrize;
        setup.stage = stage;
    }
    setup.level = levelFor(setup.kind, setup.stage);
    return setup;
}

cpuLevels levelFor(MatchKind competition, int stage) {
    // Each competition starts with the weakest, hardens in its second half and meets the strongest at its last match.
    const auto growing = [stage](int last) {
        // The last match is tested first, and the half is an integer division: with last = 9,
        // stages 1 to 4 take the first entry, 5 to 8 the second and 9 the third.
        return stage >= last ? levelsByStrength[2] : stage <= last / 2 ? levelsByStrength[0] : levelsByStrength[1];
    };
    switch (competition) {
    case MatchKind::quickMatch:
    case MatchKind::friendly:
        return levelsByStrength[0];
    case MatchKind::league:
        return growing(leagueRounds);
    case MatchKind::bigPrize:
        return growing(bigPrizeStages);
    // The four cups share this branch, and a kind added to the enum without its own case would
    // land here too.
    default:
        return growing(cupStages);
    }
}

} // namespace chaman
