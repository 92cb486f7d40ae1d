#include "scenes/penalty/key_shot.h"

#include "art/theme.h"
#include "penalty/shoot_ai.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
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
/// Just before the goal line, so that the net's cords do not cut the ring.
constexpr float markerZ = -0.3F;
} // namespace

void KeyShot::onStart() {
    // A saffron ring that stands up facing the kicker, the size of a ball and a half.
    Object& ring = scene().add("KeyAim");
    ring.add<Renderer>(MeshBuilder().at(Vec3{0}, Vec3{90, 0, 0}).torus(0.28F, 0.05F).mesh(),
                       makeMaterial({.color = art::palette::saffron, .lit = false}));
    ring.hide();
    marker_ = ring;
}

void KeyShot::onUpdate() {
    const Input& keys = input();
    ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get();
    const Camera* camera = Camera::main(scene());
    const bool waiting = ball && camera && ball->userShoots() && ball->_isShooting && !ball->_isShoot;
    const int screenSide = (keys.held(Key::right) ? 1 : 0) - (keys.held(Key::left) ? 1 : 0);
    const bool high = keys.held(Key::up);
    Vec3 aim{0};
    if (waiting) {
        // The world's x that the screen's right stands for in this view.
        const float right = camera->object().right().x > 0 ? 1.0F : -1.0F;
        aim = {right * static_cast<float>(screenSide) * cornerX, high ? highY : lowY, 0};
    }
    if (marker_) {
        marker_->setShown(waiting && (screenSide != 0 || high));
        marker_->setPosition({aim.x, aim.y, markerZ});
    }
    if (!waiting || !keys.pressed(Key::space)) {
        return;
    }
    const Vec3 pixel = camera->toScreen(aim);
    ball->kickTowards({pixel.x, pixel.y});
    if (marker_) {
        marker_->hide();
    }
}

} // namespace chaman
