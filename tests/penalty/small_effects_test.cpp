/*
 * Runs small components inside a TestGame and checks their visible result: the texture offset of
 * an atlas or a scrolling sheet, the scene a button leads to, the gesture told from a touch. A
 * test adds the component, moves frames on and then reads the state back. The atlas and scrolling
 * tests share a helper that makes an object with a Renderer, because the offsets are read from
 * that Renderer's material.
 */
#include "penalty/animated_atlas.h"
#include "penalty/event_touch.h"
#include "penalty/load_scene.h"
#include "penalty/scroll_uv.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"

#include "support/test_game.h"

namespace chaman {
namespace {

Object& sheet(TestGame& game) {
    Object& object = game.add("sheet");
    object.add<Renderer>(MeshBuilder().quad(Vec2{1, 1}).mesh());
    return object;
}

TEST(AnimatedAtlas, ShowsEachCellInTurnFromTheTopLeftAndGoesAfterTheLast) {
    TestGame game;
    Object& object = sheet(game);
    auto& atlas = object.add<AnimatedAtlas>(4, 2);
    // The atlas destroys its object after the last cell. The Ref turns false then, where a plain
    // reference would dangle.
    const Ref<Object> kept(object);
    struct Case {
        int frames; ///< Frames run since the one before.
        int index;
        Vec2 textureOffset;
    };
    // At 16 cells a second a cell lasts 3.75 frames. Offsets in our textures count rows from the top.
    for (const Case& c :
         {Case{1, 0, {0, 0}}, Case{4, 1, {0.25F, 0}}, Case{13, 4, {0, 0.5F}}, Case{8, 6, {0.5F, 0.5F}}}) {
        // The frames add up to 1, 5, 18 and 26; divided by 3.75 and rounded down they give cells
        // 0, 1, 4 and 6. In a sheet four wide, cell 6 is column 2 of row 1, hence the offset (0.5,
        // 0.5).
        game.runFrames(c.frames);
        ASSERT_TRUE(kept) << c.index;
        EXPECT_EQ(atlas.index, c.index);
        const Material& material = *object.get<Renderer>().material();
        EXPECT_NEAR(material.textureOffset.x, c.textureOffset.x, 1e-5F) << c.index;
        EXPECT_NEAR(material.textureOffset.y, c.textureOffset.y, 1e-5F) << c.index;
        EXPECT_EQ(material.textureScale, (Vec2{0.25F, 0.5F}));
    }
    // Cell 6 is in the lower row, which is row 0 from the bottom, so y is 0 here and 0.5 in the
    // material.
    EXPECT_EQ(atlas.offset, (Vec2{0.5F, 0})) << "the sheet's own offset counts rows from the bottom";
    // Makes 30 frames in all, just what eight cells of 3.75 frames take.
    game.runFrames(4);
    EXPECT_FALSE(kept) << "gone once the last cell has shown";
}

TEST(AnimatedAtlas, OneCellGoesAtOnceAndAnEmptySheetIsRefused) {
    TestGame game;
    const Ref<Object> one(sheet(game));
    one->add<AnimatedAtlas>(1, 1);
    // Two frames are fewer than the 3.75 of a full cell, so a single cell does not even last its
    // time out.
    game.runFrames(2);
    EXPECT_FALSE(one);
    EXPECT_THROW(sheet(game).add<AnimatedAtlas>(0, 3), std::invalid_argument);
}

TEST(ScrollUV, SlidesTheTextureWithGameTimeAndSlowsWithIt) {
    TestGame game;
    Object& object = sheet(game);
    object.add<ScrollUV>(0.5F, -1);
    game.wait(1);
    const Vec2 second = object.get<Renderer>().material()->textureOffset;
    // At 0.5 a second one frame moves the texture by about 0.008, so the tolerance covers two
    // frames. The offset is not wrapped: y reads -1, not 0.
    EXPECT_NEAR(second.x, 0.5F, 0.02F);
    EXPECT_NEAR(second.y, -1, 0.04F);
    game.scene()->clock().setScale(0.5F);
    game.wait(1);
    // 0.5 from the first second and 0.5 * 0.5 = 0.25 from the second one at half speed.
    EXPECT_NEAR(object.get<Renderer>().material()->textureOffset.x, 0.75F, 0.02F);
}

TEST(LoadScene, AButtonLeavesForTheNamedScene) {
    TestGame game;
    game.add("loader").add<LoadScene>().LoadSceneName(scene_name::menu);
    game.runFrame();
    game.changeScene();
    EXPECT_EQ(game.scene()->name(), scene_name::menu);
}

TEST(EventTouch, TellsTapsFromSwipesInEachDirection) {
    struct Case {
        Vec2 move; ///< Pixels in the one frame of movement; zero is a tap.
        const char* gesture;
    };
    // The four swipes stray 10 pixels on the other axis, so the longer axis has to decide. A
    // positive y counts as up.
    for (const Case& c : {Case{{0, 0}, "tap"}, Case{{200, 10}, "right"}, Case{{-200, 10}, "left"},
                          Case{{10, 200}, "up"}, Case{{10, -200}, "down"}, Case{{0.5F, 0}, "none"}}) {
        TestGame game;
        EventTouch& hub = EventTouch::share(game);
        // Stays "none" if no event fires, which is what the last case expects.
        std::string seen = "none";
        Object& listener = game.add("listener");
        hub.eventTap.subscribe(listener, [&](EventTouch&) { seen = "tap"; });
        hub.eventSwipeRight.subscribe(listener, [&](EventTouch&) { seen = "right"; });
        hub.eventSwipeLeft.subscribe(listener, [&](EventTouch&) { seen = "left"; });
        hub.eventSwipeUp.subscribe(listener, [&](EventTouch&) { seen = "up"; });
        hub.eventSwipeDown.subscribe(listener, [&](EventTouch&) { seen = "down"; });
        const Vec2 from{400, 300};
        game.input().reportTouch(1, Touch::Phase::began, from);
        game.runFrame();
        game.input().reportTouch(1, Touch::Phase::moved, from + c.move);
        game.runFrame();
        game.input().reportTouch(1, Touch::Phase::ended, from + c.move);
        game.runFrame();
        // Half a pixel in a frame is 30 pixels a second, under the threshold of a swipe, yet it moved: no tap.
        EXPECT_EQ(seen, c.gesture) << c.move.x << ", " << c.move.y;
        EXPECT_EQ(&EventTouch::share(game), &hub) << "one hub";
    }
}

} // namespace
} // namespace chaman
