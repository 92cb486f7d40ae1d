/*
 * Checks that the audience manager shows, in a table's stand groups, the crowd of the team stored
 * under the table's key. Tests fill the groups through the manager's own table, write the key, run
 * a frame and compare the indexes still shown. The closing test compares the keys with the lists
 * that team choice writes.
 */
#include "crowd/audience_manager.h"
#include "platform/store/store.h"
#include "support/team_keys.h"
#include "support/test_game.h"

namespace chaman {
namespace {

class Crowd : public testing::Test {
protected:
    // game_ is declared before manager_, so it exists when the stands are added to it.
    Crowd() : manager_(game_.add("Stands").add<AudienceManager>()) {}

    /// Six stand groups of `members` crowds each, all shown as a scene might leave them.
    CrowdTable& fill(std::string_view key, int members) {
        // This is the manager's live table, not a copy, and objects are appended to it; a second
        // fill of one key would add to the first.
        CrowdTable& table = manager_.table(key);
        for (Objects& stand : table.stands) {
            for (int i = 0; i < members; ++i) {
                stand.emplace_back(game_.add());
            }
        }
        return table;
    }

    /// The indices of the shown crowds of each stand group.
    static std::vector<std::vector<int>> shown(const CrowdTable& table) {
        std::vector<std::vector<int>> out;
        for (const Objects& stand : table.stands) {
            auto& indices = out.emplace_back();
            for (std::size_t i = 0; i < stand.size(); ++i) {
                // Dereferences each member, so it is not for groups with null entries.
                if (stand[i]->shown()) {
                    indices.push_back(static_cast<int>(i));
                }
            }
        }
        return out;
    }

    static std::vector<std::vector<int>> everyStand(const std::vector<int>& indices) {
        return std::vector<std::vector<int>>(standGroups, indices);
    }

    TestGame game_;
    AudienceManager& manager_;
};

TEST_F(Crowd, ShowsTheUsersTeamInEveryStandOfItsKey) {
    struct Case {
        std::string_view key;
        int value;
        int listSize;
    };
    // Team n shows index n - 1. For value 1 in the list of 24, the two extra members stay up as
    // well, which leaves 0, 24 and 25.
    const Case cases[] = {
        {"PlayerFriendlydress", 16, 16},
        {"PlayerAfcFriendlydress", 17, 32},
        {"PlayerNationalFriendlydress", 32, 32},
        {"PlayerAsiaNationalFriendlydress", 1, 24},
        {"Winnerdress", 3, 16},
        {"AsiaNationaldress", 16, 16},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        // Two members past the list stay as the scene left them.
        CrowdTable& table = fill(each.key, each.listSize + 2);
        game_.store().setInt(each.key, each.value);
        game_.runFrame();
        EXPECT_EQ(shown(table), everyStand({each.value - 1, each.listSize, each.listSize + 1}));
    }
}

TEST_F(Crowd, LeavesTheStandsAloneForAValueWithNoTeam) {
    CrowdTable& domestic = fill("Jamhazfidress", 16);
    CrowdTable& asian = fill("PlayerAfcFriendlydress", 32);
    game_.store().setInt("Jamhazfidress", 5);
    game_.store().setInt("PlayerAfcFriendlydress", 20);
    game_.runFrame();
    // 0 and -1 lie below both lists and 40 above them. 17 is past the 16 domestic teams but a
    // valid team in the Asian list of 32, so 33 is used there.
    for (const int stale : {0, 17, -1, 40}) {
        game_.store().setInt("Jamhazfidress", stale);
        game_.store().setInt("PlayerAfcFriendlydress", stale == 17 ? 33 : stale);
        game_.runFrame();
        EXPECT_EQ(shown(domestic), everyStand({4})) << stale;
        EXPECT_EQ(shown(asian), everyStand({19})) << stale;
    }
}

TEST_F(Crowd, SkipsTheCrowdsThatTheBuilderLeftOut) {
    CrowdTable& table = manager_.table("Nationaldress");
    // Team 2 has the one object; teams 1 and 3 are null. Choosing 3 must hide team 2's crowd
    // although there is nothing to show instead.
    table.stands[0] = {nullptr, game_.add(), nullptr};
    game_.store().setInt("Nationaldress", 2);
    game_.runFrame();
    EXPECT_TRUE(table.stands[0][1]->shown());
    game_.store().setInt("Nationaldress", 3);
    game_.runFrame();
    EXPECT_FALSE(table.stands[0][1]->shown());
}

// A key read in another list than the one its buttons write would dress its stands as another team.
TEST(CrowdTables, ReadEachKeyInTheListThatTeamChoiceWritesItIn) {
    expectEachKeyInTheListTeamChoiceWrites(crowdTableKeys);
}

} // namespace
} // namespace chaman
