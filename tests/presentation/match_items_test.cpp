/*
 * Builds a match scene out of bare objects, gives them to the component that dresses it, and
 * checks that numbers in the store choose the right parts and materials. A test writes a key and
 * runs a frame, then reads visibility and materials back through the same settings the component
 * was given. Values stay in the store for the rest of a test, so the order of the cases matters.
 * Most groups are built at a known size, so that a value just past the end can be tried.
 */
#include "presentation/shop_item_in_game.h"
#include "support/test_game.h"

namespace chaman {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The match's dressed parts, with a renderer wherever a material goes.
struct MatchItems {
    TestGame game;
    Object& scene = game.add("match");
    ShopItemInGame::Settings s;

    MatchItems() {
        s.ball = withRenderer();
        s.ballMaterials = materials(11);
        for (auto& body : s.bodies) {
            // The counts are matched to the members of a body by position, so their order must
            // follow the declaration.
            body = {many(5), many(4), many(10), many(5), {withRenderer(), withRenderer()}};
        }
        s.grass = withRenderer();
        s.grassMaterials = materials(6);
        for (auto& goal : s.nets) {
            for (auto& panel : goal) {
                panel = withRenderer();
            }
        }
        s.netMaterials = {materials(11), materials(11)};
        s.shoeMaterials = materials(11);
        s.stadiums = many(6);
        s.positionItems = many(10);
        s.shoesPositionItems = many(20);
        s.positionItemsBlock = many(10);
        s.shoesPositionItemsBlock = many(20);
        s.weathers = many(4);
        for (auto& group : s.reporters) {
            group = many(11);
        }
        // The component comes last, once the settings are filled. They are not moved into it,
        // because the tests go on using them to find the parts.
        game.add("rules").add<ShopItemInGame>(s);
        game.runFrame();
    }

    Objects many(int count) {
        Objects made;
        for (int i = 0; i < count; ++i) {
            made.emplace_back(scene.addChild("part"));
        }
        return made;
    }
    // Every entry is a material of its own, so comparing pointers tells which index was chosen.
    static std::vector<MaterialPtr> materials(int count) {
        std::vector<MaterialPtr> made;
        made.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            made.push_back(makeMaterial());
        }
        return made;
    }
    // The mesh is empty because nothing is looked at but the material, which needs a renderer to
    // hold it.
    Ref<Object> withRenderer() {
        Object& object = scene.addChild("model");
        object.add<Renderer>(std::make_shared<Mesh>(Geometry{}));
        return object;
    }
    // The frame gives the component the chance to notice the new value, so a test can check the
    // result straight after.
    void set(std::string_view key, int value) {
        game.store().setInt(key, value);
        game.runFrame();
    }
    // Gives the indices and not just a count, so a test sees which part is shown as well as how
    // many.
    static std::vector<int> shownOf(const Objects& group) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (group[i]->shown()) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }
    static const MaterialPtr& materialOf(const Ref<Object>& object) { return object->get<Renderer>().material(); }
};

// Without stored values, materials, heads, stadiums and weathers fall back to index 0, while
// beards, hair and reporters show nothing. The position items stay as they were built, all ten
// shown, but their blocks are hidden.
TEST(MatchItems, AnEmptyStoreWearsTheDefaultsAndLeavesThePositionAsBuilt) {
    MatchItems m;
    EXPECT_EQ(MatchItems::materialOf(m.s.ball), m.s.ballMaterials[0]);
    EXPECT_EQ(MatchItems::materialOf(m.s.grass), m.s.grassMaterials[0]);
    for (const auto& body : m.s.bodies) {
        EXPECT_THAT(MatchItems::shownOf(body.heads), ElementsAre(0));
        EXPECT_THAT(MatchItems::shownOf(body.beards), IsEmpty());
        EXPECT_THAT(MatchItems::shownOf(body.hares), IsEmpty());
        EXPECT_THAT(MatchItems::shownOf(body.mustaches), IsEmpty());
        EXPECT_EQ(MatchItems::materialOf(body.shoes[1]), m.s.shoeMaterials[0]);
    }
    EXPECT_THAT(MatchItems::shownOf(m.s.stadiums), ElementsAre(0));
    EXPECT_THAT(MatchItems::shownOf(m.s.weathers), ElementsAre(0));
    for (const auto& group : m.s.reporters) {
        EXPECT_THAT(MatchItems::shownOf(group), IsEmpty());
    }
    EXPECT_EQ(MatchItems::shownOf(m.s.positionItems).size(), 10U);
    EXPECT_THAT(MatchItems::shownOf(m.s.positionItemsBlock), IsEmpty());
    EXPECT_THAT(MatchItems::shownOf(m.s.shoesPositionItemsBlock), IsEmpty());
}

