#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/player_script.h"
#include "eleven/sphere.h"
#include "eleven_sight.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/letterbox.h"
#include "platform/physics/body.h"
#include "platform/ui/screen_picture.h"
#include "support/journey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace chaman {
namespace {

/// The real match, past the home side's kick-off.
class ElevenBall {
public:
    explicit ElevenBall(Driver::Settings settings = {}) : journey(std::move(settings)) {
        journey.load("TeamPicker");
        journey.press("eleven.play");
        referee = refereeOf(journey.scene());
        sphere = &journey.find("Ball").get<Sphere>();
        journey.key(Key::z, true);
        journey.runFrames(2);
        journey.key(Key::z, false);
        journey.wait(1);
    }

    Vec3 at(std::string_view name) { return journey.find(name).position(); }

    Journey journey;
    InGameState_Script* referee;
    Sphere* sphere;
};

// The keeper who holds the ball keeps it until he throws it: the player's own man pressing pass right beside him,
// or a forward of the other side standing into him, takes nothing off him.
TEST(ElevenBall, NobodyTakesTheBallFromAKeeperWhoHoldsIt) {
    for (const std::string_view keeperName : {"home keeper", "away keeper"}) {
        ElevenBall match;
        auto& keeper = match.journey.find(keeperName).get<GoalKeeper_Script>();
        const bool home = keeperName == "home keeper";
        const Vec3 spot = keeper.object().position();
        const float out = home ? 1 : -1;
        // He takes a ball rolled to him a little before his line; the man comes up to him as he gets up with it.
        keeper.timeToSacar = 3;
        match.sphere->owner = nullptr;
        match.journey.place("Ball", spot + Vec3{0, 0.2F, out * 3});
        match.sphere->body().setVelocity({0, 0, -out * 4});
        for (int frame = 0; frame < 120 && !keeper.holds(); ++frame) {
            match.journey.runFrames(1);
        }
        ASSERT_TRUE(keeper.holds()) << keeperName;
        Object& taker = match.journey.find(home ? "home 2" : "away 9");
        const Vec3 ball = match.at("ball");
        match.journey.place(home ? "home 2" : "away 9", Vec3{ball.x, 0, ball.z} + Vec3{0, 0, out * 0.4F});
        taker.lookAt(Vec3{ball.x, 0, ball.z});
        if (home) {
            match.sphere->inputPlayer = taker;
            taker.get<Player_Script>().state = Player_State::CONTROLLING;
        }
        const auto watch = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                match.journey.runFrames(1);
                ASSERT_EQ(match.sphere->owner.get(), nullptr) << keeperName << ", frame " << frame;
                ASSERT_LT(glm::length(match.at("ball") - keeper.hand_bone->position()), 0.05F) << keeperName;
            }
        };
        watch(3);
        match.journey.key(Key::z, true);
        watch(2);
        match.journey.key(Key::z, false);
        EXPECT_NE(taker.get<Player_Script>().state, Player_State::PASSING) << keeperName;
        watch(60);
        EXPECT_TRUE(keeper.holds()) << keeperName << " still holds it";
    }
}

// A ball that drops onto a man's head and comes to lie there rolls off in front of him within moments, while he
// walks along under it, and also while he is just after a kick of his own and plays nothing.
TEST(ElevenBall, ABallLyingOnAHeadDropsOff) {
    struct Case {
        std::string_view name;
        Player_State state;
        bool justKicked;
    };
    const Case cases[] = {{"home 2", Player_State::MOVE_AUTOMATIC, false},
                          {"home 2", Player_State::MOVE_AUTOMATIC, true},
                          {"away 9", Player_State::STOLE_BALL, true}};
    for (const Case& c : cases) {
        ElevenBall match;
        const Vec3 at{-6, 0, -20};
        match.journey.place(c.name, at);
        auto& player = match.journey.find(c.name).get<Player_Script>();
        player.timeToBeSelectable = c.justKicked ? 3 : 0;
        player.state = c.state;
        match.sphere->owner = nullptr;
        match.journey.place("Ball", at + Vec3{0, 5.3F, 0});
        int lying = 0;
        for (int frame = 0; frame < 240; ++frame) {
            match.journey.runFrames(1);
            const bool onHim = match.at("ball").y > 1.6F && std::abs(match.sphere->body().velocity().y) < 0.5F;
            lying = onHim ? lying + 1 : 0;
            ASSERT_LT(lying, 30) << c.name << " carries the ball on his head, frame " << frame;
        }
    }
}

