/*
 * Follows a match through its clock, goals, restart and end, as the controller shows them in
 * labels, panels, sounds and the log. Tests set the match length before they build the MiniMatch,
 * then write goals straight into the shared GameControllerState or run the goal sequence through a
 * GoalStarter. Because that state belongs to the game and not to the fixture, the last test also
 * checks that a new match clears it.
 */
#include "match_fixture.h"

#include "platform/scene/clock.h"

namespace chaman {
namespace {

using testing::Contains;

/// Scores a goal for the player in the frame in which the clock runs out, before the controller sees it.
class LastMomentScorer : public Component {
public:
    explicit LastMomentScorer(double at) : at_(at) {}
    void onUpdate() override {
        // The flag limits it to one goal, as the time stays past the mark in all later frames.
        if (!done_ && clock().sinceLoad() > at_) {
            done_ = true;
            ++game().state<GameControllerState>().playerGoals;
        }
    }

private:
    double at_;
    bool done_ = false;
};

constexpr int shortMatch = 2;

TEST(GameController, TheEndSlidesInThePanelOfTheResultOnceAndLogsIt) {
    struct Case {
        int player;
        int cpu;
        const char* verdict;
        std::size_t panel;
    };
    for (const Case& each :
         {Case{2, 1, "Player Wins", 0}, Case{1, 3, "CPU Wins", 1}, Case{0, 0, "Draw!", 2}, Case{2, 2, "Draw!", 2}}) {
        SCOPED_TRACE(each.verdict);
        TestGame game;
        game.state<GameControllerState>().gameTime = shortMatch;
        MiniMatch match(game);
        // The first frame of a match clears the score, so goals written before it would be lost.
        game.runFrames(1);
        match.state().playerGoals = each.player;
        match.state().cpuGoals = each.cpu;
        // Runs on well past the end, so that a verdict or whistle repeated in later frames would
        // break the counts of one.
        game.wait(4);

        EXPECT_THAT(game.log().take(), Contains(each.verdict).Times(1));
        EXPECT_THAT(game.audio().takeStarted(), Contains("whistle/end").Times(1));
        for (std::size_t i = 0; i < match.panels.size(); ++i) {
            EXPECT_EQ(match.panels[i]->getBool("Run"), i == each.panel);
            EXPECT_EQ(match.panels[i]->getBool("Idle"), false) << i;
        }
        EXPECT_FALSE(match.block->shown());
        EXPECT_TRUE(match.block2->shown());
        // The images are in the same order as the panels: won, lost, drawn. A 2-2 draw therefore
        // picks index 2 for both.
        EXPECT_EQ(MiniMatch::texture(*match.finishImage), match.controller->statusImages[each.panel]);
        EXPECT_EQ(match.label(*match.hudPlayer), std::to_string(each.player));
        EXPECT_EQ(match.label(*match.hudCpu), std::to_string(each.cpu));
        EXPECT_EQ(match.label(*match.hudTime), "0");
        game.state<GameControllerState>().gameTime = 300;
    }
}

TEST(GameController, AGoalInTheLastFrameShowsOnTheScoreAndDecidesTheResult) {
    TestGame game;
    game.state<GameControllerState>().gameTime = shortMatch;
    // The countdown drops fractions of a second, so a match of 2 shows 0 as soon as more than 1
    // second has passed, which is when this scores. It is added before the MiniMatch because its
    // goal must be in the state before the controller decides the result.
    game.add("scorer").add<LastMomentScorer>(shortMatch - 1.0);
    MiniMatch match(game);
    game.wait(3);
    EXPECT_THAT(game.log().take(), Contains("Player Wins"));
    EXPECT_EQ(match.label(*match.hudPlayer), "1");
    game.state<GameControllerState>().gameTime = 300;
}

TEST(GameController, TheClockCountsDownInGameTimeAndStopsWhilePaused) {
    TestGame game;
    MiniMatch match(game);
    game.wait(2.5F);
    // 300 - 2.5 leaves 297.5, shown as 297.
    EXPECT_EQ(match.controller->remainingTime(), 297);
    EXPECT_EQ(match.label(*match.hudTime), "297");
    // With a time scale of 0, the five seconds waited next add nothing to game time.
    game.scene()->clock().setScale(0);
    game.wait(5);
    EXPECT_EQ(match.controller->remainingTime(), 297);
}

TEST(GameController, APlayersGoalRunsTheBannerAndAComputersGoalOnlyWaits) {
    struct Case {
        int side;
        bool banner;
        float transition; ///< Seconds from the goal to the restart whistle.
    };
    // A player's goal adds the banner's 0.5 + 0.75 + 0.5 to the common wait of 1.5, which makes
    // 3.25 s. The checks below look about 0.1 s before and after that moment.
    for (const Case& each : {Case{1, true, 0.5F + 0.75F + 0.5F + 1.5F}, Case{0, false, 1.5F}}) {
        SCOPED_TRACE(each.side);
        TestGame game;
        auto& starter = game.add("starter").add<GoalStarter>();
        MiniMatch match(game);
        game.wait(3);
        // Holds the ball still, so that no real goal disturbs the sequence started by hand. The
        // sequence itself must free it at the end.
        match.ballBody().setKinematic(true);
        starter.start(*match.controller, each.side);
        EXPECT_TRUE(match.state().isGoalTransition);
        // Side 1 is the player's goal and side 0 the computer's, so the two scores are each
        // other's complement.
        EXPECT_EQ(match.state().playerGoals, each.side);
        EXPECT_EQ(match.state().cpuGoals, 1 - each.side);
        game.runFrames(2);
        EXPECT_EQ(game.scene()->root().findDescendant("banner") != nullptr, each.banner);
        game.wait(each.transition - 0.1F);
        EXPECT_TRUE(match.state().isGoalTransition);
        game.wait(0.2F);
        EXPECT_FALSE(match.state().isGoalTransition);
        EXPECT_FALSE(match.ballBody().kinematic()) << "the players are free, and so is the ball";
        EXPECT_EQ(game.scene()->root().findDescendant("banner"), nullptr);
    }
}

TEST(GameController, WhenTheClockRunsOutDuringAGoalTheBallStaysHeld) {
    TestGame game;
    // The goal comes after the kick-off, and its one and a half seconds outlast the clock.
    game.state<GameControllerState>().gameTime = 4;
    auto& starter = game.add("starter").add<GoalStarter>();
    MiniMatch match(game);
    game.wait(2.5F);
    ASSERT_FALSE(match.ballBody().kinematic());
    // Stands in for the hold that a real goal puts on the ball. The assertion above shows that it
    // was free, so being held at the end can't be left over from the kick-off.
    match.ballBody().setKinematic(true);
    starter.start(*match.controller, 0);
    game.wait(3);
    EXPECT_TRUE(match.state().gameIsFinished);
    // The sequence still runs to its end and clears its flag; only the release of the ball is left
    // out.
    EXPECT_FALSE(match.state().isGoalTransition);
    EXPECT_TRUE(match.ballBody().kinematic());
    EXPECT_THAT(game.log().take(), Contains("CPU Wins"));
    game.state<GameControllerState>().gameTime = 300;
}

TEST(GameController, ANewMatchStartsAtNilNil) {
    TestGame game;
    {
        MiniMatch match(game);
        game.runFrames(1);
        // Each field checked below gets a value that differs from the expected one, so that one
        // left uncleared would show.
        match.state() = {.playerGoals = 3, .cpuGoals = 2, .gameIsFinished = true, .isGoalTransition = true};
    }
    game.reload();
    MiniMatch again(game);
    game.runFrames(1);
    EXPECT_EQ(again.state().playerGoals, 0);
    EXPECT_EQ(again.state().cpuGoals, 0);
    EXPECT_FALSE(again.state().gameIsFinished);
    EXPECT_FALSE(again.state().isGoalTransition);
}

} // namespace
} // namespace chaman
