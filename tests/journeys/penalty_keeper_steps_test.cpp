#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty_trainer.h"

#include <gtest/gtest.h>

namespace chaman {
namespace {

enum class Way { touch, mouse, key };

const char* nameOf(Way way) {
    constexpr const char* names[] = {"touch", "mouse", "key"};
    return names[static_cast<int>(way)];
}

/// The user keeps goal: in the keeping practice from the start, in the match from its second kick.
void keeping(Trainer& trainer, std::string_view scene) {
    trainer.frames(10);
    if (scene == "GameP") {
        const Vec3 aim{-3, 1, 0};
        trainer.swipe(Trainer::Pointer::touch, trainer.pixelOf(aim) - Vec2{0, 140}, aim);
        EXPECT_TRUE(trainer.verdict());
        const GoalKeeperHorizontalFly& fly = *GoalKeeperHorizontalFly::shared(trainer.game).share;
        for (int i = 0; i < 5 * 60 && fly.IsAIControl(); ++i) {
            trainer.frames(1);
        }
        EXPECT_FALSE(fly.IsAIControl()) << "the user keeps the second kick";
        trainer.frames(5);
    }
}

/// Holds the button or the key of that side for half a second, well before the computer shoots.
void hold(Trainer& trainer, Way way, int side) {
    const char* button = side > 0 ? "keeper.right" : "keeper.left";
    const Vec2 at = trainer.pointOn(button);
    if (way == Way::key) {
        trainer.game.input().reportKey(side > 0 ? Key::right : Key::left, true);
    } else {
        trainer.press(way == Way::touch ? Trainer::Pointer::touch : Trainer::Pointer::mouse, Touch::Phase::began, at);
    }
    trainer.frames(30);
    if (way == Way::key) {
        trainer.game.input().reportKey(side > 0 ? Key::right : Key::left, false);
    } else {
        trainer.press(way == Way::touch ? Trainer::Pointer::touch : Trainer::Pointer::mouse, Touch::Phase::ended, at);
    }
    trainer.frames(2);
}

TEST(PenaltyKeeperSteps, EachArrowStepsTheKeeperItsWayAcrossTheScreenByFingerMouseAndKey) {
    for (const std::string_view scene : {"GameG", "GameP"}) {
        for (const Way way : {Way::touch, Way::mouse, Way::key}) {
            for (const int side : {-1, 1}) {
                Trainer trainer(scene);
                keeping(trainer, scene);
                const Object& keeper = trainer.find("Keeper");
                const float before = trainer.screenPoint(keeper).x;
                hold(trainer, way, side);
                const float moved = trainer.screenPoint(keeper).x - before;
                const std::string what = std::string(scene) + " by " + nameOf(way) + (side > 0 ? " right" : " left");
                EXPECT_GT(moved * static_cast<float>(side), 20) << what << " moved him " << moved << " pixels";
                // Let go, he stands.
                const float stopped = trainer.screenPoint(keeper).x;
                trainer.frames(20);
                EXPECT_NEAR(trainer.screenPoint(keeper).x, stopped, 2) << what;
            }
        }
    }
}

} // namespace
} // namespace chaman