// A ball that drops onto a keeper's head and comes to lie there does not stay: in play he reaches up for it and
// holds it, and while play waits to restart, when he plays nothing, he nods it off.
TEST(ElevenBall, ABallLyingOnAKeepersHeadIsTakenOrNoddedOff) {
    for (const bool inPlay : {true, false}) {
        ElevenBall match;
        auto& keeper = match.journey.find("away keeper").get<GoalKeeper_Script>();
        if (!inPlay) {
            match.referee->state = InGameState::THROW_IN_CHASING;
            match.referee->timeToChangeState = 100;
        }
        match.sphere->owner = nullptr;
        match.journey.place("Ball", keeper.object().position() + Vec3{0, 2.4F, 0});
        match.sphere->body().setVelocity(Vec3{0});
        int lying = 0;
        for (int frame = 0; frame < 120 && !keeper.holds(); ++frame) {
            match.journey.runFrames(1);
            const Vec3 onHim = keeper.object().toLocal(match.at("ball"));
            lying = onHim.y > 1.6F && glm::length(Vec3{onHim.x, 0, onHim.z}) < 0.4F ? lying + 1 : 0;
            ASSERT_LT(lying, 30) << "in play " << inPlay << ": the ball lies on his head, frame " << frame;
        }
        EXPECT_EQ(keeper.holds(), inPlay);
    }
}

// The other side's shots from near and far come in at heights of their own, and most of them under the bar.
TEST(ElevenBall, TheComputersShotsMostlyGoUnderTheBar) {
    ElevenBall match;
    match.journey.find("GoalKeeper").hide();
    Object& keeper = match.journey.find("GoalKeeper");
    int shots = 0;
    int under = 0;
    float lowest = 10;
    float highest = 0;
    for (const float out : {8.0F, 12.0F, 15.0F, 18.0F}) {
        for (const float x : {-7.0F, -3.0F, 0.0F, 4.0F, 7.0F}) {
            match.referee->state = InGameState::PLAYING;
            match.referee->timeToChangeState = -1;
            match.journey.place("GoalKeeper", {30, 0, 0});
            for (int number = 2; number <= 11; ++number) {
                // Nobody in the way, and nobody to pass to.
                match.journey.place(fmt::format("home {}", number), {-30, 0, static_cast<float>(number)});
                if (number != 9) {
                    match.journey.place(fmt::format("away {}", number), {30, 0, static_cast<float>(number)});
                }
            }
            keeper.get<GoalKeeper_Script>().state = GoalKeeper_State::GOAL_KICK;
            Object& shooter = match.journey.find("away 9");
            match.journey.place("away 9", {x, 0, -52 + out});
            shooter.lookAt(Vec3{0, 0, -52});
            auto& script = shooter.get<Player_Script>();
            script.timeToBeSelectable = -1;
            script.timeToPass = 5; // he shoots rather than passes
            script.state = Player_State::OPONENT_ATTACK;
            match.journey.place("Ball", shooter.position() + shooter.forward() + Vec3{0, 0.2F, 0});
            match.sphere->body().setKinematic(false);
            match.sphere->owner = shooter;
            std::optional<float> crossed;
            for (int frame = 0; frame < 180 && !crossed; ++frame) {
                match.journey.runFrames(1);
                if (match.at("ball").z < -52.2F) {
                    crossed = match.at("ball").y;
                }
            }
            // One that never reaches the line has struck the bar or the roof of the net.
            shots += 1;
            under += crossed && *crossed < 2.2F ? 1 : 0;
            lowest = std::min(lowest, crossed.value_or(lowest));
            highest = std::max(highest, crossed.value_or(highest));
        }
    }
    EXPECT_GE(under * 4, shots * 3) << under << " of " << shots << " under the bar";
    EXPECT_GT(highest - lowest, 1) << "the shots come in at heights of their own";
}

