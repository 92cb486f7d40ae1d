#include "penalty/shoot.h"

#include "penalty/camera_manager.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/trail.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace chaman {

namespace {
constexpr float physicsStep = 0.008F;
constexpr float longestFrame = 0.2F;
constexpr float ballHeight = 0.16F;
constexpr float shadowHeight = 0.015F;
constexpr float rayLength = 100;
constexpr float trailSeconds = 1;
constexpr float trailGap = 0.1F;
/// minDistance is 100 pixels on a screen this high.
constexpr float referenceHeight = 960;
constexpr float degreesPerRadian = 57.29578F;
/// Below this drag a second the air is taken as still.
constexpr float dragless = 1e-4F;
/// The shortest way forward that a kick may have to its aim, in metres.
constexpr float minimumReach = 0.5F;

/// How far a unit of speed carries a body in `seconds` when its speed falls by e^-drag a second.
float travelled(float drag, float seconds) {
    return drag > dragless ? (1 - std::exp(-drag * seconds)) / drag : seconds;
}

/// Where the ray under the finger crosses the goal line's plane, the ball's height at the least. A finger on the grass
/// short of the goal aims along the ground, through the point under it, to the line. None when the ray never heads
/// for the goal.
std::optional<Vec3> aimOf(const Ray& ray, Vec3 ball) {
    if (ray.direction.z < 1e-3F) {
        return std::nullopt;
    }
    const Vec3 onLine = ray.at(-ray.origin.z / ray.direction.z);
    if (onLine.y >= ballHeight || ray.direction.y >= 0) {
        return Vec3{onLine.x, std::max(onLine.y, ballHeight), 0};
    }
    const Vec3 onGrass = ray.at(-ray.origin.y / ray.direction.y);
    const Vec2 way{onGrass.x - ball.x, onGrass.z - ball.z};
    if (way.y < 1e-3F) {
        return std::nullopt;
    }
    return Vec3{ball.x + way.x * -ball.z / way.y, ballHeight, 0};
}
} // namespace

Shoot::Shared& Shoot::shared(Game& game) {
    return game.state<Shared>();
}

std::string_view tagOf(const Collider& collider) {
    const std::string& own = collider.object().tag();
    if (own.empty()) {
        if (const Body* body = collider.body()) {
            return body->object().tag();
        }
    }
    return own;
}

Shoot::Shoot(const Settings& settings)
    : _ballControlLimit(settings._ballControlLimit), _ballTarget(settings._ballTarget), _ball(settings._ball),
      factorLeftRightMultiply(settings.factorLeftRightMultiply), _ballShadow(settings._ballShadow),
      _speedMin(settings._speedMin), _speedMax(settings._speedMax), _distanceMinZ(settings._distanceMinZ),
      _enableTouch(settings._enableTouch), _isInTutorial(settings._isInTutorial), _effect(settings._effect) {}

void Shoot::onCreate() {
    shared(game()).share = this;
    _cachedTrans = object();
    _isShooting = true;
    if (!_ball) {
        _ball = object().find<Body>();
    }
    _ballParent = object().parent();
    _distanceMaxZ = 30;
    _distanceMinX = -15;
    _distanceMaxX = 15;
}

void Shoot::onStart() {
    if (CameraManager* cameras = CameraManager::shared(game()).share.get()) {
        _mainCam = cameras->_cameraMainComponent;
    }
    clock().setMaxDelta(longestFrame);
    clock().setStep(physicsStep);
    calculateFactors();
    shared(game()).EventChangeBallLimit.raise(_ballControlLimit);
    reset();
    if (CameraManager* cameras = CameraManager::shared(game()).share.get()) {
        cameras->reset();
    }
    if (GoalKeeper* keeper = GoalKeeper::shared(game()).share.get()) {
        keeper->reset();
    }
    GoalDetermine::shared(game()).EventFinishShoot.subscribe(
        *this, [this](bool isGoal, Area area) { goalEvent(isGoal, area); });
}

void Shoot::reset() {
    const float x = random().real(_distanceMinX, _distanceMaxX);
    const float z = random().real(_distanceMinZ, _distanceMaxZ);
    reset(-x, -z);
}

