/*
 * Exercises renderers, shared meshes and cameras in a test game without drawing anything.
 * Materials and meshes are compared by pointer to tell who shares what. Cameras are checked for
 * which one is main and for how screen points map to the world when bars surround the picture.
 */
#include "platform/graphics/renderer.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_builder.h"
#include "support/test_game.h"

namespace chaman {
namespace {

TEST(Renderer, OwnMaterialCopiesASharedOneFirst) {
    TestGame game;
    const MaterialPtr team = makeMaterial({.color = Color::hex(0xD7263D)});
    const MeshPtr mesh = MeshBuilder().box(Vec3{1}).mesh();
    Renderer& first = game.add().add<Renderer>(mesh, team);
    Renderer& second = game.add().add<Renderer>(mesh, team);

    // The first call swaps the shared material for a private copy. Without the copy, this would
    // turn the other renderer white too.
    first.ownMaterial().color = white;
    EXPECT_EQ(team->color, Color::hex(0xD7263D)) << "the shared one is untouched";
    EXPECT_EQ(second.material(), team);
    EXPECT_NE(first.material(), team);
    const Material* own = first.material().get();
    first.ownMaterial().lit = false;
    EXPECT_EQ(first.material().get(), own) << "copied once";

    // A Material passed by value already belongs to this renderer alone, so there is nothing to
    // protect by copying.
    Renderer& alone = game.add().add<Renderer>(mesh, Material{.color = black});
    const Material* given = alone.material().get();
    alone.ownMaterial().color = white;
    EXPECT_EQ(alone.material().get(), given) << "a renderer's own material is not copied again";
}

TEST(Renderer, InstancesAreOffUntilEditedAndBoundsFollowTheObject) {
    TestGame game;
    Object& stand = game.add("Stand", {10, 0, 0});
    stand.setLocalScale(Vec3{2});
    Renderer& renderer = stand.add<Renderer>(MeshBuilder().box({1, 2, 3}).mesh());
    EXPECT_EQ(renderer.instances(), nullptr);

    const unsigned before = renderer.instancesRevision();
    // The default instance leaves the mesh where the object is, so the bounds checked below are
    // those of the plain box.
    renderer.editInstances().push_back({});
    ASSERT_NE(renderer.instances(), nullptr);
    EXPECT_EQ(renderer.instances()->size(), 1U);
    EXPECT_NE(renderer.instancesRevision(), before);

    const Bounds bounds = renderer.bounds();
    // Half sizes 0.5, 1 and 1.5, doubled by the scale, are 1, 2 and 3 around (10, 0, 0).
    EXPECT_EQ(bounds.min, (Vec3{9, -2, -3}));
    EXPECT_EQ(bounds.max, (Vec3{11, 2, 3}));
}

TEST(SharedMesh, IsOneForTheGameAndItsRecipeWaits) {
    TestGame game;
    int runs = 0;
    const auto recipe = [&runs] {
        ++runs;
        return MeshBuilder().sphere(1).build();
    };
    const MeshPtr first = sharedMesh(*game.scene(), "ball", recipe);
    game.reload();
    const MeshPtr again = sharedMesh(*game.scene(), "ball", recipe);
    EXPECT_EQ(first, again);
    // Another key makes another mesh even from the same recipe. Its geometry is not looked at, so
    // it adds nothing to runs.
    EXPECT_NE(sharedMesh(*game.scene(), "post", recipe), first);
    EXPECT_EQ(runs, 0);
    first->geometry();
    again->geometry();
    EXPECT_EQ(runs, 1);
}

TEST(Camera, TheLastAddedOfThoseRunningShowsTheWorld) {
    TestGame game;
    EXPECT_EQ(Camera::main(*game.scene()), nullptr);
    Camera& first = game.add().add<Camera>(Camera::Settings{});
    Camera& second = game.add().add<Camera>(Camera::Settings{});
    EXPECT_EQ(Camera::main(*game.scene()), &second);
    second.object().hide();
    EXPECT_EQ(Camera::main(*game.scene()), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(*game.scene()), nullptr);
    // Shown again, second could be main, so the null below comes from its destruction, checked
    // after a frame has run; first is still disabled.
    second.object().show();
    second.object().destroy();
    game.runFrames(1);
    EXPECT_EQ(Camera::main(*game.scene()), nullptr);
}

TEST(Camera, PixelsCountFromThePictureInsideItsBars) {
    TestGame game;
    Object& eye = game.add("Eye", {0, 1, -10});
    const Camera& camera = eye.add<Camera>(Camera::Settings{});
    struct Case {
        Vec2 screen;
        Vec2 pictureOrigin;
        Vec2 pictureSize;
    };
    // A 16:9 picture is fitted inside the screen: 1000 x 1000 leaves a height of 1000 * 9 / 16 =
    // 562.5 and bars of (1000 - 562.5) / 2 = 218.75, and 2000 x 720 leaves side bars of (2000 -
    // 1280) / 2 = 360.
    for (const Case& c : {Case{{1280, 720}, {0, 0}, {1280, 720}}, Case{{1000, 1000}, {0, 218.75F}, {1000, 562.5F}},
                          Case{{2000, 720}, {360, 0}, {1280, 720}}}) {
        game.input().setScreenSize(c.screen);
        const Vec2 middle = c.pictureOrigin + c.pictureSize / 2.0F;
        const Vec3 ahead = camera.toScreen({0, 1, 0});
        EXPECT_NEAR(ahead.x, middle.x, 1e-2) << c.screen.x;
        EXPECT_NEAR(ahead.y, middle.y, 1e-2) << c.screen.x;
        // z carries the distance ahead of the camera, here from -10 to 0.
        EXPECT_NEAR(ahead.z, 10, 1e-4);

        const Vec2 topRight = c.pictureOrigin + c.pictureSize;
        const Vec3 corner = camera.toWorld(topRight, 10);
        EXPECT_GT(corner.x, 0) << "the right is +x";
        EXPECT_GT(corner.y, 1) << "the top is up";
        const Vec3 back = camera.toScreen(corner);
        EXPECT_NEAR(back.x, topRight.x, 1e-2);
        EXPECT_NEAR(back.y, topRight.y, 1e-2);

        const Ray ray = camera.rayThrough(middle);
        EXPECT_NEAR(ray.direction.z, 1, 1e-4);
    }
}

} // namespace
} // namespace chaman
