/*
 * Checks how the canvas flattens the tree of objects into a list of placed rectangles, and how it
 * converts between window pixels and its own units. Each entry carries what it inherits from the
 * frames around it: position, scale, opacity, clip and whether it can be pressed. The tests build
 * a small tree under screen(), then look entries up by name.
 */
#include "ui_fixture.h"

namespace chaman::ui {
namespace {

using testing::ElementsAre;

class CanvasLayout : public UiTest {
protected:
    // Lays the canvas out afresh and keeps the list in layout_, so a returned reference holds only
    // until the next call replaces that list. Finish with one entry before asking for another.
    const Placed& placed(const std::string& name) {
        layout_ = canvas().layout();
        const auto found =
            std::ranges::find_if(layout_, [&](const Placed& each) { return each.object->name() == name; });
        if (found == layout_.end()) {
            throw std::runtime_error(name + " is not laid out");
        }
        return *found;
    }

    std::vector<std::string> names() {
        std::vector<std::string> all;
        for (const Placed& each : canvas().layout()) {
            all.push_back(each.object->name());
        }
        return all;
    }

    std::vector<Placed> layout_;
};

TEST_F(CanvasLayout, ListsActiveFramesBackToFront) {
    Object& back = addFrame(screen(), fill(), "back");
    addFrame(back, fill(), "back.child");
    addFrame(screen(), fill(), "front");
    addFrame(screen(), fill(), "hidden").hide();
    back.addChild("group");
    // A parent comes before its children, and a later sibling after everything inside the earlier
    // one. The group is listed although it has no frame.
    EXPECT_THAT(names(), ElementsAre("Screen", "back", "back.child", "group", "front"));
}

TEST_F(CanvasLayout, ShiftScaleOpacityAndPressableHoldForEverythingInside) {
    Object& outer = addFrame(screen(), topLeft(100, 100, {200, 100}), "outer");
    auto& frame = outer.get<Frame>();
    frame.shift = {10, 0};
    frame.scale = 2;
    frame.opacity = 0.5F;
    Object& inner = addFrame(outer, topLeft(0, 0, {50, 50}), "inner");
    inner.get<Frame>().opacity = 0.5F;
    addFrame(inner.addChild("group"), fill(), "deep").get<Frame>().pressable = false;

    // Scaled about its centre, (210, 150): twice as large and still centred there.
    const Placed& scaledOuter = placed("outer");
    // The shift moves the centre from x = 200 to 210. Half the doubled size, 200 by 100, taken
    // from (210, 150) gives (10, 50).
    EXPECT_EQ(scaledOuter.rect.topLeft, Vec2(10, 50));
    EXPECT_EQ(scaledOuter.rect.size, Vec2(400, 200));
    EXPECT_FLOAT_EQ(scaledOuter.opacity, 0.5F);

    const Placed& scaledInner = placed("inner");
    EXPECT_EQ(scaledInner.rect.topLeft, Vec2(10, 50));
    EXPECT_EQ(scaledInner.rect.size, Vec2(100, 100));
    EXPECT_FLOAT_EQ(scaledInner.scale, 2);
    // Opacities multiply on the way down: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(scaledInner.opacity, 0.25F);
    EXPECT_TRUE(scaledInner.pressable);

    // Through a group that has no frame of its own.
    const Placed& deep = placed("deep");
    EXPECT_EQ(deep.rect.size, Vec2(100, 100));
    EXPECT_FALSE(deep.pressable);
}

TEST_F(CanvasLayout, AClippingFrameClipsWhatIsInsideIt) {
    Object& window = addFrame(screen(), topLeft(100, 100, {200, 100}), "window");
    window.get<Frame>().clips = true;
    Object& pane = addFrame(window, topLeft(0, 0, {100, 100}), "pane");
    pane.get<Frame>().clips = true;
    addFrame(pane, topLeft(50, 50, {500, 500}), "inside");

    // A clipping frame does not clip itself, so the window still has the whole screen as its clip.
    EXPECT_EQ(placed("window").clip.size, screenSize);
    const Placed& inside = placed("inside");
    EXPECT_EQ(inside.rect.size, Vec2(500, 500));
    // The clip is where window and pane overlap. It limits what shows, while the rectangle above
    // keeps its full 500 by 500.
    EXPECT_EQ(inside.clip.topLeft, Vec2(100, 100));
    EXPECT_EQ(inside.clip.size, Vec2(100, 100));
}

TEST_F(CanvasLayout, PixelsAreLetterboxedAndCountFromTheBottom) {
    struct Case {
        Vec2 window;
        Vec2 pixel;
        Vec2 point;
    };
    const std::vector<Case> cases{
        {{1280, 720}, {0, 720}, {0, 0}},
        {{1280, 720}, {1280, 0}, {1280, 720}},
        // Twice as large, with bars above and below.
        {{2560, 1640}, {0, 1540}, {0, 0}},
        {{2560, 1640}, {1280, 820}, {640, 360}},
        // Bars at the sides.
        {{1920, 720}, {320, 720}, {0, 0}},
    };
    for (const Case& each : cases) {
        // No frame runs after the resize, so the conversion must follow the new size at once. For
        // 2560 x 1640 the scale is 2, the picture is 1440 high and each bar is 100, which puts the
        // top edge at pixel 1640 - 100 = 1540.
        game.input().setScreenSize(each.window);
        EXPECT_EQ(canvas().toUnits(each.pixel), each.point) << each.window.x << " x " << each.window.y;
        EXPECT_EQ(canvas().toPixels(each.point), each.pixel) << each.window.x << " x " << each.window.y;
    }
}

} // namespace
} // namespace chaman::ui