// The ball of a goal stays in the net through the whole pause, even when something knocks it back towards the
// pitch: by the post, where it went in, and in the middle.
TEST(ElevenBall, TheBallOfAGoalStaysInTheNet) {
    for (const float x : {3.2F, 0.0F}) {
        ElevenBall match;
        match.journey.find("GoalKeeper_Oponent").hide();
        match.journey.place("GoalKeeper_Oponent", {-20, 0, 40});
        match.sphere->owner = nullptr;
        match.referee->lastTouched = match.journey.find("home 2");
        match.journey.place("Ball", {x, 0.3F, 52.7F});
        match.sphere->body().setVelocity({0, 0, 1});
        for (int frame = 0; frame < 10 && match.referee->state != InGameState::GOAL; ++frame) {
            match.journey.runFrames(1);
        }
        ASSERT_EQ(match.referee->state, InGameState::GOAL) << x;
        match.sphere->body().setVelocity({0, 1, -14});
        for (int frame = 0; frame < 100 && match.referee->state == InGameState::GOAL; ++frame) {
            match.journey.runFrames(1);
            ASSERT_GT(match.at("ball").z, 52) << "frame " << frame << ", in at " << x;
        }
    }
}

// With the ball at a man's feet near a goal, wide of it on either side, the goal and its keeper show whole in the
// picture, clear of the stick and the buttons, at both screen sizes.
TEST(ElevenBall, TheGoalNearTheBallAndItsKeeperShowInThePicture) {
    struct Case {
        Vec2 at;
        std::string_view keeper;
    };
    const Case cases[] = {{{-10, -44}, "home keeper"},
                          {{10, -44}, "home keeper"},
                          {{-15, -47}, "home keeper"},
                          {{15, 47}, "away keeper"},
                          {{-10, 44}, "away keeper"}};
    const std::pair<int, int> windows[] = {{1104, 621}, {1280, 720}, {1920, 1080}, {1024, 768}, {720, 1280}};
    for (const auto& [width, height] : windows) {
        // In a window of another shape the picture keeps its own, with bands beside it or above and below.
        const Letterbox picture = Letterbox::in({static_cast<float>(width), static_cast<float>(height)});
        for (const Case& c : cases) {
            ElevenBall match(Driver::Settings{.width = width, .height = height});
            Object& holder = match.journey.find("home 11");
            const Vec3 at{c.at.x, 0, c.at.y};
            match.journey.place("home 11", at);
            match.sphere->owner = holder;
            match.sphere->inputPlayer = holder;
            match.journey.wait(1.5F);
            match.journey.place("home 11", at);
            match.journey.wait(0.05F);
            const auto shown = [&](std::string_view what, const std::optional<Vec2>& point) {
                ASSERT_TRUE(point) << what;
                const Vec2 from = picture.origin;
                const Vec2 to = picture.origin + picture.size;
                EXPECT_TRUE(point->x >= from.x && point->y >= from.y && point->x <= to.x && point->y <= to.y)
                    << what << " off the picture at " << point->x << ", " << point->y << ", ball at " << c.at.x << ", "
                    << c.at.y << ", " << picture.size.x << " wide";
                for (const std::string_view control : {"joystick", "pass", "shoot"}) {
                    EXPECT_FALSE(match.journey.where(control).contains(*point))
                        << what << " under " << control << ", ball at " << c.at.x << ", " << c.at.y;
                }
            };
            shown(c.keeper, match.journey.screenPoint(match.journey.find(c.keeper)));
            const Object& camera = match.journey.find("MainCamera");
            for (const float x : {-3.66F, 3.66F}) {
                for (const float y : {0.0F, 2.44F}) {
                    const Vec3 post = camera.get<Camera>().toScreen({x, y, std::copysign(52.0F, c.at.y)});
                    ASSERT_GT(post.z, 0);
                    shown("a post", Vec2{post.x, post.y});
                }
            }
        }
    }
}

/// What the player cannot see of the picture just now: the controls cover it, and the bands beside it in a window
/// of another shape show nothing.
class Sight {
public:
    explicit Sight(Journey& journey)
        : lens_(journey.find("MainCamera").get<Camera>()), picture_(Letterbox::in(journey.game().input().screenSize())),
          covers_(elevenControlCovers(journey)) {}

    /// Why the point does not show, if it does not: under a control or, when it must be `whole`, off the picture.
    std::optional<std::string> hidden(Vec3 point, bool whole) const {
        const Vec3 seen = lens_.toScreen(point);
        const Vec2 at{seen.x, seen.y};
        const Vec2 to = picture_.origin + picture_.size;
        const bool inside =
            seen.z > 0 && at.x >= picture_.origin.x && at.y >= picture_.origin.y && at.x <= to.x && at.y <= to.y;
        if (whole && !inside) {
            return fmt::format("off the picture at {:.0f}, {:.0f}", at.x, at.y);
        }
        if (seen.z > 0 && std::ranges::any_of(covers_, [&at](const ui::PixelRect& c) { return c.contains(at); })) {
            return fmt::format("under a control at {:.0f}, {:.0f}", at.x, at.y);
        }
        return std::nullopt;
    }

private:
    const Camera& lens_;
    Letterbox picture_;
    std::vector<ui::PixelRect> covers_;
};

