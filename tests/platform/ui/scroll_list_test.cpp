/*
 * Drives a scrolling list by finger, wheel and direct calls, and checks which buttons the canvas
 * counts as reachable. The constructor puts ten buttons in a list 1000 high behind a window 200
 * high, so the offset runs from 0 to 800. Tests move the list, let time pass where it glides, and
 * compare the offset or the names pressed.
 */
#include "platform/ui/scroll_list.h"

#include "ui_fixture.h"

namespace chaman::ui {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int itemCount = 10;
constexpr float itemHeight = 100;

/// A window 300 x 200 at (100, 100) on ten buttons, each 100 high.
class ScrollListTest : public UiTest {
protected:
    ScrollListTest() {
        Object& window = addFrame(screen(), topLeft(100, 100, {300, 200}), "list");
        list = &window.add<ScrollList>(Vec2{300, itemCount * itemHeight});
        for (int i = 0; i < itemCount; ++i) {
            items.push_back(&button(list->content(), "item." + std::to_string(i),
                                    topStrip(static_cast<float>(i) * itemHeight, itemHeight)));
        }
        game.runFrame();
    }

    // Turns the canvas's reachable buttons into names, in the order the canvas gives them, so that
    // a failed match prints something readable.
    std::vector<std::string> reachable() {
        std::vector<std::string> names;
        for (const Button* each : canvas().reachableButtons()) {
            names.push_back(each->object().name());
        }
        return names;
    }

    ScrollList* list = nullptr;
    std::vector<Button*> items;
};

TEST_F(ScrollListTest, ADragScrollsGlidesOnAndCallsOffThePressUnderTheFinger) {
    // At offset 0 the second button covers 200 to 300 on the screen, so the finger goes down on it
    // and the drag has a press to call off.
    drag({250, 250}, {250, 150});
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_EQ(items[1]->state(), Button::State::normal);
    const float letGo = list->offset();
    EXPECT_GE(letGo, 100);

    game.wait(2);
    const float settled = list->offset();
    EXPECT_GT(settled, letGo);
    game.wait(1);
    EXPECT_EQ(list->offset(), settled);

    // A small wobble is still a press.
    drag({250, 250}, {254, 247});
    // The glide does not stop at a fixed offset, so the test counts the presses instead of naming
    // the button.
    EXPECT_THAT(pressed, testing::SizeIs(1));
}

TEST_F(ScrollListTest, StopsAtItsEnds) {
    drag({250, 150}, {250, 290});
    EXPECT_EQ(list->offset(), 0);
    list->scrollTo(10'000);
    EXPECT_EQ(list->offset(), list->range());
    EXPECT_EQ(list->range(), itemCount * itemHeight - 200);
    drag({250, 150}, {250, 50});
    game.wait(2);
    EXPECT_EQ(list->offset(), list->range());
}

TEST_F(ScrollListTest, TheWheelScrollsTheListUnderTheMouse) {
    game.input().reportMouseMove(canvas().toPixels({250, 200}));
    game.input().reportWheel(-2);
    game.runFrame();
    const float down = list->offset();
    EXPECT_GT(down, 0);
    game.input().reportWheel(1);
    game.runFrame();
    EXPECT_LT(list->offset(), down);

    game.input().reportMouseMove(canvas().toPixels({800, 200}));
    // One notch up took back part of the two notches down. If these two also reached the list from
    // x = 800, outside its window, the offset would pass the earlier mark.
    game.input().reportWheel(-2);
    game.runFrame();
    EXPECT_LT(list->offset(), down);
}

TEST_F(ScrollListTest, ReachableButtonsIncludeThoseScrolledAwayButNotThoseCovered) {
    EXPECT_THAT(reachable(), Contains("item.9"));
    // Asking what is reachable must not itself scroll the list, even though the last button starts
    // at 900, far below the window.
    EXPECT_EQ(list->offset(), 0);

    Object& shade = cover(screen());
    button(shade, "dialog.ok", centre(0, 0, {200, 80}));
    EXPECT_THAT(reachable(), ElementsAre("dialog.ok"));

    shade.hide();
    items[3]->setInteractable(false);
    EXPECT_THAT(reachable(), Not(Contains("item.3")));
}

TEST_F(ScrollListTest, AButtonClippedAwayByAFrameThatDoesNotScrollIsOutOfReach) {
    Object& pane = addFrame(screen(), topLeft(600, 100, {100, 100}), "pane");
    pane.get<Frame>().clips = true;
    button(pane, "inside", topLeft(0, 0, {100, 100}));
    // It starts at 200 in a pane 100 wide, and no scrolling could bring it into view.
    button(pane, "outside", topLeft(200, 0, {100, 100}));
    EXPECT_THAT(reachable(), Contains("inside"));
    EXPECT_THAT(reachable(), Not(Contains("outside")));
}

TEST_F(ScrollListTest, BringingAButtonWithinReachScrollsToItAndItCanBeTapped) {
    const std::optional<Vec2> point = canvas().bringWithinReach(*items[8]);
    ASSERT_TRUE(point);
    // The list goes just far enough to show the whole button: its lower edge is at 900, less the
    // window's 200, which gives 700.
    EXPECT_EQ(list->offset(), 9 * itemHeight - 200);
    tap(*point);
    EXPECT_THAT(pressed, ElementsAre("item.8"));

    list->centreOn(items[4]->object());
    // The button's middle is at 450, less half the window, which gives 350.
    EXPECT_EQ(list->offset(), 4.5F * itemHeight - 100);
    list->reveal(items[0]->object());
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(ScrollListTest, AWideListStartsAtItsRightEnd) {
    Object& window = addFrame(screen(), topLeft(100, 400, {300, 200}), "row");
    auto& row = window.add<ScrollList>(Vec2{1000, 200});
    Object& first = addFrame(row.content(), topRight(0, 0, {100, 200}), "first");
    addFrame(row.content(), topLeft(0, 0, {100, 200}), "last");
    EXPECT_TRUE(row.sideways());
    const auto rectOf = [&](const Object& object) {
        for (const Placed& each : canvas().layout()) {
            if (each.object == &object) {
                return each.rect;
            }
        }
        return Rect{};
    };
    // At offset 0 the content's right end meets the window's right edge at 400, so a piece 100
    // wide starts at 300. At the full range of 700 the leftmost piece starts at the window's left
    // edge, 100.
    EXPECT_EQ(rectOf(first).topLeft, Vec2(300, 400));

    // Dragged to the right, the list goes on leftwards.
    drag({200, 500}, {300, 500});
    EXPECT_GE(row.offset(), 100);
    row.scrollTo(row.range());
    EXPECT_EQ(rectOf(*window.findDescendant("last")).topLeft, Vec2(100, 400));
}

} // namespace
} // namespace chaman::ui
