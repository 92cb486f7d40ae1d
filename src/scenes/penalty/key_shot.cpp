/*
 * Turns held and tapped keys into an aim point, and that point into a kick. The aim is kept in
 * screen terms, x to the screen's right, and is mirrored into the world only when the ring is
 * placed or the ball is kicked. Each frame first settles whether the ball waits for the user, and
 * the keys do nothing unless it does.
 */
#include "scenes/penalty/key_shot.h"

#include "art/theme.h"
#include "penalty/shoot_ai.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

#include <algorithm>

namespace chaman {

namespace {
/// Just in front of the goal line, so that the net does not hide the ring.
constexpr float ringZ = -0.05F;

// Opposite keys together cancel to 0.
int towards(bool negative, bool positive) {
    return (positive ? 1 : 0) - (negative ? 1 : 0);
}
} // namespace

void KeyShot::onStart() {
    Shoot::shared(game()).EventDidPrepareNewTurn.subscribe(*this, [this] {
        aim_ = start;
        aimed_ = false;
    });
}

void KeyShot::moveAim() {
    const Input& keys = input();
    const int across = towards(keys.held(Key::left), keys.held(Key::right));
    const int up = towards(keys.held(Key::down), keys.held(Key::up));
    const int tappedAcross = towards(keys.pressed(Key::left), keys.pressed(Key::right));
    const int tappedUp = towards(keys.pressed(Key::down), keys.pressed(Key::up));
    if (across == 0 && up == 0 && tappedAcross == 0 && tappedUp == 0) {
        return;
    }
    // Reached only when some key moves the aim, so the ring stays hidden until then.
    aimed_ = true;
    const float held = pace * clock().delta();
    // A tap and a hold add up: from 0, one tap and half a second's hold give 0.35 + 1.25 = 1.6,
    // and the clamp stops the sum at 2.8.
    aim_.x = std::clamp(aim_.x + step * static_cast<float>(tappedAcross) + held * static_cast<float>(across), -widest,
                        widest);
    aim_.y = std::clamp(aim_.y + step * static_cast<float>(tappedUp) + held * static_cast<float>(up), lowest, highest);
}

void KeyShot::onUpdate() {
    ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get();
    const Camera* camera = Camera::main(scene());
    const bool waiting = ball && camera && ball->userShoots() && !ball->_isShoot && ball->_isShooting;
    if (waiting) {
        moveAim();
    }
    // The world's x that the screen's right stands for in this view.
    const float right = camera && camera->object().right().x < 0 ? -1.0F : 1.0F;
    // Seen from behind the goal, right is -1, so an aim of 1 to the screen's right lies at world x
    // -1.
    const Vec3 aim{right * aim_.x, aim_.y, ringZ};
    if (marker_) {
        marker_->setShown(waiting && aimed_);
        marker_->setPosition(aim);
    }
    // Space works before any arrow is pressed and then kicks at the starting aim. The camera needs
    // no check here because waiting already includes it.
    if (waiting && input().pressed(Key::space)) {
        const Vec3 pixel = camera->toScreen({aim.x, aim.y, 0});
        ball->kickTowards({pixel.x, pixel.y});
    }
}

void addKeyShot(Scene& scene) {
    Object& ring = scene.add("KeyAim");
    MeshBuilder mesh;
    mesh.color(art::palette::saffron).at({0, 0, 0}, {90, 0, 0}).torus(0.3F, 0.06F);
    mesh.color(white).at({0, 0, 0}).disc(0.07F);
    ring.add<Renderer>(mesh.mesh(), Material{.lit = false, .twoSided = true});
    ring.hide();
    scene.add("KeyShot").add<KeyShot>(ring);
}

} // namespace chaman