void Shoot::reset(float x, float z) {
    log().write(fmt::format("Reset Ball Pos, x = {}, z = {}", x, z));
    if (_effect) {
        _effect->setLength(0);
        after(trailGap, [this] { enableEffect(); });
    }
    Shared& events = shared(game());
    _ballPostitionX = x;
    events.EventChangeBallX.raise(x);
    _ballPostitionZ = z;
    events.EventChangeBallZ.raise(z);
    _isShoot = false;
    _canControlBall = true;
    _isShooting = true;
    _ball->setVelocity(Vec3{0});
    _ball->setAngularVelocity(Vec3{0});
    object().setLocalRotation(noRotation);
    const Vec3 n = normalized(Vec3{-x, 0, -z});
    if (_ballParent) {
        _ballParent->setLocalEuler({0, std::atan2(n.z, n.x) * -degreesPerRadian + 90, 0});
    }
    object().setPosition({x, ballHeight, z});
    if (_ballTarget) {
        const Vec3 marker = _ballTarget->position();
        _ballTarget->setPosition({0, marker.y, marker.z});
    }
    // The speed that the player set stays for every spot; else it grows with the distance.
    if (!_speedChosen) {
        const float distance = std::abs(_ballParent ? _ballParent->toLocal(object().position()).z : z);
        _zVelocity = lerp(_speedMin, _speedMax, (distance - _distanceMinZ) / (_distanceMaxZ - _distanceMinZ));
    }
    events.EventChangeSpeedZ.raise(_zVelocity);
    events.EventDidPrepareNewTurn.raise();
}

void Shoot::goalEvent(bool /*isGoal*/, Area /*area*/) {
    _isShooting = false;
    _canControlBall = false;
}

void Shoot::calculateFactors() {
    const Vec2 screen = input().screenSize();
    screenHeight = screen.y;
    screenWidth = screen.x;
    orientation = screenHeight > screenWidth ? "Portrait" : "LandscapeLeft";
    factorLeftRight = factorLeftRightConstant / screenWidth;
    factorUp = factorUpConstant / screenHeight;
    factorDown = factorDownConstant / screenHeight;
    minDistance = screenHeight * 100 / referenceHeight;
    log().write(fmt::format("Orientation : {}\t Screen height = {}\t Screen width = {}\t factorUp = {}\t factorDown = "
                            "{}\t factorLeftRight = {}\t minDistance = {}",
                            orientation, screenHeight, screenWidth, factorUp, factorDown, factorLeftRight,
                            minDistance));
}

void Shoot::mouseBegin(Vec3 pos) {
    _curPos = _prePos = beginPos = pos;
    _swipeBegan = _lastMoved = clock().frames();
}

void Shoot::mouseMove(Vec3 pos) {
    if (glm::length(pos - _curPos) < 1e-5F) {
        // A finger that rests at the swipe's end kicks, and may go on to bend the ball.
        const auto rested = static_cast<float>(clock().frames() - _lastMoved) * Clock::frameLength;
        if (!_isShoot && rested >= restSeconds) {
            kickSwipe();
        }
        return;
    }
    _prePos = _curPos;
    _curPos = pos;
    if (!_isShoot) {
        _lastMoved = clock().frames();
    } else {
        afterTouch();
    }
}

void Shoot::mouseEnd() {
    if (!_isShoot) {
        kickSwipe();
    }
}

void Shoot::kickSwipe() {
    const Vec3 swipe = _curPos - beginPos;
    const auto seconds = static_cast<float>(std::max(1L, _lastMoved - _swipeBegan)) * Clock::frameLength;
    launch(swipe, swipeSpeed(swipe, seconds));
}

float Shoot::swipeSpeed(Vec3 swipe, float seconds) const {
    const float pace = glm::length(swipe) / std::max(seconds, Clock::frameLength) / std::max(screenHeight, 1.0F);
    const float share = lerp(softestShare, hardestShare, (pace - softestPace) / (hardestPace - softestPace));
    // A speed set on the card is the speed flown; else the swipe's pace picks one about the turn's.
    if (_speedChosen) {
        return _zVelocity;
    }
    return std::clamp(_zVelocity * share, _speedMin, _speedMax);
}

void Shoot::kickTowards(Vec2 pixel) {
    if (!_isShooting || !_enableTouch || _isInTutorial || _isShoot || _swipeId) {
        return;
    }
    // As a swipe of twice the shortest that counts, ending at that pixel.
    const Vec3 swipe{0, 2 * minDistance, 0};
    _curPos = _prePos = Vec3{pixel, 0};
    beginPos = _curPos - swipe;
    launch(swipe, _zVelocity);
}

