/*
 * Checks how the kit component turns numbers in the store into materials, a flag colour and a
 * label on scene objects. Most tests prepare a KitSet, write a team number under its key, run a
 * frame and compare what the objects then wear. Team numbers count from 1 and material lists from
 * 0, so a stored 3 is looked up at index 2. The chant test follows the same path with a list of
 * objects to show or hide, and the last test checks the key table without a scene.
 */
#include "kits/item_change_in_game.h"
#include "platform/graphics/renderer.h"
#include "platform/store/store.h"
#include "platform/ui/graphics.h"
#include "support/team_keys.h"
#include "support/test_game.h"

namespace chaman {
namespace {

/// A match with the kit sets of a few keys filled as a scene would fill them.
class KitApplier : public testing::Test {
protected:
    KitApplier() : applier_(game_.add("Kits").add<ItemChangeInGame>()) {}

    /// Fills the key's set: players, flag and label, and one material of each kind a team.
    KitSet& fill(std::string_view key) {
        KitSet& set = applier_.set(key);
        // The length of the key's team list sets how many materials are made. The index is
        // dereferenced unchecked, so the key must be one that kitSetKeys holds.
        const int teams = kitSetKeys[static_cast<std::size_t>(*kitSetIndex(key))].list->size();
        // One player more than the component dresses, so that a test can see the extra one left
        // alone.
        for (int i = 0; i < ItemChangeInGame::outfieldDressed + 1; ++i) {
            set.outfield.emplace_back(player());
        }
        set.keeper.emplace_back(player());
        Object& flag = game_.add();
        flag.add<ui::Image>(Picture{});
        set.flag = flag;
        set.label = game_.add().add<ui::Label>("scene's own", TextStyle{});
        for (int team = 1; team <= teams; ++team) {
            // Each kind gets a material object of its own, so comparing pointers tells home,
            // keeper and change kits apart although their colours match. The blue part differs by
            // team, 3/64 for team 3, which lets the flag be checked by colour alone.
            for (Materials* materials :
                 {&set.outfieldMaterials, &set.keeperMaterials, &set.flagMaterials, &set.changeMaterials}) {
                materials->push_back(makeMaterial({.color = {0, 0, static_cast<float>(team) / 64}}));
            }
        }
        return set;
    }

    // The renderer starts with a material that is in none of the set's lists, so a match with a
    // list entry later proves that the player was dressed.
    Object& player() {
        Object& object = game_.add();
        object.add<Renderer>(MeshPtr{}, Material{});
        return object;
    }

    static const MaterialPtr& worn(const Ref<Object>& object) { return object->get<Renderer>().material(); }
    static Color flagColour(const KitSet& set) { return set.flag->get<ui::Image>().color; }

    void frame() { game_.runFrame(); }

