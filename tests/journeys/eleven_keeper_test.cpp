#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/player_script.h"
#include "eleven/sphere.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/ui/screen_picture.h"
#include "support/journey.h"

#include <fmt/format.h>

#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <tuple>

namespace chaman {
namespace {

constexpr float goalLine = 52;
constexpr float hardShot = 30; // the player's own shot

struct Shot {
    float fromX;
    float targetX;
    float targetY;
    float speed;
};

enum class Outcome { goal, saved, missed };

/// The ball lying here in play, the away keeper on his spot facing the pitch, and everybody else at the far end, so
/// that only he stands between a shot and his goal.
void clearTheWay(Journey& journey, Vec3 ballAt) {
    auto& sphere = journey.find("Ball").get<Sphere>();
    sphere.owner = nullptr;
    sphere.body().setKinematic(false); // out of the hands or the restart of the shot before
    journey.place("Ball", ballAt);
    sphere.body().setVelocity(Vec3{0});
    journey.runFrames(2); // out of the line it crossed before, so that it sets off no restart now
    auto* referee = refereeOf(journey.scene());
    auto& keeper = journey.find("GoalKeeper_Oponent").get<GoalKeeper_Script>();
    referee->state = InGameState::PLAYING;
    referee->timeToChangeState = -1;
    referee->lastTouched = nullptr;
    keeper.state = GoalKeeper_State::RESTING;
    journey.place("GoalKeeper_Oponent", keeper.initial_Position);
    keeper.object().lookAt(Vec3{0, 0, 0});
    for (int number = 2; number <= 11; ++number) {
        for (const char* side : {"home", "away"}) {
            journey.place(fmt::format("{} {}", side, number), {static_cast<float>(number * 4 - 25), 0, -45});
        }
    }
    journey.place("Ball", ballAt);
    sphere.body().setVelocity(Vec3{0});
}

/// How the ball on its way ended: in the net, off the keeper, or wide or over.
Outcome outcome(Journey& journey, int scored) {
    auto* referee = refereeOf(journey.scene());
    const Object& keeper = journey.find("GoalKeeper_Oponent");
    bool touched = false;
    for (int frame = 0; frame < 240 && referee->state == InGameState::PLAYING; ++frame) {
        journey.runFrames(1);
        touched = touched || referee->lastTouched == &keeper;
    }
    if (referee->score_local > scored) {
        return Outcome::goal;
    }
    return touched ? Outcome::saved : Outcome::missed;
}

/// One ball struck at the away goal with the keeper on his spot facing it.
Outcome strike(Journey& journey, Vec3 from, Vec3 velocity) {
    const int scored = refereeOf(journey.scene())->score_local;
    clearTheWay(journey, from);
    journey.runFrames(2);
    journey.find("Ball").get<Sphere>().body().setVelocity(velocity);
    return outcome(journey, scored);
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
    int softGoals = 0; ///< Of the shots slower than the player's own.
    int hardGoals = 0;
    std::string table;

    void add(const Shot& shot, bool saved) {
        (shot.speed < hardShot ? softGoals : hardGoals) += saved ? 0 : 1;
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
// either side and at him, soft and hard. On every seed he saves nearly every shot aimed within a stride of him and at
// least half of those he must dive for; a shot in the corner can beat him, and a hard one beats him more often than a
// soft one.
TEST(ElevenKeeper, TheKeeperSavesTheShotsWithinHisReach) {
    for (const std::uint64_t seed : {7, 8}) {
        Journey journey(Driver::Settings{.seed = seed});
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
        EXPECT_GT(tally.hardGoals, tally.softGoals) << "seed " << seed << "\n" << tally.table;
    }
}

/// Where the player places a shot, as he steers his man on the keys or the stick.
enum class Place { atHim, insideAPost, inTheCorner };

/// The player's own shot as he plays it: his man runs at the goal with the ball, steered to the middle (the arrow
/// towards the goal), to one side by the stick pushed part way, or into a corner with a diagonal on the arrows, and
/// shoot is held and let go, with the steering held through the shot or let go before the wind-up. A lift other than
/// his kick's own is given to the ball as it leaves his boot: one along the grass.
struct PlayersShot {
    float out;
    Place place;
    float side; ///< Which post, as the screen's up (1) or down.
    bool held;
    std::optional<float> lift;
};

class Steering {
public:
    Steering(Journey& journey, const PlayersShot& shot) : journey_(journey), shot_(shot) {}

    void press() {
        if (shot_.place == Place::insideAPost) {
            journey_.touch(2, Touch::Phase::began, stick());
            journey_.runFrames(1);
            journey_.touch(2, Touch::Phase::moved, stick() + Vec2{60, shot_.side * 35});
            return;
        }
        journey_.key(Key::right, true);
        if (shot_.place == Place::inTheCorner) {
            journey_.key(shot_.side > 0 ? Key::up : Key::down, true);
        }
    }

    void release() {
        if (shot_.place == Place::insideAPost) {
            journey_.touch(2, Touch::Phase::ended, stick() + Vec2{60, shot_.side * 35});
        }
        for (const Key arrow : {Key::right, Key::up, Key::down}) {
            journey_.key(arrow, false);
        }
    }

private:
    Vec2 stick() { return journey_.find("joystick").get<ui::ScreenPicture>().rect.centre(); }

    Journey& journey_;
    const PlayersShot& shot_;
};

struct ShotEnd {
    Outcome outcome;
    bool dived;
    float crossed; ///< Across the goal line, from its middle.
};

ShotEnd playShot(Journey& journey, const PlayersShot& shot) {
    auto* referee = refereeOf(journey.scene());
    const int scored = referee->score_local;
    const Vec3 ball{0, Sphere::radius, goalLine - shot.out - 1};
    clearTheWay(journey, ball);
    auto& sphere = journey.find("Ball").get<Sphere>();
    Object& man = journey.find("home 9");
    journey.place("home 9", ball - Vec3{0, Sphere::radius, Sphere::ahead});
    man.lookAt(man.position() + Vec3{0, 0, 1});
    auto& script = man.get<Player_Script>();
    script.timeToBeSelectable = -1;
    script.actualVelocityPlayer = Vec3{0, 0, 0.01F};
    script.state = Player_State::CONTROLLING;
    sphere.owner = man;
    sphere.inputPlayer = man;
    Steering steering(journey, shot);
    steering.press();
    journey.wait(0.2F);
    if (!shot.held) {
        steering.release();
    }
    journey.key(Key::x, true);
    journey.wait(0.2F);
    journey.key(Key::x, false);
    for (int frame = 0; frame < 60 && sphere.owner; ++frame) {
        journey.runFrames(1);
    }
    steering.release();
    if (shot.lift) {
        const Vec3 v = sphere.body().velocity();
        sphere.body().setVelocity({v.x, *shot.lift, v.z});
    }
    const auto& keeper = journey.find("GoalKeeper_Oponent").get<GoalKeeper_Script>();
    const Vec3 from = sphere.object().position();
    const Vec3 v = sphere.body().velocity();
    const float crossed = from.x + v.x * (goalLine - from.z) / std::max(v.z, 1.0F);
    bool dived = false;
    bool touched = false;
    for (int frame = 0; frame < 240 && referee->state == InGameState::PLAYING; ++frame) {
        journey.runFrames(1);
        dived = dived || keeper.state >= GoalKeeper_State::JUMP_LEFT;
        touched = touched || referee->lastTouched == &keeper.object();
    }
    const Outcome outcome = referee->score_local > scored ? Outcome::goal : touched ? Outcome::saved : Outcome::missed;
    return {outcome, dived, crossed};
}

/// Where the player's shots went, by how far out they were struck and where they were placed.
struct Bands {
    struct Band {
        int shots = 0; ///< On target: a goal or a save.
        int goals = 0;
    };
    std::map<std::tuple<float, Place, bool>, Band> bands; ///< By distance, place and a ball along the grass.
    int wideOfHim = 0;
    int diveMissed = 0;
    std::string table;

    void add(const PlayersShot& shot, const ShotEnd& end) {
        static constexpr std::array places{"at him", "inside a post", "in the corner"};
        table += fmt::format("{:2.0f} out, {:13} {:4}, {}, lift {}: crossed {:5.2f}, {}{}\n", shot.out,
                             places[static_cast<std::size_t>(shot.place)], shot.side > 0 ? "up" : "down",
                             shot.held ? "held" : "let go", shot.lift ? fmt::format("{:1.0f}", *shot.lift) : "his",
                             end.crossed, names(end.outcome), end.dived ? ", dived" : "");
        if (end.outcome == Outcome::missed) {
            return; // over the bar or wide
        }
        Band& band = bands[{shot.out, shot.place, shot.lift.has_value()}];
        band.shots += 1;
        band.goals += end.outcome == Outcome::goal ? 1 : 0;
        if (std::abs(end.crossed) > 2) {
            wideOfHim += 1;
            diveMissed += end.dived ? 0 : 1;
        }
    }

    /// The share of the shots on target from these distances that went in, and how many were on target.
    std::pair<float, int> goals(std::initializer_list<float> outs, Place place,
                                std::initializer_list<bool> grass = {false, true}) {
        Band all;
        for (const float out : outs) {
            for (const bool along : grass) {
                all.shots += bands[{out, place, along}].shots;
                all.goals += bands[{out, place, along}].goals;
            }
        }
        return {all.shots == 0 ? -1 : static_cast<float>(all.goals) / static_cast<float>(all.shots), all.shots};
    }

    static std::string_view names(Outcome outcome) {
        return outcome == Outcome::goal ? "goal" : outcome == Outcome::saved ? "saved" : "missed";
    }
};

// The player's own shots as he plays them, from close in, the edge of the area and far out, at the keeper, inside a
// post and in the corner, with the steering held through the shot and let go before it, as he strikes them and
// along the grass, over a few seeds, since how far each dive takes the keeper is drawn for it. The shot goes where
// he steers. A shot at the middle is mostly saved; one placed between him and a post from close in goes in about half
// the time or more, and much less often from far out; one in the corner from the edge of the area mostly goes in. From
// far out the keeper has time to get across: he saves the long shot unless it is in the corner, and that one beats
// him now and then, never a ball along the grass for sure. To a ball that will pass out of his reach he dives.
TEST(ElevenKeeper, APlacedShotBeatsHimAndOneAtHimDoesNot) {
    Bands bands;
    for (const std::uint64_t seed : {7, 8, 9}) {
        Journey journey(Driver::Settings{.seed = seed});
        kickOff(journey);
        for (const float out : {11.0F, 17.0F, 24.0F, 32.0F}) {
            for (const Place place : {Place::atHim, Place::insideAPost, Place::inTheCorner}) {
                for (const float side : {1.0F, -1.0F}) {
                    for (const bool held : {true, false}) {
                        for (const std::optional<float> lift : {std::optional<float>{}, std::optional{2.0F}}) {
                            const PlayersShot shot{out, place, side, held, lift};
                            bands.add(shot, playShot(journey, shot));
                        }
                    }
                }
            }
        }
    }
    const std::string& table = bands.table;
    EXPECT_LE(bands.goals({11, 17, 24, 32}, Place::atHim).first, 0.25F) << "at him\n" << table;
    EXPECT_GT(bands.goals({17}, Place::inTheCorner).first, 0.7F) << "in the corner from the area's edge\n" << table;
    const float postClose = bands.goals({11, 17}, Place::insideAPost).first;
    const float postFar = bands.goals({24, 32}, Place::insideAPost).first;
    EXPECT_GE(postClose, 0.4F) << "inside a post from close\n" << table;
    EXPECT_LE(postFar, std::min(0.25F, postClose / 2)) << "inside a post from far\n" << table;
    const float cornerFar = bands.goals({24, 32}, Place::inTheCorner).first;
    EXPECT_GT(cornerFar, 0.0F) << "in the corner from far\n" << table;
    EXPECT_LE(cornerFar, 0.4F) << "in the corner from far\n" << table;
    for (const float out : {24.0F, 32.0F}) {
        EXPECT_GT(bands.goals({out}, Place::inTheCorner).second, 4) << out << " out, in the corner\n" << table;
        EXPECT_LT(bands.goals({out}, Place::inTheCorner, {true}).first, 1.0F) << out << " out, along the grass\n"
                                                                              << table;
    }
    EXPECT_GT(bands.wideOfHim, 0) << table;
    EXPECT_EQ(bands.diveMissed, 0) << "he dives for every shot on target wide of him\n" << table;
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
            for (const Place place : {Place::insideAPost, Place::inTheCorner}) {
                for (const float side : {1.0F, -1.0F}) {
                    const PlayersShot shot{out, place, side, true, lift};
                    if (playShot(journey, shot).outcome != Outcome::saved || referee->state != InGameState::CORNER) {
                        continue; // held, or pushed back into play
                    }
                    journey.wait(InGameState_Script::holdOff + 0.2F);
                    table += fmt::format("{:2.0f} out, place {}, side {}, lift {:1.0f}: restart {}\n", out,
                                         static_cast<int>(place), side, lift, static_cast<int>(referee->state));
                    EXPECT_GE(referee->state, InGameState::CORNER_CHASING) << table;
                    EXPECT_LE(referee->state, InGameState::CORNER_DONE) << table;
                    corners += 1;
                }
            }
        }
    }
    EXPECT_GT(corners, 0) << "some shot is turned over the line";
}

/// How the player winds up a shot and lets it go: on the keys, with an arrow held to one side or none, or by touch,
/// a finger on the shoot button and one pushing the stick forwards and to a side.
class WindUp {
public:
    enum Way { keys, keyUp, keyDown, touch };

