#include "penalty/goal_determine.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "platform/graphics/camera.h"
#include "support/journey.h"

#include <algorithm>

namespace chaman {
namespace {

enum class Way { touch, mouse, key };

const char* nameOf(Way way) {
    constexpr const char* names[] = {"touch", "mouse", "key"};
    return names[static_cast<int>(way)];
}

/// The user keeps goal: in the keeping practice from the start, in the match from its second kick, after a swipe.
void keeping(Journey& journey, std::string_view scene) {
    journey.load(scene);
    journey.runFrames(10);
    if (scene != "GameP") {
        return;
    }
    int verdicts = 0;
    GoalDetermine::shared(journey.game()).EventFinishShoot.subscribe(journey.scene().root(), [&verdicts](bool, Area) {
        ++verdicts;
    });
    const Vec3 aim = Camera::main(journey.scene())->toScreen({-3, 1, 0});
    const Vec2 to{aim.x, aim.y};
    const Vec2 from = to - Vec2{0, 140};
    journey.touch(1, Touch::Phase::began, from);
    journey.runFrames(1);
    journey.touch(1, Touch::Phase::moved, to);
    journey.runFrames(1);
    journey.touch(1, Touch::Phase::ended, to);
    for (int frame = 0; frame < 12 * 60 && verdicts == 0; ++frame) {
        journey.runFrames(1);
    }
    ASSERT_EQ(verdicts, 1);
    const GoalKeeperHorizontalFly& fly = *GoalKeeperHorizontalFly::shared(journey.game()).share;
    for (int frame = 0; frame < 5 * 60 && fly.IsAIControl(); ++frame) {
        journey.runFrames(1);
    }
    ASSERT_FALSE(fly.IsAIControl()) << "the user keeps the second kick";
    journey.runFrames(5);
}

/// Holds the button or the key of that side for half a second, well before the computer shoots.
void hold(Journey& journey, Way way, int side) {
    const Vec2 at = journey.where(side > 0 ? "keeper.right" : "keeper.left").centre();
    const Key key = side > 0 ? Key::right : Key::left;
    Input& input = journey.game().input();
    const auto press = [&](bool down) {
        switch (way) {
        case Way::touch:
            journey.touch(1, down ? Touch::Phase::began : Touch::Phase::ended, at);
            break;
        case Way::mouse:
            input.reportMouseMove(at);
            input.reportMouseButton(down);
            break;
        case Way::key:
            journey.key(key, down);
            break;
        }
    };
    press(true);
    journey.runFrames(30);
    press(false);
    journey.runFrames(2);
}

TEST(PenaltyKeeperSteps, EachArrowStepsTheKeeperItsWayAcrossTheScreenByFingerMouseAndKey) {
    for (const std::string_view scene : {"GameG", "GameP"}) {
        for (const Way way : {Way::touch, Way::mouse, Way::key}) {
            for (const int side : {-1, 1}) {
                Journey journey;
                keeping(journey, scene);
                const Object& keeper = journey.find("Keeper");
                const float before = journey.screenPoint(keeper)->x;
                hold(journey, way, side);
                const float moved = journey.screenPoint(keeper)->x - before;
                const std::string what = std::string(scene) + " by " + nameOf(way) + (side > 0 ? " right" : " left");
                EXPECT_GT(moved * static_cast<float>(side), 20) << what << " moved him " << moved << " pixels";
                // Let go, he stands.
                const float stopped = journey.screenPoint(keeper)->x;
                journey.runFrames(20);
                EXPECT_NEAR(journey.screenPoint(keeper)->x, stopped, 2) << what;
            }
        }
    }
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// One finger rests on the tuning card's slider while another steps the keeper: once that one lifts, he stands.
TEST(PenaltyKeeperSteps, HeStopsWhenTheStepFingerLiftsWhateverElseTouchesTheScreen) {
    Journey journey;
    keeping(journey, "GameG");
    journey.press("tuning.open");
    const Vec2 resting = journey.where("tuning.difficulty").centre();
    journey.touch(2, Touch::Phase::began, resting);
    journey.runFrames(1);
    const Vec2 step = journey.where("keeper.right").centre();
    journey.touch(1, Touch::Phase::began, step);
    journey.runFrames(10);
    journey.touch(1, Touch::Phase::ended, step);
    journey.runFrames(2);
    const Object& keeper = journey.find("Keeper");
    const float stopped = journey.screenPoint(keeper)->x;
    journey.runFrames(20);
    EXPECT_NEAR(journey.screenPoint(keeper)->x, stopped, 2);
    journey.touch(2, Touch::Phase::ended, resting);
    journey.runFrames(1);
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// The keeper stands between the posts: his screen point lies inside theirs with room for his shoulders.
bool betweenThePosts(Journey& journey) {
    const float keeper = journey.screenPoint(journey.find("Keeper"))->x;
    const float a = journey.screenPoint(journey.find("PostLeft"))->x;
    const float b = journey.screenPoint(journey.find("PostRight"))->x;
    return keeper > std::min(a, b) + 10 && keeper < std::max(a, b) - 10;
}

/// A tap is a step a player can see, a hold crosses half the goal in little over a second, and neither a long
/// hold, a save nor the slide after it takes him out past a post.
TEST(PenaltyKeeperSteps, HeStepsBriskAndStaysBetweenThePosts) {
    Journey journey;
    keeping(journey, "GameG");
    const Object& keeper = journey.find("Keeper");
    const float start = journey.screenPoint(keeper)->x;
    journey.press("keeper.right");
    journey.runFrames(30);
    const float tapped = journey.screenPoint(keeper)->x;
    EXPECT_GT(tapped - start, 30) << "a tap moved him " << tapped - start << " pixels";
    // From the middle to the post of the right side, some 3.3 m, in 1.2 s.
    const Vec2 right = journey.where("keeper.right").centre();
    journey.touch(1, Touch::Phase::began, right);
    bool inside = true;
    for (int frame = 0; frame < 72; ++frame) {
        journey.runFrames(1);
        inside = inside && betweenThePosts(journey);
    }
    const float held = journey.screenPoint(keeper)->x;
    EXPECT_GT(held - tapped, 250) << "1.2 s of holding moved him " << held - tapped << " pixels";
    // Held on past the post, through the shot, the save and the slide after it.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        journey.runFrames(1);
        inside = inside && betweenThePosts(journey);
    }
    journey.touch(1, Touch::Phase::ended, right);
    for (int frame = 0; frame < 4 * 60; ++frame) {
        journey.runFrames(1);
        inside = inside && betweenThePosts(journey);
    }
    EXPECT_TRUE(inside);
}

} // namespace
} // namespace chaman
