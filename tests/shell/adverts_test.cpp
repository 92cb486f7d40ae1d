/*
 * Plays rewarded videos and interstitials against the house advert provider and checks gems,
 * panels and log lines. A video goes through Request(), a frame for the offer to arrive, Show(),
 * some time on screen, close(), and one more frame for the result to reach the game. Video builds
 * the scene for this and watch() walks the whole path, while the tests that must interrupt it or
 * mix two classes make the calls themselves.
 */
#include "platform/adverts/house_adverts.h"
#include "platform/ui/frame.h"
#include "shell/adverts.h"
#include "support/test_game.h"

namespace chaman {
namespace {

/// The menu's video with its four panels, on a provider that answers at once.
struct Video {
    TestGame game;
    // The cast gives access to controls that only the house provider has. With another provider it
    // throws std::bad_cast. It reads game, so game must be declared first.
    HouseAdverts& adverts = dynamic_cast<HouseAdverts&>(game.adverts());
    RewardedVideo::Panels panels;
    filmjayeze* video = nullptr;

    Video() { build(); }

    void build() {
        Object& screen = game.scene()->screen();
        const auto panel = [&screen]() -> Ref<ui::SlidePanel> {
            Object& body = ui::addFrame(screen);
            return screen.add<ui::SlidePanel>({.body = body.get<ui::Frame>()});
        };
        panels = {panel(), panel(), panel(), panel()};
        Object& rules = game.add("rules");
        rules.add<AdStartup>();
        video = &rules.add<filmjayeze>(panels);
        game.runFrame();
    }

    /// Asks, waits for the offer, shows it and closes it after `seconds`.
    void watch(float seconds) {
        video->Request();
        // The offer arrives during this frame, so Show() must come after it.
        game.runFrame();
        video->Show();
        game.wait(seconds);
        adverts.close();
        game.runFrame();
    }

    int gems() { return game.store().getInt("GemAmount"); }
    static bool open(const Ref<ui::SlidePanel>& panel) { return panel->isOpen(); }
};

TEST(RewardedVideo, AWholeVideoPaysTwentyGemsAtOnceAndEndsWithOnlyTheRewardPanelOpen) {
    // The provider may report the result before or after the close, and both orders must end
    // alike. Each order gets a fresh game, so the sum is 7 + 20 = 27 both times.
    for (const bool resultFirst : {false, true}) {
        Video video;
        video.adverts.reportResultFirst(resultFirst);
        video.game.store().setInt("GemAmount", 7);
        video.watch(HouseAdverts::cardSeconds + 0.5F);
        EXPECT_EQ(video.gems(), 27) << "stored before anything is collected";
        EXPECT_TRUE(Video::open(video.panels.reward));
        EXPECT_FALSE(Video::open(video.panels.incomplete)) << "result first: " << resultFirst;
        EXPECT_TRUE(Video::open(video.panels.loading)) << "the offer opened it, and only its button closes it";
        // Further frames must not pay the same video again.
        video.game.runFrames(10);
        EXPECT_EQ(video.gems(), 27);
    }
}

TEST(RewardedVideo, AVideoCutShortOrUnrewardedPaysNothing) {
    Video video;
    video.watch(1);
    EXPECT_EQ(video.gems(), 0);
    EXPECT_TRUE(Video::open(video.panels.incomplete));
    EXPECT_FALSE(Video::open(video.panels.reward));

    // Closes the panel left by the first video, so that finding it open later is the work of the
    // second one.
    video.video->NoCompleteVideoClose();
    video.adverts.setRewarding(AdvertSettings{}.gemVideoZone, false);
    // Empties the log, so the line expected below can come only from the second video.
    video.game.log().take();
    video.watch(HouseAdverts::cardSeconds + 0.5F);
    EXPECT_EQ(video.gems(), 0);
    EXPECT_TRUE(Video::open(video.panels.incomplete));
    EXPECT_THAT(video.game.log().take(), testing::Contains(testing::EndsWith("completed:True, rewarded:False")));
}

TEST(RewardedVideo, ItsListenerAndCallbacksEndWithIt) {
    Video video;
    video.video->Request();
    video.game.runFrame();
    video.video->Show();
    video.game.wait(HouseAdverts::cardSeconds + 0.5F);
    // The video has run long enough to pay, but its component goes before the close is reported. A
    // callback still alive would add gems.
    video.game.reload(); // a scene without the video
    video.adverts.close();
    video.game.runFrames(2);
    EXPECT_EQ(video.gems(), 0);
}

TEST(Interstitials, EachClassShowsOnlyWhatWasOfferedToIt) {
    TestGame game;
    auto& adverts = dynamic_cast<HouseAdverts&>(game.adverts());
    Object& rules = game.add("rules");
    rules.add<AdStartup>();
    auto& menuBreak = rules.add<BannerAni>();
    auto& matchBreak = rules.add<BannerAni1>();
    game.runFrame();
    menuBreak.Request();
    game.runFrame();
    EXPECT_THAT(game.log().take(), testing::Contains("on Ad Available"));
    // The offer was made to menuBreak, so this call shows nothing. It must not use the offer up
    // either, as the next Show() proves.
    matchBreak.Show();
    EXPECT_FALSE(adverts.showing());
    menuBreak.Show();
    EXPECT_TRUE(adverts.showing());
}

} // namespace
} // namespace chaman
