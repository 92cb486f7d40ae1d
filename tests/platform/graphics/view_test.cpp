/*
 * Checks the view's mapping between world and picture without a GL context. Picture points run
 * from -1 to 1 with the middle at 0, and the third value of toPicture() is the depth ahead of the
 * eye.
 */
#include "platform/graphics/view.h"

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

namespace chaman {
namespace {

void expectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

TEST(View, SeesTheLeftHandedWorldTheRightWayRound) {
    for (const bool orthographic : {false, true}) {
        const View view = View::of(transformation({0, 1, -10}), {.orthographic = orthographic});
        const std::string lens = orthographic ? "orthographic" : "perspective";
        // +x is to the right and +y up when looking along +z.
        EXPECT_GT(view.toPicture({2, 1, 0}).x, 0) << lens;
        EXPECT_GT(view.toPicture({0, 3, 0}).y, 0) << lens;
        EXPECT_NEAR(view.toPicture({0, 1, 0}).z, 10, 1e-4) << lens;

        // The GL matrices agree with the picture.
        const glm::vec4 clip = view.toClip() * glm::vec4{2, 2, 5, 1};
        const Vec3 onPicture = view.toPicture({2, 2, 5});
        // Dividing by w turns clip coordinates into picture coordinates; without it the
        // perspective lens would not agree.
        EXPECT_NEAR(clip.x / clip.w, onPicture.x, 1e-4) << lens;
        EXPECT_NEAR(clip.y / clip.w, onPicture.y, 1e-4) << lens;
        // GL clips depths outside -1 to 1, so the point has to fall strictly between the near and
        // far planes.
        EXPECT_GT(clip.z / clip.w, -1) << lens;
        EXPECT_LT(clip.z / clip.w, 1) << lens;
    }
}

TEST(View, PicturePointsAndWorldPointsRoundTrip) {
    struct Case {
        std::string name;
        View view;
    };
    const std::vector<Case> cases{
        {"turned perspective", View::of(transformation({3, 2, 1}, euler({20, 90, 0})), {.fieldOfView = 45})},
        {"orthographic from above",
         View::of(transformation({0, 20, 0}, euler({90, 0, 0})), {.orthographic = true, .halfHeight = 8})},
        {"looking at a target", View::looking({0, 0, -5}, {1, 1, 0}, {.fieldOfView = 30}, 1.5F)},
    };
    for (const Case& c : cases) {
        for (const Vec2& onPicture : {Vec2{0}, Vec2{-1, -1}, Vec2{0.5F, -0.25F}, Vec2{1, 1}}) {
            const Vec3 world = c.view.toWorld(onPicture, 7);
            expectNear(c.view.toPicture(world), {onPicture, 7}, c.name);
            const Ray ray = c.view.rayThrough(onPicture);
            // Points along a ray keep their x and y in the picture while their depth varies, so
            // depth is left out.
            const Vec3 along = c.view.toPicture(ray.at(3));
            EXPECT_NEAR(along.x, onPicture.x, 1e-3) << c.name;
            EXPECT_NEAR(along.y, onPicture.y, 1e-3) << c.name;
        }
    }
    const View turned = cases[0].view;
    // The middle of the picture looks along the forward axis as turned by the object's rotation.
    expectNear(turned.rayThrough({0, 0}).direction, euler({20, 90, 0}) * axis::forward, "straight ahead");
}

TEST(View, LeavesOutTheScaleOfItsObject) {
    const View view = View::of(transformation({0, 0, 0}, noRotation, {3, 3, 3}), {});
    // Were the scale of 3 kept, the depth would come out as 4 / 3 and not 4.
    EXPECT_NEAR(view.toPicture({0, 0, 4}).z, 4, 1e-4);
}

} // namespace
} // namespace chaman
