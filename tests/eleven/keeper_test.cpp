#include "match_fixture.h"

namespace chaman::eleven_test {
namespace {

class KeeperTest : public MatchTest {};

TEST_F(KeeperTest, AFastBallComingAtHimThrowsHimIntoADive) {
    Object& zone = awayKeeper->object().addChild("dive", {-2.05F, 0.45F, 4.5F});
    zone.setTag(eleven_tag::diveLeft);
    zone.add<Collider>(Collider::Settings{.shape = BoxShape{{2.9F, 0.9F, 3}}, .trigger = true});
    zone.add<GoalKeeperJump_Down>().goalKeeper = *awayKeeper;
    settle();
    playOn();
    struct Case {
        Vec3 velocity;
        bool kinematic;
        bool dives;
    };
    // The keeper at z 50.5 faces -z: a ball coming at him moves along +z.
    for (const Case& c : {Case{{0, 0, 0}, false, false}, Case{{0, 0, 12}, false, true}, Case{{0, 0, -12}, false, false},
                          Case{{0, 0, 12}, true, false}}) {
        awayKeeper->state = GoalKeeper_State::RESTING;
        ball->setPosition({2, 0.45F, 30});
        ballBody().setKinematic(c.kinematic);
        game.runFrames(2);
        ball->setPosition({2, 0.45F, 46}); // his left, as he faces -z
        if (!c.kinematic) {
            ballBody().setVelocity(c.velocity);
        }
        game.runFrames(2);
        EXPECT_EQ(awayKeeper->state == GoalKeeper_State::JUMP_LEFT_DOWN, c.dives) << c.velocity.z;
        EXPECT_TRUE(game.log().take().empty()) << "a dive writes nothing to the game's log";
    }
}

TEST_F(KeeperTest, HeTakesALowBallOnlyInPlayAndLetsItGoWhenHisHoldIsBrokenOff) {
    settle();
    for (const bool inPlay : {false, true}) {
        referee->state = inPlay ? InGameState::PLAYING : InGameState::THROW_IN_CHASING;
        referee->timeToChangeState = inPlay ? -1 : 100;
        referee->lastTouched = nullptr;
        ball->setPosition(homeKeeper->object().position() + Vec3{0, 0.2F, 0.6F});
        game.wait(0.1F);
        EXPECT_EQ(referee->lastTouched == &homeKeeper->object(), inPlay);
        EXPECT_EQ(homeKeeper->state == GoalKeeper_State::GET_BALL_DOWN, inPlay);
    }
    game.wait(1.5F);
    ASSERT_EQ(homeKeeper->state, GoalKeeper_State::UP_WITH_BALL);
    ASSERT_TRUE(ballBody().kinematic());
    homeKeeper->state = GoalKeeper_State::GO_ORIGIN; // as when he strays out of his area
    game.runFrame();
    EXPECT_FALSE(ballBody().kinematic());
}

// A ball rolled across the goalmouth, in front of him or behind him, is met on his feet: he does not lie down beside
// its path and watch it roll in.
TEST_F(KeeperTest, HeRunsToMeetABallRollingAcrossHisGoalmouth) {
    settle();
    struct Case {
        Vec3 from;
        Vec3 velocity; ///< Slowing on the grass to about 10 by the time it reaches the goalmouth.
    };
    for (const Case& c :
         {Case{{-20, Sphere::radius, -45}, {17.5F, 0, -6.1F}}, Case{{20, Sphere::radius, -45}, {-17.5F, 0, -6.1F}},
          Case{{-18, Sphere::radius, -47}, {16, 0, -4}}}) {
        playOn();
        game.wait(1.5F); // the clips of the case before have run out
        homeKeeper->state = GoalKeeper_State::RESTING;
        homeKeeper->object().setPosition(homeKeeper->initial_Position + Vec3{0, 0, 0.9F});
        homeKeeper->object().lookAt(Vec3{0});
        referee->lastTouched = nullptr;
        sphere->owner = nullptr;
        ballBody().setKinematic(false); // out of the hands of the case before
        ball->setPosition(c.from);
        ballBody().setVelocity(c.velocity);
        bool met = false;
        for (int frame = 0; frame < 120 && !met; ++frame) {
            game.runFrame();
            met = referee->lastTouched == &homeKeeper->object();
        }
        EXPECT_TRUE(met) << "from " << c.from.x << ", " << c.from.z;
        EXPECT_FALSE(homeKeeper->state >= GoalKeeper_State::JUMP_LEFT) << "from " << c.from.x << ", " << c.from.z;
    }
}

// A dive broken off in the air, as when he flies out of his area or a goal is given, sets him down on the grass at
// once, and not only at the end of the dive.
TEST_F(KeeperTest, ADiveBrokenOffSetsHimDownAtOnce) {
    settle();
    for (const GoalKeeper_State after : {GoalKeeper_State::GO_ORIGIN, GoalKeeper_State::RESTING}) {
        playOn();
        game.wait(1.5F); // the clips of the case before have run out
        awayKeeper->state = GoalKeeper_State::RESTING;
        awayKeeper->object().setPosition(awayKeeper->initial_Position);
        awayKeeper->object().lookAt(Vec3{0});
        sphere->owner = nullptr;
        ball->setPosition({1.5F, 1, 40});
        ballBody().setVelocity({0.2F, 4, 26}); // high, to his left
        float highest = 0;
        for (int frame = 0; frame < 40 && highest < 0.5F; ++frame) {
            game.runFrame();
            highest = std::max(highest, awayKeeper->object().position().y);
        }
        ASSERT_GE(highest, 0.5F) << "he leaps";
        awayKeeper->state = after;
        ball->setPosition({0, Sphere::radius, 0});
        ballBody().setVelocity(Vec3{0});
        game.runFrame();
        EXPECT_NEAR(awayKeeper->object().position().y, 0, 1e-4F);
        game.wait(1);
        EXPECT_NEAR(awayKeeper->object().position().y, 0, 1e-4F) << "he runs and stands on the grass";
    }
}

} // namespace
} // namespace chaman::eleven_test
