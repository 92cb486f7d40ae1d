/*
 * Checks that a picture placed in screen pixels becomes a frame in units, and that an overlay
 * shows just what its passes drew in the latest frame. Pixels count from the bottom left, units
 * from the top left, and changes to a picture reach its image when a frame runs.
 */
#include "platform/ui/screen_overlay.h"

#include "platform/ui/frame.h"
#include "platform/ui/graphics.h"
#include "platform/ui/screen_picture.h"
#include "support/test_game.h"

namespace chaman::ui {
namespace {

class Drawer : public Component {
public:
    int pictures = 1;
};

TEST(ScreenPicture, ItsPixelsFromTheBottomLeftBecomeAFrameInUnits) {
    TestGame game;
    game.input().setScreenSize({2560, 1440});
    ScreenPicture& picture =
        addScreenPicture(game.scene()->screen(), "pass", Picture::asset("pass.svg"), {{2360, 40}, {160, 160}});
    game.runFrame();
    // 2560 by 1440 pixels are 1280 by 720 units, so x is 2360 / 2 = 1180. The picture's top is 40
    // + 160 = 200 pixels up, or 100 units, and 720 - 100 = 620.
    const Rect rect = picture.object().get<Frame>().rect;
    EXPECT_EQ(rect.topLeft, Vec2(1180, 620));
    EXPECT_EQ(rect.size, Vec2(80, 80));
    EXPECT_TRUE(picture.hitTest({2400, 100}));
    EXPECT_FALSE(picture.hitTest({2300, 100}));
    picture.color = white.withAlpha(0.5F);
    game.runFrame();
    EXPECT_EQ(picture.object().get<Image>().color.a, 0.5F);
}

TEST(ScreenOverlay, ShowsWhatItsPassesDrewThisFrameAndForgetsAGoneOwner) {
    TestGame game;
    Object& layer = addFrame(game.scene()->screen(), fill(), "overlay");
    auto& overlay = layer.add<ScreenOverlay>();
    Object& owner = game.add("player");
    auto& drawer = owner.add<Drawer>();
    drawer.pictures = 2;
    overlay.addPass(drawer, [&drawer](ScreenOverlay& into) {
        for (int i = 0; i < drawer.pictures; ++i) {
            into.draw(Picture::asset("bar.svg"), {10.0F * static_cast<float>(i), 20}, {64, 10});
        }
    });
    game.runFrame();
    EXPECT_EQ(overlay.drawn(), 2);
    const auto shownImages = [&layer] {
        return std::count_if(layer.children().begin(), layer.children().end(),
                             [](const auto& child) { return child->shown(); });
    };
    EXPECT_EQ(shownImages(), 2);
    drawer.pictures = 1;
    game.runFrame();
    // The second image of the frame before must not stay visible.
    EXPECT_EQ(shownImages(), 1);
    owner.destroy();
    // The pass holds a reference to the drawer, so it must not run once the owner is gone.
    game.runFrames(2);
    EXPECT_EQ(overlay.drawn(), 0);
    EXPECT_EQ(shownImages(), 0);
}

} // namespace
} // namespace chaman::ui