/// The goal's frame at one end: its posts' feet and tops, and the back of its net at the turf.
std::vector<Vec3> goalFrame(float line) {
    std::vector<Vec3> points;
    for (const float x : {-3.66F, 3.66F}) {
        points.insert(points.end(),
                      {Vec3{x, 0, line}, Vec3{x, 2.44F, line}, Vec3{x, 0, line + std::copysign(2.0F, line)}});
    }
    return points;
}

constexpr std::pair<int, int> everyWindow[] = {{1104, 621}, {1280, 720}, {1920, 1080},
                                               {1024, 768}, {1366, 768}, {720, 1280}};

// A keeper who holds the ball anywhere along the edge of his area, the far side of it too, where his goal stands
// nearest the camera and lowest on the screen: the goal's whole frame, its mouth and the back of its net, shows
// within the picture clear of the stick, its note and the buttons, and so do both keepers and the ball, in windows
// of every shape.
TEST(ElevenBall, AKeeperHoldingTheBallLeavesHisGoalInSight) {
    const std::array<Vec2, 6> spots{Vec2{-16, -46}, Vec2{-16, -40}, Vec2{0, -37},
                                    Vec2{16, -46},  Vec2{-16, 46},  Vec2{0, 38}};
    for (const auto& [width, height] : everyWindow) {
        for (const Vec2& spot : spots) {
            ElevenBall match(Driver::Settings{.width = width, .height = height});
            const std::string_view name = spot.y < 0 ? "home keeper" : "away keeper";
            auto& keeper = match.journey.find(name).get<GoalKeeper_Script>();
            keeper.timeToSacar = 4;
            match.sphere->owner = nullptr;
            match.journey.place(name, {spot.x, 0, spot.y});
            match.journey.place("Ball", {spot.x, 0.2F, spot.y - std::copysign(1.0F, spot.y)});
            for (int frame = 0; frame < 120 && !keeper.holds(); ++frame) {
                match.journey.runFrames(1);
            }
            ASSERT_TRUE(keeper.holds()) << name << " at " << spot.x << ", " << spot.y;
            match.journey.wait(1.5F);
            const std::string where = fmt::format("{} holding at {}, {} in {}x{}", name, spot.x, spot.y, width, height);
            const Sight sight(match.journey);
            const auto check = [&](std::string_view what, Vec3 point, bool whole) {
                const std::optional<std::string> hidden = sight.hidden(point, whole);
                EXPECT_FALSE(hidden) << what << " " << hidden.value_or("") << ", " << where;
            };
            for (const Vec3& corner : goalFrame(std::copysign(52.0F, spot.y))) {
                check("the goal", corner, true);
            }
            check("the ball", match.at("ball"), true);
            for (const std::string_view each : {"home keeper", "away keeper"}) {
                check(each, match.at(each), false);
                check(each, match.at(each) + Vec3{0, 1.8F, 0}, false);
            }
        }
    }
}

/// A match in which home 9 winds up a shot with the ball at his feet at `ball`, running at the goal and leaning
/// with an arrow into a corner, the other side's men kept out of his way; the man, once the ring shows.
Object& windingUp(ElevenBall& match, Vec3 ball, Key lean) {
    for (Object* other : match.journey.scene().findAllByTag("OponentTeam")) {
        if (glm::length(other->position() - ball) < 15) {
            match.journey.place(other->name(), {other->position().x, 0, ball.z - 20});
        }
    }
    Object& man = match.journey.find("home 9");
    match.journey.place("home 9", ball - Vec3{0, Sphere::radius, Sphere::ahead});
    man.lookAt(man.position() + Vec3{0, 0, 1});
    man.get<Player_Script>().timeToBeSelectable = -1;
    match.sphere->owner = man;
    match.sphere->inputPlayer = man;
    match.journey.key(Key::right, true);
    match.journey.wait(0.3F);
    match.journey.key(Key::x, true);
    match.journey.wait(0.1F);
    match.journey.key(lean, true);
    match.journey.wait(0.5F);
    return man;
}

