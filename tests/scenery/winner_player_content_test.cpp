/*
 * Checks how a champion's squad is dressed and which celebration scenery appears, by writing store
 * keys, running a frame and reading the scene back. The fixture fills the squads in the order of
 * squadKeys, since the component works on objects handed to it. One index stands for one team
 * across a squad's materials and team objects, which lets a test find the expected look from the
 * stored value alone. The last test compares squadKeys with the lists used by team choice and
 * needs no scene.
 */
#include "platform/graphics/renderer.h"
#include "platform/store/store.h"
#include "platform/ui/graphics.h"
#include "scenery/winner_player_content.h"
#include "support/team_keys.h"
#include "support/test_game.h"

namespace chaman {
namespace {

class Champion : public testing::Test {
protected:
    Champion() : content_(game_.add("Celebration").add<WinnerPlayerContent>()) {
        for (std::size_t i = 0; i < squadKeys.size(); ++i) {
            Squad& squad = content_.squads[i];
            for (int p = 0; p < WinnerPlayerContent::outfieldPlayers; ++p) {
                squad.outfield.emplace_back(player());
            }
            for (int p = 0; p < WinnerPlayerContent::keeperPlayers; ++p) {
                squad.keepers.emplace_back(player());
            }
            Object& flag = game_.add();
            flag.add<ui::Image>(Picture{});
            squad.flag = flag;
            squad.label = game_.add().add<ui::Label>("", TextStyle{});
            for (int team = 0; team < 16; ++team) {
                squad.teams.emplace_back(game_.add());
                squad.outfieldMaterials.push_back(makeMaterial());
                squad.keeperMaterials.push_back(makeMaterial());
                // Blue grows by a sixteenth per team, so no two flags of a squad share a colour:
                // index 4 gets 0.25 and index 15 gets 0.9375. A flag coloured from the wrong index
                // therefore fails the comparison.
                squad.flagMaterials.push_back(makeMaterial({.color = {0, 0, team / 16.0F}}));
            }
            for (int member = 0; member < WinnerPlayerContent::groupSize; ++member) {
                content_.groups[i].emplace_back(game_.add());
            }
        }
    }

    // An empty mesh and a default material are enough here: the component replaces the material
    // and the test reads it back.
    Object& player() {
        Object& object = game_.add();
        object.add<Renderer>(MeshPtr{}, Material{});
        return object;
    }

    // Must stay above content_, which refers to a component living in this game.
    TestGame game_;
    WinnerPlayerContent& content_;
};

TEST_F(Champion, DressesEachSquadAsTheTeamItsCompetitionNames) {
    struct Case {
        std::string_view key;
        int value;
        std::string_view label;
    };
    // The nations cups name their champions from their own lists.
    const Case cases[] = {{"Winnerdress", 16, "پیکان"},
                          {"Afcdress", 5, "ذوب آهن"},
                          {"Nationaldress", 3, "بلژیک"},
                          {"AsiaNationaldress", 3, "چین"}};
    // The cases share one game and earlier keys stay in the store, so each case looks at the squad
    // of its own key.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        game_.store().setInt(each.key, each.value);
        game_.runFrame();
        const Squad& squad = content_.squad(each.key);
        // Stored teams count from 1 and the vectors from 0: 16 reads the last entry, index 15, and
        // 5 reads index 4.
        const auto at = static_cast<std::size_t>(each.value - 1);
        EXPECT_EQ(squad.label->text(), each.label);
        for (const Ref<Object>& keeper : squad.keepers) {
            EXPECT_EQ(keeper->get<Renderer>().material(), squad.keeperMaterials[at]);
        }
        for (const Ref<Object>& outfield : squad.outfield) {
            EXPECT_EQ(outfield->get<Renderer>().material(), squad.outfieldMaterials[at]);
        }
        EXPECT_EQ(squad.flag->get<ui::Image>().color, squad.flagMaterials[at]->color);
        for (std::size_t t = 0; t < squad.teams.size(); ++t) {
            EXPECT_EQ(squad.teams[t]->shown(), t == at);
        }
    }
}

TEST_F(Champion, ShowsTheSceneryOfTheCompetitionWonAndLeavesItForAnyOther) {
    const auto shownGroups = [this] {
        std::vector<int> shown;
        for (std::size_t i = 0; i < content_.groups.size(); ++i) {
            const bool all = std::ranges::all_of(content_.groups[i], [](auto& m) { return m->shown(); });
            const bool none = std::ranges::none_of(content_.groups[i], [](auto& m) { return m->shown(); });
            // A group switched halfway is neither all shown nor all hidden, and fails here.
            EXPECT_TRUE(all || none);
            if (all) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    };
    game_.store().setInt("Objects", 12);
    game_.runFrame();
    EXPECT_EQ(shownGroups(), std::vector<int>{3});
    // These values come after 12 has shown group 3, so finding 3 again means the scenery was kept
    // and not chosen anew.
    for (const int other : {0, 5, 8, 14}) {
        game_.store().setInt("Objects", other);
        game_.runFrame();
        EXPECT_EQ(shownGroups(), std::vector<int>{3}) << other;
    }
}

// A key read in another list than the one its buttons write would dress its squad as another team.
TEST(Squads, ReadEachKeyInTheListThatTeamChoiceWritesItIn) {
    expectEachKeyInTheListTeamChoiceWrites(squadKeys);
}

} // namespace
} // namespace chaman
