#pragma once

#include "penalty/camera_manager.h"
#include "penalty/drivers.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper.h"
#include "penalty/shoot_ai.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "scenes/scenes.h"

#include <cmath>
#include <stdexcept>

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

    /// A quick swipe from `from` to the point under `aim`, then, for a curved shot, the finger drawn sideways by
    /// `bend` pixels over the next frames.
    void swipe(Pointer pointer, Vec2 from, Vec3 aim, float bend = 0) {
        const Vec2 to = pixelOf(aim);
        press(pointer, Touch::Phase::began, from);
        frames(1);
        press(pointer, Touch::Phase::moved, to);
        frames(1);
        constexpr int bendFrames = 10;
        for (int step = 1; step <= bendFrames && bend != 0; ++step) {
            press(pointer, Touch::Phase::moved, to + Vec2{bend * static_cast<float>(step) / bendFrames, 0});
            frames(1);
        }
        press(pointer, Touch::Phase::ended, to + Vec2{bend, 0});
        frames(1);
    }

    /// Where the running camera shows an object, in pixels from the bottom left.
    Vec2 screenPoint(const Object& object) {
        const Vec3 pixel = Camera::main(*game.scene())->toScreen(object.position());
        return {pixel.x, pixel.y};
    }

    /// A point of a control as it lies on the screen, in pixels from the bottom left: `share` (0, 0) is its top
    /// left, (0.5, 0.5) its middle.
    Vec2 pointOn(std::string_view name, Vec2 share = Vec2{0.5F}) {
        const ui::Canvas& canvas = game.scene()->canvas();
        for (const ui::Placed& placed : canvas.layout()) {
            if (placed.object->name() == name) {
                const ui::Rect seen = placed.rect.intersection(placed.clip);
                return canvas.toPixels(seen.topLeft + seen.size * share);
            }
        }
        throw std::runtime_error("no control " + std::string(name) + " on the screen");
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