    WindUp(Journey& journey, Way way) : journey_(journey), way_(way) {}

    bool toACorner() const { return way_ != keys; }

    void start() {
        if (way_ != touch) {
            journey_.key(Key::x, true);
            if (way_ != keys) {
                journey_.key(way_ == keyUp ? Key::up : Key::down, true);
            }
            return;
        }
        journey_.key(Key::right, false);
        journey_.touch(1, Touch::Phase::began, picture("shoot"));
        journey_.touch(2, Touch::Phase::began, picture("joystick"));
        journey_.runFrames(1);
        journey_.touch(2, Touch::Phase::moved, picture("joystick") + Vec2{60, 60});
    }

    void letGo() {
        if (way_ == touch) {
            journey_.touch(1, Touch::Phase::ended, picture("shoot"));
        } else {
            journey_.key(Key::x, false);
        }
    }

    void end() {
        if (way_ == touch) {
            journey_.touch(2, Touch::Phase::ended, picture("joystick") + Vec2{60, 60});
        }
        for (const Key arrow : {Key::right, Key::up, Key::down}) {
            journey_.key(arrow, false);
        }
    }

private:
    Vec2 picture(std::string_view name) { return journey_.find(name).get<ui::ScreenPicture>().rect.centre(); }

    Journey& journey_;
    Way way_;
};

// While the player holds shoot with the ball at his man's feet, a ring in the goal shows where the shot will go: where
// his man leans, along his run or into a corner with an arrow held to the side or the stick pushed so, and the shot
// goes there. It shows on the screen only while he winds up.
TEST(ElevenKeeper, ARingInTheGoalShowsWhereTheShotWillGo) {
    Journey journey(Driver::Settings{.seed = 7});
    kickOff(journey);
    Object& ring = journey.find("shot aim");
    auto& sphere = journey.find("Ball").get<Sphere>();
    for (const WindUp::Way way : {WindUp::keys, WindUp::keyUp, WindUp::keyDown, WindUp::touch}) {
        WindUp windUp(journey, way);
        clearTheWay(journey, {-3, Sphere::radius, 35.7F});
        Object& man = journey.find("home 9");
        journey.place("home 9", {-3, 0, 35});
        auto& script = man.get<Player_Script>();
        script.timeToBeSelectable = -1;
        script.actualVelocityPlayer = Vec3{0}; // nothing he ran before makes his first stride a turn about
        sphere.owner = man;
        sphere.inputPlayer = man;
        journey.key(Key::right, true);
        journey.wait(0.3F);
        EXPECT_FALSE(ring.shown()) << "before the wind-up";
        windUp.start();
        journey.wait(0.2F);
        const std::optional<Vec2> seen = journey.screenPoint(ring);
        ASSERT_TRUE(ring.shown() && seen) << "while he winds up, way " << way;
        EXPECT_TRUE(seen->x > 0 && seen->x < 1280 && seen->y > 0 && seen->y < 720) << seen->x << ", " << seen->y;
        const float aim = ring.position().x;
        EXPECT_LT(std::abs(aim), 3.3F) << "inside the posts";
        if (windUp.toACorner()) {
            EXPECT_NEAR(std::abs(aim), 3.2F, 0.05F) << "in the corner, way " << way;
        }
        windUp.letGo();
        for (int frame = 0; frame < 30 && sphere.owner; ++frame) {
            journey.runFrames(1);
        }
        const Vec3 from = sphere.object().position();
        journey.runFrames(3);
        const Vec3 to = sphere.object().position();
        ASSERT_GT(to.z, from.z) << "he shoots, way " << way;
        const float crosses = from.x + (to.x - from.x) * (goalLine - from.z) / (to.z - from.z);
        EXPECT_NEAR(crosses, aim, 0.3F) << "the shot goes where the ring showed, way " << way;
        EXPECT_FALSE(ring.shown()) << "after the shot";
        windUp.end();
    }
}

/// Home 9, facing the goal with nobody in his way, with the ball at his feet at `ball`, and the keys his.
void withTheBallAt(Journey& journey, Vec3 ball) {
    clearTheWay(journey, ball);
    Object& man = journey.find("home 9");
    journey.place("home 9", ball - Vec3{0, Sphere::radius, Sphere::ahead});
    man.lookAt(man.position() + Vec3{0, 0, 1});
    man.get<Player_Script>().timeToBeSelectable = -1;
    auto& sphere = journey.find("Ball").get<Sphere>();
    sphere.owner = man;
    sphere.inputPlayer = man;
}

/// How the player leans his man up or down the screen with shoot held: an arrow on the keys, or the stick by touch.
struct Lean {
    bool touch;
    float up; ///< 1 up the screen, -1 down it.
    /// After shoot is let go and before the kick, the arrow is swapped for the other one.
    bool swapped = false;
};

class Leaning {
public:
    Leaning(Journey& journey, const Lean& lean) : journey_(journey), lean_(lean) {}

