/*
 * Puts boxes, spheres, texts and instanced meshes into a world, then checks the pixels of a shot,
 * the number of draw calls that painter_->draw() returns, or both. The call counts pin down
 * batching and culling: things that share a mesh and a look go out together, and a renderer out of
 * sight costs nothing.
 */
#include "painter_fixture.h"
#include "platform/graphics/text_mesh.h"

namespace chaman {
namespace {

using PainterWorld = PainterTest;

TEST_F(PainterWorld, ALitRedBoxShowsRedInTheMiddleAndTheSkyAtTheCorner) {
    addCamera();
    addBox({0, 0, 4}, Color::hex(0xD7263D));
    const Pixels picture = shoot();
    // at() works out its index from the size without a check, so a wrong size has to stop the test
    // here.
    ASSERT_EQ(picture.size, (glm::ivec2{width, height}));

    const Color middle = at(picture, width / 2, height / 2);
    // Lighting shades the red, so the limits are loose: unlit, 0xD7 would be 215 / 255 = 0.84.
    EXPECT_GT(middle.r, 0.6F);
    EXPECT_LT(middle.g, 0.35F);
    EXPECT_LT(middle.b, 0.4F);
    expectColor(at(picture, 2, 2), sky, 0.02F, "corner");
}

TEST_F(PainterWorld, WhatIsToTheRightAndAboveShowsThere) {
    addCamera();
    addBox({1.5F, 0, 6}, Color::hex(0xFFB81C), Vec3{0.5F});
    addBox({0, 1.2F, 6}, Color::hex(0x2FA84F), Vec3{0.5F});
    const Pixels picture = shoot();
    const Vec3 right = Camera::main(scene())->toScreen({1.5F, 0, 6});
    const Vec3 up = Camera::main(scene())->toScreen({0, 1.2F, 6});
    const auto pixelOf = [&](Vec3 screen) {
        // Screen pixels count from the bottom; the picture's rows from the top.
        const Vec2 scaled = Vec2{screen} / game_.input().screenSize() * Vec2{width, height};
        // The middle, (640, 360) of 1280 x 720, scales to (160, 90) and reads row 180 - 1 - 90 =
        // 89.
        return at(picture, static_cast<int>(scaled.x), height - 1 - static_cast<int>(scaled.y));
    };
    EXPECT_GT(right.x, 1280.0F / 2);
    EXPECT_GT(up.y, 720.0F / 2);
    EXPECT_GT(pixelOf(right).r, 0.7F) << "saffron to the right";
    EXPECT_GT(pixelOf(up).g, 0.5F) << "turf above";
    EXPECT_LT(pixelOf(up).r, 0.4F) << "turf above";
}

TEST_F(PainterWorld, TransparentBlendsOverWhatIsBehind) {
    addCamera();
    addBox({0, 0, 8}, Color{1, 0, 0, 1}, Vec3{4}).ownMaterial().lit = false;
    // Half of this blue over the red gives (0.5, 0, 0.5). The glass reaches 0.5 / 3.95 = 0.13 of
    // its depth sideways and the red box 2 / 6 = 0.33, so some pixels beside the glass show red
    // alone.
    addBox({0, 0, 4}, Color{0, 0, 1, 0.5F}, Vec3{1, 1, 0.1F}, Blend::transparent).ownMaterial().lit = false;
    const Pixels picture = shoot();
    expectColor(at(picture, width / 2, height / 2), {0.5F, 0, 0.5F, 1}, 0.03F, "half and half");
    expectColor(at(picture, width / 2 + 45, height / 2), {1, 0, 0, 1}, 0.03F, "red beside the glass");
}

TEST_F(PainterWorld, OpaqueHidesWhatIsBehindWhateverTheOrder) {
    addCamera();
    // Added near first, so that drawing in the order added would get it wrong without a depth test.
    addBox({0, 0, 4}, Color{0, 1, 0, 1}).ownMaterial().lit = false;
    // Big enough to cover the near box's whole outline in the picture, so it would paint over the
    // middle if depth were ignored.
    addBox({0, 0, 8}, Color{1, 0, 0, 1}, Vec3{4}).ownMaterial().lit = false;
    expectColor(at(shoot(), width / 2, height / 2), {0, 1, 0, 1}, 0.02F, "the near box");
}

TEST_F(PainterWorld, LetterboxBarsFrameTheSixteenByNinePicture) {
    makePainter(240, 240);
    addCamera();
    const Pixels picture = shoot();
    // 240 wide holds a picture 135 high, with bars of 52 or so above and below.
    expectColor(at(picture, 120, 10), black, 0.01F, "bar above");
    // Row 229 mirrors row 10 among the 240 rows: 239 - 10.
    expectColor(at(picture, 120, 229), black, 0.01F, "bar below");
    expectColor(at(picture, 120, 120), sky, 0.02F, "picture");
    expectColor(at(picture, 2, 60), sky, 0.02F, "the picture reaches the sides");
}

TEST_F(PainterWorld, RenderersOfOneMeshThatDifferOnlyInColourTakeOneCall) {
    addCamera();
    const MeshPtr shared = MeshBuilder().sphere(0.2F).mesh();
    const MaterialPtr look = makeMaterial();
    for (int i = 0; i < 30; ++i) {
        const int row = i / 6;
        auto& renderer = game_.add("Ball", {static_cast<float>(i % 6) - 2.5F, static_cast<float>(row) - 2, 8})
                             .add<Renderer>(shared, look);
        if (i % 2 == 0) {
            // These 15 balls get a material object of their own, so batching cannot go by the
            // material's pointer; it has to compare looks and leave the colour out.
            renderer.ownMaterial().color = Color::hex(0xD7263D);
        }
    }
    EXPECT_EQ(painter_->draw(scene()), 1);

    // A material that looks otherwise, or another mesh, needs calls of its own.
    game_.add("Glass", {0, 0, 5}).add<Renderer>(shared, Material{.blend = Blend::transparent});
    // The same shape from a second builder is still another mesh, so it cannot join the balls'
    // call: 1 for them, 1 for the glass and 1 for this make 3.
    game_.add("Other", {0, 1, 5}).add<Renderer>(MeshBuilder().sphere(0.2F).mesh(), look);
    EXPECT_EQ(painter_->draw(scene()), 3);
}

TEST_F(PainterWorld, TextsOfOneInkSideBySideTakeOneCall) {
    addCamera();
    for (int i = 0; i < 5; ++i) {
        // The strings differ but the style is the same, which is enough to share a call.
        game_.add("Number", {static_cast<float>(i) - 2, 0, 8})
            .add<TextMesh>(std::to_string(i + 1), TextStyle{.size = 0.5F});
    }
    EXPECT_EQ(painter_->draw(scene()), 1);
    // Nearer, and in another colour: drawn after them, in a call of its own.
    game_.add("Other", {0, 1, 6}).add<TextMesh>("9", TextStyle{.size = 0.5F, .color = Color::hex(0xFFB81C)});
    EXPECT_EQ(painter_->draw(scene()), 2);
}

TEST_F(PainterWorld, InstancesDrawTheMeshAtEachPlaceInOneCall) {
    addCamera();
    auto& crowd =
        game_.add("Crowd", {0, 0, 6}).add<Renderer>(MeshBuilder().box(Vec3{0.6F}).mesh(), Material{.lit = false});
    for (const float x : {-2.0F, 0.0F, 2.0F}) {
        // Places are relative to the crowd's object: x = 2 here lands at (2, 0, 6) in the world.
        crowd.editInstances().push_back({.place = transformation({x, 0, 0}), .color = {0, 0, 1, 1}});
    }
    EXPECT_EQ(painter_->draw(scene()), 1);
    const Pixels picture = shoot();
    for (const float x : {-2.0F, 0.0F, 2.0F}) {
        const Vec3 screen = Camera::main(scene())->toScreen({x, 0, 6});
        const int px = static_cast<int>(screen.x / 1280 * width);
        expectColor(at(picture, px, height / 2), {0, 0, 1, 1}, 0.02F, "instance at " + std::to_string(x));
    }
    expectColor(at(picture, width / 2 + 30, height / 2), sky, 0.02F, "between instances");

    // Out of sight, the whole crowd costs no call.
    crowd.object().setLocalPosition({0, 0, -6});
    EXPECT_EQ(painter_->draw(scene()), 0);
    // The object now sits at z = -6, so this one stands at -6 + 12 = 6, in front of the camera.
    // Culling has to take the newly added instance into account.
    crowd.editInstances().push_back({.place = transformation({0, 0, 12})});
    EXPECT_EQ(painter_->draw(scene()), 1) << "one of them came into sight";
}

TEST_F(PainterWorld, HiddenObjectsAndTheLastCameraAddedCount) {
    Camera& first = addCamera();
    // Half a turn about y makes this camera look along -z, towards the box added at z = -4.
    game_.add("Turned", {0, 0, 0}).setLocalEuler({0, 180, 0}).add<Camera>(Camera::Settings{.background = black});
    EXPECT_NE(Camera::main(scene()), &first) << "the one added last shows the world";
    // Behind the first camera, in front of the turned one.
    Renderer& box = addBox({0, 0, -4}, Color{1, 1, 1, 1});
    EXPECT_EQ(painter_->draw(scene()), 1);
    box.object().hide();
    EXPECT_EQ(painter_->draw(scene()), 0);
}

} // namespace
} // namespace chaman