// While the player winds up a shot, from the edge of the area or from far out, in the middle or out on either side,
// aiming into either corner, the goal's whole mouth and the ring of the aim show within the picture and clear of the
// controls, and so do the ball and his man: he sees where it will go.
TEST(ElevenBall, AShotWoundUpFromFarShowsTheWholeGoalAndItsAim) {
    std::vector<std::pair<Vec3, Key>> windUps;
    for (const float out : {18.0F, 26.0F, 30.0F, 34.0F}) {
        for (const float x : {-12.0F, 2.0F, 12.0F}) {
            windUps.emplace_back(Vec3{x, Sphere::radius, 52 - out}, Key::up);
            windUps.emplace_back(Vec3{x, Sphere::radius, 52 - out}, Key::down);
        }
    }
    for (const auto& [width, height] : everyWindow) {
        for (const auto& [ball, lean] : windUps) {
            ElevenBall match(Driver::Settings{.width = width, .height = height});
            const Object& man = windingUp(match, ball, lean);
            const Object& ring = match.journey.find("shot aim");
            const std::string where = fmt::format("{} out at {}, leaning {}, {}x{}", 52 - ball.z, ball.x,
                                                  lean == Key::up ? "up" : "down", width, height);
            ASSERT_TRUE(ring.shown()) << where << ", the ball with "
                                      << (match.sphere->owner ? match.sphere->owner->name() : "nobody");
            const Sight sight(match.journey);
            const Vec3 across = match.journey.find("MainCamera").right();
            std::vector<std::pair<std::string_view, Vec3>> needed{{"the ball", match.at("ball")},
                                                                  {"his man", man.position()},
                                                                  {"the ring", ring.position() + across},
                                                                  {"the ring", ring.position() - across}};
            for (const float side : {-3.66F, 3.66F}) {
                needed.emplace_back("the goal mouth", Vec3{side, 0, 52});
                needed.emplace_back("the goal mouth", Vec3{side, 2.44F, 52});
            }
            for (const auto& [what, point] : needed) {
                const std::optional<std::string> hidden = sight.hidden(point, what != "his man");
                EXPECT_FALSE(hidden) << what << " " << hidden.value_or("") << ", " << where;
            }
        }
    }
}

// A keeper whom the last play left off his line, with the ball far away, walks back to it at once, and never
// farther out first: straight out from his goal and with his back to it, or out to one side.
TEST(ElevenBall, AKeeperLeftOffHisLineGoesBackToIt) {
    for (const Vec2& out : {Vec2{0, 8}, Vec2{5, 5}}) {
        ElevenBall match;
        auto& keeper = match.journey.find("home keeper").get<GoalKeeper_Script>();
        const Vec3 spot = keeper.initial_Position;
        match.journey.place("home keeper", spot + Vec3{out.x, 0, out.y});
        keeper.object().lookAt(Vec3{0, 0, 0});
        keeper.state = GoalKeeper_State::RESTING;
        match.sphere->owner = nullptr;
        match.journey.place("Ball", {0, 0.2F, 20});
        const float from = glm::length(out);
        bool back = false;
        for (int frame = 0; frame < 240 && !back; ++frame) {
            match.journey.runFrames(1);
            const Vec3 at = keeper.object().position() - spot;
            const float away = glm::length(Vec3{at.x, 0, at.z});
            ASSERT_LT(away, from + 0.3F) << "he walked farther out, from " << out.x << ", " << out.y;
            back = away < 1.5F;
        }
        EXPECT_TRUE(back) << "from " << out.x << ", " << out.y;
    }
}

// The ball put somewhere by hand is loose there, even when it was at a man's feet.
TEST(ElevenBall, ABallPlacedFromAMansFeetStaysWhereItWasPut) {
    ElevenBall match;
    Object& holder = match.journey.find("home 11");
    match.sphere->owner = holder;
    match.journey.wait(0.2F);
    ASSERT_LT(glm::length(match.at("ball") - holder.position()), 1) << "at his feet";
    match.journey.place("Ball", {0, 4.8F, -40});
    match.journey.wait(0.05F);
    EXPECT_NEAR(match.at("ball").z, -40, 0.5F);
    EXPECT_EQ(match.sphere->owner.get(), nullptr);
}

} // namespace
} // namespace chaman