    void press(float up) {
        if (!lean_.touch) {
            journey_.key(up > 0 ? Key::up : Key::down, true);
            return;
        }
        journey_.touch(2, Touch::Phase::began, stick());
        journey_.runFrames(1);
        journey_.touch(2, Touch::Phase::moved, stick() + Vec2{0, up * 60});
    }

    void release(float up) {
        if (lean_.touch) {
            journey_.touch(2, Touch::Phase::ended, stick() + Vec2{0, up * 60});
        } else {
            journey_.key(up > 0 ? Key::up : Key::down, false);
        }
    }

private:
    Vec2 stick() { return journey_.find("joystick").get<ui::ScreenPicture>().rect.centre(); }

    Journey& journey_;
    const Lean& lean_;
};

// Up or down alone, with shoot held, aims a corner, on the keys and by touch, wherever the player winds up: in the
// middle and near either touchline, facing the goal or with his man's back to it, and in his own half. Where the ring
// shows, the shot goes there: a man turned across the pitch by the stick still shoots at the goal, running on he does
// not knock his own shot off its way, and an arrow changed after shoot is let go does not move it. Where no ring shows,
// the shot goes the way his man faces.
TEST(ElevenKeeper, UpOrDownAloneAimsWhereTheRingShows) {
    struct Place {
        Vec3 ball;
        Vec3 facing;
        bool near;         ///< Near enough the goal to aim at it.
        float awayFor = 0; ///< The lean that turns him out towards his touchline, away from the goal.
    };
    const Place places[] = {
        {{2, Sphere::radius, goalLine - 16}, {0, 0, 1}, true}, {{0, Sphere::radius, 20}, {0, 0, -1}, true},
        {{0, Sphere::radius, 38}, {0, 0, -1}, true},           {{28, Sphere::radius, 38}, {0, 0, 1}, true, -1},
        {{-28, Sphere::radius, 38}, {0, 0, -1}, true, 1},      {{0, Sphere::radius, -10}, {0, 0, 1}, false},
    };
    for (const Lean& lean : {Lean{false, 1}, Lean{false, -1}, Lean{true, 1}, Lean{true, -1}, Lean{false, 1, true}}) {
        Journey journey({.seed = 7});
        kickOff(journey);
        auto& sphere = journey.find("Ball").get<Sphere>();
        const Object& ring = journey.find("shot aim");
        Leaning leaning(journey, lean);
        for (const Place& place : places) {
            SCOPED_TRACE(fmt::format("{} {}{}, from {}, {}", lean.touch ? "touch" : "keys", lean.up > 0 ? "up" : "down",
                                     lean.swapped ? ", swapped" : "", place.ball.x, place.ball.z));
            withTheBallAt(journey, place.ball);
            Object& man = journey.find("home 9");
            journey.place("home 9", place.ball - place.facing * Sphere::ahead - Vec3{0, Sphere::radius, 0});
            man.lookAt(man.position() + place.facing);
            man.get<Player_Script>().actualVelocityPlayer = Vec3{0}; // no run of the case before makes a turn about
            journey.wait(0.3F);                                      // the view comes round
            journey.key(Key::x, true);
            journey.wait(0.1F);
            leaning.press(lean.up);
            journey.wait(0.2F);
            const std::optional<Vec2> seen = journey.screenPoint(ring);
            const bool shown = ring.shown() && seen && seen->x > 0 && seen->x < 1280 && seen->y > 0 && seen->y < 720;
            const float aim = ring.position().x;
            journey.key(Key::x, false);
            for (int frame = 0; frame < 5 && man.get<Player_Script>().state != Player_State::SHOOTING; ++frame) {
                journey.runFrames(1);
            }
            if (lean.swapped) {
                leaning.release(lean.up);
                leaning.press(-lean.up);
            }
            for (int frame = 0; frame < 40 && sphere.owner; ++frame) {
                journey.runFrames(1);
            }
            const Vec3 facing = man.forward();
            journey.runFrames(1);
            const Vec3 from = sphere.object().position();
            journey.runFrames(4);
            const Vec3 way = sphere.object().position() - from;
            leaning.release(lean.swapped ? -lean.up : lean.up);
            ASSERT_GT(glm::length(Vec3{way.x, 0, way.z}), 1) << "he shoots";
            EXPECT_EQ(shown, place.near && lean.up != place.awayFor) << "a ring in the goal, on the screen";
            if (shown) {
                EXPECT_GT(std::abs(aim), 2.5F) << "in a corner";
                EXPECT_EQ(aim<0, lean.up> 0) << "the corner up the screen for up";
                ASSERT_GT(way.z, 0) << "at the goal";
                EXPECT_NEAR(from.x + way.x * (goalLine - from.z) / way.z, aim, 0.3F) << "where the ring showed";
            } else {
                EXPECT_GT(glm::dot(normalized(Vec3{way.x, 0, way.z}), normalized(Vec3{facing.x, 0, facing.z})), 0.9F)
                    << "the way he faces";
            }
            journey.wait(1);
        }
    }
}

// The ring of the aim shows whole within the picture, and large enough to read, wherever the player winds up a shot
// from, close in or from far out, in windows of every shape: the view takes it in beside the ball.
TEST(ElevenKeeper, TheRingOfTheAimShowsWholeFromEveryDistance) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1104, 621}}) {
        Journey journey(Driver::Settings{.seed = 7, .width = width, .height = height});
        kickOff(journey);
        Object& ring = journey.find("shot aim");
        for (const float out : {12.0F, 26.0F, 36.0F}) {
            withTheBallAt(journey, {-4, Sphere::radius, goalLine - out});
            journey.key(Key::right, true);
            journey.key(Key::down, true);
            journey.key(Key::x, true);
            journey.wait(0.3F);
            const Object& view = journey.find("MainCamera");
            const std::optional<Vec2> middle = journey.screenPoint(ring);
            ASSERT_TRUE(ring.shown() && middle) << out << " out, " << width;
            for (const float end : {-1.0F, 1.0F}) {
                const Vec3 edge = ring.position() + view.right() * end;
                Object& probe = journey.scene().add("ring edge", edge);
                const std::optional<Vec2> seen = journey.screenPoint(probe);
                probe.destroy();
                ASSERT_TRUE(seen);
                EXPECT_TRUE(seen->x > 0 && seen->x < static_cast<float>(width) && seen->y > 0 &&
                            seen->y < static_cast<float>(height))
                    << out << " out, " << width << ": " << seen->x << ", " << seen->y;
                EXPECT_GT(std::abs(seen->x - middle->x), static_cast<float>(width) / 80)
                    << "wide enough to read, " << out << " out, " << width;
            }
            for (const Key key : {Key::right, Key::down, Key::x}) {
                journey.key(key, false);
            }
            journey.wait(2);
        }
    }
}

