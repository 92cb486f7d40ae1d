/*
 * Drives the computer side's club gallery through its button methods and checks both the stored
 * choice and which objects show. The settings are moved into the component, so every later check
 * reads the objects back through it.
 */
#include "teams/change_cpu.h"

#include "platform/store/store.h"
#include "support/test_game.h"

namespace chaman {
namespace {

TEST(ChangeCpu, ShowsTheChosenClubsPlayerAndOpensItsPage) {
    TestGame game;
    ChangeCpu::Settings settings;
    for (ChangeCpu::ClubPlayer& player : settings.players) {
        player.root = game.add();
        for (Ref<Object>& part : player.parts) {
            part = game.add();
        }
        player.edit = game.add();
        player.detail = game.add();
    }
    settings.teamPanel = game.add();
    ChangeCpu& gallery = game.add().add<ChangeCpu>(std::move(settings));
    const auto& players = gallery.settings().players;

    game.runFrames(1);
    EXPECT_TRUE(players[0].root->shown()) << "nothing chosen yet: the scene's look stays";
    EXPECT_TRUE(players[5].root->shown());

    // Club numbers start at 1 and the arrays at 0, so club 2 is players[1] and the page of club 9
    // is players[8].
    gallery.Club(2);
    gallery.Edit(9);
    game.runFrames(1);
    EXPECT_EQ(game.store().getInt("Cpudress"), 2);
    for (int club = 1; club <= ChangeCpu::clubs; ++club) {
        const auto& player = players[static_cast<std::size_t>(club - 1)];
        EXPECT_EQ(player.root->shown(), club == 2);
        EXPECT_EQ(player.parts[5]->shown(), club == 2);
    }
    EXPECT_TRUE(players[8].detail->shown());
    EXPECT_FALSE(players[8].edit->shown());
    EXPECT_FALSE(gallery.settings().teamPanel->shown());
    EXPECT_EQ(ChangeCpu::clubWord(9), "nassaji");
    EXPECT_EQ(ChangeCpu::clubWord(13), "shahrekhodro");

    // Back hides only the page of the number it is given: page 9 stays open after Back(4), though
    // the team panel returns.
    gallery.Back(4);
    EXPECT_TRUE(gallery.settings().teamPanel->shown());
    EXPECT_FALSE(players[3].detail->shown());
    EXPECT_TRUE(players[8].detail->shown());
}

} // namespace
} // namespace chaman
