/*
 * Drives arrow keys, Enter, Tab and shortcuts against buttons on a canvas. The constructor places
 * four buttons and runs a frame, then a test taps keys and compares the canvas's focus with the
 * button pointers and the fixture's list of pressed names with the expected ones. A tapped key
 * runs two frames, one down and one up, so its effect can be read right after the call. The list
 * is not cleared within a test, so later expectations repeat the earlier names.
 */
#include "ui_fixture.h"

#include "platform/ui/input_field.h"

namespace chaman::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three buttons in a row and one beneath the middle one:
///
///     [left] [middle] [right]
///            [below]
class KeyboardTest : public UiTest {
protected:
    KeyboardTest() {
        // The grid counts from the right: cell 0 is the rightmost and cell 2 the leftmost. Cell 4
        // is 3 + 1, the second cell of the second row, under the middle button.
        const Grid row{.columns = 3, .cell = {160, 80}, .gap = {40, 40}, .top = 200};
        right = &button(screen(), "right", row.at(0));
        middle = &button(screen(), "middle", row.at(1));
        left = &button(screen(), "left", row.at(2));
        below = &button(screen(), "below", row.at(4));
        game.runFrame();
    }

    Button* right = nullptr;
    Button* middle = nullptr;
    Button* left = nullptr;
    Button* below = nullptr;
};

TEST_F(KeyboardTest, ArrowsMoveTheFocusByDirectionFromTheFirstInReadingOrderAndEnterPresses) {
    EXPECT_EQ(canvas().focus(), nullptr);
    // With nothing focused, an arrow starts the focus whatever its direction, so down lands on the
    // first button of the row.
    tapKey(Key::down);
    EXPECT_EQ(canvas().focus(), right);
    EXPECT_EQ(right->state(), Button::State::hovered);

    // The walk begins on the right button. The second down finds nothing further below and leaves
    // the focus where it is, and the last move ends on the button that Enter then presses.
    const std::vector<std::pair<Key, Button*>> moves{
        {Key::left, middle}, {Key::down, below},   {Key::down, below},  {Key::up, middle},
        {Key::left, left},   {Key::right, middle}, {Key::right, right},
    };
    for (const auto& [key, expected] : moves) {
        tapKey(key);
        EXPECT_EQ(canvas().focus(), expected) << "after moving to " << expected->object().name();
    }
    EXPECT_EQ(middle->state(), Button::State::normal);
    tapKey(Key::enter);
    EXPECT_THAT(pressed, ElementsAre("right"));

    // A finger takes the focus away.
    tap({10, 10});
    EXPECT_EQ(canvas().focus(), nullptr);
}

TEST_F(KeyboardTest, TheFocusStartsOnThePreferredButton) {
    below->prefer();
    tapKey(Key::up);
    EXPECT_EQ(canvas().focus(), below);
}

TEST_F(KeyboardTest, EnterWithNothingFocusedPressesThePreferredButtonOrElseStartsTheFocus) {
    tapKey(Key::enter);
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_EQ(canvas().focus(), right);

    tap({10, 10});
    middle->prefer();
    tapKey(Key::enter);
    EXPECT_THAT(pressed, ElementsAre("middle"));
}

TEST_F(KeyboardTest, AShortcutPressesItsButtonWheneverAFingerCould) {
    left->setShortcut(Key::escape);
    below->setShortcut(Key::p);
    // With navigation off, down and Enter do nothing below, while P still presses its button.
    canvas().setKeysNavigate(false);
    tapKey(Key::p);
    tapKey(Key::down);
    tapKey(Key::enter);
    EXPECT_THAT(pressed, ElementsAre("below"));
    EXPECT_EQ(canvas().focus(), nullptr);

    Object& shade = cover(screen());
    tapKey(Key::p);
    // Two buttons now share Escape. While the cover is up, the one on top of it answers; once the
    // cover is hidden, the same key presses the left button.
    button(shade, "panel.back", topRight(16, 16, {64, 64})).setShortcut(Key::escape);
    tapKey(Key::escape);
    EXPECT_THAT(pressed, ElementsAre("below", "panel.back"));
    shade.hide();
    tapKey(Key::escape);
    EXPECT_THAT(pressed, ElementsAre("below", "panel.back", "left"));
}