/// A player on the keys who tries: he runs at the ball and tackles a man who has it, takes every restart, runs at
/// the goal with the ball, and from the edge of the area shoots with the arrows held towards the corner farther from
/// the keeper.
class KeyPlayer {
public:
    int shots = 0;

    void act(Journey& journey) {
        auto& sphere = journey.find("Ball").get<Sphere>();
        const InGameState_Script& referee = *refereeOf(journey.scene());
        tap(journey, Key::z, referee.state != InGameState::PLAYING && frame_ % 40 == 0);
        ++frame_;
        const Object* me = sphere.inputPlayer.get();
        if (referee.state != InGameState::PLAYING || !me) {
            return hold(journey, referee, Vec3{0});
        }
        const Vec3 ball = sphere.object().position();
        const Object* owner = sphere.owner.get();
        if (shooting_ > 0 || (owner == me && ball.z > goalLine - shootFrom)) {
            return shoot(journey, referee, ball);
        }
        if (owner == me) {
            return hold(journey, referee, Vec3{0, 0, goalLine} - ball);
        }
        tap(journey, Key::z, owner && owner->hasTag("OponentTeam") && glm::length(ball - me->position()) < 1.5F);
        hold(journey, referee, ball - me->position());
    }

private:
    static constexpr float shootFrom = 18;
    static constexpr int windUp = 12; // frames of the shoot key held

