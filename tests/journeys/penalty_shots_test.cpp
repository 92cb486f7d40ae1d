#include "penalty/goal_keeper_level.h"
#include "penalty/recording.h"
#include "penalty_trainer.h"
#include "platform/scene/random.h"
#include "platform/ui/slide_panel.h"

#include <gtest/gtest.h>

namespace chaman {
namespace {

using Pointer = Trainer::Pointer;

/// A shot off the post either goes in or stays out.
enum class Outcome { goal, miss, postIn, postOut, saved };

const char* nameOf(Outcome outcome) {
    constexpr const char* names[] = {"goal", "miss", "in off the post", "out off the post", "saved"};
    return names[static_cast<int>(outcome)];
}

bool scores(Outcome outcome) {
    return outcome == Outcome::goal || outcome == Outcome::postIn;
}

bool offThePost(Outcome outcome) {
    return outcome == Outcome::postIn || outcome == Outcome::postOut;
}

/// From 22 m out, against the keeper of level 0, who only saves what comes at him.
struct SwipeCase {
    Pointer pointer;
    float aimX; ///< Where the swipe ends, on the goal line.
    float bend; ///< Pixels that the finger then draws to the right: the ball curls that way.
    Outcome outcome;
};

TEST(PenaltyShots, StraightAndCurvedSwipesByTouchAndMouseScoreMissHitThePostAndAreSaved) {
    for (const Pointer pointer : {Pointer::touch, Pointer::mouse}) {
        for (const SwipeCase& c : {
                 SwipeCase{pointer, -3, 0, Outcome::goal},
                 SwipeCase{pointer, -6, 0, Outcome::miss},
                 SwipeCase{pointer, -3.6F, 0, Outcome::postIn},
                 SwipeCase{pointer, -3.8F, 0, Outcome::postOut},
                 SwipeCase{pointer, 0, 0, Outcome::saved},
                 // Aimed at the post's outside, then bent back in.
                 SwipeCase{pointer, -3.9F, 80, Outcome::goal},
                 SwipeCase{pointer, -7, 80, Outcome::miss},
                 SwipeCase{pointer, -3.9F, 40, Outcome::postIn},
                 SwipeCase{pointer, 0, 20, Outcome::saved},
             }) {
            Trainer trainer("GameS");
            GoalKeeperLevel::shared(trainer.game).share->setLevel(0);
            trainer.spot(0, -22);
            const Vec3 aim{c.aimX, 1, 0};
            trainer.swipe(pointer, trainer.pixelOf(aim) - Vec2{0, 140}, aim, c.bend);
            const std::string what = std::string(pointer == Pointer::touch ? "touch" : "mouse") + " at " +
                                     std::to_string(c.aimX) + " bent " + std::to_string(c.bend) + ": " +
                                     nameOf(c.outcome);
            ASSERT_TRUE(trainer.ball()._isShoot) << what;
            ASSERT_TRUE(trainer.verdict()) << what;
            EXPECT_EQ(trainer.verdicts, 1) << what;
            EXPECT_EQ(trainer.goals, scores(c.outcome) ? 1 : 0) << what;
            EXPECT_EQ(trainer.postHits > 0, offThePost(c.outcome)) << what;
            EXPECT_EQ(trainer.keeperHits > 0, c.outcome == Outcome::saved) << what;
        }
    }
}

TEST(PenaltyShots, ASwipeAimedMoreThanSeventyFiveDegreesOffForwardLaunchesNothing) {
    Trainer trainer("GameS");
    trainer.spot(0, -22);
    // A point on the ground beside the ball: the sideways speed would be without bound.
    const Vec3 beside{-2.3F, 0, -21.8F};
    const Vec2 to = trainer.pixelOf(beside);
    trainer.swipe(Pointer::touch, to + Vec2{600, -20}, beside);
    EXPECT_FALSE(trainer.ball()._isShoot);
    EXPECT_FALSE(trainer.verdict(3));
    EXPECT_NEAR(trainer.ball().object().position().z, -22, 0.01F) << "the ball stays on its spot";
}

TEST(PenaltyShots, AHigherKeeperLevelSavesMore) {
    // The same sixty swipes, on target, against a weak and a strong keeper.
    const auto goalsAgainst = [](int level) {
        Trainer trainer("GameS");
        Random aims(5);
        constexpr int shots = 60;
        for (int i = 0; i < shots; ++i) {
            GoalKeeperLevel::shared(trainer.game).share->setLevel(level);
            trainer.spot(aims.real(-8, 8), -aims.real(17, 28));
            const Vec3 aim{aims.real(-3.2F, 3.2F), 1, 0};
            trainer.swipe(Pointer::touch, trainer.pixelOf(aim) - Vec2{0, 140}, aim);
            EXPECT_TRUE(trainer.verdict()) << "shot " << i << " at level " << level;
        }
        return trainer.goals;
    };
    const int weak = goalsAgainst(1);
    const int strong = goalsAgainst(12);
    EXPECT_GT(weak, strong + 5) << "level 1 let in " << weak << ", level 12 " << strong;
}

TEST(PenaltyShots, TwoHundredSwipesInShootingPracticeGiveOneVerdictEachAndNeverStall) {
    Trainer trainer("GameS");
    Random random(11);
    for (int turn = 0; turn < 200; ++turn) {
        trainer.frames(2);
        const Vec3 aim{random.real(-6, 6), 1, 0};
        trainer.swipe(turn % 2 ? Pointer::mouse : Pointer::touch, trainer.pixelOf(aim) - Vec2{0, random.real(110, 170)},
                      aim, random.real(-60, 60));
        ASSERT_TRUE(trainer.ball()._isShoot) << "turn " << turn;
        ASSERT_TRUE(trainer.verdict()) << "stalled at turn " << turn;
        ASSERT_EQ(trainer.verdicts, turn + 1);
        // The next turn follows by itself, 1.5 s of game time later, which slow motion stretches.
        for (int i = 0; i < 20 * 60 && trainer.ball()._isShoot; ++i) {
            trainer.frames(1);
        }
        ASSERT_FALSE(trainer.ball()._isShoot) << "no new turn after " << turn;
    }
    EXPECT_GT(trainer.goals, 0);
    EXPECT_LT(trainer.goals, 200);
}

/// What cancels the replay's wait before it fires.
enum class Canceller { stop, kick, newTurn };

TEST(PenaltyShots, TheReplaysWaitIsCancelledByStopAKickOrANewTurnAndTheKeepersReplayEnds) {
    for (const Canceller canceller : {Canceller::stop, Canceller::kick, Canceller::newTurn}) {
        Trainer trainer("GameS");
        trainer.spot(0, -22);
        const Vec3 aim{-3, 1, 0};
        trainer.swipe(Pointer::touch, trainer.pixelOf(aim) - Vec2{0, 140}, aim);
        ASSERT_TRUE(trainer.verdict());
        auto& replay = trainer.find("Replay").get<RecordDebug>();
        replay.Replay();
        trainer.frames(20);
        switch (canceller) {
        case Canceller::stop:
            replay.StopReplay();
            break;
        case Canceller::kick:
            trainer.swipe(Pointer::touch, trainer.pixelOf(aim) - Vec2{0, 140}, aim);
            break;
        case Canceller::newTurn:
            DemoShoot::shared(trainer.game).share->OnClick_NewTurnRandomPosition();
            break;
        }
        trainer.frames(90);
        EXPECT_FALSE(ShootRecord::shared(trainer.game).share->shouldReplay) << static_cast<int>(canceller);
        EXPECT_FALSE(GoalKeeperRecord::shared(trainer.game).share->shouldReplay) << static_cast<int>(canceller);
    }
    // Left alone, the replay plays, and the keeper's ends with his frames.
    Trainer trainer("GameS");
    trainer.spot(0, -22);
    const Vec3 aim{-3, 1, 0};
    trainer.swipe(Pointer::touch, trainer.pixelOf(aim) - Vec2{0, 140}, aim);
    ASSERT_TRUE(trainer.verdict());
    trainer.find("Replay").get<RecordDebug>().Replay();
    trainer.frames(70);
    EXPECT_TRUE(GoalKeeperRecord::shared(trainer.game).share->shouldReplay);
    trainer.frames(20 * 60);
    EXPECT_FALSE(GoalKeeperRecord::shared(trainer.game).share->shouldReplay);
}

TEST(PenaltyShots, RestartingTheMatchClosesAllThreeResultObjects) {
    Trainer trainer("GameP");
    auto& logic = trainer.find("Match").get<SimpleMatchLogic>();
    // A draw opens the first and the third; a loss, the first and the second.
    for (const auto& [me, ai] : {std::pair{3, 3}, std::pair{2, 3}}) {
        logic.setCountGoalMe(me);
        logic.setCountGoalAi(ai);
        logic.Finalize();
        trainer.frames(30);
        ASSERT_TRUE(logic.anim1->isOpen());
        logic.OnClick_RestartGame();
        trainer.frames(30);
        for (const auto* panel : {&logic.anim1, &logic.anim2, &logic.anim3}) {
            EXPECT_FALSE((*panel)->isOpen()) << me << "-" << ai;
        }
        EXPECT_FALSE(logic.s.panelResult->shown());
        EXPECT_EQ(logic.CountGoalMe() + logic.CountGoalAi(), 0);
    }
}

/// Fireworks burst as the practice opens and after a goal, and each burst is gone once its pictures have played.
TEST(PenaltyShots, FireworksBurstAfterAGoalAndAreGoneASecondLater) {
    Trainer trainer("GameS");
    const auto bursts = [&trainer] {
        int count = 0;
        for (const auto& object : trainer.game.scene()->root().children()) {
            count += object->name() == "Firework" ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(bursts(), 0) << "as the practice opens";
    trainer.frames(90);
    EXPECT_EQ(bursts(), 0);
    GoalKeeperLevel::shared(trainer.game).share->setLevel(0);
    trainer.spot(0, -22);
    const Vec3 aim{-3, 1, 0};
    trainer.swipe(Pointer::touch, trainer.pixelOf(aim) - Vec2{0, 140}, aim);
    ASSERT_TRUE(trainer.verdict());
    ASSERT_EQ(trainer.goals, 1);
    trainer.frames(1);
    EXPECT_GT(bursts(), 0) << "after the goal";
    trainer.frames(90);
    EXPECT_EQ(bursts(), 0);
}

} // namespace
} // namespace chaman