// Whether a panel was opened by the keys or by a finger, the Escape that closes it leaves the focus on the button
// that opened it, so that the next Enter presses that again and the arrows go on from there.
TEST_F(KeyboardTest, ClosingAPanelLeavesTheFocusOnTheButtonThatOpenedIt) {
    Object& panel = cover(screen());
    button(panel, "panel.ok", topLeft(200, 300, {160, 80}));
    button(panel, "panel.back", topRight(16, 16, {64, 64})).setShortcut(Key::escape).then([&panel] { panel.hide(); });
    panel.hide();
    for (Button* opener : {middle, below}) {
        // This callback joins the one the fixture gave the button and does not replace it, so one
        // press both records the name and shows the panel.
        opener->then([&panel] { panel.show(); });
    }
    game.runFrame();
    // The ring finds where the focus has gone within a tenth of a second.
    const auto showTheRing = [this] {
        for (int frame = 0; frame < 6; ++frame) {
            game.runFrame();
        }
    };

    tapKey(Key::down);
    tapKey(Key::left);
    tapKey(Key::enter);
    ASSERT_TRUE(panel.shown());
    showTheRing();
    ASSERT_NE(canvas().focus(), nullptr);
    EXPECT_EQ(canvas().focus()->object().parent(), &panel) << "the panel's own button takes the focus";
    tapKey(Key::escape);
    showTheRing();
    EXPECT_EQ(canvas().focus(), middle);
    tapKey(Key::enter);
    EXPECT_TRUE(panel.shown());
    EXPECT_THAT(pressed, ElementsAre("middle", "panel.back", "middle"));

    // The last Enter left the panel open, so Escape has to close it before a finger can get at the
    // lower button.
    tap({10, 10});
    tapKey(Key::escape);
    const Vec2 onBelow = canvas().visibleRect(*below).centre();
    tap(onBelow);
    ASSERT_TRUE(panel.shown());
    tapKey(Key::escape);
    showTheRing();
    EXPECT_EQ(canvas().focus(), below) << "a button pressed by a finger is where the keys come back to";
    tapKey(Key::up);
    EXPECT_EQ(canvas().focus(), middle);
}

TEST_F(KeyboardTest, TabWalksTheButtonsInReadingOrderAndComesRound) {
    for (Button* expected : {right, middle, left, below, right}) {
        tapKey(Key::tab);
        EXPECT_EQ(canvas().focus(), expected) << "expected " << expected->object().name();
    }
}

TEST_F(KeyboardTest, AQuestionOfTwoAnswersStartsOnTheOneThatBacksOut) {
    Object& shade = cover(screen());
    // This answer stands at the right and would come first in reading order, but the Escape
    // shortcut on the other outweighs that. Enter sets the focus here and answers nothing yet.
    button(shade, "yes", topRight(200, 300, {160, 80}));
    Button& no = button(shade, "no", topLeft(200, 300, {160, 80})).setShortcut(Key::escape);
    game.runFrame();
    tapKey(Key::enter);
    EXPECT_EQ(canvas().focus(), &no);
    EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(KeyboardTest, AlongTheLineTheArrowsBelongToTheFieldBeingTypedInto) {
    Object& object = addFrame(screen(), topStrip(40, 60, 200), "field");
    Label& label = addFrame(object, fill(), "text").add<Label>("", TextStyle{});
    object.add<InputField>({.label = label});
    game.runFrame();
    // Sideways arrows start no focus, although there are four buttons to go to; down still does.
    tapKey(Key::right);
    tapKey(Key::left);
    EXPECT_EQ(canvas().focus(), nullptr);
    tapKey(Key::down);
    EXPECT_NE(canvas().focus(), nullptr);
}

TEST_F(KeyboardTest, NothingIsFocusedWhenNoButtonCanBePressed) {
    cover(screen());
    tapKey(Key::right);
    tapKey(Key::enter);
    EXPECT_EQ(canvas().focus(), nullptr);
    EXPECT_THAT(pressed, IsEmpty());
}

} // namespace
} // namespace chaman::ui