    void shoot(Journey& journey, const InGameState_Script& referee, Vec3 ball) {
        if (shooting_ == 0) {
            const float keeper = journey.find("GoalKeeper_Oponent").position().x;
            side_ = keeper > ball.x * 0.2F ? -1.0F : 1.0F;
            shooting_ = windUp + 6;
            ++shots;
        }
        --shooting_;
        journey.key(Key::x, shooting_ > 6);
        hold(journey, referee, Vec3{side_, 0, 1});
    }

    /// The arrows nearest the way he wants to go, as the pitch lies on the screen.
    static void hold(Journey& journey, const InGameState_Script& referee, Vec3 way) {
        const Object& view = referee.object();
        const Vec3 flat = glm::length(Vec3{way.x, 0, way.z}) > 0.1F ? glm::normalize(Vec3{way.x, 0, way.z}) : Vec3{0};
        const float across = glm::dot(flat, view.right());
        const float along = glm::dot(flat, view.forward());
        journey.key(Key::right, across > 0.38F);
        journey.key(Key::left, across < -0.38F);
        journey.key(Key::up, along > 0.38F);
        journey.key(Key::down, along < -0.38F);
    }

    void tap(Journey& journey, Key key, bool now) {
        journey.key(key, now && !tapped_);
        tapped_ = now && !tapped_;
    }