void Shoot::launch(Vec3 swipe, float speed) {
    if (swipe.y <= 0 || glm::length(swipe) < minDistance || !_mainCam || speed <= 0) {
        return;
    }
    // The finger must have left the ball.
    const Ray ray = _mainCam->rayThrough(Vec2{_curPos});
    const auto hit = scene().physics().castRay(ray, rayLength);
    if (hit && tagOf(*hit->collider) == "Ball") {
        return;
    }
    const auto aim = aimOf(ray, object().position());
    if (!aim) {
        return;
    }
    // The kick that takes the ball from its spot to the aim, forward at `speed`, through the air's drag.
    const Vec3 way = toShotFrame(*aim - object().position());
    if (way.z < minimumReach) {
        return;
    }
    const float seconds = way.z / speed;
    const float drag = _ball->settings().drag;
    const float fall = -scene().physics().gravity().y;
    const float side = way.x / travelled(drag, seconds);
    const float lift = drag > dragless ? (way.y + fall * seconds / drag) / travelled(drag, seconds) - fall / drag
                                       : way.y / seconds + fall * seconds / 2;
    if (glm::degrees(std::atan2(std::abs(side), speed)) > widestAim) {
        return;
    }
    _isShoot = true;
    _kickSpeed = speed;
    _ball->setVelocity(fromShotFrame({side, lift, speed}));
    _ball->setAngularVelocity({0, side, 0});
    // The card says the speed that the ball flies at; the next turn sets its own.
    shared(game()).EventChangeSpeedZ.raise(speed);
    shared(game()).EventShoot.raise();
}

void Shoot::afterTouch() {
    if (!_canControlBall) {
        return;
    }
    if (object().position().z >= -_ballControlLimit) {
        _canControlBall = false;
        return;
    }
    const Vec3 m = _curPos - _prePos;
    Vec3 velocity = toShotFrame(_ball->velocity());
    velocity.x += m.x * factorLeftRight * factorLeftRightMultiply;
    velocity.y += m.y * (m.y > 0 ? factorUp : factorDown);
    _ball->setVelocity(fromShotFrame(velocity));
    Vec3 spin = _ball->angularVelocity();
    spin.y += m.x * factorLeftRight;
    _ball->setAngularVelocity(spin);
}

void Shoot::disableTouch() {
    run([](Shoot& self) -> Sequence {
        co_await endOfFrame();
        self._enableTouch = false;
    }(*this));
}

void Shoot::enableEffect() {
    if (_effect) {
        _effect->setLength(trailSeconds);
    }
}

void Shoot::onUpdate() {
    swipeStep();
}

void Shoot::swipeStep() {
    if (!_isShooting) {
        return;
    }
    if (_enableTouch && !_isInTutorial) {
        if (const Touch* pointer = swipingPointer()) {
            const Vec3 at{pointer->position, 0};
            if (pointer->phase == Touch::Phase::began) {
                mouseBegin(at);
            } else {
                mouseMove(at);
            }
            if (pointer->phase == Touch::Phase::ended) {
                _swipeId.reset();
                mouseEnd();
            }
        }
    }
    if (_isShoot) {
        Vec3 velocity = toShotFrame(_ball->velocity());
        velocity.z = _kickSpeed;
        _ball->setVelocity(fromShotFrame(velocity));
    }
}

const Touch* Shoot::swipingPointer() {
    const auto pointers = input().pointers();
    if (_swipeId) {
        const auto held = std::ranges::find(pointers, *_swipeId, &Touch::id);
        if (held != pointers.end()) {
            return &*held;
        }
        _swipeId.reset();
    }
    // A touch that lands on a button, a slider or a panel is theirs: only one that lands on the pitch swipes.
    const ui::Canvas& canvas = scene().canvas();
    const auto free = std::ranges::find_if(pointers, [&canvas](const Touch& pointer) {
        return pointer.phase == Touch::Phase::began && !canvas.holds(pointer.id);
    });
    if (free == pointers.end()) {
        return nullptr;
    }
    _swipeId = free->id;
    return &*free;
}

void Shoot::onStep() {
    if (_ballShadow) {
        const Vec3 at = object().position();
        _ballShadow->setPosition({at.x, shadowHeight, at.z});
    }
}

void Shoot::onLateUpdate() {
    if (input().screenSize().y != screenHeight) {
        calculateFactors();
        if (CameraManager* cameras = CameraManager::shared(game()).share.get()) {
            cameras->reset();
        }
    }
}

void Shoot::onContact(const Contact& contact) {
    const std::string_view tag = tagOf(contact.other);
    if (tag == "Player" || tag == "Obstacle" || tag == "Net" || tag == "Wall") {
        _isShooting = false;
        if (tag == "Net") {
            _ball->setVelocity(_ball->velocity() / 3.0F);
        }
    }
    shared(game()).EventOnCollisionEnter.raise(contact);
}

Vec3 Shoot::toShotFrame(Vec3 world) const {
    return _ballParent ? glm::inverse(_ballParent->rotation()) * world : world;
}

Vec3 Shoot::fromShotFrame(Vec3 local) const {
    return _ballParent ? _ballParent->rotation() * local : local;
}

} // namespace chaman
