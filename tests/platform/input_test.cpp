/*
 * Feeds raw key, mouse and touch reports to Input and checks what frames and physics steps make of
 * them. Reports wait until beginFrame() turns them into that frame's state. Steps have their own
 * view of key presses, opened by beginStep() and closed by endSteps().
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace chaman {
namespace {

TEST(Input, AKeyTappedWithinOneFrameLastsAFrameAndAStepSeesIt) {
    Input input;
    input.reportKey(Key::space, true);
    input.reportKey(Key::space, false);
    input.beginFrame();
    EXPECT_TRUE(input.pressed(Key::space));
    EXPECT_TRUE(input.held(Key::space));
    input.endSteps();

    // A frame without a physics step: the next step must still see the press.
    input.beginFrame();
    // Press and release were reported together, yet the release shows one frame after the press.
    EXPECT_FALSE(input.pressed(Key::space));
    EXPECT_TRUE(input.released(Key::space));
    input.beginStep();
    // The earlier endSteps() followed no beginStep(), so the press was still waiting for a step.
    EXPECT_TRUE(input.pressed(Key::space));
    input.endSteps();
    input.beginFrame();
    input.beginStep();
    // The step above used the press up.
    EXPECT_FALSE(input.pressed(Key::space));
}

TEST(Input, AxesAndKeyNames) {
    Input input;
    input.reportKey(Key::left, true);
    input.reportKey(Key::up, true);
    input.beginFrame();
    EXPECT_EQ(input.axis("Horizontal"), -1);
    EXPECT_EQ(input.axis("Vertical"), 1);
    EXPECT_TRUE(input.anyKey());
    EXPECT_EQ(keyNamed("Left"), Key::left);
    EXPECT_EQ(keyNamed("p"), Key::p);
    EXPECT_EQ(keyNamed("Return"), Key::enter);
    EXPECT_EQ(keyNamed("Nope"), std::nullopt);
}

TEST(Input, FingersHavePhasesAndAShortTapLastsAFrame) {
    Input input;
    input.reportTouch(3, Touch::Phase::began, {10, 10});
    input.reportTouch(3, Touch::Phase::ended, {10, 10});
    input.reportMouseMove({50, 60});
    input.reportMouseButton(true);
    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 1U);
    EXPECT_EQ(input.touches()[0].phase, Touch::Phase::began);
    // Pointers hold the finger and the mouse together, here with the mouse last.
    ASSERT_EQ(input.pointers().size(), 2U);
    EXPECT_EQ(input.pointers()[1].id, Input::mouseId);
    EXPECT_EQ(input.pointers()[1].position, Vec2(50, 60));
    EXPECT_TRUE(input.mousePressed());

    input.reportMouseMove({55, 60});
    input.beginFrame();
    // The end reported before the first frame is shown in the second, and the touch is gone in the
    // third.
    EXPECT_EQ(input.touches()[0].phase, Touch::Phase::ended);
    EXPECT_EQ(input.pointers()[1].phase, Touch::Phase::moved);
    input.beginFrame();
    EXPECT_TRUE(input.touches().empty());
}

TEST(Input, TwoQuickTapsInOnePlaceCountAsADoubleTap) {
    Input input;
    const auto tap = [&input](int id, Vec2 position) {
        input.reportTouch(id, Touch::Phase::began, position);
        input.beginFrame();
        const int count = input.touches().back().tapCount;
        input.reportTouch(id, Touch::Phase::ended, position);
        // One frame shows the finger's end and the next drops it, so back() is the new finger on
        // the next tap.
        input.beginFrame();
        input.beginFrame();
        return count;
    };
    EXPECT_EQ(tap(1, {10, 10}), 1);
    // Another finger id, 4 and 2 pixels away, still counts as the same place; 286 pixels away does
    // not.
    EXPECT_EQ(tap(2, {14, 12}), 2);
    EXPECT_EQ(tap(3, {300, 12}), 1);
}

} // namespace
} // namespace chaman
