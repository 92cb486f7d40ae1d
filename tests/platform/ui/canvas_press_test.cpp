/*
 * Sends fingers and the mouse through the game's input and checks which control gets the press.
 * The canvas gives a press to the topmost thing under the finger, and that control keeps the
 * finger until it lifts. A plain button acts on the lift, and only if the finger is still on it.
 * Reports to the input are in pixels and are followed by runFrame, while tap and touch take canvas
 * units.
 */
#include "platform/scene/game.h"
#include "ui_fixture.h"

namespace chaman::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CanvasPress = UiTest;

TEST_F(CanvasPress, TheTopmostControlUnderTheFingerTakesThePress) {
    Object& panel = addFrame(screen(), centre(0, 0, {400, 400}), "panel");
    button(panel, "under", centre(0, 0, {200, 100}));
    button(panel, "over", centre(50, 0, {200, 100}));
    button(screen(), "elsewhere", topLeft(0, 0, {100, 100}));

    // The middle of the screen is (640, 360), so "under" spans x from 540 to 740 and "over" from
    // 590 to 790. The first tap meets only "under"; the second lies in both and goes to the one
    // added later.
    tap({560, 360});
    tap({690, 360});
    tap({50, 50});
    tap({1000, 600});
    EXPECT_THAT(pressed, ElementsAre("under", "over", "elsewhere"));
}

TEST_F(CanvasPress, CoversAndButtonsThatCannotActSwallowPressesButHiddenOrUnpressableThingsDoNot) {
    const Box whole = centre(0, 0, {200, 200});
    button(screen(), "page", whole);
    Object& shade = cover(screen());
    tap({640, 360});
    EXPECT_THAT(pressed, IsEmpty());
    // The cover fills the canvas, so even a corner without a button is blocked.
    EXPECT_TRUE(canvas().blocks(canvas().toPixels({10, 10})));

    shade.hide();
    Button& disabled = button(screen(), "disabled", whole);
    disabled.setInteractable(false);
    tap({640, 360});
    EXPECT_THAT(pressed, IsEmpty());

    // An unpressable frame lets the finger through, so the tap reaches "page", which has the same
    // box and lies beneath.
    disabled.object().get<Frame>().pressable = false;
    tap({640, 360});
    EXPECT_THAT(pressed, ElementsAre("page"));
    EXPECT_FALSE(canvas().blocks(canvas().toPixels({10, 10})));
}

TEST_F(CanvasPress, AControlKeepsTheFingerThatCameDownOnItUntilItLifts) {
    Button& left = button(screen(), "left", topLeft(0, 0, {200, 200}));
    button(screen(), "right", topLeft(300, 0, {200, 200}));

    touch(Touch::Phase::began, {100, 100});
    EXPECT_TRUE(canvas().holds(1));
    EXPECT_EQ(left.state(), Button::State::down);
    // Slid onto the other button, the press is off: neither acts.
    touch(Touch::Phase::moved, {400, 100});
    touch(Touch::Phase::ended, {400, 100});
    EXPECT_FALSE(canvas().holds(1));
    EXPECT_THAT(pressed, IsEmpty());

    // A finger that lands on nothing is not held, and leaves the world behind to whoever wants it.
    touch(Touch::Phase::began, {900, 500});
    EXPECT_FALSE(canvas().holds(1));
}

TEST_F(CanvasPress, OnePressAFrameAndNoneOnceASceneIsRequested) {
    Button& first = button(screen(), "first", topLeft(0, 0, {100, 100}));
    Button& second = button(screen(), "second", topLeft(200, 0, {100, 100}));
    game.runFrame();
    first.press();
    // The first press has used up this frame. This one is dropped, not kept for later: "second"
    // appears only after it is pressed again in the next frame.
    second.press();
    EXPECT_THAT(pressed, ElementsAre("first"));

    game.runFrame();
    second.press();
    EXPECT_THAT(pressed, ElementsAre("first", "second"));

    game.runFrame();
    // The new frame still has its press to give, so it is the request alone that stops the button.
    game.requestScene("Test");
    first.press();
    EXPECT_THAT(pressed, ElementsAre("first", "second"));
}

TEST_F(CanvasPress, TwoFingersInOneFrameMakeOnePress) {
    button(screen(), "a", topLeft(0, 0, {100, 100}));
    button(screen(), "b", topLeft(200, 0, {100, 100}));
    game.input().reportTouch(1, Touch::Phase::began, canvas().toPixels({50, 50}));
    game.input().reportTouch(2, Touch::Phase::began, canvas().toPixels({250, 50}));
    game.runFrame();
    // Both fingers lift before the same frame, each on its own button, yet only one button may
    // act.
    game.input().reportTouch(1, Touch::Phase::ended, canvas().toPixels({50, 50}));
    game.input().reportTouch(2, Touch::Phase::ended, canvas().toPixels({250, 50}));
    game.runFrame();
    EXPECT_THAT(pressed, ElementsAre("a"));
}

TEST_F(CanvasPress, AButtonHiddenUnderTheFingerForgetsThePress) {
    Button& hidden = button(screen(), "hidden", topLeft(0, 0, {100, 100}));
    touch(Touch::Phase::began, {50, 50});
    hidden.object().hide();
    game.runFrame();
    // Showing the button again before the finger lifts must not revive the press, although the
    // lift lands on it.
    hidden.object().show();
    touch(Touch::Phase::ended, {50, 50});
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_EQ(hidden.state(), Button::State::normal);
}

TEST_F(CanvasPress, TheMouseHoversAndClicks) {
    Button& button = this->button(screen(), "button", topLeft(0, 0, {100, 100}));
    game.input().reportMouseMove(canvas().toPixels({300, 300}));
    // This frame leaves the pointer outside the button, so the hover comes from moving onto it.
    game.runFrame();
    game.input().reportMouseMove(canvas().toPixels({50, 50}));
    game.runFrame();
    EXPECT_EQ(button.state(), Button::State::hovered);
    game.input().reportMouseButton(true);
    game.runFrame();
    EXPECT_EQ(button.state(), Button::State::down);
    game.input().reportMouseButton(false);
    game.runFrame();
    EXPECT_THAT(pressed, ElementsAre("button"));
}

} // namespace
} // namespace chaman::ui
