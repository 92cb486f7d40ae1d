/*
 * Measures the computer player from outside: where it ends up after chasing a fixed ball, and what
 * a reset does to its freedom to move and its random offset. The chase tests share one helper that
 * builds a fresh game for each run, so that results for different levels can be compared.
 */
#include "match_fixture.h"

namespace chaman {
namespace {

/// Where the computer stands after chasing a ball held high at `ballX` for half a second from its start.
float chase(cpuLevels level, float ballX) {
    TestGame game;
    MiniMatch match(game, level);
    game.wait(3);
    // A kinematic ball doesn't fall, so its x stays put for the whole chase.
    match.ballBody().setKinematic(true);
    match.ball->setPosition({ballX, 8, 0});
    match.cpu->setPosition({5, 0.2F, 0});
    match.cpu->get<Body>().setVelocity(Vec3{0});
    game.wait(0.5F);
    return match.cpu->position().x;
}

TEST(CpuController, NormalClosesInFastestWhileEasyAndHardMoveAlike) {
    const float easy = chase(cpuLevels::easy, 1);
    const float normal = chase(cpuLevels::normal, 1);
    const float hard = chase(cpuLevels::hard, 1);
    EXPECT_LT(normal, 1.5F);
    // The chase runs from 5 down towards 1, so a larger x means less ground covered.
    EXPECT_GT(easy, normal + 1);
    EXPECT_NEAR(hard, easy, 0.2F);
    // No level at all leaves it standing.
    EXPECT_NEAR(chase(static_cast<cpuLevels>(7), 1), 5, 0.01F);
}

TEST(CpuController, ABallOutsideItsReachIsLeftAlone) {
    for (const float ballX : {7.5F, -8.0F}) {
        SCOPED_TRACE(ballX);
        EXPECT_NEAR(chase(cpuLevels::normal, ballX), 5, 0.01F);
    }
}

TEST(CpuController, EachResetFreezesItAndDrawsAnOffsetTowardsItsOwnGoal) {
    TestGame game;
    MiniMatch match(game, cpuLevels::normal);
    auto& cpu = match.cpu->get<CpuController>();
    game.runFrames(1);
    for (int reset = 0; reset < 5; ++reset) {
        // The reset is a sequence run on the ball's component; it has to freeze the computer at
        // once, before another frame is played.
        match.ball->get<BallController>().run(cpu.resetPosition());
        EXPECT_FALSE(cpu.canMove());
        EXPECT_GE(cpu.adjustingPosition(), 0.1F);
        EXPECT_LE(cpu.adjustingPosition(), cpu.level().accuracy);
        game.wait(0.8F);
        EXPECT_TRUE(cpu.canMove());
    }
}

} // namespace
} // namespace chaman
