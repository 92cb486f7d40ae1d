/*
 * Checks the table of kits and the rules that compare them as plain data, with no scene or store.
 * The first two tests go through the table itself: which teams it covers, and whether the kits
 * derived from each home kit can be told apart. The third pins the comparison down with chosen
 * pairs, and the last applies it to the pairings that rivalSet allows. The later tests rest on the
 * first, since they dereference homeKitOf without a check for null.
 */
#include "kits/kit_sets.h"
#include "kits/team_kits.h"
#include "shared/teams.h"

#include <gtest/gtest.h>

#include <set>

namespace chaman {
namespace {

TEST(TeamKits, DressEveryTeamOfEveryListOnce) {
    std::set<std::string_view> teams;
    for (const TeamKit& row : teamKits()) {
        // The second part of insert's result is false when the name is already in the set, so a
        // team with two rows fails here.
        EXPECT_TRUE(teams.insert(row.team).second) << row.team;
    }
    std::set<std::string_view> listed;
    for (const TeamList* list :
         {&DomesticClubNames, &TrainerClubNames, &AsianFriendlyClubNames, &AsianCupClubNames, &FriendlyNationNames,
          &NationsCupNames, &AsianFriendlyNationNames, &AsianCupNationNames}) {
        for (const Team& team : list->teams) {
            EXPECT_NE(homeKitOf(team.id), nullptr) << team.id;
            // A team may stand in several lists; the set keeps it once, which makes the comparison
            // with the table's names below possible.
            listed.insert(team.id);
        }
    }
    EXPECT_EQ(listed, teams) << "a kit for a team that no list holds";
    EXPECT_EQ(teams.size(), 99U); // 95 teams of the match and the penalty trainer's four older clubs.
}

// Home, change and keeper kits are compared in three pairs, so a keeper differs from the outfield
// of the same team whichever of the two kits the outfield wears.
TEST(TeamKits, GiveEveryTeamAChangeKitAndAKeeperThatStandApart) {
    for (const TeamKit& row : teamKits()) {
        EXPECT_FALSE(looksAlike(changeKit(row.home), row.home)) << row.team;
        EXPECT_FALSE(looksAlike(keeperKit(row.home), row.home)) << row.team;
        EXPECT_FALSE(looksAlike(keeperKit(row.home), changeKit(row.home))) << row.team;
    }
}

// The pairs mark the border of the rule. White stripes are enough to make a sky blue shirt look
// like a white one, while plain sky blue against white is no clash. White in both shirts does not
// make red and blue alike.
TEST(TeamKits, JudgeTheShirtsByAllTheyShow) {
    struct Pair {
        std::string_view a;
        std::string_view b;
        bool alike;
    };
    // clang-format off
    constexpr std::array pairs{
        Pair{"Persepolis", "Tractor",       true},  // red, and red hooped in white
        Pair{"Iran",       "Germany",       true},  // two whites
        Pair{"Iran",       "Argentina",     true},  // white, and sky blue striped in white
        Pair{"Morocco",    "Tunisia",       true},  // red, and red halved with white
        Pair{"Egypt",      "FC Tokyo",      true},  // red, and blue striped in red
        Pair{"Gol Gohar",  "Persepolis",    true},  // orange and red
        Pair{"Persepolis", "Esteghlal",     false}, // red and blue, both with white
        Pair{"Brazil",     "Argentina",     false},
        Pair{"Al Ahli",    "Al Hilal",      false}, // green and blue
        Pair{"Iran",       "Uruguay",       false}, // white and sky blue
        Pair{"Serbia",     "Perth Glory",   false}, // red and purple
    };
    // clang-format on
    for (const Pair& pair : pairs) {
        const Kit& a = *homeKitOf(pair.a);
        const Kit& b = *homeKitOf(pair.b);
        EXPECT_EQ(looksAlike(a, b), pair.alike) << pair.a << " and " << pair.b;
        // The same pair in the other order, as the answer must not depend on which side is asked
        // about first.
        EXPECT_EQ(looksAlike(b, a), pair.alike) << pair.b << " and " << pair.a;
    }
}

TEST(TeamKits, PutTheComputerInAKitUnlikeTheUsersInEveryMatchThatCanBePlayed) {
    constexpr int firstFriendlyObjects = 5;
    constexpr int lastObjects = 13;
    int clashes = 0;
    for (int set = 0; set < kitSetCount; ++set) {
        // Several Objects values can give the same rival set; collecting them first checks each
        // pairing of two sets once.
        std::set<int> rivals;
        for (int objects = firstFriendlyObjects; objects <= lastObjects; ++objects) {
            // An empty result means that this set has no opponent at that value, so nothing is
            // added.
            if (const std::optional<int> rival = rivalSet(set, objects)) {
                rivals.insert(*rival);
            }
        }
        for (const int rival : rivals) {
            for (const Team& user : kitSetKeys[static_cast<std::size_t>(rival)].list->teams) {
                for (const Team& cpu : kitSetKeys[static_cast<std::size_t>(set)].list->teams) {
                    const Kit& home = *homeKitOf(cpu.id);
                    const Kit& theirs = *homeKitOf(user.id);
                    const Kit worn = kitAgainst(home, theirs);
                    // Holds whether or not a change was made: the kit worn in the end must differ
                    // from the user's.
                    EXPECT_FALSE(looksAlike(worn, theirs)) << user.id << " against " << cpu.id;
                    // The other half of the rule: a computer whose home shirt causes no clash has
                    // to keep it.
                    if (!looksAlike(home, theirs)) {
                        EXPECT_EQ(worn.shirt, home.shirt) << "a change for no clash: " << user.id << ", " << cpu.id;
                    } else {
                        ++clashes;
                    }
                }
            }
        }
    }
    // Guards against an empty run. If rivalSet returned nothing, the loops would check no pair and
    // pass, but the count would stay at 0 and fail here.
    EXPECT_GT(clashes, 0);
}

} // namespace
} // namespace chaman
