#include "penalty/goal_determine.h"
#include "penalty/goal_keeper_level.h"
#include "penalty/recording.h"
#include "penalty/shoot.h"
#include "penalty_swipe.h"
#include "penalty_trainer.h"
#include "platform/audio/audio.h"
#include "support/journey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace chaman {
namespace {

/// What a player sees of a shot in one frame.
struct Seen {
    Vec3 ball, keeper, handLeft, handRight;
};

Seen seen(Trainer& trainer) {
    return {trainer.ball().object().position(), trainer.find("Keeper").position(), trainer.find("HandLeft").position(),
            trainer.find("HandRight").position()};
}

float apart(const Seen& a, const Seen& b) {
    return std::max({glm::distance(a.ball, b.ball), glm::distance(a.keeper, b.keeper),
                     glm::distance(a.handLeft, b.handLeft), glm::distance(a.handRight, b.handRight)});
}

struct ReplayCase {
    const char* what;
    float aimX;
    bool goal;
};

TEST(PenaltyReplay, ShowsTheSameShotFrameByFrameTheKeepersHandsIncluded) {
    for (const ReplayCase& c : {ReplayCase{"a save", 0, false}, ReplayCase{"a goal", -3, true}}) {
        Trainer trainer("GameS");
        GoalKeeperLevel::shared(trainer.game).share->setLevel(0);
        trainer.spot(0, -22);
        // Every frame from the kick until the next turn is made ready, as the recorders take them.
        bool live = false;
        Object& root = trainer.game.scene()->root();
        Shoot::shared(trainer.game).EventShoot.subscribe(root, [&live] { live = true; });
        Shoot::shared(trainer.game).EventDidPrepareNewTurn.subscribe(root, [&live] { live = false; });
        std::vector<Seen> shot;
        const Vec3 aim{c.aimX, 1, 0};
        const Vec2 from = trainer.pixelOf(aim) - Vec2{0, 140};
        trainer.press(Trainer::Pointer::touch, Touch::Phase::began, from);
        trainer.frames(1);
        trainer.press(Trainer::Pointer::touch, Touch::Phase::moved, trainer.pixelOf(aim));
        for (int frame = 0; frame < 20 * 60 && (shot.empty() || live); ++frame) {
            if (frame == 1) {
                trainer.press(Trainer::Pointer::touch, Touch::Phase::ended, trainer.pixelOf(aim));
            }
            trainer.frames(1);
            if (live) {
                shot.push_back(seen(trainer));
            }
        }
        ASSERT_EQ(trainer.verdicts, 1) << c.what;
        ASSERT_EQ(trainer.goals, c.goal ? 1 : 0) << c.what;
        ASSERT_GT(shot.size(), 60U) << c.what;
        const auto heard = [](const std::vector<std::string>& clips, const char* clip) {
            return std::ranges::find(clips, clip) != clips.end();
        };
        const std::vector<std::string> shotHeard = trainer.game.audio().takeStarted();
        EXPECT_EQ(heard(shotHeard, "ball/catch"), !c.goal) << c.what;
        EXPECT_EQ(heard(shotHeard, "crowd/cheer"), c.goal) << c.what;

        const float turnZ = trainer.ball().BallPositionZ();
        trainer.find("Replay").get<RecordDebug>().Replay();
        const GoalKeeperRecord& keeper = *GoalKeeperRecord::shared(trainer.game).share;
        std::vector<Seen> replay;
        int shown = 0;
        for (int frame = 0; frame < 30 * 60 && replay.size() < shot.size() + 10; ++frame) {
            trainer.frames(1);
            if (keeper._index > shown) {
                shown = keeper._index;
                replay.push_back(seen(trainer));
            }
        }
        ASSERT_EQ(replay.size(), shot.size()) << c.what;
        for (std::size_t i = 0; i < shot.size(); ++i) {
            ASSERT_LT(apart(replay[i], shot[i]), 1e-3F) << c.what << ": frame " << i << " of " << shot.size();
        }
        EXPECT_EQ(trainer.verdicts, 1) << c.what << ": the replay gives no verdict of its own";
        // The replay is heard as the shot was: the gloves where they met it, the crowd's answer to a goal or a save.
        const std::vector<std::string> replayHeard = trainer.game.audio().takeStarted();
        for (const char* clip : {"ball/catch", "crowd/cheer", "crowd/groan"}) {
            EXPECT_EQ(heard(replayHeard, clip), heard(shotHeard, clip)) << c.what << ": " << clip;
        }
        // And then the turn again, on the spot that it had before the replay.
        trainer.frames(5);
        EXPECT_TRUE(trainer.ball()._isShooting) << c.what;
        EXPECT_NEAR(trainer.ball().object().position().z, turnZ, 0.01F) << c.what;
    }
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// With a random spot on, the next turn has moved the ball on by the time the player asks for the replay; once it
/// has run, the ball waits on that new spot again, not on the replayed kick's.
TEST(PenaltyReplay, AfterTheReplayTheBallWaitsOnTheTurnsOwnSpot) {
    Journey journey;
    journey.load("GameS");
    journey.wait(0.3F);
    const Object& ball = Shoot::shared(journey.game()).share->object();
    // The camera stands behind the ball each turn, so the spot shows in the world rather than on the screen.
    const Vec3 from = ball.position();
    int turns = 0;
    swipeAt(journey, {-3, 1, 0}, 1);
    ASSERT_TRUE(Shoot::shared(journey.game()).share->_isShoot);
    GoalDetermine::shared(journey.game()).EventFinishShoot.subscribe(journey.scene().root(), [&turns](bool, Area) {
        ++turns;
    });
    for (int frame = 0; frame < 10 * 60 && turns == 0; ++frame) {
        journey.runFrames(1);
    }
    journey.wait(2); // The next turn, on a new spot.
    ASSERT_TRUE(journey.canPress("shoot.replay"));
    const Vec3 next = ball.position();
    ASSERT_GT(glm::distance(next, from), 0.5F) << "the random spot has moved the ball";
    journey.press("shoot.replay");
    journey.wait(0.5F);
    for (int frame = 0; frame < 12 * 60 && !journey.canPress("shoot.replay"); ++frame) {
        journey.runFrames(1);
    }
    journey.runFrames(2);
    EXPECT_LT(glm::distance(ball.position(), next), 0.05F) << "back on the turn's own spot";
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// A replay comes to what the shot came to: its word shows again, and a replayed save or miss is heard as the shot
/// was, the crowd and the commentator's line included, with no verdict of its own.
TEST(PenaltyReplay, AReplayedShotShowsItsWordAgainAndASaveIsHeardAgain) {
    struct Row {
        Vec3 aim;
        bool keeperAway;
        std::string_view word;
        std::vector<std::string> heard;
    };
    const Row table[] = {
        {{0, 1, 0}, false, "دروازه‌بان گرفت", {"crowd/groan", "commentary/1/keeper_saves"}},
        {{9, 1, 0}, true, "بیرون رفت", {"crowd/groan", "commentary/1/so_close"}},
        {{-2, 1, 0}, true, "گل!", {}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(std::string(row.word));
        Journey journey;
        journey.load("GameS");
        journey.press("shoot.random"); // The ball stays on its spot.
        GoalKeeperLevel::shared(journey.game()).share->setLevel(GoalKeeperLevel::getMaxLevel());
        if (row.keeperAway) {
            journey.find("Keeper").hide();
        }
        journey.wait(0.3F);
        int verdicts = 0;
        GoalDetermine::shared(journey.game())
            .EventFinishShoot.subscribe(journey.scene().root(), [&verdicts](bool, Area) { ++verdicts; });
        swipeAt(journey, row.aim, 1);
        for (int frame = 0; frame < 10 * 60 && verdicts == 0; ++frame) {
            journey.runFrames(1);
        }
        ASSERT_EQ(verdicts, 1);
        journey.runFrames(2);
        ASSERT_TRUE(journey.shows(row.word)) << "the shot itself";
        journey.wait(2.5F);
        ASSERT_FALSE(journey.shows(row.word));
        journey.game().audio().takeStarted();
        journey.press("shoot.replay");
        bool shown = false;
        std::vector<std::string> started;
        for (int frame = 0; frame < 12 * 60 && !journey.canPress("shoot.replay"); ++frame) {
            journey.runFrames(1);
            shown = shown || journey.shows(row.word);
            std::ranges::move(journey.game().audio().takeStarted(), std::back_inserter(started));
        }
        EXPECT_TRUE(shown) << "the replay's word";
        for (const std::string& clip : row.heard) {
            EXPECT_THAT(started, testing::Contains(clip));
        }
        EXPECT_EQ(verdicts, 1) << "no verdict of the replay's own";
    }
}

} // namespace
} // namespace chaman