    int frame_ = 0;
    int shooting_ = 0;
    float side_ = 1;
    bool tapped_ = false;
};

/// The kick-off taken, play running, and every man but the player's own at the far end.
Sphere& playOnWithTheFieldClear(Journey& journey) {
    journey.load("TeamPicker");
    journey.press("eleven.play");
    journey.key(Key::z, true);
    journey.wait(0.5F);
    journey.key(Key::z, false);
    journey.wait(1);
    for (int number = 2; number <= 11; ++number) {
        for (const char* side : {"home", "away"}) {
            journey.place(fmt::format("{} {}", side, number), {static_cast<float>(number * 4 - 25), 0, 30});
        }
    }
    auto& sphere = journey.find("Ball").get<Sphere>();
    sphere.owner = nullptr;
    return sphere;
}

// The player's keeper puts a ball he holds back into play clear of bodies: men of both sides who stand or walk right
// before him, the player's own man walking back at his goal among them, neither block his throw nor send it back
// into his own net, nor does one who stood behind him, and the throw is heard.
TEST(ElevenKeeper, TheKeepersThrowGoesClearOfTheMenBeforeHim) {
    for (const bool walking : {false, true}) {
        Journey journey;
        Sphere& sphere = playOnWithTheFieldClear(journey);
        auto* referee = refereeOf(journey.scene());
        auto& keeper = journey.find("GoalKeeper").get<GoalKeeper_Script>();
        const Vec3 spot = keeper.initial_Position;
        journey.place("Ball", spot + Vec3{0.3F, Sphere::radius, 1.5F});
        sphere.body().setVelocity(Vec3{0});
        for (int frame = 0; frame < 120 && !keeper.holds(); ++frame) {
            journey.runFrames(1);
        }
        ASSERT_TRUE(keeper.holds());
        journey.game().audio().takeStarted();
        journey.place("home 3", spot + Vec3{0.1F, 0, 2.2F});
        journey.place("away 11", spot + Vec3{-0.2F, 0, 3});
        journey.place("away 10", {spot.x + 0.4F, 0, (spot.z - goalLine) / 2}); // between him and his line
        journey.runFrames(2);
        journey.key(Key::left, walking); // back towards his own goal
        float farthest = 0;
        for (int frame = 0; frame < 60 * 9 && referee->state == InGameState::PLAYING; ++frame) {
            journey.runFrames(1);
            const Vec3 out = sphere.object().position() - spot;
            farthest = keeper.holds() || out.z < 0 ? farthest : std::max(farthest, glm::length(Vec3{out.x, 0, out.z}));
            for (const char* man : {"home 3", "away 11", "away 10"}) {
                const Vec3 off = journey.find(man).position() - sphere.object().position();
                EXPECT_FALSE(keeper.holds() && glm::length(Vec3{off.x, 0, off.z}) < 3) << man << " at the keeper";
            }
            if (farthest > 10) {
                break;
            }
        }
        journey.key(Key::left, false);
        EXPECT_EQ(referee->score_visiting, 0) << "walking " << walking;
        EXPECT_GT(farthest, 10) << "walking " << walking << ": the throw never got away";
        EXPECT_THAT(journey.game().audio().takeStarted(), testing::Contains(testing::StartsWith("ball/kick")))
            << "the throw is heard";
    }
}

