/*
 * Pins the easing functions, the sampled Bezier path and the keyed curve to values worked out by
 * hand or by formula. These are plain computations, so no game is needed. The path test takes its
 * expected points from ease itself, so it means something only while the easing tests before it
 * hold.
 */
#include "platform/animation/bezier.h"
#include "platform/animation/curve.h"
#include "platform/animation/easing.h"

#include <gtest/gtest.h>

#include <array>

namespace chaman {
namespace {

TEST(Easing, EveryKindStartsAtNothingEndsAtAllAndNeverTurnsBack) {
    for (const Ease kind : {Ease::linear, Ease::inQuad, Ease::outQuad, Ease::inOutQuad, Ease::inCubic, Ease::outCubic,
                            Ease::inOutCubic, Ease::inOutSine}) {
        EXPECT_FLOAT_EQ(ease(kind, 0), 0);
        EXPECT_FLOAT_EQ(ease(kind, 1), 1);
        EXPECT_FLOAT_EQ(ease(kind, 2), 1) << "beyond the end it holds";
        float last = 0;
        for (int i = 1; i <= 20; ++i) {
            const float now = ease(kind, static_cast<float>(i) / 20);
            // Equal neighbours are allowed, a drop is not.
            EXPECT_GE(now, last);
            last = now;
        }
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease kind;
        float t;
        float expected;
    };
    // The first half of inOutCubic is 4t³, so 0.25 gives 0.0625, and the second half mirrors it: 1
    // - 0.0625 = 0.9375. outCubic gives 1 - 0.5³ = 0.875.
    for (const Case& c : {Case{Ease::inOutCubic, 0.25F, 0.0625F}, Case{Ease::inOutCubic, 0.75F, 0.9375F},
                          Case{Ease::inOutCubic, 0.5F, 0.5F}, Case{Ease::inCubic, 0.5F, 0.125F},
                          Case{Ease::outCubic, 0.5F, 0.875F}, Case{Ease::inOutQuad, 0.25F, 0.125F}}) {
        EXPECT_NEAR(ease(c.kind, c.t), c.expected, 1e-6F) << static_cast<int>(c.kind) << " at " << c.t;
    }
}

TEST(EasedBezier, GivesSlicesPlusTwoPointsFromFirstControlToLast) {
    const std::array<Vec3, 3> controls{Vec3{1, 2, 0}, Vec3{3, 4, -10}, Vec3{0, 0.16F, -20}};
    const auto points = easedBezier(Ease::inOutCubic, controls, 10);
    ASSERT_EQ(points.size(), 12U);
    EXPECT_EQ(points.front(), controls[0]);
    EXPECT_EQ(points.back(), controls[2]);
    // Each point is the quadratic curve at the eased parameter.
    for (int k = 0; k < 12; ++k) {
        // Twelve points have eleven gaps, so dividing by 11 brings the last one to exactly 1.
        const float e = ease(Ease::inOutCubic, static_cast<float>(k) / 11);
        // The three weights add up to 1. At e = 0.5 they are 0.25, 0.5 and 0.25, so the middle
        // control pulls the curve without lying on it.
        const Vec3 expected = (1 - e) * (1 - e) * controls[0] + 2 * e * (1 - e) * controls[1] + e * e * controls[2];
        EXPECT_NEAR(glm::length(points[static_cast<std::size_t>(k)] - expected), 0, 1e-5F) << k;
    }
}

TEST(Curve, InterpolatesBetweenKeysGivenInAnyOrderAndHoldsBeyondThem) {
    // The key at 1 comes first on purpose. At 1.75 a quarter of the way down to 0 is left: 10 *
    // 0.25 = 2.5.
    const Curve curve{{1, 10}, {0, 0}, {2, 0}};
    EXPECT_FLOAT_EQ(curve(-1), 0);
    EXPECT_FLOAT_EQ(curve(0.5F), 5);
    EXPECT_FLOAT_EQ(curve(1), 10);
    EXPECT_FLOAT_EQ(curve(1.75F), 2.5F);
    EXPECT_FLOAT_EQ(curve(3), 0);

    const Curve smooth({{0, 0}, {1, 1}}, Curve::Blend::smooth);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
    EXPECT_NEAR(smooth(0.25F), 0.15625F, 1e-6F);
    // A curve without keys gives 0.
    EXPECT_FLOAT_EQ(Curve{}(0.5F), 0);
}

} // namespace
} // namespace chaman
