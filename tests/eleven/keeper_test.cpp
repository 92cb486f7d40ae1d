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
        const auto lines = game.log().take();
        ASSERT_FALSE(lines.empty()) << "every ball that enters is noted " << ball->position().z << " "
                                    << zone.position().z;
        EXPECT_TRUE(lines.front().starts_with("det "));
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

} // namespace
} // namespace chaman::eleven_test