// A ball that drops onto the player's own man's head, with the stick let go or held, does not ride there while he
// walks about under it: it is off him within moments and play goes on.
TEST(ElevenKeeper, ABallOnThePlayersOwnMansHeadComesOff) {
    for (const bool steering : {false, true}) {
        Journey journey;
        Sphere& sphere = playOnWithTheFieldClear(journey);
        auto* referee = refereeOf(journey.scene());
        journey.place("home 3", {0, 0, -20});
        journey.place("Ball", {0.05F, 2.6F, -20});
        sphere.body().setVelocity(Vec3{0});
        journey.key(Key::up, steering);
        bool down = false;
        for (int frame = 0; frame < 180 && !down; ++frame) {
            journey.runFrames(1);
            down = sphere.object().position().y < 0.5F;
        }
        journey.key(Key::up, false);
        EXPECT_TRUE(down) << "steering " << steering << ": the ball stays up at " << sphere.object().position().y;
        EXPECT_EQ(referee->state, InGameState::PLAYING);
    }
}

// Whole matches of a player on the keys who tries: he scores, though not with every shot.
TEST(ElevenKeeper, APlayerOnTheKeysWhoTriesScores) {
    int home = 0;
    int shots = 0;
    std::string table;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        Journey journey(Driver::Settings{.seed = seed});
        journey.load("TeamPicker");
        journey.press("eleven.play");
        auto* referee = refereeOf(journey.scene());
        KeyPlayer player;
        for (int frame = 0; frame < 60 * 60 * 9 && !referee->finished(); ++frame) {
            player.act(journey);
            journey.runFrames(1);
        }
        ASSERT_TRUE(referee->finished()) << "seed " << seed;
        table += fmt::format("seed {}: {} - {}, {} shots\n", seed, referee->score_local, referee->score_visiting,
                             player.shots);
        home += referee->score_local;
        shots += player.shots;
    }
    EXPECT_GE(home, 3) << table;
    EXPECT_LT(home * 3, shots * 2) << "the keeper saves a third of his shots or more\n" << table;
}

