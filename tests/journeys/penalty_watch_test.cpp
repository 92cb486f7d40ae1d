/*
 * Plays the penalty scenes through the Journey driver and checks their turns, sounds and kits. The
 * first test lets the computer both kick and keep in GameW. Listeners subscribed on the scene's
 * root count turns, shots and verdicts while the test steps frames one at a time, and the totals
 * are compared after twenty verdicts. The second loads GameS, calls the kit setters directly and
 * compares the textures they leave on the keeper and the wall.
 */
#include "art/kit.h"
#include "kits/team_kits.h"
#include "penalty/drivers.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/goal_keeper_level.h"
#include "penalty/shoot_ai.h"
#include "penalty/switch_camera.h"
#include "penalty/wall.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "scenes/penalty/dressing_content.h"
#include "support/journey.h"

#include <gmock/gmock.h>

namespace chaman {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

TEST(PenaltyWatchJourney, FromTheMenuTheComputerShootsAndKeepsTwentyTurnsEachWithOneVerdictThenBackToTheMenu) {
    Journey game;
    game.startAsNewPlayer();
    game.press("menu.training");
    game.press("training.watch");
    ASSERT_EQ(game.scene().name(), "GameW");
    Game& g = game.game();
    g.audio().takeStarted(); // what the menu played, the welcome gift's chime among it
    int turns = 0;
    int shots = 0;
    int verdicts = 0;
    int goals = 0;
    Object& root = game.scene().root();
    Shoot::shared(g).EventDidPrepareNewTurn.subscribe(root, [&turns] { ++turns; });
    Shoot::shared(g).EventShoot.subscribe(root, [&shots] { ++shots; });
    // What each verdict sounds like; the trainer's own listener has played it by now.
    int greatGoals = 0;
    GoalDetermine::shared(g).EventFinishShoot.subscribe(root, [&](bool isGoal, Area area) {
        ++verdicts;
        goals += isGoal ? 1 : 0;
        // Taking the sounds also empties the list, so `heard` holds what started since the
        // previous verdict and no cheer is counted for two goals.
        const std::vector<std::string> heard = g.audio().takeStarted();
        EXPECT_THAT(heard, Not(Contains("ui/coin"))) << "a goal is no purchase";
        // A miss needs the groan. A goal in Area::Normal or Area::None needs whistle and cheer,
        // and one in another area the commentary as well. Further sounds are allowed, except the
        // coin.
        if (!isGoal) {
            EXPECT_THAT(heard, Contains("crowd/groan"));
        } else if (area == Area::Normal || area == Area::None) {
            EXPECT_THAT(heard, IsSupersetOf({"whistle/goal", "crowd/cheer"}));
        } else {
            ++greatGoals;
            EXPECT_THAT(heard, IsSupersetOf({"whistle/goal", "commentary/1/what_a_goal", "crowd/cheer"}));
        }
    });
    game.runFrames(2);
    EXPECT_TRUE(GoalKeeperHorizontalFly::shared(g).share->IsAIControl()) << "the computer keeps";
    EXPECT_FALSE(ShootAI::sharedAI(g).shareAI->willBeShootByUser);
    EXPECT_TRUE(SwitchCamera::shared(g).share->IsFront()) << "seen from behind the shooter";
    EXPECT_EQ(GoalKeeperLevel::shared(g).share->_level, 5);

    // A finger on the pitch shoots nothing: the computer takes every kick.
    game.touch(1, Touch::Phase::began, {640, 120});
    game.runFrames(1);
    game.touch(1, Touch::Phase::moved, {640, 420});
    game.runFrames(1);
    game.touch(1, Touch::Phase::ended, {640, 420});
    // With the four frames run above this makes 34, a little over half a second at 60 frames a
    // second, so the computer's own kick cannot have come yet and be mistaken for the finger's.
    game.runFrames(30);
    EXPECT_EQ(shots, 0) << "no shot before the computer's, 1.5 s into the turn";

    // A turn is 1.5 s to the kick, its flight (slowed near the goal now and then) and 1.5 s to the next.
    for (int turn = 1; turn <= 20; ++turn) {
        // Stops on the frame that brings the verdict, or after 720 frames, 12 s. The assertion
        // after it ends the test at the first stall, so the later turns do not each wait out the
        // limit.
        for (int frame = 0; frame < 12 * 60 && verdicts < turn; ++frame) {
            game.runFrames(1);
        }
        ASSERT_EQ(verdicts, turn) << "stalled at turn " << turn;
        // Still exact here, because the next kick comes 1.5 s after the verdict on which the loop
        // stopped.
        EXPECT_EQ(shots, turn) << "one computer shot a turn";
    }
    // The twentieth verdict comes before the turn that it starts, so the count of turns may need
    // more frames to catch up.
    for (int frame = 0; frame < 20 * 60 && turns < 20; ++frame) {
        game.runFrames(1);
    }
    EXPECT_EQ(turns, 20) << "each verdict starts the next turn, once";
    EXPECT_EQ(verdicts, 20);
    EXPECT_GT(goals, 0);
    EXPECT_LT(goals, verdicts) << "the computer's keeper saves some";
    EXPECT_GT(greatGoals, 0) << "some in the corners or under the bar";

    game.press("exit");
    EXPECT_EQ(game.scene().name(), "Menu");
    // The flight is slowed near the goal now and then; that slower clock must not follow the
    // player out to the menu.
    EXPECT_FLOAT_EQ(game.scene().clock().scale(), 1);
}

TEST(PenaltyWatchJourney, TheKitSettersDressTheRealKeeperAndWallInOurOwnKits) {
    Journey game;
    game.load("GameS");
    Game& g = game.game();
    GoalKeeper& keeper = *GoalKeeper::shared(g).share;
    Wall& wall = *Wall::shared(g).share;
    const Kit& korea = *homeKitOf("South Korea");
    keeper.setUniform(Country::Korea);
    // The keeper wears a kit derived from the nation's home kit, while the men of the wall below
    // wear the home kit itself.
    EXPECT_EQ(keeper._matGK->texture, art::shirtPicture(worn(keeperKit(korea))));
    wall.setWallUniform(Country::Korea);
    for (const Wall::Look& man : wall._renderers) {
        EXPECT_EQ(man.uniform->texture, art::shirtPicture(worn(korea)));
        EXPECT_TRUE(man.number1->material()->texture);
        EXPECT_TRUE(man.number2->material()->texture);
    }
    // The wall is called up only for the picture; the texture checks above do not depend on it.
    DemoShoot::shared(g).share->setIsWallKick(true);
    game.runFrames(2);
    std::filesystem::create_directories("screenshots");
    game.shot("screenshots/penalty_wall_korea.png");
    keeper.setUniform(Country::None);
    EXPECT_FALSE(keeper._matGK->texture) << "no colours for no nation";
}

} // namespace
} // namespace chaman
