/*
 * Checks how the keeper and the men of a wall are put into a nation's kit, and how the wall hands
 * out shirt numbers. A small wardrobe returns pictures whose keys say what they show, so tests
 * compare keys and never draw anything. WallOf builds the men, hands them to a Wall and keeps its
 * own references to the same materials and renderers, through which the results are read after
 * each setWallUniform.
 */
#include "penalty/goal_keeper.h"
#include "penalty/wall.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"

#include "support/test_game.h"

#include <set>

namespace chaman {
namespace {

/// Kits for two nations only, and every shirt number, each a picture named for what it shows.
Wardrobe fewKits() {
    return {
        .kit =
            [](std::string_view team) {
                // Korea's kit is filed under "South Korea" although nameOf gives "Korea", so the
                // setters must translate the name before asking. Any other team gets an empty
                // picture.
                if (team != "Brazil" && team != "South Korea") {
                    return Picture{};
                }
                return Picture::svg("kit " + std::string(team), [] { return std::string(); });
            },
        .number =
            [](int number) { return Picture::svg("number " + std::to_string(number), [] { return std::string(); }); }};
}

struct Man {
    MaterialPtr uniform;
    Ref<Renderer> back, chest;
};

/// Men whose back and chest share one number material, as the trainer dresses them.
struct WallOf {
    explicit WallOf(TestGame& game, int count) {
        Wall::Settings settings{.wardrobe = fewKits()};
        for (int i = 0; i < count; ++i) {
            Object& object = game.add("WallMan");
            // One material for both renderers at first. Two different numbers can only appear if
            // the wall gives back and chest separate materials; writing into the shared one would
            // change both.
            const MaterialPtr numbers = makeMaterial({.texture = fewKits().number(9)});
            Man man{.uniform = makeMaterial(),
                    .back = object.addChild("back").add<Renderer>(MeshBuilder().quad(Vec2{1, 1}).mesh(), numbers),
                    .chest = object.addChild("chest").add<Renderer>(MeshBuilder().quad(Vec2{1, 1}).mesh(), numbers)};
            settings._bodiesEditor.emplace_back(object);
            settings._renderers.push_back({.number1 = man.back, .number2 = man.chest, .uniform = man.uniform});
            // Kept apart from the settings, which are moved into the wall below.
            men.push_back(man);
        }
        wall = game.add("Wall").add<Wall>(std::move(settings));
    }
    Ref<Wall> wall;
    std::vector<Man> men;
};

TEST(KitSetters, DressTheKeeperAndEveryManOfTheWallInTheNationsKitOrLeaveItBlank) {
    struct Case {
        Country country;
        const char* name;
        const char* kit; ///< Empty for no picture.
    };
    TestGame game;
    WallOf wall(game, 3);
    const MaterialPtr keeperKit = makeMaterial({.texture = fewKits().kit("Brazil")});
    // Made outside any scene: setUniform only needs the material and the wardrobe.
    GoalKeeper keeper({._matGK = keeperKit, .wardrobe = fewKits()});
    // The order matters: after two real kits, a nation without one must clear the old picture, not
    // keep it. The values 40 and -1 lie outside the named countries; nameOf turns them into plain
    // digits and they too leave the kit blank.
    for (const Case& c :
         {Case{Country::Brazil, "Brazil", "kit Brazil"}, Case{Country::Korea, "Korea", "kit South Korea"},
          Case{Country::CoteDivoire, "CoteDivoire", ""}, Case{Country::None, "None", ""},
          Case{static_cast<Country>(40), "40", ""}, Case{static_cast<Country>(-1), "-1", ""}}) {
        EXPECT_EQ(nameOf(c.country), c.name);
        keeper.setUniform(c.country);
        EXPECT_EQ(keeperKit->texture.key(), c.kit) << c.name;
        wall.wall->setWallUniform(c.country);
        for (const Man& man : wall.men) {
            EXPECT_EQ(man.uniform->texture.key(), c.kit) << c.name;
        }
    }
}

TEST(KitSetters, TheWallDrawsTwoNumbersForEachManAndNewOnesEveryTime) {
    TestGame game;
    WallOf wall(game, 6);
    std::set<std::string> seen;
    bool backAndChestDiffered = false;
    std::vector<std::string> before;
    int unchanged = 0;
    // 30 calls for 6 men with 2 numbers each make 360 draws over 20 numbers. If all are equally
    // likely, the chance of missing any one of them is far below one in a million.
    for (int time = 0; time < 30; ++time) {
        wall.wall->setWallUniform(Country::Iran);
        std::vector<std::string> now;
        for (const Man& man : wall.men) {
            const std::string& back = man.back->material()->texture.key();
            const std::string& chest = man.chest->material()->texture.key();
            seen.insert(back);
            seen.insert(chest);
            backAndChestDiffered = backAndChestDiffered || back != chest;
            // Back and chest joined for each man, so `now` describes the whole wall and can be
            // compared with the call before.
            now.push_back(back + chest);
        }
        // A repeat would need all twelve numbers to come up the same twice running. The first
        // round compares with an empty list and so never counts.
        unchanged += now == before ? 1 : 0;
        before = now;
    }
    EXPECT_TRUE(backAndChestDiffered) << "a man's two numbers are separate draws";
    EXPECT_EQ(unchanged, 0) << "each call draws again";
    std::set<std::string> allowed;
    // numbersEnd is exclusive: the last number allowed is 21.
    for (int number = Wall::firstNumber; number < Wall::numbersEnd; ++number) {
        allowed.insert("number " + std::to_string(number));
    }
    EXPECT_EQ(seen, allowed) << "360 draws reach every number from 2 to 21 and nothing else";
}

} // namespace
} // namespace chaman
