/*
 * Checks the rules of a penalty as plain numbers: men in the wall by kick angle, the keeper's
 * delay and reach by level, his slide after a dive, and where a shot's path crosses a given depth.
 * Wall, level and path checks call functions and read tables directly. The two slide checks need a
 * TestGame, since the component sits on an object and is moved on by frames.
 */
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/goal_keeper_level.h"
#include "penalty/keeper_moves.h"
#include "penalty/shoot_ai.h"
#include "penalty/wall.h"
#include "platform/scene/object.h"

#include "support/test_game.h"

namespace chaman {
namespace {

TEST(Wall, TheWiderTheKickTheFewerTheMen) {
    struct Case {
        float angle;
        int men;
    };
    // 9.99 still gives six men and 10 gives five, so a bound belongs to the smaller wall. The sign
    // of the angle does not count, and beyond 40 the wall keeps two men.
    for (const Case& c : {Case{0, 6}, Case{9.99F, 6}, Case{10, 5}, Case{-19.9F, 5}, Case{20, 4}, Case{30, 3},
                          Case{-40, 2}, Case{80, 2}}) {
        EXPECT_EQ(Wall::menFor(c.angle), c.men) << c.angle;
    }
}

TEST(KeeperLevels, DelayAndReachRiseWithTheLevelAndTheUsersLevelStandsApart) {
    EXPECT_FLOAT_EQ(GoalKeeperLevel::delayFactorOf(0), 0.3F);
    EXPECT_FLOAT_EQ(GoalKeeperLevel::delayFactorOf(1), 0.7F);
    EXPECT_FLOAT_EQ(GoalKeeperLevel::delayFactorOf(13), 1);
    // Stops before 13, which stands outside the rising series and is pinned by its own values
    // below.
    for (int level = 1; level < 13; ++level) {
        EXPECT_GT(GoalKeeperLevel::_levels[level]._flyDistance, GoalKeeperLevel::_levels[level - 1]._flyDistance);
    }
    EXPECT_FLOAT_EQ(GoalKeeperLevel::_levels[13]._flyDistance, 1.1F);
    EXPECT_FLOAT_EQ(GoalKeeperLevel::_levels[13]._moveSpeed, 2.6F);
    EXPECT_FLOAT_EQ(keeper::reach(0), 0.4F);
    // Not a straight line: between 0.4 and 1.6 that would give 0.76 here, not 1.0.
    EXPECT_FLOAT_EQ(keeper::reach(0.3F), 1.0F);
    EXPECT_FLOAT_EQ(keeper::reach(1), 1.6F);
}

TEST(KeeperCarry, AResetForgetsTheLastDiveSoTheKeeperDoesNotSlideFromTheNextBall) {
    TestGame game;
    auto& fly = game.add("keeper").add<GoalKeeperHorizontalFly>(GoalKeeperHorizontalFly::Settings{});
    fly.isSaving = true;
    fly.previousIsSaving = true;
    fly.justFinishSaving = true;
    fly.reset();
    EXPECT_FALSE(fly.isSaving);
    EXPECT_FALSE(fly.previousIsSaving);
    EXPECT_FALSE(fly.justFinishSaving);
}

TEST(KeeperCarry, AfterTheDiveTheKeeperSlidesOnForASecond) {
    TestGame game;
    Object& keeper = game.add("keeper");
    keeper.add<StateAnimator>(keeper::controller());
    auto& fly = keeper.add<GoalKeeperHorizontalFly>(GoalKeeperHorizontalFly::Settings{});
    game.runFrame();
    fly._postSaveMoveSpeed = 1.5F;
    fly._sign = -1;
    fly.justFinishSaving = true;
    game.runFrames(59);
    EXPECT_TRUE(fly.justFinishSaving) << "still sliding after 59 frames";
    // Sixty sixtieths of a second may add up to a hair under one.
    game.runFrames(2);
    EXPECT_FALSE(fly.justFinishSaving);
    // One frame slides him 1.5 / 60 = 0.025 m, so the tolerance allows two frames more or less.
    EXPECT_NEAR(keeper.position().x, -1.5F, 0.05F) << "a second at 1.5 m/s, to his right";
    game.runFrames(10);
    EXPECT_NEAR(keeper.position().x, -1.5F, 0.05F) << "and then he stands";
}

TEST(ComputerShot, APathRunsFromThreeMetresOutToTheSampleNearestTheBall) {
    const std::array<Vec3, 3> controls{Vec3{2, 1, 0}, Vec3{1, 3, -10}, Vec3{0, 0.16F, -20}};
    // The controls' depths are evenly spaced, so depth is -20 times the eased parameter and -3
    // lies at 0.15.
    const Vec3 crossing = ShootAI::findPointInPathAtZ(Ease::inOutCubic, controls, 10, -3);
    EXPECT_NEAR(crossing.z, -3, 1e-4F);
    // -30 lies beyond the last control at -20; the answer is then the zero vector, not an
    // exception.
    EXPECT_EQ(ShootAI::findPointInPathAtZ(Ease::inOutCubic, controls, 10, -30), Vec3{0}) << "no sample that deep";
}

} // namespace
} // namespace chaman
