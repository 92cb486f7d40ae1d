#include "penalty/drivers.h"
#include "penalty/run_after.h"
#include "penalty_trainer.h"
#include "platform/scene/random.h"

#include <gtest/gtest.h>

#include <array>

namespace chaman {
namespace {

/// Goals of the computer's kicks at the match's level set by that slider value, at the user's keeper left standing,
/// over a seeded run of rounds: each kick from a fresh spot, behind the wall in the wall's rounds.
int computerGoals(float slider, std::uint64_t seed, int kicks) {
    Trainer trainer("GameP");
    trainer.game.random() = Random(seed);
    trainer.frames(2);
    auto& match = trainer.find("Match").get<SimpleMatchLogic>();
    match.OnChange_ShootAILevel(slider);
    for (int kick = 0; kick < kicks; ++kick) {
        const int round = kick % match.s.maxTurn;
        // The user's turn of the round places the ball; the computer kicks from the same spot.
        for (const int count : {2 * round, 2 * round + 1}) {
            match._count = count;
            RunAfter::removeTasks(match.object());
            match.NextTurn();
            trainer.frames(2);
        }
        // Slow motion may stretch a kick near the keeper over several seconds.
        EXPECT_TRUE(trainer.verdict(30)) << "kick " << kick << " of seed " << seed;
    }
    return trainer.goals;
}

/// The match's levels are the computer kicker's strength: a lower one scores less often.
TEST(PenaltyMatchLevels, TheComputerScoresLessAtALowerLevel) {
    // The slider's values for the levels 0, 1 and 2. The table's two lowest rows lie close: the lowest still aims
    // anywhere across the goal, with any bend, where the next keeps off its middle.
    constexpr std::array<float, 3> sliders{0, 0.5F, 0.8F};
    std::array<int, 3> goals{};
    for (std::size_t level = 0; level < sliders.size(); ++level) {
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            goals[level] += computerGoals(sliders[level], seed, 20);
        }
    }
    EXPECT_GT(goals[1], goals[0]) << goals[0] << " and " << goals[1] << " goals of 100 at levels 0 and 1";
    EXPECT_GE(goals[2] - goals[1], 10) << goals[1] << " and " << goals[2] << " goals of 100 at levels 1 and 2";
}

} // namespace
} // namespace chaman
