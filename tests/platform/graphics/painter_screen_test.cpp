/*
 * Lays out widgets on the scene's screen, shoots the scene offscreen and compares single pixels
 * with the colours expected there. Layout is written in units of a 1280 x 720 screen, and pixel()
 * turns those into places in the smaller picture. Each test adds a camera first, since its
 * background is the sky that shows where no widget covers the picture.
 */
#include "painter_fixture.h"

#include "platform/ui/canvas.h"
#include "platform/ui/frame.h"
#include "platform/ui/graphics.h"

namespace chaman {
namespace {

using PainterScreen = PainterTest;

/// Units of the 1280 x 720 screen to pixels of the 320 x 180 picture.
constexpr int pixel(float units) {
    // The cast drops the fraction: 206 / 4 = 51.5 reads row 51, still in the plate's border, which
    // covers rows 50 to 53.
    return static_cast<int>(units / 4);
}

constexpr Color saffron = Color::hex(0xFFB81C);

TEST_F(PainterScreen, APlateShowsInsideItsRectAndNotBeyondItsRoundedCorners) {
    addCamera();
    Object& panel = ui::addFrame(scene().screen(), ui::topLeft(400, 200, {400, 240}));
    // With radius 80 the corner's arc is centred at (480, 280). The sample at (404, 204) is about
    // 107 units from there, past the arc, so sky shows.
    panel.add<ui::Plate>({.color = saffron, .radius = 80, .border = 16, .borderColor = black});
    const Pixels picture = shoot();

    expectColor(at(picture, pixel(600), pixel(320)), saffron, 0.02F, "inside");
    expectColor(at(picture, pixel(600), pixel(206)), black, 0.05F, "the border at the top edge");
    expectColor(at(picture, pixel(380), pixel(320)), sky, 0.02F, "left of it");
    expectColor(at(picture, pixel(600), pixel(460)), sky, 0.02F, "below it");
    // The rect's corner lies outside the rounded corner.
    expectColor(at(picture, pixel(404), pixel(204)), sky, 0.02F, "the cut corner");
}

TEST_F(PainterScreen, OpacityAndClipsReachTheFramesInside) {
    addCamera();
    Object& window = ui::addFrame(scene().screen(), ui::topLeft(0, 0, {640, 720}));
    window.get<ui::Frame>().clips = true;
    // Opacity is set on the window and not on the plate, so the mix sampled below shows that it is
    // passed down to children.
    window.get<ui::Frame>().opacity = 0.5F;
    // Wider than the window that clips it.
    ui::addFrame(window, ui::topLeft(0, 0, {1280, 720})).add<ui::Plate>({.color = white});
    const Pixels picture = shoot();

    expectColor(at(picture, pixel(320), pixel(360)), sky.mixed(white, 0.5F), 0.03F, "half seen");
    // 960 is inside the plate's 1280 units but outside the window's 640.
    expectColor(at(picture, pixel(960), pixel(360)), sky, 0.02F, "clipped away");
}

TEST_F(PainterScreen, AnImageOfAnSvgIsSharpAtItsRectAndFillsFromTheRight) {
    addCamera();
    int writes = 0;
    // Tiny as written: only rasterised at the size shown do its halves meet in a
    // sharp line.
    const Picture halves = Picture::svg("test/halves", [&writes] {
        ++writes;
        return std::string(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
            R"(<rect width="2" height="4" fill="#D7263D"/><rect x="2" width="2" height="4" fill="#2FA84F"/>)"
            R"(</svg>)");
    });
    const Color red = Color::hex(0xD7263D);
    const Color green = Color::hex(0x2FA84F);
    struct Case {
        float fill;
        float x;
        Color expected;
        std::string where;
    };
    // A square in a wide frame stands 200 x 200 in its middle, from 300 to 500.
    const std::vector<Case> cases{
        {1, 396, red, "just left of the middle"},     {1, 404, green, "just right of the middle"},
        {1, 280, sky, "beside the square"},           {0.5F, 350, sky, "the left half, not yet filled"},
        {0.5F, 450, green, "the right half, filled"},
    };
    Object& icon = ui::addFrame(scene().screen(), ui::topLeft(200, 200, {400, 200}));
    ui::Image& image = icon.add<ui::Image>(halves);
    // One image is reused with a new fillAmount for each case. Filling runs from the right, so 0.5
    // shows 400 to 500 and leaves 300 to 400 empty.
    for (const Case& c : cases) {
        image.fillAmount = c.fill;
        expectColor(at(shoot(), pixel(c.x), pixel(300)), c.expected, 0.03F, c.where);
    }

    // Pictures outlive the scene: a new scene that shows the same one at the same
    // size reads nothing again.
    game_.reload();
    // The reload gives a new scene, so the camera has to be added again, while halves and the
    // painter are kept.
    addCamera();
    ui::addFrame(scene().screen(), ui::topLeft(200, 200, {400, 200})).add<ui::Image>(halves);
    expectColor(at(shoot(), pixel(450), pixel(300)), green, 0.03F, "after the scene changed");
    EXPECT_EQ(writes, 1);
}

TEST_F(PainterScreen, APictureThatCannotBeReadIsAFaultAndNothingElseBreaks) {
    addCamera();
    ui::addFrame(scene().screen(), ui::topLeft(0, 0, {200, 200})).add<ui::Image>(Picture::svg("test/broken", [] {
        return std::string("not a picture");
    }));
    ui::addFrame(scene().screen(), ui::topLeft(400, 0, {200, 200})).add<ui::Plate>({.color = saffron});
    // One fault is expected although the broken picture is on screen for three draws and a shot,
    // so a failed read must not be reported again each frame.
    game_.expectFaults(1);
    for (int frame = 0; frame < 3; ++frame) {
        painter_->draw(scene());
    }
    expectColor(at(shoot(), pixel(500), pixel(100)), saffron, 0.02F, "the plate beside it");
}

TEST_F(PainterScreen, ALabelDrawsItsTextInsideItsFrame) {
    addCamera();
    Object& title = ui::addFrame(scene().screen(), ui::topLeft(320, 240, {640, 240}));
    title.add<ui::Label>("چمن", TextStyle{.size = 160, .color = white});
    const Pixels picture = shoot();

    int bright = 0;
    for (int y = pixel(240); y < pixel(480); ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inside = x >= pixel(320) && x < pixel(960);
            // The sky's green is 0x40 / 255 = 0.25, so a green above 0.9 picks out the white
            // strokes. Columns are scanned across the whole picture to catch text that spills
            // sideways.
            if (at(picture, x, y).g > 0.9F) {
                EXPECT_TRUE(inside) << x << ", " << y;
                ++bright;
            }
        }
    }
    EXPECT_GT(bright, 200) << "the word's strokes";
}

TEST_F(PainterScreen, AStageShowsItsOwnObjectsOnlyInsideItsFrame) {
    addCamera();
    Object& preview = ui::addFrame(scene().screen(), ui::topLeft(640, 0, {640, 720}));
    // The stage has an eye of its own, looking at the origin where the model stands, so the box
    // appears at the frame's centre, (960, 360).
    preview.add<ui::Stage>({.eye = {0, 0, -5}, .target = {0, 0, 0}});
    preview.addChild("Model").add<Renderer>(MeshBuilder().box(Vec3{1.5F}).mesh(),
                                            Material{.color = saffron, .lit = false});
    // Right in front of the main camera too, but it belongs to the stage.
    const Pixels picture = shoot();

    expectColor(at(picture, pixel(960), pixel(360)), saffron, 0.02F, "in the stage");
    expectColor(at(picture, pixel(320), pixel(360)), sky, 0.02F, "not in the world");
}

} // namespace
} // namespace chaman
