#include "kits/team_kits.h"
#include "shared/teams.h"

#include <gtest/gtest.h>

#include <set>

namespace chaman {
namespace {

TEST(TeamKits, DressEveryTeamOfEveryListOnce) {
    std::set<std::string_view> teams;
    for (const TeamKit& row : teamKits()) {
        EXPECT_TRUE(teams.insert(row.team).second) << row.team;
    }
    std::set<std::string_view> listed;
    for (const TeamList* list :
         {&DomesticClubNames, &TrainerClubNames, &AsianFriendlyClubNames, &AsianCupClubNames, &FriendlyNationNames,
          &NationsCupNames, &AsianFriendlyNationNames, &AsianCupNationNames}) {
        for (const Team& team : list->teams) {
            EXPECT_NE(homeKitOf(team.id), nullptr) << team.id;
            listed.insert(team.id);
        }
    }
    EXPECT_EQ(listed, teams) << "a kit for a team that no list holds";
    EXPECT_EQ(teams.size(), 99U); // 95 teams of the match and the penalty trainer's four older clubs.
}

TEST(TeamKits, GiveEveryTeamAChangeKitAndAKeeperThatStandApart) {
    for (const TeamKit& row : teamKits()) {
        EXPECT_FALSE(looksAlike(changeKit(row.home), row.home)) << row.team;
        EXPECT_FALSE(looksAlike(keeperKit(row.home), row.home)) << row.team;
        EXPECT_FALSE(looksAlike(keeperKit(row.home), changeKit(row.home))) << row.team;
    }
}

TEST(TeamKits, TakeTwoRedsOrTwoWhitesForOneAndRedAndBlueForTwo) {
    const auto alike = [](std::string_view a, std::string_view b) { return looksAlike(*homeKitOf(a), *homeKitOf(b)); };
    EXPECT_TRUE(alike("Persepolis", "Tractor"));
    EXPECT_TRUE(alike("Iran", "Germany"));
    EXPECT_FALSE(alike("Persepolis", "Esteghlal"));
    EXPECT_FALSE(alike("Brazil", "Argentina"));
}

} // namespace
} // namespace chaman
