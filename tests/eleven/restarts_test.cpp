/*
 * Checks how the referee brings the ball back after it has gone out: who takes a throw-in, a
 * corner or a goal kick, from where, and when play runs again. Some tests fill in by hand what a
 * line would report, such as the last man to touch the ball and the place. Others add a real line
 * and move the ball over it. Setting timeToChangeState to -1 ends the hold-off, so the referee
 * acts in the next frame: he chooses the taker, puts the ball in his hand and goes on to the
 * chasing state.
 */
#include "match_fixture.h"

namespace chaman::eleven_test {
namespace {

class RestartTest : public MatchTest {
protected:
    // Expects one of the four names used in the cases: any name but the first three gives the away
    // keeper. The outfield men are those at index 1.
    Object& touched(std::string_view who) {
        if (who == "home player") {
            return home[1]->object();
        }
        if (who == "home keeper") {
            return homeKeeper->object();
        }
        return who == "away player" ? away[1]->object() : awayKeeper->object();
    }
};

TEST_F(RestartTest, AThrowInGoesToTheSideThatDidNotTouchTheBallLast) {
    settle();
    // A keeper's touch counts for his side just as a player's does.
    for (const auto& [who, awayThrows] : {std::pair{"home player", true}, std::pair{"home keeper", true},
                                          std::pair{"away player", false}, std::pair{"away keeper", false}}) {
        referee->lastTouched = touched(who);
        referee->positionSide = {34.3F, 0.2F, 5};
        referee->state = InGameState::THROW_IN;
        referee->timeToChangeState = -1;
        game.runFrame();
        ASSERT_TRUE(referee->candidateToThrowIn) << who;
        EXPECT_EQ(referee->candidateToThrowIn->tag(), awayThrows ? eleven_tag::awayPlayer : eleven_tag::homePlayer)
            << who;
        EXPECT_EQ(referee->state, InGameState::THROW_IN_CHASING);
        // Kinematic, so that gravity does not pull the ball out of the hand it was put in.
        EXPECT_TRUE(ballBody().kinematic());
        const Vec3 held = referee->candidateToThrowIn->get<Player_Script>().hand_bone->position();
        EXPECT_EQ(ball->position(), held);
        for (auto* side : {&home, &away}) {
            for (Player_Script* player : *side) {
                // Frees all four men again, so that the choice made in one case does not narrow
                // the choice in the next.
                player->timeToBeSelectable = -1;
            }
        }
    }
}

TEST_F(RestartTest, AnEndLineGivesACornerOrAGoalKickBySideAndEnd) {
    Object& area = addZone("area", {-20, 0, 35.5F}, {20, 3, 52});
    Object& cornerPoint = game.add("corner", {33.5F, 0.2F, 51.5F});
    Object& spot = game.add("spot", {5, 0.2F, 46.5F});
    spot.setRotation(lookRotation({0, 0, -1}));
    // The end lines are bare objects without a trigger, because the referee is handed the line
    // directly. He tells the ends apart by tag: the home end carries none here and is still
    // treated as the home one.
    Object& awayEnd = game.add("away end line");
    awayEnd.setTag(eleven_tag::awayEndLine);
    Object& homeEnd = game.add("home end line");
    settle();
    struct Case {
        Object* line;
        std::string_view who;
        InGameState next;
        std::string_view taker;
    };
    // The last touch by the attacking side gives a goal kick, and by the defending side a corner
    // to the attackers. At the away end home attacks, so a home touch means a goal kick and an
    // away touch a corner for home; at the home end it is the reverse.
    const Case cases[] = {
        {&awayEnd, "home player", InGameState::GOAL_KICK_RUNNING, ""},
        {&awayEnd, "home keeper", InGameState::GOAL_KICK_RUNNING, ""},
        {&awayEnd, "away player", InGameState::CORNER_CHASING, eleven_tag::homePlayer},
        {&homeEnd, "away keeper", InGameState::GOAL_KICK_RUNNING, ""},
        {&homeEnd, "home player", InGameState::CORNER_CHASING, eleven_tag::awayPlayer},
    };
    for (const Case& c : cases) {
        referee->lastTouched = touched(c.who);
        referee->cornerTrigger = *c.line;
        referee->cornerSource = cornerPoint;
        referee->areaCorner = area;
        referee->goal_kick = spot;
        // The same keeper and spot serve both ends, since the referee uses whatever these fields
        // hold.
        referee->goalKeeper = awayKeeper->object();
        referee->state = InGameState::CORNER;
        referee->timeToChangeState = -1;
        game.runFrames(2);
        EXPECT_EQ(referee->state, c.next) << c.who;
        if (!c.taker.empty()) {
            EXPECT_EQ(referee->candidateToThrowIn->tag(), c.taker) << c.who;
            EXPECT_EQ(ball->position(), cornerPoint.position());
        } else {
            EXPECT_EQ(awayKeeper->state, GoalKeeper_State::GOAL_KICK);
        }
        for (auto* side : {&home, &away}) {
            for (Player_Script* player : *side) {
                player->timeToBeSelectable = -1;
            }
        }
    }
}

TEST_F(RestartTest, WithNobodyFreeTheNearestManStillTakesTheThrow) {
    settle();
    referee->lastTouched = away[0]->object();
    for (Player_Script* player : home) {
        // Both marks that keep a man out of the choice are set on both home men, so nobody is free
        // in the ordinary way.
        player->timeToBeSelectable = 5;
        player->temporallyUnselectable = true;
    }
    referee->positionSide = {34.3F, 0.2F, -10};
    ball->setPosition(referee->positionSide);
    referee->state = InGameState::THROW_IN;
    referee->timeToChangeState = -1;
    game.runFrame();
    EXPECT_EQ(referee->candidateToThrowIn, &home[1]->object()) << "the nearer of the two";
}

TEST_F(RestartTest, AHomeThrowWaitsForOnePassAndLeavesItUsedAndTheBallInPlay) {
    settle();
    referee->lastTouched = away[0]->object();
    referee->positionSide = {34.3F, 0.2F, 5};
    referee->state = InGameState::THROW_IN;
    referee->timeToChangeState = -1;
    // Three seconds without a key: the home thrower must still be waiting at the end of them.
    game.wait(3);
    EXPECT_EQ(referee->state, InGameState::THROW_IN_CHASING);
    tapPass();
    // Long enough for the ball to leave the hand but not for the throw to finish; the wait of a
    // second further down covers the rest.
    game.wait(0.8F);
    EXPECT_FALSE(ballBody().kinematic()) << "released at half the clip";
    EXPECT_EQ(referee->lastTouched, referee->candidateToThrowIn) << "the thrower touched it last";
    game.wait(1);
    EXPECT_EQ(referee->state, InGameState::PLAYING);
    EXPECT_FALSE(sphere->bPassButton) << "the tap was used by the throw";
    for (Player_Script* player : home) {
        EXPECT_NE(player->state, Player_State::TACKLE);
    }
}

TEST_F(RestartTest, ABallStillOutWhenPlayResumesCountsAsGoingOut) {
    // The near face of the zone is at x = 34.4, which is where the throw is expected below
    // although the ball lies at x = 36.
    Object& line = addZone("sideline", {34.4F, 0, -52.4F}, {44, 30, 52.4F});
    line.add<Banda_Script>();
    settle();
    // The long hold-off keeps the referee in this state, so the ball enters the zone while play is
    // stopped.
    referee->state = InGameState::THROW_IN_DONE;
    referee->timeToChangeState = 10;
    ball->setPosition({36, 0.2F, 3});
    game.wait(0.2F);
    EXPECT_EQ(referee->state, InGameState::THROW_IN_DONE) << "out of play, a line changes nothing";
    // The ball has been inside the zone all along and does not enter it anew. The line must
    // therefore also act on a ball that merely stays in it.
    referee->state = InGameState::PLAYING;
    game.wait(0.1F);
    EXPECT_EQ(referee->state, InGameState::THROW_IN);
    EXPECT_NEAR(referee->positionSide.x, 34.4F, 0.01F) << "taken from the line, not from where the ball lies";
    EXPECT_NEAR(referee->positionSide.z, 3, 0.01F);
}

// A keeper who takes the ball on his line holds it over the end line: that is no corner. A restart that comes while a
// keeper holds the ball takes it out of his hands first, so that it is not carried or thrown from them.
TEST_F(RestartTest, AHeldBallSetsOffNoLineAndARestartEndsTheHold) {
    // Starts at x = 4, beside the goal, so that the keeper placed at x = 6 reaches into it.
    Object& endLine = addZone("end line", {4, 0, 52.4F}, {44, 30, 62});
    endLine.add<Corner_Script>().goalKeeper = awayKeeper->object();
    settle();
    playOn();
    Object& keeper = awayKeeper->object();
    // He faces +z and his hand is 0.78 ahead of him, so from z = 52 a held ball is at about 52.78,
    // beyond the line at 52.4.
    keeper.setPosition({6, 0, 52});
    keeper.setRotation(lookRotation({0, 0, 1}));
    awayKeeper->state = GoalKeeper_State::GET_BALL_DOWN;
    awayKeeper->clips().play(clip::keeperTakeLow);
    game.wait(0.3F);
    ASSERT_TRUE(awayKeeper->holds());
    ASSERT_GT(ball->position().z, 52.4F) << "the ball at his hand is over the line";
    EXPECT_EQ(referee->state, InGameState::PLAYING);

    // An away man touched it last, so a home man must take the throw and the ball has to pass from
    // the keeper's hand to his.
    referee->lastTouched = away[1]->object();
    referee->positionSide = {34.4F, 0.2F, 5};
    referee->state = InGameState::THROW_IN;
    referee->timeToChangeState = -1;
    game.runFrames(3);
    EXPECT_FALSE(awayKeeper->holds());
    ASSERT_EQ(referee->state, InGameState::THROW_IN_CHASING);
    EXPECT_EQ(ball->position(), referee->candidateToThrowIn->get<Player_Script>().hand_bone->position());
}

// While a restart waits nobody runs off the pitch after the ball, and the taker throws only to a team-mate on it.
TEST_F(RestartTest, DuringTheHoldOffNobodyLeavesThePitchAndTheThrowGoesToAMateOnIt) {
    Object& sideline = addZone("sideline", {34.4F, 0, -52.4F}, {44, 30, 52.4F});
    sideline.add<Banda_Script>();
    // Half the pitch's width and length, measured from the centre. A man at x = 33 is on it and
    // one at x = 40 is not.
    referee->pitchHalf = {34, 52};
    // He is in neither list, so he is wired here and named by hand in the loop that frees the men.
    Player_Script& inside = addPlayer(eleven_tag::awayPlayer, {18, 0, 8}, -1);
    inside.sphere = *sphere;
    inside.inGame = *referee;
    settle();
    playOn();
    referee->lastTouched = home[1]->object();
    away[0]->object().setPosition({31, 0, 10});
    ball->setPosition({37, 0.2F, 10});
    game.runFrames(2);
    ASSERT_EQ(referee->state, InGameState::THROW_IN);
    // Sends him after the ball, which lies beyond the line at x = 37. The limit of 35.5 below lets
    // him come up to the line but not reach the ball.
    away[0]->state = Player_State::STOLE_BALL;
    for (int frame = 0; frame < 100; ++frame) {
        game.runFrames(1);
        ASSERT_LT(away[0]->object().position().x, 35.5F) << "frame " << frame << ": the chaser left the pitch";
    }
    // One team-mate stands beyond the line, free and nearer than one on the pitch. (The line itself would send him
    // back, so it is put away.)
    sideline.hide();
    away[0]->object().setPosition({33, 0, 10});
    // From a taker at about {34.4, 0, 10} this man is some 7.5 away and `inside` some 16.5, so a
    // choice by distance alone would take the wrong one.
    away[1]->object().setPosition({40, 0, 15});
    inside.object().setPosition({18, 0, 8});
    for (Player_Script* player : {away[0], away[1], &inside}) {
        player->timeToBeSelectable = -1;
        player->temporallyUnselectable = false;
    }
    referee->timeToChangeState = -1;
    game.runFrame();
    ASSERT_EQ(referee->state, InGameState::THROW_IN_CHASING);
    Object& taker = *referee->candidateToThrowIn;
    ASSERT_EQ(&taker, &away[0]->object());
    EXPECT_NEAR(taker.position().x, 34.4F, 0.01F) << "from the line";
    // The direction to the man at {18, 0, 8} has an x of about -0.99; towards the one beyond the
    // line it would be positive.
    EXPECT_LT(taker.forward().x, -0.9F) << "facing the team-mate on the pitch, not the one beyond the line";
    // No key is pressed: an away taker throws by himself.
    game.wait(4);
    EXPECT_LT(ball->position().x, 34) << "thrown onto the pitch";
}

} // namespace
} // namespace chaman::eleven_test
