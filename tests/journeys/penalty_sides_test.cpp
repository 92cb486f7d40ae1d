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
#include "platform/graphics/mesh.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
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

/// A miss that met two things is named by the first: off the post onto the keeper is the post's, a save pushed onto
/// the post the keeper's, and a ball the wall stopped before the keeper the wall's. The word and the line agree.
TEST(PenaltySides, AMissThatTouchedTwoThingsIsNamedByTheFirst) {
    enum class Keeper { first, afterObstacle };
    struct Row {
        const char* name;
        bool wall;
        Vec3 aim;
        Keeper keeper;
        std::string_view verdict;
        std::string_view line;
    };
    const Row table[] = {
        {"post then keeper", false, {3.72F, 1, 0}, Keeper::afterObstacle, "به تیر خورد", "commentary/1/hit_the_post"},
        {"bar then keeper", false, {0.5F, 2.55F, 0}, Keeper::afterObstacle, "به تیر خورد", "commentary/1/hit_the_post"},
        {"keeper then post",
         false,
         {3.72F, 1, 0},
         Keeper::first,
         "دروازه‌بان گرفت",
         "commentary/1/keeper_saves"},
        {"wall then keeper", true, {0, 1.2F, 0}, Keeper::afterObstacle, "به دیوار خورد", "commentary/1/so_close"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        Journey journey;
        journey.load("GameS");
        journey.wait(1);
        if (row.wall) {
            journey.press("shoot.wall");
            journey.wait(0.5F);
        }
        // The keeper stands aside; his touch comes when the row says, as it would off a rebound.
        journey.find("Keeper").hide();
        Game& game = journey.game();
        bool touched = false;
        Shoot::shared(game).EventOnCollisionEnter.subscribe(journey.scene().root(), [&](const Contact& contact) {
            const bool obstacle = contact.other.object().hasTag("Obstacle") || tagOf(contact.other) == "Wall";
            if (obstacle && !touched && row.keeper == Keeper::afterObstacle) {
                touched = true;
                GoalKeeper::shared(game).EventBallHitGK.raise();
            }
        });
        Verdicts verdicts(journey);
        Object& ball = journey.find("Ball");
        if (!row.wall) { // Straight at the frame from close in.
            ball.setPosition(row.aim - Vec3{0, 0, 3});
        }
        ball.get<Body>().setVelocity(glm::normalize(row.aim - ball.position()) * 25.0F);
        Shoot::shared(game).EventShoot.raise();
        if (row.keeper == Keeper::first) {
            GoalKeeper::shared(game).EventBallHitGK.raise();
        }
        game.audio().takeStarted();
        ASSERT_TRUE(awaitVerdict(journey, verdicts));
        ASSERT_EQ(verdicts.goals, 0);
        journey.runFrames(2);
        EXPECT_TRUE(journey.shows(row.verdict));
        EXPECT_TRUE(heard(game.audio().takeStarted(), row.line));
    }
}

/// A card or a question over the computer's kick holds it, and once it closes the kick still gives its whole warning.
TEST(PenaltySides, TheComputersKickWarnsInFullAfterACardOrAQuestionCloses) {
    struct Row {
        const char* scene;
        const char* opens;
        const char* closes;
        float warned; ///< Seconds of the warning gone when it opens.
    };
    for (const Row& row :
         {Row{"GameG", "tuning.open", "tuning.open", 1.2F}, Row{"GameP", "exit", "confirm.no", 1.7F}}) {
        SCOPED_TRACE(row.scene);
        Journey journey;
        journey.load(row.scene);
        if (std::string_view(row.scene) == "GameP") {
            auto& match = journey.find("Match").get<SimpleMatchLogic>();
            match._count = 1; // The computer's kick of the first round.
            RunAfter::removeTasks(match.object());
            match.NextTurn();
        }
        journey.wait(row.warned);
        journey.press(row.opens);
        journey.wait(3);
        journey.game().audio().takeStarted();
        // A tap with no settling after it, so that the count starts as the finger lifts.
        const Vec2 close = journey.where(row.closes).centre();
        journey.touch(1, Touch::Phase::began, close);
        journey.runFrames(1);
        journey.touch(1, Touch::Phase::ended, close);
        journey.runFrames(1);
        int frames = 0;
        bool warned = false;
        for (; frames < 5 * 60 && !heard(journey.game().audio().takeStarted(), "ball/kick"); ++frames) {
            journey.runFrames(1);
            warned = warned || journey.shows("آماده باش!");
        }
        EXPECT_TRUE(warned) << "the word that the kick comes";
        EXPECT_GE(static_cast<float>(frames) / 60, 0.7F) << frames << " frames from the close to the kick";
        EXPECT_LT(frames, 5 * 60) << "the kick comes";
    }
}

void tapKey(Journey& journey, Key key) {
    journey.key(key, true);
    journey.runFrames(1);
    journey.key(key, false);
    journey.runFrames(1);
}

/// Where the user shoots, the keys play too: the arrows move a ring about the goal mouth, to the screen's side of the
/// arrow, and Space kicks the ball through it. No arrow and Return take him off to the menu.
TEST(PenaltySides, TheUsersKickPlaysByKeysAtTheRingTheArrowsMove) {
    for (const char* sceneName : {"GameS", "GameP"}) {
        for (const Key side : {Key::left, Key::right}) {
            SCOPED_TRACE(std::string(sceneName) + (side == Key::left ? " left" : " right"));
            Journey journey;
            journey.load(sceneName);
            journey.wait(0.5F);
            tapKey(journey, Key::enter);
            journey.wait(0.5F);
            ASSERT_EQ(journey.scene().name(), sceneName);
            journey.find("Keeper").hide();
            Verdicts verdicts(journey);
            const float goalMiddle = journey.screenPoint(journey.find("Bar"))->x;
            Object& ring = journey.find("KeyAim");
            EXPECT_FALSE(ring.shown()) << "no ring before an arrow";
            journey.key(side, true);
            journey.wait(0.6F);
            journey.key(side, false);
            tapKey(journey, Key::up);
            ASSERT_TRUE(ring.shown());
            const Vec2 aimed = *journey.screenPoint(ring);
            EXPECT_EQ(aimed.x > goalMiddle, side == Key::right) << aimed.x << " against " << goalMiddle;
            EXPECT_GT(std::abs(aimed.x - goalMiddle), 60) << "well off the middle";
            const Vec3 ringAt = ring.position();
            tapKey(journey, Key::space);
            EXPECT_FALSE(ring.shown()) << "the ring goes with the ball";
            Object& ball = journey.find("Ball");
            std::optional<Vec3> reached;
            for (int frame = 0; frame < 4 * 60 && !reached; ++frame) {
                journey.runFrames(1);
                if (ball.position().z > ringAt.z) {
                    reached = ball.position();
                }
            }
            ASSERT_TRUE(reached) << "the key kicked the ball at the goal";
            EXPECT_LT(glm::length(Vec2{*reached} - Vec2{ringAt}), 0.25F)
                << "through the ring: " << reached->x << ", " << reached->y << " against " << ringAt.x << ", "
                << ringAt.y;
            EXPECT_TRUE(verdicts.count > 0 || awaitVerdict(journey, verdicts));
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
        const TrainerSide keeping = userKeeps ? userSide(store) : computerSide(store);
        const TrainerSide other = userKeeps ? computerSide(store) : userSide(store);
        EXPECT_EQ(kit->texture, keeperPicture(keeping)) << "turn " << count;
        // His socks too, and not the other keeper's.
        const Color socks = worn(keeperKit(*homeKitOf(keeping.team->id))).socks;
        const Color otherSocks = worn(keeperKit(*homeKitOf(other.team->id))).socks;
        ASSERT_NE(socks, otherSocks);
        for (const char* leg : {"legLeft", "legRight"}) {
            const Object& mesh = *journey.find("Keeper").findDescendant(leg)->findDescendant("mesh");
            const std::vector<Vertex>& vertices = mesh.get<Renderer>().mesh()->geometry().vertices;
            const auto wears = [&](Color colour) {
                return std::ranges::any_of(vertices, [&](const Vertex& v) { return v.color == colour; });
            };
            EXPECT_TRUE(wears(socks)) << "turn " << count << ", " << leg;
            EXPECT_FALSE(wears(otherSocks)) << "turn " << count << ", " << leg;
        }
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