TEST(MatchItems, AllTenBodiesWearTheSameAndAValueWithNoItemChangesNothing) {
    MatchItems m;
    struct Case {
        std::string_view key;
        int value;
        // A pointer to a member lets one loop check a different group of the body in each case.
        Objects ShopItemInGame::Body::*group;
        std::vector<int> shown;
    };
    using Body = ShopItemInGame::Body;
    // Head counts from 0, so 3 shows index 3. The others count from 1, with 0 for none: Hare 10
    // shows index 9 and Beard 2 shows index 1. A value past the end keeps what the row before it
    // chose, so these rows cannot be reordered freely.
    for (const Case& c : {Case{"Head", 3, &Body::heads, {3}},
                          {"Head", 4, &Body::heads, {3}},
                          {"Hare", 10, &Body::hares, {9}},
                          {"Hare", 11, &Body::hares, {9}},
                          {"Beard", 2, &Body::beards, {1}},
                          {"Beard", 6, &Body::beards, {1}},
                          {"Beard", 0, &Body::beards, {}},
                          {"Mustache", 5, &Body::mustaches, {4}}}) {
        m.set(c.key, c.value);
        for (const auto& body : m.s.bodies) {
            EXPECT_EQ(MatchItems::shownOf(body.*c.group), c.shown) << c.key << " " << c.value;
        }
    }
    m.set("Ball", 6);
    // There are eleven materials, 0 to 10, so 11 names none and the ball keeps number 6.
    m.set("Ball", 11);
    m.set("Shoe", 9);
    EXPECT_EQ(MatchItems::materialOf(m.s.ball), m.s.ballMaterials[6]);
    for (const auto& body : m.s.bodies) {
        EXPECT_EQ(MatchItems::materialOf(body.shoes[0]), m.s.shoeMaterials[9]);
        EXPECT_EQ(MatchItems::materialOf(body.shoes[1]), m.s.shoeMaterials[9]);
    }
}

TEST(MatchItems, NetsTakeTwoMaterialsAndTheSceneryShowsOneOfEach) {
    MatchItems m;
    m.set("Net", 5);
    for (const auto& goal : m.s.nets) {
        // The one stored number picks the same index from two lists: the first two panels use the
        // first list and the next two the second.
        EXPECT_EQ(MatchItems::materialOf(goal[0]), m.s.netMaterials[0][5]);
        EXPECT_EQ(MatchItems::materialOf(goal[1]), m.s.netMaterials[0][5]);
        EXPECT_EQ(MatchItems::materialOf(goal[2]), m.s.netMaterials[1][5]);
        EXPECT_EQ(MatchItems::materialOf(goal[3]), m.s.netMaterials[1][5]);
    }
    m.set("Grass", 5);
    m.set("Stadium", 4);
    m.set("Weather", 3);
    m.set("Reporter", 2);
    EXPECT_EQ(MatchItems::materialOf(m.s.grass), m.s.grassMaterials[5]);
    EXPECT_THAT(MatchItems::shownOf(m.s.stadiums), ElementsAre(4));
    EXPECT_THAT(MatchItems::shownOf(m.s.weathers), ElementsAre(3));
    // A reporter value shows a whole group of eleven and not a single part. The value 2 was set
    // before it, so the other groups must also end up hidden.
    m.set("Reporter", 5);
    for (std::size_t group = 0; group < m.s.reporters.size(); ++group) {
        EXPECT_EQ(MatchItems::shownOf(m.s.reporters[group]).size(), group == 1 ? 11U : 0U);
    }
}

TEST(MatchItems, ThePositionShowsItsItemsAndAnyClubBlocksThemAll) {
    MatchItems m;
    m.set("Position", 4);
    struct Case {
        int team;
        bool blocked;
    };
    // Blocked and free teams take turns, so the blocks have to be taken away again as well as
    // shown.
    for (const Case c : {Case{9, true}, {17, false}, {5, true}, {18, true}, {0, false}, {12, true}}) {
        m.set("Team", c.team);
        EXPECT_THAT(MatchItems::shownOf(m.s.positionItems), ElementsAre(3));
        // Shoes come in pairs: position 4 is index 3, and its shoes are 2 * 3 = 6 and the next, 7.
        EXPECT_THAT(MatchItems::shownOf(m.s.shoesPositionItems), ElementsAre(6, 7));
        EXPECT_EQ(MatchItems::shownOf(m.s.positionItemsBlock).size(), c.blocked ? 10U : 0U) << c.team;
        EXPECT_EQ(MatchItems::shownOf(m.s.shoesPositionItemsBlock).size(), c.blocked ? 20U : 0U) << c.team;
    }
    // There are ten positions, so 11 has no item and the fourth stays shown.
    m.set("Position", 11);
    EXPECT_THAT(MatchItems::shownOf(m.s.positionItems), ElementsAre(3));
}

} // namespace
} // namespace chaman
