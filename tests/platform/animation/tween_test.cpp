/*
 * Checks that a Tweener carries values over scaled game time and ends them cleanly. One test
 * watches a tween through its callbacks, the other moves an object and stops it through a handle.
 */
#include "platform/animation/tween.h"

#include "support/test_game.h"

namespace chaman {
namespace {

TEST(Tween, RunsOverGameSecondsEndsExactlyAtItsEndAndCompletesOnce) {
    TestGame game;
    Object& object = game.add("thing");
    Tweener& tweener = object.add<Tweener>();
    std::vector<float> values;
    int completions = 0;
    game.runFrame();
    tweener.start({.from = 2,
                   .to = 4,
                   .duration = 0.5F,
                   .delay = 0.25F,
                   .onUpdate = [&](float value) { values.push_back(value); },
                   .onComplete = [&] { ++completions; }});
    game.wait(0.25F);
    // The wait ends right on the edge of the delay, so either no update yet or one with the start
    // value is right.
    EXPECT_TRUE(values.empty() || values.front() == 2) << "nothing moves during the delay";
    // Delay and duration take 0.75 s and 1.25 s have now passed, time enough for an overshoot or a
    // second completion to show.
    game.wait(1);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweener.count(), 0U);
    for (std::size_t i = 1; i < values.size(); ++i) {
        EXPECT_GE(values[i], values[i - 1]);
    }
}

TEST(Tween, SlowMotionStretchesItAndAKilledOneStopsWhereItIs) {
    TestGame game;
    Object& mover = game.add("mover");
    Tweener& tweener = mover.add<Tweener>();
    game.runFrame();
    game.scene()->clock().setScale(0.5F);
    const TweenHandle handle = tweener.move(mover, {10, 0, 0}, 1);
    game.wait(1);
    // A second at scale 0.5 is 0.5 s for a tween of 1 s.
    EXPECT_NEAR(mover.position().x, 5, 0.2F) << "half of the way in a second at half speed";
    EXPECT_TRUE(handle.running());

    TweenHandle copy = handle;
    // Killed through the copy and then asked through the original: both handles stand for the same
    // tween.
    copy.kill();
    const float stopped = mover.position().x;
    game.wait(2);
    EXPECT_FLOAT_EQ(mover.position().x, stopped);
    EXPECT_FALSE(handle.running());
    TweenHandle{}.kill(); // An empty handle is harmless.
}

} // namespace
} // namespace chaman
