/*
 * Drives a ball along z frame by frame and checks the points and the mesh that its trail keeps.
 */
#include "platform/graphics/renderer.h"
#include "platform/graphics/trail.h"

#include "support/test_game.h"

namespace chaman {
namespace {

TEST(Trail, FollowsItsTargetForItsLengthAndForgetsAJump) {
    TestGame game;
    Object& ball = game.add("ball");
    Object& streak = game.add("trail");
    Trail& trail = streak.add<Trail>({.target = ball, .length = 0.5F});
    for (int frame = 0; frame < 60; ++frame) {
        ball.setPosition({0, 0, static_cast<float>(frame) * 0.2F});
        game.runFrame();
    }
    // Half a second of frames, give or take the one at the edge.
    EXPECT_NEAR(static_cast<float>(trail.pointCount()), 31, 1.5F);
    const Renderer& renderer = streak.get<Renderer>();
    EXPECT_FALSE(renderer.mesh()->geometry().indices.empty());
    for (const Vertex& vertex : renderer.mesh()->geometry().vertices) {
        // The ball ends at 59 * 0.2 = 11.8, and 30 frames earlier it was at 5.8, so 5.5 leaves
        // about one frame of slack.
        EXPECT_GE(vertex.position.z, 5.5F) << "nothing older than its length";
    }

    trail.setLength(0);
    ball.setPosition({20, 0, 0});
    // This frame runs with length 0 to drop the old points; otherwise the streak could stretch
    // across the jump.
    game.runFrame();
    trail.setLength(1);
    game.runFrame();
    EXPECT_LE(trail.pointCount(), 1U);
}

} // namespace
} // namespace chaman
