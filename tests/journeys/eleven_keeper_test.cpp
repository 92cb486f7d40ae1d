#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/sphere.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "support/journey.h"

#include <fmt/format.h>

#include <map>

namespace chaman {
namespace {

constexpr float goalLine = 52;

struct Shot {
    float fromX;
    float targetX;
    float targetY;
    float speed;
};

enum class Outcome { goal, saved, missed };

/// One ball struck at the away goal with the keeper on his spot facing it.
Outcome strike(Journey& journey, Vec3 from, Vec3 velocity) {
    auto* referee = refereeOf(journey.scene());
    auto& sphere = journey.find("Ball").get<Sphere>();
    auto& keeper = journey.find("GoalKeeper_Oponent").get<GoalKeeper_Script>();
    referee->state = InGameState::PLAYING;
    referee->timeToChangeState = -1;
    referee->lastTouched = nullptr;
    const int scored = referee->score_local;
    keeper.state = GoalKeeper_State::RESTING;
    journey.place("GoalKeeper_Oponent", keeper.initial_Position);
    keeper.object().lookAt(Vec3{0, 0, 0});
    for (int number = 2; number <= 11; ++number) {
        // Out of the way at the far end, so that only the keeper stands between the shot and the goal.
        for (const char* side : {"home", "away"}) {
            journey.place(fmt::format("{} {}", side, number), {static_cast<float>(number * 4 - 25), 0, -45});
        }
    }
    sphere.owner = nullptr;
    journey.place("Ball", from);
    sphere.body().setKinematic(false); // out of the restart of the shot before
    sphere.body().setVelocity(Vec3{0});
    journey.runFrames(2);
    sphere.body().setVelocity(velocity);
    bool touched = false;
    for (int frame = 0; frame < 240 && referee->state == InGameState::PLAYING; ++frame) {
        journey.runFrames(1);
        touched = touched || referee->lastTouched == &keeper.object();
    }
    if (referee->score_local > scored) {
        return Outcome::goal;
    }
    return touched ? Outcome::saved : Outcome::missed;
}

/// A shot from 18 out, struck so that it would cross the line at the target, inside the goal.
bool scores(Journey& journey, const Shot& shot) {
    const Vec3 from{shot.fromX, 0.3F, goalLine - 18};
    const Vec3 target{shot.targetX, shot.targetY, goalLine};
    const Vec3 flat{target.x - from.x, 0, target.z - from.z};
    const float time = glm::length(flat) / shot.speed;
    const float g = -journey.scene().physics().gravity().y;
    Vec3 velocity = flat / time;
    velocity.y = (target.y - from.y) / time + 0.5F * g * time;
    return strike(journey, from, velocity) == Outcome::goal;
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

void kickOff(Journey& journey) {
    journey.load("TeamPicker");
    journey.press("eleven.play");
    journey.key(Key::z, true);
    journey.runFrames(2);
    journey.key(Key::z, false);
    journey.wait(1);
}

// The keeper reaches for what he can get to: a table of shots at head height, under the bar and along the ground, to
// either side and at him, at two speeds. He saves nearly every shot aimed within a stride of him and at least half of
// those he must dive for, and a shot in the corner can beat him.
TEST(ElevenKeeper, TheKeeperSavesTheShotsWithinHisReach) {
    Journey journey(Driver::Settings{.seed = 7});
    kickOff(journey);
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

/// A shot as the player strikes it, at the speed of his kick: from this far out, aimed this far across the goal.
Outcome playersShot(Journey& journey, float out, float across, float lift) {
    const Vec3 from{across * 0.4F, Sphere::radius, goalLine - out};
    const Vec3 way = glm::normalize(Vec3{across - from.x, 0, out});
    return strike(journey, from, way * 30.0F + Vec3{0, lift, 0});
}

/// The keeper's saves of the shots on target, by how far out they were struck and where they were placed.
struct Bands {
    struct Band {
        int shots = 0;
        int saves = 0;
    };
    std::map<std::pair<bool, int>, Band> bands; // (far out, 0 at him, 1 inside a post, 2 in the corner)
    std::string table;

    void add(float out, float across, float lift, Outcome outcome) {
        table += fmt::format("{:2.0f} out, {:4.1f} across, lift {:1.0f}: {}\n", out, across, lift,
                             outcome == Outcome::goal    ? "goal"
                             : outcome == Outcome::saved ? "saved"
                                                         : "missed");
        if (outcome == Outcome::missed) {
            return; // over the bar or wide
        }
        const int place = std::abs(across) < 1 ? 0 : std::abs(across) < 3 ? 1 : 2;
        Band& band = bands[{out > 20, place}];
        band.shots += 1;
        band.saves += outcome == Outcome::saved ? 1 : 0;
    }

    float share(bool far, int place) {
        const Band& band = bands[{far, place}];
        return static_cast<float>(band.saves) / static_cast<float>(band.shots);
    }
};

// Shots as the player strikes them, low, at mid height and rising, from close in and from far out. A shot at the
// keeper is saved from anywhere. Placed inside a post, one from far gives him time to step across and is mostly
// saved, one from close in mostly beats him; in the corner a shot can beat him from near and from far.
TEST(ElevenKeeper, HeHasTimeForALongShotAndNotForAClosePlacedOne) {
    Journey journey(Driver::Settings{.seed = 7});
    kickOff(journey);
    Bands bands;
    for (const float out : {11.0F, 17.0F, 27.0F, 37.0F}) {
        for (const float lift : {2.0F, 5.0F, 8.0F}) {
            for (const float across : {-3.2F, -2.6F, -0.8F, 0.0F, 0.8F, 2.6F, 3.2F}) {
                bands.add(out, across, lift, playersShot(journey, out, across, lift));
            }
        }
    }
    for (const bool far : {false, true}) {
        EXPECT_GE(bands.share(far, 0), 0.9F) << "at him, far " << far << "\n" << bands.table;
        EXPECT_LT(bands.share(far, 2), 1.0F) << "in the corner, far " << far << "\n" << bands.table;
    }
    EXPECT_GE(bands.share(true, 1), 0.6F) << "inside a post from far\n" << bands.table;
    EXPECT_LE(bands.share(false, 1), 0.5F) << "inside a post from close in\n" << bands.table;
}

// A shot he gets a hand to in a dive and turns over his own line is a corner to the shooter's side, not a goal kick.
TEST(ElevenKeeper, AShotHeTurnsOverHisLineIsACorner) {
    Journey journey(Driver::Settings{.seed = 7});
    kickOff(journey);
    auto* referee = refereeOf(journey.scene());
    int corners = 0;
    std::string table;
    for (const float out : {10.0F, 16.0F, 25.0F}) {
        for (const float lift : {2.0F, 4.0F, 6.0F}) {
            for (const float across : {-3.2F, -2.6F, -2.0F, 2.0F, 2.6F, 3.2F}) {
                if (playersShot(journey, out, across, lift) != Outcome::saved ||
                    referee->state != InGameState::CORNER) {
                    continue; // held, or pushed back into play
                }
                journey.wait(InGameState_Script::holdOff + 0.2F);
                table += fmt::format("{:2.0f} out, {:4.1f} across, lift {:1.0f}: restart {}\n", out, across, lift,
                                     static_cast<int>(referee->state));
                EXPECT_GE(referee->state, InGameState::CORNER_CHASING) << table;
                EXPECT_LE(referee->state, InGameState::CORNER_DONE) << table;
                corners += 1;
            }
        }
    }
    EXPECT_GT(corners, 0) << "some shot is turned over the line";
}

} // namespace
} // namespace chaman
