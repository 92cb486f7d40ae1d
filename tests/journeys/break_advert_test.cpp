/*
 * Goes from the menu into training and out again through the real buttons, and checks the advert
 * shown at that break: it holds the menu back until it is closed, pays no gems, and is worded
 * differently from the video that earns a prize.
 */
#include "platform/adverts/house_adverts.h"
#include "support/journey.h"

#include <gmock/gmock.h>

namespace chaman {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST(BreakAdvert, LeavingTrainingShowsTheHouseAdvertAndClosingItReturnsToTheMenu) {
    Journey game;
    game.startAsNewPlayer();
    game.press("menu.training");
    game.press("training.keep");
    ASSERT_EQ(game.scene().name(), "GameG");
    game.wait(2);
    game.press("exit");
    EXPECT_EQ(game.scene().name(), "Menu");
    // An exact match: while the advert is up, no button of the menu beneath it can be pressed.
    EXPECT_THAT(game.buttons(), ElementsAre("advert.close"));
    game.wait(5);
    game.press("advert.close");
    EXPECT_THAT(game.buttons(), Contains("menu.training"));
    EXPECT_EQ(game.get("GemAmount"), 200) << "a break advert pays nothing";
}

TEST(BreakAdvert, ABreaksAdvertPromisesNoPrizeAsAVideoDoesAndNoMenuPageEndsInOne) {
    constexpr std::string_view noPrize = "هر وقت خواستی، می‌توانی ببندی.";
    constexpr std::string_view prize = "اگر زودتر ببندی، جایزه‌ای نمی‌گیری.";
    Journey game;
    game.startAsNewPlayer();
    // Comes before any training, so an advert seen here could only be due to the statistics page.
    game.press("menu.statistics");
    game.press("back");
    EXPECT_THAT(game.buttons(), Contains("menu.statistics")) << "a page looked at is no break";
    EXPECT_THAT(game.buttons(), Not(Contains("advert.close")));

    game.press("menu.training");
    game.press("training.keep");
    game.wait(2);
    game.press("exit");
    EXPECT_THAT(game.labels(), Contains(noPrize));
    EXPECT_THAT(game.labels(), Not(Contains(prize)));
    // Waits out the card's full time, so that the unchanged gems below show that even an advert
    // watched to its end pays nothing.
    game.wait(HouseAdverts::cardSeconds);
    game.press("advert.close");
    EXPECT_EQ(game.get("GemAmount"), 200);

    game.press("menu.video");
    game.press("video.watch");
    EXPECT_THAT(game.labels(), Contains(prize));
    EXPECT_THAT(game.labels(), Not(Contains(noPrize)));
}

} // namespace
} // namespace chaman