    // Must stay declared before applier_: members are built in the order of declaration, and
    // applier_ is bound to a component that lives inside this game.
    TestGame game_;
    ItemChangeInGame& applier_;
};

TEST_F(KitApplier, DressesTheKeeperTenPlayersFlagAndNameOfTheChosenTeam) {
    struct Case {
        std::string_view key;
        int value;
        std::string_view label;
    };
    const Case cases[] = {
        {"Winnerdress", 3, "تراکتور"},
        {"PlayerAfcFriendlydress", 17, "چیانگ ری"},
        {"PlayerAsiaNationalFriendlydress", 24, "یمن"},
        {"CpuAfcdress", 3, "الاهلی"},
        {"CpuAsiaNationaldress", 16, "ازبکستان"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        KitSet& set = fill(each.key);
        game_.store().setInt(each.key, each.value);
        frame();
        // Team 17 of a list has its materials at index 16.
        const auto at = static_cast<std::size_t>(each.value - 1);
        EXPECT_EQ(worn(set.keeper[0]), set.keeperMaterials[at]);
        for (int i = 0; i < ItemChangeInGame::outfieldDressed; ++i) {
            EXPECT_EQ(worn(set.outfield[static_cast<std::size_t>(i)]), set.outfieldMaterials[at]);
        }
        EXPECT_NE(worn(set.outfield[10]), set.outfieldMaterials[at]) << "only ten outfield players are dressed";
        // The flag takes over only the colour of its material, so colours are compared here and
        // not pointers.
        EXPECT_EQ(flagColour(set), set.flagMaterials[at]->color);
        EXPECT_EQ(set.label->text(), each.label);
    }
}

TEST_F(KitApplier, KeepsTheLookForAValueWithNoTeam) {
    struct Case {
        std::string_view key;
        int value;
    };
    // The values lie on both sides of the valid range: zero, a negative number, and numbers past
    // the end of the key's list.
    const Case cases[] = {{"Winnerdress", 0},
                          {"Winnerdress", 17},
                          {"Nationaldress", 17},
                          {"CpuAfcFriendlydress", 33},
                          {"PlayerAsiaNationalFriendlydress", 25},
                          {"CpuWinnerdress", -1}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.key << " = " << each.value);
        KitSet& set = fill(each.key);
        // Team 2 is put on first, so that there is a known look for the bad value to leave in
        // place.
        game_.store().setInt(each.key, 2);
        frame();
        game_.store().setInt(each.key, each.value);
        frame();
        EXPECT_EQ(worn(set.keeper[0]), set.keeperMaterials[1]);
        EXPECT_EQ(worn(set.outfield[0]), set.outfieldMaterials[1]);
        // The list's at takes the team number itself, so at(2) belongs to the same team as index 1
        // of the materials.
        EXPECT_EQ(set.label->text(), kitSetKeys[*kitSetIndex(each.key)].list->at(2)->label);
    }
}

TEST_F(KitApplier, PutsTheComputerInItsChangeKitWhenTheTwoWouldLookAlike) {
    struct Case {
        int objects;
        std::string_view userKey;
        int user;
        std::string_view computerKey;
        int computer;
        bool change;
    };
    // The value under Objects decides which user key the computer's set is compared with. The
    // fourth and fifth rows store the same two teams, yet only 7 brings them together; with 5 the
    // user's national key is not in play and the home kit stays.
    const Case cases[] = {
        {9, "Winnerdress", 1, "CpuWinnerdress", 1, true},  // Persepolis against Persepolis
        {9, "Winnerdress", 1, "CpuWinnerdress", 3, true},  // against Tractor, red too
        {9, "Winnerdress", 1, "CpuWinnerdress", 2, false}, // against Esteghlal's blue
        {7, "PlayerNationalFriendlydress", 1, "CpuAsiaNationalFriendlydress", 21, true},  // Iran and the Emirates
        {5, "PlayerNationalFriendlydress", 1, "CpuAsiaNationalFriendlydress", 21, false}, // Iran is not playing
        {12, "Nationaldress", 8, "CpuNationaldress", 1, true},                            // England and Iran
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.userKey << " " << each.user << ", " << each.computer);
        // Only the computer's set is filled. The user's side enters the comparison through its
        // stored team number, so it needs no objects here.
        KitSet& set = fill(each.computerKey);
        game_.store().setInt("Objects", each.objects);
        game_.store().setInt(each.userKey, each.user);
        game_.store().setInt(each.computerKey, each.computer);
        frame();
        const Materials& expected = each.change ? set.changeMaterials : set.outfieldMaterials;
        EXPECT_EQ(worn(set.outfield[0]), expected[static_cast<std::size_t>(each.computer - 1)]);
        // The keeper's material comes from the keeper list in both outcomes; a clash changes only
        // what the outfield wears.
        EXPECT_EQ(worn(set.keeper[0]), set.keeperMaterials[static_cast<std::size_t>(each.computer - 1)]);
    }
}

TEST_F(KitApplier, SkipsWhatTheBuilderLeftOut) {
    // Keeper, flag and label stay empty in this set, so the frame also has to get past those gaps.
    KitSet& set = applier_.set("CpuFriendlydress");
    set.outfield.emplace_back(player());
    set.outfieldMaterials = {nullptr, makeMaterial()};
    // A copy of the pointer: worn returns a reference, which could show the new material after a
    // change.
    const MaterialPtr before = worn(set.outfield[0]);
    game_.store().setInt("CpuFriendlydress", 1);
    frame();
    EXPECT_EQ(worn(set.outfield[0]), before) << "no material for the first team";
    // The second team has a material, which proves that the null entry for the first one did not
    // stop the set from working.
    game_.store().setInt("CpuFriendlydress", 2);
    frame();
    EXPECT_EQ(worn(set.outfield[0]), set.outfieldMaterials[1]);
}

TEST_F(KitApplier, ShowsTheChantThatTashvighNames) {
    for (int i = 0; i < ItemChangeInGame::chants; ++i) {
        applier_.Tashvigh.emplace_back(game_.add());
    }
    const auto shown = [this] {
        std::vector<bool> states;
        for (const Ref<Object>& chant : applier_.Tashvigh) {
            states.push_back(chant->shown());
        }
        return states;
    };
    // The number counts from 1, so 3 shows the chant at index 2 and hides the other four.
    game_.store().setInt("Tashvigh", 3);
    frame();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false}));
    // One value below and one above the range of 1 to 5; both must leave the third chant showing.
    for (const int stale : {0, 6}) {
        game_.store().setInt("Tashvigh", stale);
        frame();
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false}));
    }
}

// A key read in another list than the one its buttons write would dress its kit set as another team.
TEST(KitSets, ReadEachKeyInTheListThatTeamChoiceWritesItIn) {
    expectEachKeyInTheListTeamChoiceWrites(kitSetKeys);
}

} // namespace
} // namespace chaman
