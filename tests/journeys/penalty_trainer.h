#pragma once

#include "penalty/camera_manager.h"
#include "penalty/drivers.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper.h"
#include "penalty/shoot_ai.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "scenes/scenes.h"

#include <cmath>

namespace chaman {

/// A trainer scene with counters on its events and a finger or a mouse to swipe with.
struct Trainer {
    enum class Pointer { touch, mouse };

    Game game;
    int verdicts = 0;
    int goals = 0;
    int postHits = 0;
    int keeperHits = 0;
    Area area = Area::None; ///< Of the last verdict.

    explicit Trainer(std::string_view scene, std::vector<SceneRecipe> recipes = allScenes())
        : game(Game::Settings(std::move(recipes))) {
        game.requestScene(scene);
        game.changeScene();
        game.runFrame();
        Object& root = game.scene()->root();
        GoalDetermine::shared(game).EventFinishShoot.subscribe(root, [this](bool isGoal, Area where) {
            ++verdicts;
            goals += isGoal ? 1 : 0;
            area = where;
        });
        Shoot::shared(game).EventOnCollisionEnter.subscribe(
            root, [this](const Contact& contact) { postHits += contact.other.object().hasTag("Obstacle") ? 1 : 0; });
        GoalKeeper::shared(game).EventBallHitGK.subscribe(root, [this] { ++keeperHits; });
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.runFrame();
        }
    }
    Shoot& ball() { return *Shoot::shared(game).share; }
    Object& find(std::string_view name) { return *game.scene()->root().findDescendant(name); }

    /// A new turn with the ball on that spot.
    void spot(float x, float z) {
        ball().setBallPositionX(x);
        ball().setBallPositionZ(z);
        DemoShoot::shared(game).share->Reset(false);
        frames(2);
    }

    /// A shot that no finger made: the ball from `from` at that speed, judged as any other.
    void kick(Vec3 from, Vec3 velocity) {
        Body& body = *ball()._ball;
        body.object().setPosition(from);
        body.setVelocity(velocity);
        Shoot::shared(game).EventShoot.raise();
    }

    /// Where the shooter's camera shows a point of the world, in pixels from the bottom left of 1280 x 720.
    Vec2 pixelOf(Vec3 world) {
        const Object& eye = find("Camera");
        const Vec3 local = eye.toLocal(world);
        const float halfHeight = std::tan(glm::radians(15.0F));
        return {640 + 640 * local.x / local.z / (halfHeight * 16 / 9), 360 + 360 * local.y / local.z / halfHeight};
    }

    void press(Pointer pointer, Touch::Phase phase, Vec2 at) {
        Input& input = game.input();
        if (pointer == Pointer::touch) {
            input.reportTouch(1, phase, at);
            return;
        }
        input.reportMouseMove(at);
        if (phase == Touch::Phase::began) {
            input.reportMouseButton(true);
        } else if (phase == Touch::Phase::ended) {
            input.reportMouseButton(false);
        }
    }

    /// A brisk swipe from `from` to the point under `aim`, over a tenth of a second. For a curved shot the finger
    /// then rests, which kicks, and is drawn sideways by `bend` pixels over the next frames.
    void swipe(Pointer pointer, Vec2 from, Vec3 aim, float bend = 0) {
        const Vec2 to = pixelOf(aim);
        press(pointer, Touch::Phase::began, from);
        frames(1);
        constexpr int swipeFrames = 6;
        for (int step = 1; step <= swipeFrames; ++step) {
            press(pointer, Touch::Phase::moved, from + (to - from) * (static_cast<float>(step) / swipeFrames));
            frames(1);
        }
        constexpr int bendFrames = 10;
        if (bend != 0) {
            frames(static_cast<int>(Shoot::restSeconds * 60) + 1);
        }
        for (int step = 1; step <= bendFrames && bend != 0; ++step) {
            press(pointer, Touch::Phase::moved, to + Vec2{bend * static_cast<float>(step) / bendFrames, 0});
            frames(1);
        }
        press(pointer, Touch::Phase::ended, to + Vec2{bend, 0});
        frames(1);
    }

    /// Waits for the verdict of the shot in flight, slow motion included.
    bool verdict(int seconds = 10) {
        const int before = verdicts;
        for (int i = 0; i < seconds * 60 && verdicts == before; ++i) {
            game.runFrame();
        }
        return verdicts > before;
    }
};

} // namespace chaman
