/*
 * Checks how a slider and a row of choices turn calls and pointer positions into values, and when
 * they tell their listeners.
 */
#include "platform/ui/choice.h"
#include "platform/ui/slider.h"

#include "support/test_game.h"

namespace chaman {
namespace {

TEST(Slider, TellsItsListenersOncePerChangeClampsAndMovesTheKnob) {
    TestGame game;
    Object& track = ui::addFrame(game.scene()->screen(), ui::topLeft(0, 0, {200, 40}));
    Object& knob = ui::addFrame(track, ui::topLeft(0, 0, {20, 40}));
    Object& fill = ui::addFrame(track, ui::topLeft(0, 0, {0, 40}));
    auto& slider =
        track.add<ui::Slider>({.fill = fill.get<ui::Frame>(), .knob = knob.get<ui::Frame>(), .value = 0.25F});
    std::vector<float> heard;
    Object& listener = game.add("listener");
    slider.changed.subscribe(listener, [&](float value) { heard.push_back(value); });
    game.runFrame();
    // The knob is centred on the value: 0.25 of 200 is 50, less half the knob's width of 20, which
    // gives 40.
    EXPECT_FLOAT_EQ(knob.get<ui::Frame>().rect.topLeft.x, 40);

    slider.setValue(0.25F);
    // The call before this repeats the current value and is not heard. This one is clamped from 2
    // to 1 and heard as 1, and the silent call after it changes the value without a notice.
    slider.setValue(2);
    slider.setValueWithoutNotify(0.5F);
    EXPECT_EQ(heard, std::vector<float>{1});
    EXPECT_FLOAT_EQ(slider.value(), 0.5F);
    EXPECT_FLOAT_EQ(fill.get<ui::Frame>().rect.size.x, 100);

    slider.onPointerDown({.position = {150, 20}, .frame = {{0, 0}, {200, 40}}});
    EXPECT_FLOAT_EQ(slider.value(), 0.75F);
}

TEST(Choice, APressChoosesThePartUnderItAndOutOfRangeChangesNothing) {
    TestGame game;
    Object& row = ui::addFrame(game.scene()->screen(), ui::topLeft(0, 0, {300, 60}));
    int shown = -1;
    // The chosen option goes to the look on the first frame, but listeners are not told of it.
    auto& choice = row.add<ui::Choice>({.chosen = 2, .look = [&](int option) { shown = option; }});
    std::vector<int> heard;
    choice.changed.subscribe(row, [&](int option) { heard.push_back(option); });
    game.runFrame();
    EXPECT_EQ(shown, 2);
    choice.onPointerDown({.position = {20, 10}, .frame = {{0, 0}, {300, 60}}});
    choice.choose(3);
    choice.choose(-1);
    // The row of 300 has three parts of 100, so x = 150 falls in part 1 and the earlier x = 20 in
    // part 0.
    choice.onPointerDown({.position = {150, 10}, .frame = {{0, 0}, {300, 60}}});
    EXPECT_EQ(heard, (std::vector<int>{0, 1}));
    EXPECT_EQ(shown, 1);
}

} // namespace
} // namespace chaman
