#include "match_fixture.h"

#include "platform/ui/screen_picture.h"

namespace chaman::eleven_test {
namespace {

class PlayerTest : public MatchTest {
protected:
    void hold(Key key, bool down) { game.input().reportKey(key, down); }

    /// The first home man with the ball at his feet, running right with it for a second; Right is still held.
    Player_Script& dribblingRight() {
        settle();
        playOn();
        Player_Script& runner = *home[0];
        ball->setPosition(runner.object().position() + Vec3{0, 0.2F, 0.66F});
        sphere->owner = runner.object();
        hold(Key::right, true);
        game.wait(1);
        return runner;
    }
};

TEST_F(PlayerTest, ATurnAboutWithTheBallThatIsBrokenOffGivesHisShapeBack) {
    Player_Script& runner = dribblingRight();
    ASSERT_EQ(runner.state, Player_State::CONTROLLING);
    ASSERT_EQ(sphere->owner, &runner.object());
    hold(Key::right, false);
    hold(Key::left, true);
    game.runFrames(2);
    ASSERT_EQ(runner.state, Player_State::CHANGE_DIRECTION);
    EXPECT_FALSE(runner.object().get<Collider>().enabled()) << "the ball runs on through him";
    EXPECT_EQ(sphere->owner, nullptr);
    runner.state = Player_State::RESTING; // as the referee does when the ball goes out
    game.runFrame();
    EXPECT_TRUE(runner.object().get<Collider>().enabled());
}

// Reversing with the ball, he turns about and the ball runs on the way he now steers, ahead of him, where he takes it
// again; it does not squirt on the way he came.
TEST_F(PlayerTest, HeTurnsAboutWithTheBall) {
    Player_Script& runner = dribblingRight();
    const Vec3 came = runner.object().forward();
    hold(Key::right, false);
    hold(Key::left, true);
    game.runFrames(2);
    ASSERT_EQ(runner.state, Player_State::CHANGE_DIRECTION);
    game.runFrames(3);
    EXPECT_LT(glm::dot(ballBody().velocity(), came), 0) << "the ball runs the way the stick points";
    bool again = false;
    for (int frame = 0; frame < 120 && !again; ++frame) {
        game.runFrame();
        again = sphere->owner == &runner.object();
    }
    EXPECT_TRUE(again) << "he takes the ball again";
    EXPECT_LT(glm::dot(runner.object().forward(), came), 0);
    hold(Key::left, false);
}

TEST_F(PlayerTest, OneTapOfPassActsOnce) {
    ui::ScreenPicture& passPicture =
        ui::addScreenPicture(game.scene()->screen(), "pass", Picture::asset("pass.svg"), {{1000, 40}, {100, 100}});
    passPicture.object().add<Pass_Script>().sphere = *sphere;
    game.wait(1.2F);
    ASSERT_EQ(home[0]->state, Player_State::KICK_OFFER);
    game.input().reportTouch(1, Touch::Phase::began, {1050, 90});
    game.runFrame();
    game.input().reportTouch(1, Touch::Phase::ended, {1050, 90});
    game.runFrame();
    game.runFrames(2);
    EXPECT_EQ(home[0]->state, Player_State::PASSING);
    game.wait(1.5F);
    for (Player_Script* player : home) {
        EXPECT_NE(player->state, Player_State::TACKLE) << "the same tap must not tackle too";
    }
    EXPECT_FALSE(sphere->pressTouchPassButton);
}

TEST_F(PlayerTest, ThePassKeyActsWhileHeldAndOnceAHold) {
    // Tapped in the pause after a goal, when nobody can use it: nothing may come of it at the kick-off.
    settle();
    playOn();
    referee->state = InGameState::GOAL;
    referee->scoredbyvisiting = true;
    tapPass();
    game.wait(InGameState_Script::goalPause + 1);
    ASSERT_EQ(referee->state, InGameState::PREPARE_TO_KICK_OFF);
    EXPECT_EQ(home[0]->state, Player_State::KICK_OFFER) << "a stale press took the kick-off";
    // Held through the kick-off: one pass, and the team-mate handed control must not tackle with the same hold.
    hold(Key::z, true);
    game.runFrame();
    EXPECT_EQ(home[0]->state, Player_State::PASSING);
    for (int frame = 0; frame < 90; ++frame) {
        game.runFrame();
        for (Player_Script* player : home) {
            ASSERT_NE(player->state, Player_State::TACKLE) << "frame " << frame;
        }
    }
    hold(Key::z, false);
}

TEST_F(PlayerTest, StaminaStaysInItsRangeAndHalvesTheSpeedAtThirtyTwo) {
    settle();
    playOn();
    Player_Script& runner = *away[0];
    struct Case {
        float stamina;
        float kept;
        float speed;
    };
    for (const Case c : {Case{200, 64, 4.5F}, Case{32, 32, 2.25F}, Case{-5, -5, 2.25F}}) {
        runner.stamina = c.stamina;
        runner.object().setPosition({-4, 0, 10});
        runner.object().setRotation(lookRotation({0, 0, -1}));
        ball->setPosition({-4, 0.2F, -40});
        runner.state = Player_State::STOLE_BALL;
        runner.timeToBeSelectable = 100; // kept out of the ball's choice of chaser
        const Vec3 from = runner.object().position();
        game.runFrame();
        EXPECT_NEAR(runner.stamina, std::clamp(c.kept + 2 * Clock::frameLength, 1.0F, 64.0F), 1e-3F) << c.stamina;
        EXPECT_NEAR(glm::length(runner.object().position() - from), c.speed * Clock::frameLength, 1e-3F) << c.stamina;
    }
}

TEST_F(PlayerTest, ATargetStraightBehindTurnsHimTenTimesTheSteeringFactor) {
    settle();
    playOn();
    Player_Script& player = *away[1];
    player.timeToBeSelectable = 100;
    player.object().setRotation(lookRotation({0, 0, 1}));
    player.initialPosition = player.object().position() - Vec3{0, 0, 40};
    player.state = Player_State::GO_ORIGIN;
    game.runFrame();
    EXPECT_NEAR(angleBetween(player.object().forward(), {0, 0, 1}), 100, 0.1F);
}

TEST_F(PlayerTest, NoOneInFrontIsTrueOnceAnybodyStandsAhead) {
    game.runFrame();
    Player_Script& player = *away[0];
    EXPECT_FALSE(player.NoOneInFront({}));
    EXPECT_FALSE(player.NoOneInFront({player.object()})) << "he is not ahead of himself";
    EXPECT_TRUE(player.NoOneInFront({player.object(), home[0]->object()}));
}

} // namespace
} // namespace chaman::eleven_test
