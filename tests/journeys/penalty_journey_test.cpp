/*
 * Plays whole sessions of shooting practice, keeping practice and the match, and checks that turns
 * keep coming, that the match ends in a result and that leaving it resets the clock. A local
 * Trainer loads one scene, counts its verdicts and goals through the finish event, and offers
 * frames and swipe to move the game on. Time passes only when a test runs frames, so the waits are
 * frame counts and the tests compare the counters after them.
 */
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/goal_keeper_level.h"
#include "penalty/recording.h"
#include "penalty/shoot_ai.h"
#include "platform/input/input.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "scenes/scenes.h"

#include <gtest/gtest.h>

namespace chaman {
namespace {

struct Trainer {
    Game game{Game::Settings(allScenes())};
    int verdicts = 0;
    int goals = 0;

    explicit Trainer(std::string_view scene) {
        game.requestScene(scene);
        game.changeScene();
        game.runFrame();
        // The handler is attached to the current scene's root, so the scene has to be changed
        // first. It also keeps this, so a Trainer must stay where it was built.
        GoalDetermine::shared(game).EventFinishShoot.subscribe(game.scene()->root(), [this](bool isGoal, Area) {
            ++verdicts;
            goals += isGoal ? 1 : 0;
        });
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.runFrame();
        }
    }
    /// An upward swipe from the bottom of the screen to a point, over a few frames.
    void swipe(Vec2 to) {
        Input& input = game.input();
        const Vec2 from{640, 120};
        input.reportTouch(1, Touch::Phase::began, from);
        frames(1);
        for (int step = 1; step <= 4; ++step) {
            // For a swipe to (560, 420) each quarter adds (-20, 75), giving (620, 195), (600,
            // 270), (580, 345) and then the target itself. Each point gets its own frame, so the
            // whole swipe takes six.
            input.reportTouch(1, Touch::Phase::moved, from + (to - from) * (static_cast<float>(step) / 4));
            frames(1);
        }
        input.reportTouch(1, Touch::Phase::ended, to);
        frames(1);
    }
};

TEST(PenaltyJourney, EverySwipeOfShootingPracticeGetsOneVerdictAndTheNextTurnFollows) {
    Trainer trainer("GameS");
    for (const Vec2& aim : {Vec2{640, 400}, Vec2{560, 420}, Vec2{720, 380}, Vec2{600, 450}}) {
        const int before = trainer.verdicts;
        trainer.swipe(aim);
        // Every fourth kick is slowed near the goal for six real seconds.
        trainer.frames(12 * 60);
        // An exact count: a shot judged twice fails here as well as one never judged.
        EXPECT_EQ(trainer.verdicts, before + 1) << "one verdict a shot, aimed at " << aim.x << ", " << aim.y;
        EXPECT_TRUE(Shoot::shared(trainer.game).share->_isShooting) << "the next turn is ready";
    }
}

TEST(PenaltyJourney, KeepingPracticeRunsTwoHundredComputerShotsWithoutStalling) {
    Trainer trainer("GameG");
    trainer.frames(60);
    EXPECT_FALSE(GoalKeeperHorizontalFly::shared(trainer.game).share->IsAIControl()) << "the user keeps";
    EXPECT_EQ(GoalKeeperLevel::shared(trainer.game).share->_level, GoalKeeperLevel::getMaxLevel());
    // A turn takes a verdict, 1.5 s and another 1.5 s; give each one ten seconds at most.
    for (int i = 0; i < 200 && trainer.verdicts < 200; ++i) {
        trainer.frames(10 * 60);
        // Allows a lag of one turn: after the sixth round, i = 5, five verdicts are enough.
        // Several may arrive in one round, and the loop then ends early.
        ASSERT_GE(trainer.verdicts, i) << "stalled at turn " << i;
    }
    EXPECT_GE(trainer.verdicts, 200);
    EXPECT_GT(trainer.goals, 0);
    EXPECT_LT(trainer.goals, trainer.verdicts) << "the keeper saves some";
}

TEST(PenaltyJourney, TheMatchReachesItsResultAndLeavingRestoresTheTimeSettings) {
    Trainer trainer("GameP");
    // The user's five kicks are swipes; the computer's come by themselves.
    for (int kick = 0; kick < 10 && trainer.verdicts < 10; ++kick) {
        // Even kicks are the user's, so 0, 2, 4, 6 and 8 are swiped; on the odd ones the test only
        // waits. The 30 frames before a swipe let the turn get ready.
        if (kick % 2 == 0) {
            trainer.frames(30);
            trainer.swipe({640, 420});
        }
        trainer.frames(8 * 60);
    }
    EXPECT_EQ(trainer.verdicts, 10);
    trainer.frames(3 * 60);
    Object* result = trainer.game.scene()->root().findDescendant("Result");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->shown());
    EXPECT_FLOAT_EQ(trainer.game.scene()->clock().step(), 0.008F);

    trainer.game.requestScene("Menu");
    trainer.game.changeScene();
    // No frame has run since the change, so the step and scale must be restored by the change of
    // scene itself and not by a later update.
    EXPECT_FLOAT_EQ(trainer.game.scene()->clock().step(), Clock::defaultStep);
    EXPECT_FLOAT_EQ(trainer.game.scene()->clock().scale(), 1);
    EXPECT_FALSE(Shoot::shared(trainer.game).share) << "the ball of a scene that is gone reads as absent";
}

TEST(PenaltyJourney, AReplayBeforeAnyKickDoesNothing) {
    Trainer trainer("GameS");
    // Held by value, so that the last check compares with where the ball was and not with where it
    // is now.
    const Vec3 spot = Shoot::shared(trainer.game).share->object().position();
    trainer.game.scene()->root().findDescendant("Replay")->get<RecordDebug>().Replay();
    trainer.frames(120);
    EXPECT_NEAR(Shoot::shared(trainer.game).share->object().position().z, spot.z, 0.01F)
        << "the ball stays on its spot";
}

} // namespace
} // namespace chaman
