#include "support/journey.h"

#include "art/kit.h"
#include "kits/team_kits.h"
#include "penalty/drivers.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/run_after.h"
#include "penalty/shoot.h"
#include "platform/audio/audio.h"
#include "platform/physics/body.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "scenes/penalty/dressing_content.h"
#include "shared/teams.h"

#include <algorithm>
#include <string>
#include <vector>

namespace chaman {
namespace {

/// Counts the verdicts of a practice played through a journey.
struct Verdicts {
    explicit Verdicts(Journey& journey) {
        GoalDetermine::shared(journey.game())
            .EventFinishShoot.subscribe(journey.scene().root(), [this](bool isGoal, Area) {
                ++count;
                goals += isGoal ? 1 : 0;
            });
    }
    int count = 0;
    int goals = 0;
};

/// A shot that no finger made, from the spot towards `aim` on the goal line, judged as any other.
void kick(Journey& journey, Vec3 aim) {
    Object& ball = journey.find("Ball");
    const Vec3 from{0, 0.16F, -11};
    ball.setPosition(from);
    ball.get<Body>().setVelocity((aim - from) * 2.5F);
    Shoot::shared(journey.game()).EventShoot.raise();
}

/// Waits for the verdict of the shot in flight; how long it took, in seconds, or none after ten.
std::optional<float> awaitVerdict(Journey& journey, Verdicts& verdicts) {
    const int before = verdicts.count;
    int frame = 0;
    for (; frame < 10 * 60 && verdicts.count == before; ++frame) {
        journey.runFrames(1);
    }
    return verdicts.count > before ? std::optional(static_cast<float>(frame) / 60) : std::nullopt;
}

/// The shot-side choice of the keeping practice names the side of the screen that the shots go to.
TEST(PenaltySides, TheKeepingPracticesShotSideIsTheScreensSide) {
    Journey journey;
    journey.load("GameG");
    journey.find("Keeper").hide(); // Every shot reaches the goal.
    const float goalMiddle = journey.screenPoint(journey.find("Bar"))->x;
    // "چپ" is the first cell from the screen's left, "راست" the second.
    for (const int option : {0, 1}) {
        journey.press("tuning.open");
        const ScreenRect strip = journey.where("tuning.direction");
        const Vec2 cell{strip.x + strip.width * (0.5F + static_cast<float>(option)) / 3, strip.centre().y};
        journey.touch(1, Touch::Phase::began, cell);
        journey.runFrames(1);
        journey.touch(1, Touch::Phase::ended, cell);
        journey.runFrames(1);
        journey.press("tuning.open"); // Folded, so that the computer kicks.
        Object& ball = journey.find("Ball");
        for (int shot = 0; shot < 3; ++shot) {
            float lastZ = ball.position().z;
            std::optional<float> crossedAt;
            for (int frame = 0; frame < 8 * 60 && !crossedAt; ++frame) {
                journey.runFrames(1);
                const float z = ball.position().z;
                if (lastZ < -0.5F && z >= -0.5F) {
                    crossedAt = journey.screenPoint(ball)->x;
                }
                lastZ = z;
            }
            ASSERT_TRUE(crossedAt) << "option " << option << ", shot " << shot;
            EXPECT_EQ(*crossedAt > goalMiddle, option == 1) << "option " << option << ": the shot reached the goal at "
                                                            << *crossedAt << ", its middle at " << goalMiddle;
        }
    }
}

/// While the user keeps in the match, the goal mouth is his to watch: no card covers its top corners or the bar.
TEST(PenaltySides, NothingCoversTheGoalMouthWhileTheUserKeepsInTheMatch) {
    for (const int height : {720, 1080}) {
        Journey journey({.width = height * 16 / 9, .height = height});
        journey.load("GameP");
        auto& match = journey.find("Match").get<SimpleMatchLogic>();
        match._count = 1; // The computer's kick of the first round.
        RunAfter::removeTasks(match.object());
        match.NextTurn();
        journey.runFrames(10);
        ASSERT_FALSE(GoalKeeperHorizontalFly::shared(journey.game()).share->IsAIControl());
        for (const Vec3& point : {Vec3{-3.5F, 2.3F, -0.3F}, Vec3{0, 2.3F, -0.3F}, Vec3{3.5F, 2.3F, -0.3F},
                                  Vec3{-3.5F, 0.2F, -0.3F}, Vec3{3.5F, 0.2F, -0.3F}}) {
            journey.place("Ball", point);
            const std::optional<Vec2> pixel = journey.screenPoint(journey.find("Ball"));
            ASSERT_TRUE(pixel);
            EXPECT_FALSE(journey.scene().canvas().blocks(*pixel))
                << height << "p: a control covers the ball at " << point.x << ", " << point.y;
        }
    }
}

bool heard(const std::vector<std::string>& started, std::string_view clip) {
    return std::ranges::find(started, clip) != started.end();
}

struct Outcome {
    const char* scene;
    Vec3 aim;
    bool keeperAway;
    std::string_view verdict;
    std::string_view crowd; ///< The crowd's clip.
    std::string_view line;  ///< The commentator's.
    bool fireworks;
};

std::ptrdiff_t fireworks(Journey& journey) {
    return std::ranges::count_if(journey.scene().root().children(),
                                 [](const auto& child) { return child->name() == "Firework"; });
}

/// Each shot ends with a word on the screen and a crowd on the user's side: his goal and his save are cheered, a goal
/// against him and his miss groaned at.
TEST(PenaltySides, EachShotSaysItsVerdictAndTheCrowdTakesTheUsersSide) {
    const std::vector<Outcome> table{
        {"GameS", {1.2F, 0.8F, 0}, true, "گل!", "crowd/cheer", "commentary/1/goal", true},
        {"GameS", {9, 0.5F, 0}, true, "بیرون رفت", "crowd/groan", "commentary/1/so_close", false},
        {"GameS",
         {0, 1, 0},
         false,
         "دروازه‌بان گرفت",
         "crowd/groan",
         "commentary/1/keeper_saves",
         false},
        {"GameG", {1.2F, 0.8F, 0}, true, "گل خوردی", "crowd/groan", "commentary/1/fine_strike", false},
        {"GameG", {0, 1, 0}, false, "مهار کردی!", "crowd/cheer", "commentary/1/what_a_defence", false},
    };
    for (const Outcome& row : table) {
        SCOPED_TRACE(std::string(row.scene) + " " + std::string(row.verdict));
        Journey journey;
        journey.load(row.scene);
        // No computer kick of its own in the keeping practice: this one is the shot.
        if (Object* demo = journey.scene().root().findDescendant("DemoGoalKeeper")) {
            demo->get<DemoGoalKeeper>()._autoShoot = false;
            RunAfter::removeTasks(*demo);
        }
        journey.wait(3); // The opening fireworks are over.
        ASSERT_EQ(fireworks(journey), 0);
        if (row.keeperAway) {
            journey.find("Keeper").hide();
        }
        Verdicts verdicts(journey);
        journey.game().audio().takeStarted();
        kick(journey, row.aim);
        const std::optional<float> took = awaitVerdict(journey, verdicts);
        ASSERT_TRUE(took);
        // The turn does not wait on a ball that can no longer go in.
        EXPECT_LT(*took, 3) << "seconds to the verdict";
        journey.runFrames(2);
        const std::vector<std::string> started = journey.game().audio().takeStarted();
        EXPECT_TRUE(journey.shows(row.verdict));
        EXPECT_TRUE(heard(started, row.crowd));
        EXPECT_TRUE(heard(started, row.line));
        EXPECT_FALSE(heard(started, row.crowd == "crowd/cheer" ? "crowd/groan" : "crowd/cheer"));
        // A save is the ball smacking into the gloves, not off a head.
        EXPECT_EQ(heard(started, "ball/catch"), !row.keeperAway);
        EXPECT_FALSE(heard(started, "ball/head"));
        EXPECT_EQ(fireworks(journey) > 0, row.fireworks);
        journey.wait(2);
        EXPECT_FALSE(journey.shows(row.verdict)) << "the word is gone before the next turn";
    }
}

void tapKey(Journey& journey, Key key) {
    journey.key(key, true);
    journey.runFrames(1);
    journey.key(key, false);
    journey.runFrames(1);
}

/// Where the user shoots, the keys play too: Space kicks, at the screen's side of the arrow held, which a ring on the
/// goal shows beforehand. No arrow and Return take him off to the menu.
TEST(PenaltySides, TheUsersKickPlaysByKeysAndNoKeyLeavesBySurprise) {
    for (const char* sceneName : {"GameS", "GameP"}) {
        for (const Key side : {Key::left, Key::right}) {
            SCOPED_TRACE(std::string(sceneName) + (side == Key::left ? " left" : " right"));
            Journey journey;
            journey.load(sceneName);
            journey.wait(0.5F);
            for (const Key key : {Key::up, Key::enter, Key::down, Key::enter, Key::left, Key::enter}) {
                tapKey(journey, key);
            }
            journey.wait(0.5F);
            ASSERT_EQ(journey.scene().name(), sceneName);
            journey.find("Keeper").hide();
            Verdicts verdicts(journey);
            const float goalMiddle = journey.screenPoint(journey.find("Bar"))->x;
            Object& aim = journey.find("KeyAim");
            EXPECT_FALSE(aim.shown()) << "no arrow held, no aim shown";
            journey.key(side, true);
            journey.runFrames(1);
            // The ring on the goal shows the corner that Space will kick at.
            ASSERT_TRUE(aim.shown());
            EXPECT_EQ(journey.screenPoint(aim)->x > goalMiddle, side == Key::right);
            tapKey(journey, Key::space);
            EXPECT_FALSE(aim.shown()) << "the ball is on its way";
            journey.key(side, false);
            Object& ball = journey.find("Ball");
            std::optional<float> reached;
            for (int frame = 0; frame < 4 * 60 && !reached; ++frame) {
                journey.runFrames(1);
                if (ball.position().z > -0.5F) {
                    reached = journey.screenPoint(ball)->x;
                }
            }
            ASSERT_TRUE(reached) << "the key kicked the ball at the goal";
            EXPECT_EQ(*reached > goalMiddle, side == Key::right) << *reached << " against " << goalMiddle;
            EXPECT_TRUE(awaitVerdict(journey, verdicts));
        }
    }
}

/// A ball that drops onto the grass is heard landing; one that lies or rolls on it makes no sound.
TEST(PenaltySides, TheBallIsHeardBouncingOnTheGrassNotRolling) {
    Journey journey;
    journey.load("GameS");
    journey.wait(0.5F);
    const float resting = journey.find("Ball").position().y; // On its spot.
    const auto bounces = [&journey](Vec3 at, Vec3 velocity) {
        journey.find("Ball").setPosition(at);
        journey.find("Ball").get<Body>().setVelocity(velocity);
        journey.game().audio().takeStarted();
        journey.wait(0.5F);
        return heard(journey.game().audio().takeStarted(), "ball/bounce");
    };
    EXPECT_TRUE(bounces({0, 2, -11}, {0, -4, 0})) << "dropped";
    EXPECT_FALSE(bounces({0, resting, -11}, {0, 0, 0})) << "lying";
    EXPECT_FALSE(bounces({0, resting, -11}, {0, 0, 3})) << "rolling";
}

/// Leaving a practice may show the break's advert over the menu: Escape closes it, as the exit's Escape opened it.
TEST(PenaltySides, TheAdvertAfterAPracticeClosesByEscape) {
    Journey journey;
    journey.returning();
    journey.load("GameS");
    journey.wait(0.5F);
    bool advertSeen = false;
    for (int visit = 0; visit < 4 && !advertSeen; ++visit) {
        journey.load("GameS");
        journey.wait(0.5F);
        tapKey(journey, Key::escape);
        journey.wait(0.5F);
        ASSERT_EQ(journey.scene().name(), "Menu");
        advertSeen = journey.canPress("advert.close");
    }
    ASSERT_TRUE(advertSeen) << "a practice left shows the break's advert";
    tapKey(journey, Key::escape);
    journey.wait(0.5F);
    EXPECT_FALSE(journey.canPress("advert.close"));
    EXPECT_EQ(journey.scene().name(), "Menu");
}

/// The match has one keeper for both goals: he wears the keeper kit of the side that keeps.
TEST(PenaltySides, TheMatchKeeperWearsTheKitOfTheSideThatKeeps) {
    Journey journey;
    journey.load("GameP");
    Store& store = journey.store();
    const auto keeperPicture = [](const TrainerSide& side) {
        return art::shirtPicture(worn(keeperKit(*homeKitOf(side.team->id))));
    };
    auto& match = journey.find("Match").get<SimpleMatchLogic>();
    const MaterialPtr& kit = GoalKeeper::shared(journey.game()).share->_matGK;
    for (const int count : {1, 2, 3}) {
        match._count = count;
        RunAfter::removeTasks(match.object());
        match.NextTurn();
        journey.runFrames(2);
        const bool userKeeps = count % 2 == 1;
        EXPECT_EQ(kit->texture, keeperPicture(userKeeps ? userSide(store) : computerSide(store))) << "turn " << count;
    }
}

/// Every practice has its crowd's murmur, every button, toggle and choice of the trainer clicks, and a replay's kick
/// is heard as the kick was.
TEST(PenaltySides, TheCrowdMurmursTheControlsClickAndTheReplayKicks) {
    for (const char* sceneName : {"GameG", "GameP", "GameW"}) {
        Journey other;
        other.load(sceneName);
        other.wait(0.2F);
        EXPECT_THAT(other.game().audio().takeStarted(), testing::Contains("crowd/bed")) << sceneName;
    }
    Journey journey;
    journey.load("GameS");
    journey.wait(0.5F);
    EXPECT_THAT(journey.game().audio().takeStarted(), testing::Contains("crowd/bed")) << "the crowd murmurs";
    for (const char* name : {"shoot.same", "shoot.new", "shoot.wall", "shoot.random", "tuning.open"}) {
        journey.game().audio().takeStarted();
        journey.press(name);
        EXPECT_THAT(journey.game().audio().takeStarted(), testing::Contains("ui/click")) << name;
    }
    journey.press("tuning.open");
    EXPECT_FALSE(journey.canPress("shoot.replay")) << "nothing to replay before the first kick";
    EXPECT_FALSE(journey.canPress("shoot.stop")) << "nothing to stop";
    journey.find("Keeper").hide();
    Verdicts verdicts(journey);
    kick(journey, {1, 1, 0});
    ASSERT_TRUE(awaitVerdict(journey, verdicts));
    journey.wait(0.5F);
    ASSERT_TRUE(journey.canPress("shoot.replay"));
    journey.game().audio().takeStarted();
    journey.press("shoot.replay");
    EXPECT_TRUE(journey.canPress("shoot.stop"));
    EXPECT_FALSE(journey.canPress("shoot.replay"));
    EXPECT_TRUE(journey.shows("بازپخش شوت قبلی"));
    journey.wait(1);
    EXPECT_THAT(journey.game().audio().takeStarted(), testing::Contains("ball/kick"));
    journey.press("shoot.stop");
    EXPECT_FALSE(journey.shows("بازپخش شوت قبلی"));
    EXPECT_TRUE(journey.canPress("shoot.replay"));
}

} // namespace
} // namespace chaman