/// The other side's man who has the ball at this point, running at the player's goal with only its keeper before it.
void awayChance(Journey& journey, Vec3 at) {
    auto& sphere = journey.find("Ball").get<Sphere>();
    auto* referee = refereeOf(journey.scene());
    sphere.body().setKinematic(false);
    referee->state = InGameState::PLAYING;
    referee->timeToChangeState = -1;
    auto& keeper = journey.find("GoalKeeper").get<GoalKeeper_Script>();
    keeper.state = GoalKeeper_State::RESTING;
    journey.place("GoalKeeper", keeper.initial_Position);
    keeper.object().lookAt(Vec3{0, 0, 0});
    for (int number = 2; number <= 11; ++number) {
        for (const char* side : {"home", "away"}) {
            journey.place(fmt::format("{} {}", side, number), {static_cast<float>(number * 4 - 25), 0, 40});
        }
    }
    Object& man = journey.find("away 9");
    journey.place("away 9", at);
    man.lookAt(Vec3{0, 0, -goalLine});
    auto& script = man.get<Player_Script>();
    script.state = Player_State::OPONENT_ATTACK;
    script.timeToPass = 100;
    sphere.owner = man;
    referee->lastTouched = man;
}

// The other side's man through on the player's keeper, from the edge of the area and from nearer in, shoots at a
// point of the goal, not along his run: the keeper saves most of them, and some go in.
TEST(ElevenKeeper, TheComputerScoresNowAndThenFromAGoodChance) {
    int shots = 0;
    int goals = 0;
    std::string table;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        Journey journey(Driver::Settings{.seed = seed});
        kickOff(journey);
        auto* referee = refereeOf(journey.scene());
        for (const float x : {-8.0F, -3.0F, 0.0F, 3.0F, 8.0F}) {
            for (const float out : {22.0F, 26.0F}) {
                const int scored = referee->score_visiting;
                awayChance(journey, {x, 0, out - goalLine});
                auto& sphere = journey.find("Ball").get<Sphere>();
                for (int frame = 0; frame < 360 && sphere.owner; ++frame) {
                    journey.runFrames(1);
                }
                ASSERT_EQ(sphere.owner.get(), nullptr) << "he never shot";
                for (int frame = 0; frame < 150 && referee->state == InGameState::PLAYING; ++frame) {
                    journey.runFrames(1);
                }
                ++shots;
                goals += referee->score_visiting > scored ? 1 : 0;
                table += fmt::format("seed {} x {} from {}: {}\n", seed, x, out, referee->score_visiting > scored);
                journey.wait(3); // the goal's pause, or the restart
            }
        }
    }
    std::cout << "the computer's chances: " << goals << " goals of " << shots << " shots\n";
    EXPECT_GE(goals * 10, shots) << "one in ten of them or more go in\n" << table;
    EXPECT_LE(goals * 2, shots) << "he saves half of them or more\n" << table;
}

} // namespace
} // namespace chaman
