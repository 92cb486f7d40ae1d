#include "support/journey.h"

#include "penalty/drivers.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/shoot.h"
#include "penalty/switch_camera.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "shared/teams.h"

#include <algorithm>
#include <string>
#include <vector>

namespace chaman {
namespace {

/// Whether any text on screen contains `part`.
bool showsPart(Journey& journey, std::string_view part) {
    const std::vector<std::string> all = journey.labels();
    return std::any_of(all.begin(), all.end(),
                       [part](const std::string& label) { return label.find(part) != std::string::npos; });
}

/// The ball on its spot is where a swipe starts: no button or card may lie over it or just around it.
TEST(PenaltyScreens, NoControlCoversTheBallOnTheSpotAtEitherSize) {
    for (const int height : {720, 1080}) {
        const std::string size = std::to_string(height) + "p";
        for (const char* sceneName : {"GameS", "GameP", "GameW"}) {
            Journey journey({.width = height * 16 / 9, .height = height});
            journey.load(sceneName);
            journey.wait(0.5F);
            Scene& scene = journey.scene();
            const Camera* camera = Camera::main(scene);
            ASSERT_NE(camera, nullptr);
            const Vec3 ball = journey.find("Ball").position();
            const Vec3 centre = camera->toScreen(ball);
            const float radius = camera->toScreen(ball + Vec3{0, 0.145F, 0}).y - centre.y;
            ASSERT_GT(radius, 4) << sceneName << " at " << size << ": the ball is in sight";
            for (const Vec2& offset : {Vec2{0, 0}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
                const Vec2 pixel = Vec2{centre.x, centre.y} + offset * (1.5F * radius);
                EXPECT_FALSE(scene.canvas().blocks(pixel))
                    << sceneName << " at " << size << ": something covers the ball near " << pixel.x << ", " << pixel.y;
            }
        }
    }
}

/// From behind the goal the whole goal stays in the picture wherever the ball stands, the keeper is solid, and the
/// ball on its spot shows beside him rather than behind him.
TEST(PenaltyScreens, TheKeepersViewShowsTheWholeGoalAndTheBallPastASolidKeeper) {
    for (const int height : {720, 1080}) {
        for (const Vec2& spot : {Vec2{0, -20}, Vec2{-14, -17}, Vec2{14, -28}, Vec2{-6, -30}, Vec2{9, -19}}) {
            Journey journey({.width = height * 16 / 9, .height = height});
            journey.load("GameG");
            journey.wait(0.2F);
            Shoot& ball = *Shoot::shared(journey.game()).share;
            ball.setBallPositionX(spot.x);
            ball.setBallPositionZ(spot.y);
            DemoShoot::shared(journey.game()).share->Reset(false);
            journey.runFrames(30);
            const std::string where =
                std::to_string(height) + "p, spot " + std::to_string(spot.x) + ", " + std::to_string(spot.y);
            const float width = static_cast<float>(height) * 16 / 9;
            for (const char* post : {"PostLeft", "PostRight"}) {
                const Vec2 at = *journey.screenPoint(journey.find(post));
                EXPECT_GT(at.x, 0) << where << ": " << post;
                EXPECT_LT(at.x, width) << where << ": " << post;
            }
            const Vec2 ballAt = *journey.screenPoint(journey.find("Ball"));
            const Vec2 keeperAt = *journey.screenPoint(journey.find("Keeper"));
            EXPECT_GT(ballAt.y, 0) << where;
            EXPECT_GT(std::abs(ballAt.x - keeperAt.x), 0.1F * static_cast<float>(height)) << where << ": behind him";
            const SwitchCamera::Settings& view = SwitchCamera::shared(journey.game()).share->s;
            for (const MaterialPtr& material : {view._matGK1, view._matGK2, view._matGK3}) {
                EXPECT_EQ(material->blend, Blend::opaque) << where;
                EXPECT_FLOAT_EQ(material->color.a, 1) << where;
            }
        }
    }
}

struct Wording {
    const char* scene;
    std::vector<std::string> parts;
};

/// Every practice tells a new player what to do, with the mouse as well as a finger, what its numbers count and, in
/// the match, whose they are.
TEST(PenaltyScreens, EachPracticeSaysHowToPlayAndWhatItsNumbersCount) {
    const std::vector<Wording> table{
        // The keys' way is the same words wherever the user shoots.
        {"GameS",
         {"انگشت یا موس", "از توپ تا دروازه", "یا با جهت\u200cها نشانه بگیر و کلید فاصله را بزن", "همین\u200cجا"}},
        {"GameG", {"دکمه‌ها یا کلیدهای چپ و راست"}},
        {"GameP",
         {"دور", "از 5", "انگشت یا موس", "یا با جهت\u200cها نشانه بگیر و کلید فاصله را بزن", "شما", "رایانه",
          std::string(TrainerClubNames.at(1)->label), std::string(TrainerClubNames.at(2)->label)}},
        {"GameW",
         {"هم شوت می‌زند و هم دروازه را می‌گیرد", "شوت‌زن",
          "دروازه‌بان", std::string(TrainerClubNames.at(1)->label),
          std::string(TrainerClubNames.at(2)->label)}},
    };
    for (const Wording& row : table) {
        Journey journey;
        journey.load(row.scene);
        for (const std::string& part : row.parts) {
            EXPECT_TRUE(showsPart(journey, part)) << row.scene << " does not say " << part;
        }
    }
}

/// In the match the hint follows the turn: shoot while the computer keeps, keep while it shoots.
TEST(PenaltyScreens, TheMatchHintFollowsWhoShoots) {
    Journey journey;
    journey.load("GameP");
    journey.wait(0.5F);
    EXPECT_TRUE(showsPart(journey, "نوبت توست"));
    int verdicts = 0;
    GoalDetermine::shared(journey.game()).EventFinishShoot.subscribe(journey.scene().root(), [&verdicts](bool, Area) {
        ++verdicts;
    });
    const Vec2 from{640, 120};
    journey.touch(1, Touch::Phase::began, from);
    journey.runFrames(1);
    for (int step = 1; step <= 4; ++step) {
        journey.touch(1, Touch::Phase::moved, from + Vec2{0, 75.0F * static_cast<float>(step)});
        journey.runFrames(1);
    }
    journey.touch(1, Touch::Phase::ended, from + Vec2{0, 300});
    for (int frame = 0; frame < 12 * 60 && verdicts == 0; ++frame) {
        journey.runFrames(1);
    }
    ASSERT_EQ(verdicts, 1) << "the user's kick got its verdict";
    journey.wait(3);
    ASSERT_FALSE(GoalKeeperHorizontalFly::shared(journey.game()).share->IsAIControl()) << "the user keeps now";
    EXPECT_TRUE(showsPart(journey, "نوبت رایانه"));
    EXPECT_FALSE(showsPart(journey, "نوبت توست"));
    EXPECT_TRUE(journey.canPress("keeper.left"));
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// The shooting practice's heading says how to shoot and that a finger bends the ball in flight, and its letters
/// stand whole clear of the toggles and the exit in a window of any common shape.
TEST(PenaltyScreens, TheShootingHeadingReadsWholeBesideTheTogglesAtEverySize) {
    for (const auto& [width, height] : {std::pair{1104, 621}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        Journey journey({.width = width, .height = height});
        journey.load("GameS");
        journey.wait(0.3F);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        std::vector<ScreenRect> controls{journey.where("shoot.wall"), journey.where("shoot.random"),
                                         journey.where("exit")};
        std::vector<ScreenRect> heading;
        for (const ShownText& shown : journey.shownTexts()) {
            if (shown.text == "دیوار" || shown.text == "جای تصادفی") {
                controls.push_back(shown.rect);
            }
            if (shown.text.find("نشانه بگیر") != std::string::npos ||
                shown.text.find("پیچ بخورد") != std::string::npos) {
                heading.push_back(shown.rect);
            }
        }
        ASSERT_EQ(heading.size(), 2U) << size << ": how to shoot and how to bend";
        for (const ScreenRect& line : heading) {
            EXPECT_GE(line.x, 0) << size;
            EXPECT_LE(line.x + line.width, static_cast<float>(width)) << size;
            for (const ScreenRect& control : controls) {
                EXPECT_FALSE(line.overlaps(control)) << size << ": the heading runs under a control at " << control.x;
            }
        }
    }
}

} // namespace
} // namespace chaman
