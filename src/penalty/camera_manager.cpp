/*
 * Moves the main camera through a turn: `reset()` puts it behind the ball, facing the goal's
 * middle, and the shot event sends it gliding after the ball while it keeps looking at it.
 * `_isCameraMoving` allows one such glide until the next reset. The back camera is placed in the
 * same reset, on the far side of the goal. The intro is a separate flight along a curve, framed by
 * a begin and an end event.
 */
#include "penalty/camera_manager.h"

#include "penalty/shoot.h"
#include "penalty/smooth_look_at.h"
#include "platform/animation/bezier.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"

#include <array>
#include <cmath>
#include <utility>

namespace chaman {

namespace {
constexpr float pitchDown = 6;
constexpr float backCameraDistance = 10;
constexpr float backCameraAside = 1.4F;
constexpr float backCameraAim = 1.1F;
constexpr float followSeconds = 3;
constexpr float introSeconds = 6;
constexpr Vec3 introStart{0, 1.5F, -60};
constexpr float introArcHeight = 6;
} // namespace

CameraManager::Shared& CameraManager::shared(Game& game) {
    return game.state<Shared>();
}

void CameraManager::onCreate() {
    shared(game()).share = this;
    if (s._cameraMain) {
        _cameraMainComponent = s._cameraMain->find<Camera>();
    }
}

void CameraManager::onStart() {
    updateCameraFOV();
    // Subscribing needs only the shared state, so it does not matter whether the ball's own
    // component is there yet.
    Shoot::shared(game()).EventShoot.subscribe(*this, [this] { eventShoot(); });
}

void CameraManager::setLookTarget(Object* target) {
    if (s._cameraMain) {
        if (auto* look = s._cameraMain->find<SmoothLookAt>()) {
            look->target = target;
        }
    }
}

void CameraManager::reset() {
    // The glide and the look target must go before the camera is placed; left running, they would
    // pull it away from its new position.
    _tweenCamera.kill();
    setLookTarget(nullptr);
    _isCameraMoving = false;
    updateCameraFOV();
    resetPosition();
    // Raised last, so that listeners find the cameras already in place.
    shared(game()).EventReset.raise();
}

void CameraManager::updateCameraFOV() {
    const Vec2 screen = input().screenSize();
    // A square screen counts as landscape. The shape is read at the start and on each reset, so a
    // rotated screen takes effect with the next turn.
    const float fov = screen.y > screen.x ? FOVportrait_ : FOVlandscape_;
    for (const Ref<Camera>& camera : s._camerasMain) {
        // An orthographic lens is left alone, since a field of view means nothing to it.
        if (camera && !camera->lens.orthographic) {
            camera->lens.fieldOfView = fov;
        }
    }
}

void CameraManager::resetPosition() {
    const Shoot* ball = Shoot::shared(game()).share.get();
    if (!ball || !ball->_ball || !s._cameraMain) {
        return;
    }
    const Vec3 b = ball->_ball->object().position();
    const Vec3 d = normalized(-b);
    // The angle about the vertical axis from the ball to the origin, the goal's middle. Only the
    // ratio of x to z counts, so the ball's height does not alter it.
    const float heading = std::atan2(d.x, d.z);
    const float behind = s.cameraMainDistanceToBall;
    // The default distance is negative, which puts the camera behind the ball: from a ball at (0,
    // 0, -11) the heading is 0 and the camera stands at (0, 1.7, -16).
    s._cameraMain->setPosition({b.x + behind * std::sin(heading), s.cameraMainY, b.z + behind * std::cos(heading)});
    s._cameraMain->setRotation(euler({pitchDown, glm::degrees(heading), 0}));
    if (s._cameraBack) {
        // A little aside from the line through the goal's middle, so that the keeper in front does not hide the ball.
        const Vec3 aside{std::cos(heading), 0, -std::sin(heading)};
        // For the same ball the heading of 0 gives (0, 1, 10) plus 1.4 along x, that is (1.4, 1,
        // 10). The rotation below reads this position, so it has to be set first.
        s._cameraBack->setPosition(
            Vec3{backCameraDistance * std::sin(heading), s.yBackCamera, backCameraDistance * std::cos(heading)} +
            aside * backCameraAside);
        // Turned to the goal's middle, which keeps the whole goal in the picture wherever the ball stands; the ball
        // shows beyond it, clear of the keeper.
        s._cameraBack->setRotation(lookRotation(Vec3{0, backCameraAim, 0} - s._cameraBack->position()));
    }
}

void CameraManager::MoveCameraWhenShoot() {
    if (_isCameraMoving || !s._cameraMain) {
        return;
    }
    const Shoot* ball = Shoot::shared(game()).share.get();
    if (!ball || !ball->_ball) {
        return;
    }
    // Stays set after the glide ends; only `reset()` clears it.
    _isCameraMoving = true;
    setLookTarget(&ball->_ball->object());
    const Vec3 b = ball->_ball->object().position();
    // The destination is fixed at the kick, and only the look target follows the flight. With the
    // default settings a ball at (0, 0, -11) sends the camera to (0, 5, -8.8).
    _tweenCamera = tweenerOf(object()).move(*s._cameraMain, {b.x * s.testXZ, s.testY, b.z * s.testXZ}, followSeconds);
}

void CameraManager::introMovement(Action callback, Object& target) {
    shared(game()).EventBeginIntroMovement.raise();
    if (!s._cameraMain) {
        return;
    }
    Object& camera = *s._cameraMain;
    const Vec3 end = target.position();
    // The curve's control point lies halfway between start and end, but raised to 6: with an end
    // at (0, 1.7, -16) it is (0, 6, -38).
    Vec3 middle = (introStart + end) / 2.0F;
    middle.y = introArcHeight;
    const std::array<Vec3, 3> path{introStart, middle, end};
    camera.setLocalRotation(noRotation);
    camera.setPosition(introStart);
    // Read after the local rotation is cleared, so that the blend starts from that pose and not
    // from the camera's earlier one.
    const Quat from = camera.rotation();
    const Quat to = target.rotation();
    tweenerOf(object()).start({.duration = introSeconds,
                               .ease = Ease::inOutQuad,
                               .onUpdate =
                                   [place = Ref<Object>(camera), path, from, to](float t) {
                                       // The camera may be destroyed during the six seconds; the
                                       // reference then turns empty and the step does nothing.
                                       if (place) {
                                           place->setPosition(bezierPoint(path, t));
                                           place->setRotation(glm::slerp(from, to, t));
                                       }
                                   },
                               .onComplete =
                                   [this, callback = std::move(callback)] {
                                       // The callback may be empty. It runs before the end event,
                                       // so listeners see whatever it has changed.
                                       if (callback) {
                                           callback();
                                       }
                                       shared(game()).EventEndIntroMovement.raise();
                                   }});
}

void CameraManager::turnOn() {
    if (s._cameraMain) {
        s._cameraMain->show();
    }
}

void CameraManager::turnOff() {
    if (s._cameraMain) {
        s._cameraMain->hide();
    }
}

} // namespace chaman
