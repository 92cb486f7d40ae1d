#include "match/match_setup.h"

#include "platform/store/store.h"

#include <array>
#include <string_view>

namespace chaman {

namespace {

struct CompetitionKey {
    int objects; ///< The value of "Objects" that chooses it.
    Competition competition;
    std::string_view stageKey; ///< Empty for a single match.
};

// clang-format off
constexpr std::array competitions{
    CompetitionKey{5,  Competition::friendly,     ""},
    CompetitionKey{6,  Competition::friendly,     ""},
    CompetitionKey{7,  Competition::friendly,     ""},
    CompetitionKey{8,  Competition::friendly,     ""},
    CompetitionKey{9,  Competition::league,       "ghahremaniingame"},
    CompetitionKey{10, Competition::domesticCup,  "jamhazfiingame"},
    CompetitionKey{11, Competition::asianClubCup, "afcingame"},
    CompetitionKey{12, Competition::worldCup,     "nationalingame"},
    CompetitionKey{13, Competition::asianCup,     "asianationalingame"},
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
            setup.competition = each.competition;
            setup.stage = each.stageKey.empty() ? 1 : store.getInt(each.stageKey);
            setup.level = levelFor(setup.competition, setup.stage);
            return setup;
        }
    }
    const int stage = store.getInt(bigPrizeKey);
    if (stage >= 1 && stage <= bigPrizeStages) {
        setup.competition = Competition::bigPrize;
        setup.stage = stage;
    }
    setup.level = levelFor(setup.competition, setup.stage);
    return setup;
}

cpuLevels levelFor(Competition competition, int stage) {
    switch (competition) {
    case Competition::quickMatch:
    case Competition::friendly:
        return cpuLevels::easy;
    case Competition::league:
        return stage <= leagueRounds / 2 ? cpuLevels::easy : cpuLevels::hard;
    case Competition::bigPrize:
        return stage >= bigPrizeStages ? cpuLevels::normal : stage <= cupStages ? cpuLevels::easy : cpuLevels::hard;
    default:
        return stage <= cupStages / 2 ? cpuLevels::easy : cpuLevels::hard;
    }
}

} // namespace chaman
