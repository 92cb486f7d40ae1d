/*
 * Checks the referee's rules for kick-offs, half time, full time and goals, and the clock that he
 * reads. Each test writes the public fields of the referee and the clock to jump straight to the
 * moment in question, runs a few frames and reads what the men, the ball and the score have
 * become. The frame counts matter, because one script may see another's change only a frame later.
 */
#include "match_fixture.h"

#include "eleven/steering.h"

#include "platform/store/store.h"
#include "platform/ui/graphics.h"

namespace chaman::eleven_test {
namespace {

class RefereeTest : public MatchTest {};

TEST_F(RefereeTest, TheKickOffGoesToTheSideThatConcededAndOnlyTheHomeTakerWaits) {
    struct Case {
        bool homeScored;
        bool homeTakes;
    };
    // Both cases run in one match. Writing the state again breaks off the play that the first case
    // started and makes the referee prepare a new kick-off.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        referee->scoredbylocal = c.homeScored;
        referee->scoredbyvisiting = !c.homeScored;
        referee->state = InGameState::PREPARE_TO_KICK_OFF;
        game.runFrame();
        Player_Script& taker = c.homeTakes ? *home[0] : *away[0];
        Player_Script& mate = c.homeTakes ? *home[1] : *away[1];
        // Mirrors z, so that one check serves both sides: a man's own half is negative. An away
        // man at z = 5 gives -5.
        const float side = c.homeTakes ? 1.0F : -1.0F;
        // Both in their own half, the taker beside the ball and facing the mate he plays it to.
        EXPECT_LE(taker.object().position().z * side, 0);
        // Strictly less here, while the taker may stand on the halfway line itself.
        EXPECT_LT(mate.object().position().z * side, 0);
        EXPECT_LT(glm::length(taker.object().position()), 1.2F);
        EXPECT_GT(steering::local(taker.object(), mate.object().position()).z, 3) << "his mate ahead of him";
        EXPECT_EQ(sphere->owner, &taker.object());
        // Thirty frames without a key show that the home taker does not kick off by himself; the
        // away taker needs just one. The tap below runs the one frame in which the home man
        // passes, so the checks after it hold for both.
        game.runFrames(c.homeTakes ? 30 : 1);
        if (c.homeTakes) {
            EXPECT_EQ(taker.state, Player_State::KICK_OFFER) << "the home taker waits for the pass button";
            EXPECT_EQ(clock->timeMatch, 0) << "the clock stands until the kick-off";
            tapPass();
        }
        EXPECT_EQ(taker.state, Player_State::PASSING);
        EXPECT_EQ(referee->state, InGameState::PLAYING);
        // As the pass starts: his mate, running onto it, is the next to touch it.
        EXPECT_EQ(referee->lastTouched, &taker.object()) << "the taker counts as touching the ball";
    }
}

TEST_F(RefereeTest, HalfTimeComesAtFortyFiveSendsAHoldingKeeperBackAndFreesTheBall) {
    game.runFrame();
    // Far from his place, so that the comparison with resetPosition below proves that half time
    // brought him back.
    home[0]->object().setPosition({30, 0, 30});
    // Together with the kinematic ball below, this stands for a keeper with the ball in his hands.
    // Half time has to undo both.
    awayKeeper->state = GoalKeeper_State::UP_WITH_BALL;
    ballBody().setKinematic(true);
    playOn();
    clock->timeMatch = 44 * 60;
    game.runFrames(2); // the referee reads the minute that the clock showed in the frame before
    EXPECT_EQ(referee->bFirstHalf, 1);
    EXPECT_EQ(referee->state, InGameState::PLAYING) << "not yet at 45";
    clock->timeMatch = 45 * 60;
    game.runFrames(3);
    EXPECT_EQ(referee->bFirstHalf, 2);
    EXPECT_TRUE(referee->atHalfTime()) << "a short break before the second half";
    EXPECT_EQ(away[0]->state, Player_State::PREPARE_TO_KICK_OFF) << "the teams stand in their places";
    // No key is pressed in this wait: the away taker kicks off by himself once the break is over.
    game.wait(InGameState_Script::halfTimeBreak);
    EXPECT_FALSE(referee->atHalfTime());
    EXPECT_EQ(away[0]->state, Player_State::PASSING) << "the away side kicks off the second half";
    EXPECT_EQ(home[0]->object().position(), home[0]->resetPosition);
    EXPECT_FALSE(awayKeeper->holds());
    game.runFrame(); // the ball lies still for the frame in which the men are set down, and no longer
    EXPECT_FALSE(ballBody().kinematic());
}

TEST_F(RefereeTest, FullTimeWritesTheScoreAndStopsTheGameAndItsClock) {
    game.runFrame();
    referee->score_local = 2;
    referee->score_visiting = 1;
    // Set by hand, since the test jumps to minute 90 without playing the first half.
    referee->bFirstHalf = 2;
    clock->timeMatch = 90 * 60;
    playOn();
    game.runFrames(2);
    EXPECT_TRUE(referee->finished());
    EXPECT_EQ(game.store().getInt("ScoreLocal"), 2);
    EXPECT_EQ(game.store().getInt("ScoreVisit"), 1);
    EXPECT_EQ(game.scene()->clock().scale(), 0);
    const float stopped = clock->timeMatch;
    // Frames still run at a time scale of 0, but they add no time, so the clock must show what it
    // showed before.
    game.runFrames(60);
    EXPECT_EQ(clock->timeMatch, stopped);
}

TEST_F(RefereeTest, TheClockRunsOnlyInPlayAndShowsMinutesAndSeconds) {
    // The fixture's clock has no text. It gets a child here, and the label on it is where the
    // clock writes.
    Object& text = clock->object().addChild("text");
    auto& label = text.add<ui::Label>("", TextStyle{});
    // Fixes the rate by hand, as the 15 expected after 60 frames of play depends on it.
    clock->TRANSFORM_TIME = 50;
    game.runFrame();
    EXPECT_EQ(label.text(), "00:00");
    game.runFrames(60);
    EXPECT_EQ(clock->timeMatch, 0) << "waiting for the kick-off";
    playOn();
    game.runFrames(60);
    EXPECT_NEAR(clock->timeMatch, 15, 1e-3F);
    struct Case {
        float time;
        std::string_view shown;
    };
    // 45 * 60 + 7 is 2707, shown as 45:07. 6002.5 is shown as 100:02: the fraction is cut off and
    // the minutes may take three digits.
    for (const Case c : {Case{45 * 60 + 7, "45:07"}, Case{100 * 60 + 2.5F, "100:02"}}) {
        referee->state = InGameState::THROW_IN;
        // With a long hold-off the referee stays in the throw-in and the clock stands, so the
        // label shows exactly the time set below.
        referee->timeToChangeState = 10;
        clock->timeMatch = c.time;
        game.runFrame();
        EXPECT_EQ(label.text(), c.shown);
    }
}

TEST_F(RefereeTest, AGoalCountsOnceForTheSideThatAttacksThatGoalAndHoldsOffAgainOnReentry) {
    // The zone begins at z = 52.4, at the end that home attacks, so the keeper given to it is the
    // away one.
    Object& goal = addZone("goal", {-3.5F, 0, 52.4F}, {3.5F, 2.3F, 54});
    goal.add<Goal_Script>().goalKeeper = awayKeeper->object();
    settle();
    playOn();
    ball->setPosition({0, 1, 53});
    game.wait(0.1F);
    EXPECT_EQ(referee->score_local, 1);
    EXPECT_EQ(referee->state, InGameState::GOAL);
    EXPECT_EQ(awayKeeper->state, GoalKeeper_State::GOAL_KICK);
    // Out of the zone and in again while the goal is still being celebrated: a second entry that
    // must not score.
    ball->setPosition({0, 1, 40});
    game.wait(1);
    ball->setPosition({0, 1, 53});
    game.wait(0.1F);
    EXPECT_EQ(referee->score_local, 1) << "a ball bouncing in again is no second goal";
    // More than a second has passed since the goal, yet over 1.8 are left: the second entry
    // started the hold-off anew.
    EXPECT_GT(referee->timeToChangeState, 1.8F);
    // Out of the zone for good, so that no further entry prolongs the pause that the next line
    // waits out.
    ball->setPosition({0, 1, 0});
    game.wait(2 + 4.2F);
    EXPECT_EQ(away[0]->state, Player_State::PASSING) << "the away side kicks off after a home goal";
    EXPECT_EQ(referee->state, InGameState::PLAYING);
}

} // namespace
} // namespace chaman::eleven_test
