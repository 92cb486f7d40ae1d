/*
 * Plays short stretches of a MiniMatch to check how the ball scores, is kept within the pitch and
 * makes a struck head wince. Each test lets the kick-off finish, places bodies and sets velocities
 * by hand, runs the game for a moment, then reads the shared match state, the ball's body or a
 * head's picture.
 */
#include "match_fixture.h"

namespace chaman {
namespace {

/// Plays until the kick-off has let the ball go.
void kickOff(TestGame& game) {
    game.wait(3);
}

TEST(BallController, ABallThatReachesAGoalsFaceScoresForTheSideOfItsX) {
    struct Case {
        float x;
        float speed;
        int player;
        int cpu;
        Vec3 restart;
    };
    // The goal's inner face is at 14.2 - 4 / 2 = 12.2 and the ball's radius is 0.5, so from 11.2
    // it has 0.5 to travel: about 0.06 s at speed 8. The restart is on the side that conceded.
    for (const Case& each : {Case{11.2F, 8, 1, 0, {3, 4, 0}}, Case{-11.2F, -8, 0, 1, {-3, 4, 0}}}) {
        SCOPED_TRACE(each.x);
        TestGame game;
        MiniMatch match(game);
        kickOff(game);
        // Moved off its starting place, so that the -5 below proves a reset.
        match.player->setPosition({-1, 0.5F, 0});
        match.ball->setPosition({each.x, 0, 0});
        match.ballBody().setVelocity({each.speed, 0, 0});
        game.wait(0.3F);
        EXPECT_EQ(match.state().playerGoals, each.player);
        EXPECT_EQ(match.state().cpuGoals, each.cpu);
        EXPECT_TRUE(match.ballBody().kinematic());
        EXPECT_EQ(match.ball->position(), each.restart);
        EXPECT_NEAR(match.player->position().x, -5, 0.01F);
        EXPECT_NEAR(match.cpu->position().x, 5, 0.01F);
    }
}

TEST(BallController, AfterTheEndNoGoalCountsAndNobodyIsPutBack) {
    TestGame game;
    MiniMatch match(game);
    kickOff(game);
    match.state().gameIsFinished = true;
    match.player->setPosition({-1, 0.5F, 0});
    match.ball->setPosition({11.2F, 0, 0});
    match.ballBody().setVelocity({8, 0, 0});
    game.wait(0.3F);
    EXPECT_EQ(match.state().playerGoals, 0);
    EXPECT_GT(match.player->position().x, -4);
}

TEST(BallController, TheBallIsPushedBackFromBeyondTheLimitsAndNeverLeftInTheTurf) {
    TestGame game;
    MiniMatch match(game);
    kickOff(game);
    // Above the goal, whose top is at 1 + 2 = 3, and at rest, so leftward speed can't come from a
    // bounce off it.
    match.ball->setPosition({14.6F, 6, 0});
    match.ballBody().setVelocity(Vec3{0});
    game.runFrames(3);
    EXPECT_LT(match.ballBody().velocity().x, 0);

    // As if a player had squeezed it down through the turf.
    match.ball->setPosition({0, -2, 0});
    match.ballBody().setVelocity({0, -5, 0});
    game.runFrames(3);
    // The turf's top is at -3 + 2 = -1, so a resting ball has its centre at -0.5; the other 0.1 is
    // tolerance.
    EXPECT_GE(match.ball->position().y, -0.6F);
    EXPECT_GE(match.ballBody().velocity().y, 0);

    // Pressed a quarter of its height in, as under a player's boots: lifted out in the next step, not left to jitter.
    match.ball->setPosition({0, -0.75F, 0});
    match.ballBody().setVelocity({0, -1, 0});
    game.runFrames(2);
    EXPECT_GT(match.ball->position().y, -0.6F);
}

TEST(BallController, AHeadThatTheBallStrikesWincesForAMoment) {
    TestGame game;
    MiniMatch match(game);
    kickOff(game);
    const auto& faces = match.player->get<PlayerController>().availableAvatars;
    EXPECT_EQ(MiniMatch::texture(*match.playerHead), faces[0].normal);
    // Alone, where nothing else touches it.
    match.player->setPosition({-8, 0.2F, 0});
    game.runFrames(2);
    match.ball->setPosition({-8, 2.4F, 0});
    match.ballBody().setVelocity({0, -6, 0});
    game.wait(0.15F);
    EXPECT_EQ(MiniMatch::texture(*match.playerHead), faces[0].hit);
    match.ballBody().setKinematic(true);
    // Held out of reach, so that no second strike renews the wince.
    match.ball->setPosition({0, 8, 0});
    game.wait(0.4F);
    EXPECT_EQ(MiniMatch::texture(*match.playerHead), faces[0].normal);
}

} // namespace
} // namespace chaman
