/*
 * Checks ClipPlayer, which runs one named clip at a time from a fixed list of lengths and keeps a
 * queue for what comes next. The fixture gives each test a game and a player of its own, and time
 * moves at 60 frames a second, so "pass" with its 0.5 s lasts 30 frames.
 */
#include "platform/animation/clip_player.h"

#include "support/test_game.h"

namespace chaman {
namespace {

class ClipPlayerTest : public testing::Test {
protected:
    ClipPlayerTest()
        : clips(game.add("player").add<ClipPlayer>(
              std::vector<KnownClip>{{"rest", 1, true}, {"pass", 0.5F}, {"shoot", 0.25F}, {"throw", 1}})) {}

    // Must stay above clips: members are initialised in the order they are declared, and clips
    // refers to a component made inside game.
    TestGame game;
    ClipPlayer& clips;
};

TEST_F(ClipPlayerTest, AClipThatDoesNotLoopStopsAtItsEndAndTheQueueGoesOn) {
    clips.play("pass");
    clips.queue("rest");
    game.runFrames(15);
    EXPECT_TRUE(clips.isPlaying("pass"));
    EXPECT_NEAR(clips.normalizedTime("pass"), 0.5F, 1e-4F);
    // Frame 31 in all, one more than the clip needs, so that rounding cannot leave it a hair
    // short.
    game.runFrames(16);
    EXPECT_FALSE(clips.isPlaying("pass"));
    EXPECT_TRUE(clips.isPlaying("rest"));
    game.wait(5);
    EXPECT_TRUE(clips.isPlaying("rest")) << "a looping clip never ends";
    // Whole rounds count too: after five seconds a one-second loop is well past 4, not back
    // between 0 and 1.
    EXPECT_GT(clips.normalizedTime("rest"), 4);
}

TEST_F(ClipPlayerTest, PlayingTheClipThatPlaysLeavesItRunningAndAnotherStartsAfresh) {
    clips.play("pass");
    game.runFrames(12);
    clips.play("pass");
    // Twelve frames are 0.2 s, so the second play did not start the clip over.
    EXPECT_NEAR(clips.time("pass"), 0.2F, 1e-4F);
    clips.play("shoot");
    EXPECT_TRUE(clips.isPlaying("shoot"));
    EXPECT_FALSE(clips.isPlaying("pass"));
    EXPECT_EQ(clips.time("shoot"), 0);
    clips.play("pass");
    // "shoot" took its place in between, so the 0.2 s reached before are forgotten.
    EXPECT_EQ(clips.time("pass"), 0);
}

TEST_F(ClipPlayerTest, AClipAtSpeedZeroStandsStillAndStillPlays) {
    clips.play("throw");
    clips.setTime("throw", 0.1F);
    clips.setSpeed("throw", 0);
    game.wait(3);
    EXPECT_TRUE(clips.isPlaying("throw"));
    EXPECT_NEAR(clips.normalizedTime("throw"), 0.1F, 1e-6F);
    clips.setSpeed("throw", 2);
    // 0.9 s are left, which speed 2 covers in 0.45 s or 27 frames; one is added for rounding.
    game.runFrames(28);
    EXPECT_FALSE(clips.isPlaying());
    EXPECT_EQ(clips.current(), "");
}

TEST_F(ClipPlayerTest, QueueingWhileNothingPlaysStartsAtOnceAndStopForgetsTheQueue) {
    clips.queue("shoot");
    EXPECT_TRUE(clips.isPlaying("shoot"));
    clips.queue("pass");
    clips.stop();
    game.wait(1);
    EXPECT_FALSE(clips.isPlaying());
}

TEST_F(ClipPlayerTest, AnUnknownClipIsAFaultAndChangesNothing) {
    game.expectFaults(1);
    clips.play("rest");
    // Reported as a fault, not thrown, and "rest" plays on.
    clips.play("dance");
    EXPECT_TRUE(clips.isPlaying("rest"));
    EXPECT_FALSE(clips.knows("dance"));
}

} // namespace
} // namespace chaman
