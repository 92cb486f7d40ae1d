/*
 * Checks the two components that dress the penalty practice scene from numbers in the store.
 * Helpers build tables of objects, materials, labels and flags in the lengths the components
 * accept; a test then stores choices, runs a frame and reads what is shown. Stored numbers count
 * from 1 while the lists count from 0, so most expectations pair a number n with index n - 1.
 * Tables with a list too short have to be refused on construction, before any frame runs.
 */
#include "penalty/keeper_dressing.h"
#include "penalty/shoot_dressing.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/text/text.h"
#include "platform/ui/graphics.h"
#include "shared/teams.h"

#include "support/test_game.h"

namespace chaman {
namespace {

dressing::Group objects(TestGame& game, std::size_t count) {
    dressing::Group group;
    for (std::size_t i = 0; i < count; ++i) {
        group.emplace_back(game.add("piece"));
    }
    return group;
}

dressing::Materials materials(std::size_t count) {
    dressing::Materials all;
    for (std::size_t i = 0; i < count; ++i) {
        // Each material gets its own shade of red, index 8 being 0.5 for example. Flags are
        // compared by colour, so two equal shades would hide a wrong choice.
        all.push_back(makeMaterial({.color = Color{static_cast<float>(i) / 16, 0, 0, 1}}));
    }
    return all;
}

Ref<Text> text(TestGame& game) {
    return game.add("label").add<ui::Label>("", TextStyle{});
}

Ref<ui::Image> image(TestGame& game) {
    return game.add("flag").add<ui::Image>(Picture{});
}

std::vector<Ref<Renderer>> parts(TestGame& game) {
    // The length a kit needs: the test of short lists takes one part away and expects a refusal.
    constexpr int count = 6;
    std::vector<Ref<Renderer>> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        all.emplace_back(game.add("part").add<Renderer>(MeshBuilder().box(Vec3{1}).mesh()));
    }
    return all;
}

// Builds a table with every list at an accepted length. The objects are added to the game anew on
// each call, so tables don't share any.
GoalerTraningItemChangeInGame::Settings keeperTable(TestGame& game) {
    return {.PlayerTraningtextchange = text(game),
            .CpuTraningtextchange = text(game),
            .CpuTraningAfctextchange = text(game),
            .PlayerTraningflag = image(game),
            .PlayerTraningflagmat = materials(16),
            .PlayerTraningdress = parts(game),
            .PlayerTraningmat = materials(16),
            .CpuTraningflag = image(game),
            .CpuTraningflagmat = materials(16),
            .CpuTraningAfcflag = image(game),
            .CpuTraningAfcflagmat = materials(16),
            .CpuTraningContent = objects(game, 2),
            .CpuTraningAfcContent = objects(game, 2),
            .A = objects(game, 16),
            .Tashvigh = objects(game, 5)};
}

// Turns a group into its visibility flags, so that a whole list can be compared at once and a
// failure prints every entry.
std::vector<bool> shown(const dressing::Group& group) {
    std::vector<bool> out;
    for (const Ref<Object>& each : group) {
        out.push_back(each->shown());
    }
    return out;
}

TEST(KeeperDressing, ShowsTheStoredCheerSideAndClubAndLeavesTheRestAsBuilt) {
    TestGame game;
    auto& table = game.add("dressing").add<GoalerTraningItemChangeInGame>(keeperTable(game));
    // The store is still empty here, so this frame must leave the table as it was built.
    game.runFrame();
    EXPECT_EQ(shown(table.s.Tashvigh), std::vector<bool>(5, true)) << "nothing stored, nothing switched";
    game.store().setInt("Tashvigh", 3);
    // Picks the opponent's second list: its content is shown and that of the first is hidden.
    game.store().setInt("TeamsArrow", 2);
    game.store().setInt("PlayerTraningdress", 9);
    game.store().setInt("CpuTraningdress", 5);
    game.store().setInt("CpuAfcTraningdress", 12);
    game.runFrame();
    EXPECT_EQ(shown(table.s.Tashvigh), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(shown(table.s.CpuTraningContent), (std::vector<bool>{false, false}));
    EXPECT_EQ(shown(table.s.CpuTraningAfcContent), (std::vector<bool>{true, true}));
    std::vector<bool> onlyNinth(16, false);
    // The stored 9 stands for the ninth entry, which is index 8; the kit and flag below use the
    // same index.
    onlyNinth[8] = true;
    EXPECT_EQ(shown(table.s.A), onlyNinth);
    for (const Ref<Renderer>& part : table.s.PlayerTraningdress) {
        EXPECT_EQ(part->material(), table.s.PlayerTraningmat[8]);
    }
    EXPECT_EQ(table.s.PlayerTraningflag->color, table.s.PlayerTraningflagmat[8]->color);
    // The name tables are asked for the stored number itself, 9, without the step down by one that
    // the lists need.
    EXPECT_EQ(table.s.PlayerTraningtextchange->text(), TrainerClubNames.at(9)->label);
    EXPECT_EQ(table.s.CpuTraningtextchange->text(), TrainerClubNames.at(5)->label);
    EXPECT_EQ(table.s.CpuTraningAfctextchange->text(), AsianCupClubNames.at(12)->label);
    EXPECT_EQ(table.s.CpuTraningAfcflag->color, table.s.CpuTraningAfcflagmat[11]->color);

    // Values without a rule change nothing; a missing label is skipped.
    game.store().setInt("PlayerTraningdress", 17);
    game.store().setInt("Tashvigh", 6);
    // Empties the reference after the component was built, so the next frame has to cope with a
    // label that is gone.
    table.s.CpuTraningtextchange = {};
    game.runFrame();
    EXPECT_EQ(shown(table.s.A), onlyNinth);
    EXPECT_EQ(shown(table.s.Tashvigh), (std::vector<bool>{false, false, true, false, false}));
}

TEST(KeeperDressing, AListTooShortIsRefusedWhenTheSceneIsBuilt) {
    TestGame game;
    for (int shortened = 0; shortened < 3; ++shortened) {
        // Made afresh in each round, because the constructor call below moves the table away and
        // each round must have just one short list.
        auto settings = keeperTable(game);
        switch (shortened) {
        case 0:
            settings.Tashvigh.pop_back();
            break;
        case 1:
            settings.PlayerTraningdress.pop_back();
            break;
        case 2:
            settings.CpuTraningAfcflagmat.pop_back();
            break;
        }
        EXPECT_THROW(GoalerTraningItemChangeInGame{std::move(settings)}, std::invalid_argument) << shortened;
    }
}

ShootTraningItemChangeInGame::Settings shootTable(TestGame& game) {
    // Fills the four lists of each side in a loop. A player's list holds 9 content objects and 16
    // teams, a computer's 2 content objects and 16 kits.
    ShootTraningItemChangeInGame::Settings settings{.Tashvigh = objects(game, 5)};
    for (auto& player : settings.player) {
        player = {text(game), image(game), materials(16), objects(game, 9), objects(game, 16)};
    }
    for (auto& cpu : settings.cpu) {
        cpu = {text(game), parts(game), materials(16), image(game), materials(16), objects(game, 2)};
    }
    return settings;
}

TEST(ShootDressing, TheTwoPracticeListsAreChosenApartAndEachTeamKeyDressesItsList) {
    TestGame game;
    auto& table = game.add("dressing").add<ShootTraningItemChangeInGame>(shootTable(game));
    // The two keys are independent: 1 selects the player's list 0, and 2 selects the computer's
    // list 1.
    game.store().setInt("Objects", 1);
    game.store().setInt("CpuTraningObjects", 2);
    game.store().setInt("CpuNationalTraningdress", 15);
    game.store().setInt("PlayerAfcTraningdress", 4);
    game.runFrame();
    for (std::size_t list = 0; list < 4; ++list) {
        EXPECT_EQ(shown(table.s.player[list].content), std::vector<bool>(9, list == 0)) << list;
        EXPECT_EQ(shown(table.s.cpu[list].content), std::vector<bool>(2, list == 1)) << list;
    }
    // List 2 is dressed although list 1 is the one on show, since each team key acts on its own
    // list whatever is selected. The stored 15 gives material 14.
    EXPECT_EQ(table.s.cpu[2].dress[0]->material(), table.s.cpu[2].mat[14]);
    EXPECT_EQ(table.s.cpu[2].textchange->text(), NationsCupNames.at(15)->label);
    // The stored 4 shows team index 3 and hides the others, of which index 0 is checked.
    EXPECT_TRUE(table.s.player[1].teams[3]->shown());
    EXPECT_FALSE(table.s.player[1].teams[0]->shown());
    EXPECT_EQ(table.s.player[1].textchange->text(), AsianCupClubNames.at(4)->label);
    EXPECT_TRUE(table.s.player[0].teams[0]->shown()) << "no key for the home list: as built";

    auto settings = shootTable(game);
    // Shortens the last of the player's lists, from 9 to 8, so a check that stopped at the first
    // list would miss it.
    settings.player[3].content.pop_back();
    EXPECT_THROW(ShootTraningItemChangeInGame{std::move(settings)}, std::invalid_argument);
}

} // namespace
} // namespace chaman
