/*
 * Checks the two-bone limb solver as pure geometry. solveTwoBone places the middle joint and the
 * end from a root, two bone lengths, a target and a pole that picks the side of the bend;
 * blendLimb then mixes two such solutions about one root by weight.
 */
#include "platform/animation/ik.h"

#include <gtest/gtest.h>

namespace chaman {
namespace {

TEST(TwoBoneIk, ReachesTargetsWithinReachKeepingBothLengthsAndBendsTowardsThePole) {
    const Vec3 shoulder{0, 1.5F, 0};
    constexpr float upper = 0.3F;
    constexpr float lower = 0.28F;
    // The targets are about 0.41, 0.37 and 0.51 from the shoulder, all within the 0.58 of both
    // bones together.
    for (const Vec3& target : {Vec3{0.4F, 1.6F, 0}, Vec3{-0.2F, 1.2F, 0.1F}, Vec3{0.1F, 1.9F, -0.3F}}) {
        const Vec3 pole = shoulder + Vec3{0, -1, -1};
        const TwoBoneSolution s = solveTwoBone(shoulder, upper, lower, target, pole);
        EXPECT_TRUE(s.reached);
        EXPECT_NEAR(glm::length(s.end - target), 0, 1e-5F);
        EXPECT_NEAR(glm::length(s.middle - shoulder), upper, 1e-4F);
        EXPECT_NEAR(glm::length(s.end - s.middle), lower, 1e-4F);
        // The elbow lies on the pole's side of the line from shoulder to hand.
        const Vec3 line = normalized(target - shoulder);
        // Taking away the part along the line leaves how far the elbow stands off it. A positive
        // product with the pole's own offset means less than 90 degrees between them.
        const Vec3 elbowOff = (s.middle - shoulder) - line * glm::dot(s.middle - shoulder, line);
        const Vec3 poleOff = (pole - shoulder) - line * glm::dot(pole - shoulder, line);
        EXPECT_GT(glm::dot(elbowOff, poleOff), 0);
    }
}

TEST(TwoBoneIk, ATargetOutOfReachGetsTheLimbStraightTowardsIt) {
    const TwoBoneSolution s = solveTwoBone({0, 0, 0}, 1, 1, {5, 0, 0}, {0, -1, 0});
    EXPECT_FALSE(s.reached);
    // Two bones of 1 reach only 2 of the 5 metres. A straight limb has no bend, so the pole has no
    // say.
    EXPECT_NEAR(glm::length(s.middle - Vec3{1, 0, 0}), 0, 1e-6F);
    EXPECT_NEAR(glm::length(s.end - Vec3{2, 0, 0}), 0, 1e-6F);
}

TEST(TwoBoneIk, BlendingByWeightMovesTheHandPartOfTheWay) {
    const Vec3 root{0, 0, 0};
    const TwoBoneSolution posed = solveTwoBone(root, 1, 1, {0, -1.5F, 0}, {0, -1, 1});
    const TwoBoneSolution reached = solveTwoBone(root, 1, 1, {1.5F, 0, 0}, {0, -1, 1});
    EXPECT_EQ(blendLimb(root, posed, reached, 0, 1, 1).end, posed.end);
    EXPECT_NEAR(glm::length(blendLimb(root, posed, reached, 1, 1, 1).end - reached.end), 0, 1e-4F);
    // The two ends average to (0.75, -0.75, 0), about 1.06 from the root, which bones of 1 and 1
    // can still reach.
    const Vec3 half = blendLimb(root, posed, reached, 0.5F, 1, 1).end;
    EXPECT_NEAR(glm::length(half - (posed.end + reached.end) / 2.0F), 0, 1e-4F);
}

} // namespace
} // namespace chaman
