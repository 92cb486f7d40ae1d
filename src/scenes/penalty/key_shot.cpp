#include "scenes/penalty/key_shot.h"

#include "penalty/shoot_ai.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace chaman {

namespace {
/// Inside the posts and under the bar, with a ball's width to spare.
constexpr float cornerX = 2.6F;
constexpr float lowY = 0.8F;
constexpr float highY = 1.9F;
} // namespace

void KeyShot::onUpdate() {
    const Input& keys = input();
    if (!keys.pressed(Key::space)) {
        return;
    }
    ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get();
    const Camera* camera = Camera::main(scene());
    if (!ball || !camera || !ball->userShoots()) {
        return;
    }
    const int screenSide = (keys.held(Key::right) ? 1 : 0) - (keys.held(Key::left) ? 1 : 0);
    // The world's x that the screen's right stands for in this view.
    const float right = camera->object().right().x > 0 ? 1.0F : -1.0F;
    const bool high = keys.held(Key::up);
    const Vec3 aim{right * static_cast<float>(screenSide) * cornerX, high ? highY : lowY, 0};
    const Vec3 pixel = camera->toScreen(aim);
    ball->kickTowards({pixel.x, pixel.y});
}

} // namespace chaman
