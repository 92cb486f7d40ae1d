/*
 * Runs the scenery component inside a small test game and checks which groups of objects are
 * visible after a frame. The fixture builds the groups from sceneryGroups, then frame() writes
 * both store keys and steps the game once, and shownGroups() turns the resulting visibility back
 * into names. The last test needs no game: it asks sceneryVisit() for its answer from a bare
 * Store.
 */
#include "platform/store/store.h"
#include "scenery/change_item_content.h"
#include "support/test_game.h"

namespace chaman {
namespace {

class Scenery : public testing::Test {
protected:
    Scenery() : scenery_(game_.add("Scenery").add<ChangeItemContent>()) {
        for (std::size_t i = 0; i < sceneryGroups.size(); ++i) {
            // One member more than the rules switch, which keeps its state.
            for (int member = 0; member <= sceneryGroups[i].size; ++member) {
                scenery_.groups[i].emplace_back(game_.add());
            }
        }
    }

    /// The groups whose switched members are all shown, and whether the others are all hidden.
    std::vector<std::string_view> shownGroups() const {
        std::vector<std::string_view> names;
        for (std::size_t i = 0; i < sceneryGroups.size(); ++i) {
            const Objects& group = scenery_.groups[i];
            // The count stops before the extra last member, so a group of size 4 holds five
            // objects and must count 0 or 4.
            const auto shownCount = std::count_if(group.begin(), group.end() - 1, [](auto& m) { return m->shown(); });
            EXPECT_TRUE(shownCount == 0 || shownCount == sceneryGroups[i].size) << sceneryGroups[i].name;
            EXPECT_TRUE(group.back()->shown()) << "the extra member of " << sceneryGroups[i].name;
            if (shownCount > 0) {
                names.push_back(sceneryGroups[i].name);
            }
        }
        return names;
    }

    void frame(int objects, int cpuFriendly) {
        game_.store().setInt("Objects", objects);
        game_.store().setInt("CpuFriendlyObjects", cpuFriendly);
        game_.runFrame();
    }

    // Must stay above scenery_, which the constructor obtains from this game.
    TestGame game_;
    ChangeItemContent& scenery_;
};

using Names = std::vector<std::string_view>;

TEST_F(Scenery, ShowsTheGroupsThatTheTwoKeysName) {
    frame(9, 2);
    EXPECT_EQ(shownGroups(), (Names{"CAFCon", "WCon"}));
    frame(5, 1);
    EXPECT_EQ(shownGroups(), (Names{"PFCon", "CFCon"}));
    // The 5 names no computer group, yet it hides CFCon, which the 1 before it had shown.
    frame(13, 5);
    EXPECT_EQ(shownGroups(), (Names{"ANCon"}));
    frame(8, 4);
    EXPECT_EQ(shownGroups(), (Names{"PANFCon", "CANFCon"}));
}

TEST_F(Scenery, KeepsTheGroupsOfAKeyWithNoRule) {
    frame(12, 3);
    // None of these pairs may disturb what 12 and 3 showed. A component that first hid everything
    // on a frame would fail here.
    for (const auto& [objects, cpu] : {std::pair{0, 0}, {4, 6}, {14, -1}}) {
        frame(objects, cpu);
        EXPECT_EQ(shownGroups(), (Names{"CNFCon", "NCon"}));
    }
}

TEST(SceneryVisit, BuildsOnlyWhatTheMatchShowsWhateverIsLeftInTheStore) {
    struct Case {
        int objects;
        int cpuFriendly;
        std::string_view user;     // empty for none
        std::string_view computer; // empty for none
    };
    // The second key counts beside only some values of the first. In the frames above 9 and 2 show
    // CAFCon as well as WCon, but here the visit builds WCon alone.
    const Case cases[] = {
        {9, 2, "WCon", ""}, {6, 3, "PAFCon", "CNFCon"}, {7, 5, "PNFCon", ""}, {3, 1, "", ""},
        {0, 0, "", ""},     {11, 1, "ACon", ""},
    };
    for (const Case& each : cases) {
        Store store;
        store.setInt("Objects", each.objects);
        store.setInt("CpuFriendlyObjects", each.cpuFriendly);
        const SceneryVisit visit = sceneryVisit(store);
        const auto name = [](std::optional<int> g) {
            return g ? sceneryGroups[static_cast<std::size_t>(*g)].name : std::string_view{};
        };
        EXPECT_EQ(name(visit.user), each.user) << each.objects;
        EXPECT_EQ(name(visit.computer), each.computer) << each.objects;
    }
}

} // namespace
} // namespace chaman
