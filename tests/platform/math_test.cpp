/*
 * Checks the math helpers at their ends and in their degenerate cases: interpolation beyond its
 * range, angles that have several spellings, and directions of zero length.
 */
#include "platform/math.h"

#include <gtest/gtest.h>

namespace chaman {
namespace {

TEST(Math, SmoothStepAndLerpEndExactlyOnTheirTarget) {
    EXPECT_EQ(smoothStep(0.1F, 0.7F, 1), 0.7F);
    // The parameter is clamped to 0..1, so 3 acts as 1 and -1 as 0.
    EXPECT_EQ(smoothStep(0.1F, 0.7F, 3), 0.7F);
    EXPECT_EQ(smoothStep(0.1F, 0.7F, -1), 0.1F);
    EXPECT_EQ(lerp(Vec3{0.3F}, Vec3{0.9F}, 1.5F), Vec3{0.9F});
    EXPECT_FLOAT_EQ(smoothStep(0, 1, 0.5F), 0.5F);
}

TEST(Math, EulerAnglesTurnZThenXThenY) {
    // Turning 90 about y takes forward to the right, in the left-handed world.
    EXPECT_NEAR(glm::distance(euler({0, 90, 0}) * axis::forward, axis::right), 0, 1e-5);
    for (const Vec3& angles : {Vec3{10, 20, 30}, Vec3{350, 90.5F, 0}, Vec3{45, 180, 270}}) {
        const Vec3 back = eulerAngles(euler(angles));
        const Vec3 probe{0.3F, -0.2F, 0.9F};
        // Different angles can describe one rotation, such as 350 and -10, so a turned probe
        // vector is compared instead of the angles.
        EXPECT_NEAR(glm::distance(euler(back) * probe, euler(angles) * probe), 0, 1e-4) << angles.x;
    }
}

TEST(Math, LookRotationPointsForwardAndKeepsUpright) {
    const Quat look = lookRotation({1, 0, 1});
    EXPECT_NEAR(glm::distance(look * axis::forward, normalized({1, 0, 1})), 0, 1e-5);
    EXPECT_NEAR((look * axis::up).y, 1, 1e-5);
    // Straight up runs along the up direction itself, where keeping upright gives no answer.
    EXPECT_NEAR(glm::distance(lookRotation({0, 1, 0}) * axis::forward, axis::up), 0, 1e-5);
    EXPECT_EQ(lookRotation(Vec3{0}), noRotation);
    EXPECT_FLOAT_EQ(angleBetween({1, 0, 0}, {0, 2, 0}), 90);
    EXPECT_EQ(normalized(Vec3{0}), Vec3{0});
}

} // namespace
} // namespace chaman
