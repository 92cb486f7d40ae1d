#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/sphere.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "support/journey.h"

#include <fmt/format.h>

namespace chaman {
namespace {

constexpr std::uint64_t luck = 7;

constexpr float goalLine = 52;

struct Shot {
    float fromX;
    float targetX;
    float targetY;
    float speed;
};

/// One shot at the away goal from 18 out, struck so that it would cross the line at the target, inside the goal, with
/// the keeper on his spot facing it. Tells whether it was a goal.
bool scores(Journey& journey, const Shot& shot) {
    auto* referee = refereeOf(journey.scene());
    auto& sphere = journey.find("Ball").get<Sphere>();
    auto& keeper = journey.find("GoalKeeper_Oponent").get<GoalKeeper_Script>();
    referee->state = InGameState::PLAYING;
    referee->timeToChangeState = -1;
    const int scored = referee->score_local;
    keeper.state = GoalKeeper_State::RESTING;
    journey.place("GoalKeeper_Oponent", keeper.initial_Position);
    keeper.object().lookAt(Vec3{0, 0, 0});
    const Vec3 from{shot.fromX, 0.3F, goalLine - 18};
    sphere.owner = nullptr;
    journey.place("Ball", from);
    sphere.body().setVelocity(Vec3{0});
    journey.runFrames(2);
    const Vec3 target{shot.targetX, shot.targetY, goalLine};
    const Vec3 flat{target.x - from.x, 0, target.z - from.z};
    const float time = glm::length(flat) / shot.speed;
    const float g = -journey.scene().physics().gravity().y;
    Vec3 velocity = flat / time;
    velocity.y = (target.y - from.y) / time + 0.5F * g * time;
    sphere.body().setVelocity(velocity);
    // Each shot meets the same luck, whatever play came before it: the keeper's reading of it is not thrown by a
    // ball that some earlier shot left elsewhere.
    journey.game().random() = Random(luck);
    for (int frame = 0; frame < 120 && referee->state == InGameState::PLAYING; ++frame) {
        journey.runFrames(1);
    }
    return referee->score_local > scored;
}

/// Saves of shots aimed near him, within his reach and in the corners, and the table they came from.
struct Tally {
    int nearShots = 0;
    int nearSaves = 0;
    int reachShots = 0;
    int reachSaves = 0;
    int cornerGoals = 0;
    std::string table;

    void add(const Shot& shot, bool saved) {
        table += fmt::format("x {:4.1f} y {:3.1f} v {:2.0f}: {}\n", shot.targetX, shot.targetY, shot.speed,
                             saved ? "saved" : "goal");
        const float across = std::abs(shot.targetX);
        if (across < 1.5F) {
            nearShots += 1;
            nearSaves += saved ? 1 : 0;
        } else if (across < 2.5F) {
            reachShots += 1;
            reachSaves += saved ? 1 : 0;
        } else {
            cornerGoals += saved ? 0 : 1;
        }
    }
};

// The keeper reaches for what he can get to: a table of shots at head height, under the bar and along the ground, to
// either side and at him, at two speeds. He saves nearly every shot aimed within a stride of him and at least half of
// those he must dive for, and a shot in the corner can beat him.
TEST(ElevenKeeper, TheKeeperSavesTheShotsWithinHisReach) {
    Journey journey(Driver::Settings{.seed = 7});
    journey.load("TeamPicker");
    journey.press("eleven.play");
    journey.key(Key::z, true);
    journey.runFrames(2);
    journey.key(Key::z, false);
    journey.wait(1);
    Tally tally;
    for (const float speed : {22.0F, 30.0F}) {
        for (const float y : {0.3F, 1.2F, 1.8F, 2.2F}) {
            for (const float x : {-3.1F, -2.2F, -1.2F, 0.0F, 1.2F, 2.2F, 3.1F}) {
                const Shot shot{x * 0.5F, x, y, speed};
                tally.add(shot, !scores(journey, shot));
            }
        }
    }
    EXPECT_GE(tally.nearSaves * 10, tally.nearShots * 9) << tally.table;
    EXPECT_GE(tally.reachSaves * 2, tally.reachShots) << tally.table;
    EXPECT_GT(tally.cornerGoals, 0) << "a shot in the corner beats him\n" << tally.table;
}

} // namespace
} // namespace chaman
