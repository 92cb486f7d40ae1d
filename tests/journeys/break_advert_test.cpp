#include "support/journey.h"

#include <gmock/gmock.h>

namespace chaman {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(BreakAdvert, LeavingTrainingShowsTheHouseAdvertAndClosingItReturnsToTheMenu) {
    Journey game;
    game.load("Menu");
    game.type("سارا");
    game.press("name.ok");
    game.press("welcome.collect");
    game.press("menu.training");
    game.press("training.keep");
    ASSERT_EQ(game.scene().name(), "GameG");
    game.wait(2);
    game.press("exit");
    EXPECT_EQ(game.scene().name(), "Menu");
    EXPECT_THAT(game.buttons(), ElementsAre("advert.close"));
    game.wait(5);
    game.press("advert.close");
    EXPECT_THAT(game.buttons(), Contains("menu.training"));
    EXPECT_EQ(game.get("GemAmount"), 200) << "a break advert pays nothing";
}

} // namespace
} // namespace chaman
