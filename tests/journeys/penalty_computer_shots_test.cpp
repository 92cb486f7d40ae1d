/*
 * Lets the computer kick at a goal it also keeps, and checks how often its shots are on target,
 * how long they fly and how the keeper's level changes the goals. The scene added by
 * withComputerShooting goes to a Trainer, which counts verdicts and goals. computerShots steps
 * that Trainer a frame at a time and fills a ShotTally from the shot event and the ball's
 * position. It needs a Trainer with no verdicts yet, because it stops on their total.
 */
#include "penalty/goal_keeper_level.h"
#include "penalty_trainer.h"
#include "scenes/penalty/penalty_rig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace chaman {
namespace {

constexpr std::string_view bothByComputer = "ComputerAgainstComputer";

/// The shooting practice with the computer shooting too: it keeps goal and takes every kick itself.
std::vector<SceneRecipe> withComputerShooting() {
    std::vector<SceneRecipe> recipes = allScenes();
    recipes.push_back({bothByComputer, [](Scene& scene) {
                           buildShootingPractice(scene);
                           scene.add("DemoShootAI").add<DemoShootAI>();
                       }});
    return recipes;
}

/// What a run of computer shots did, the ball's flight watched where it crosses the goal line.
struct ShotTally {
    int shots = 0;
    int goals = 0;
    int onTarget = 0;
    // Starts far above a real flight so that the first std::min replaces it; with no shot on
    // target it stays 1e9 and longestFlight stays 0.
    double shortestFlight = 1e9;
    double longestFlight = 0;
};

ShotTally computerShots(Trainer& trainer, int count) {
    ShotTally tally;
    double shotAt = 0;
    // True means that no shot is being watched: nothing is tallied before the first kick, and a
    // ball that rolls back and over the line again counts once.
    bool crossed = true;
    float lastZ = 0;
    Object& root = trainer.game.scene()->root();
    Clock& clock = trainer.game.scene()->clock();
    Shoot::shared(trainer.game).EventShoot.subscribe(root, [&] {
        ++tally.shots;
        shotAt = clock.sinceLoad();
        crossed = false;
        lastZ = trainer.ball().object().position().z;
    });
    const int before = trainer.goals;
    // A limit, not a wait: 20 shots may use up to 20 * 480 = 9600 frames, but the loop ends as
    // soon as the verdicts reach count.
    constexpr int framesPerShot = 60 * 8;
    for (int frame = 0; frame < count * framesPerShot && trainer.verdicts < count; ++frame) {
        trainer.frames(1);
        const Vec3 at = trainer.ball().object().position();
        // The goal line is z = 0 and the kicks come from negative z, so a move from -0.2 to 0.15
        // is a crossing. A ball stopped short of the line never gets here and is not counted as on
        // target.
        if (!crossed && lastZ < 0 && at.z >= 0) {
            crossed = true;
            if (std::abs(at.x) < 3.66F && at.y < 2.44F) {
                ++tally.onTarget;
                const double flight = clock.sinceLoad() - shotAt;
                tally.shortestFlight = std::min(tally.shortestFlight, flight);
                tally.longestFlight = std::max(tally.longestFlight, flight);
            }
        }
        lastZ = at.z;
    }
    tally.goals = trainer.goals - before;
    return tally;
}

TEST(PenaltyComputerShots, ShootWhileTheComputerAlsoKeepsGoal) {
    Trainer trainer(bothByComputer, withComputerShooting());
    trainer.frames(2);
    constexpr int shots = 20;
    const ShotTally tally = computerShots(trainer, shots);
    EXPECT_EQ(trainer.verdicts, shots) << "every turn ends with a verdict";
    EXPECT_EQ(tally.shots, shots) << "one kick a turn";
    EXPECT_GT(tally.onTarget, shots / 2) << "the ball flies at the goal rather than lying still";
}

TEST(PenaltyComputerShots, MostAreOnTargetInFlightsOfAboutASecond) {
    Trainer trainer(bothByComputer, withComputerShooting());
    trainer.frames(2);
    trainer.find("Keeper").hide(); // The flight alone, with nobody in the way.
    constexpr int shots = 100;
    const ShotTally tally = computerShots(trainer, shots);
    ASSERT_EQ(tally.shots, shots);
    // Bounded on both sides: a computer that hardly ever misses fails here just as a wild one
    // does.
    EXPECT_GE(tally.onTarget, 75);
    EXPECT_LE(tally.onTarget, 95);
    EXPECT_GT(tally.shortestFlight, 0.8);
    EXPECT_LT(tally.longestFlight, 1.3);
}

TEST(PenaltyComputerShots, AHigherKeeperLevelSavesMore) {
    int goals[2] = {};
    const int levels[2] = {0, GoalKeeperLevel::getMaxLevel() - 1};
    constexpr int shots = 80;
    for (int i = 0; i < 2; ++i) {
        Trainer trainer(bothByComputer, withComputerShooting());
        trainer.frames(2);
        GoalKeeperLevel::shared(trainer.game).share->setLevel(levels[i]);
        const ShotTally tally = computerShots(trainer, shots);
        ASSERT_EQ(tally.shots, shots);
        goals[i] = tally.goals;
    }
    // Both runs have 80 kicks, so the goals compare directly: 50 against 42 passes, 50 against 43
    // fails.
    EXPECT_GE(goals[0] - goals[1], 8) << "level " << levels[0] << ": " << goals[0] << " goals, level " << levels[1]
                                      << ": " << goals[1];
}

} // namespace
} // namespace chaman
