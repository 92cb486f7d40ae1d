/*
 * Predicts where the kicked ball will cross the goal plane and moves a marker there on every
 * physics step. It works only between the shot event and the finish event, which switch
 * `_isShoot`; outside that time the marker keeps its last place. The prediction extends the
 * current velocity to the plane and adds the fall on the way.
 */
#include "penalty/ball_target.h"

#include "penalty/goal_determine.h"
#include "penalty/shoot.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

#include <algorithm>

namespace chaman {

namespace {
// Compared with the squared speed, which saves a root: the ball counts as resting below about
// 0.032 units a second.
constexpr float restingSpeedSquared = 0.001F;
constexpr float widest = 5;
constexpr float highest = 3;
} // namespace

BallTarget::Shared& BallTarget::shared(Game& game) {
    return game.state<Shared>();
}

BallTarget::BallTarget(const Settings& settings)
    : _ball(settings._ball), _ballTarget(settings._ballTarget), _ballTargetPrevious(settings._ballTargetPrevious),
      _endPoint(settings._endPoint) {}

void BallTarget::onCreate() {
    shared(game()).share = this;
}

void BallTarget::onStart() {
    if (_ball) {
        _ballRigidBody = _ball->find<Body>();
    }
    Shoot::shared(game()).EventShoot.subscribe(*this, [this] { event_shoot(); });
    GoalDetermine::shared(game()).EventFinishShoot.subscribe(
        *this, [this](bool isGoal, Area area) { shootFinish(isGoal, area); });
}

void BallTarget::onStep() {
    if (!_isShoot || !_ballRigidBody || !_ballTarget || !_endPoint) {
        return;
    }
    const Vec3 velocity = _ballRigidBody->velocity();
    const Vec3 at = _ballRigidBody->object().position();
    // A resting ball has no direction to normalise, so the marker goes to the origin instead.
    if (glm::dot(velocity, velocity) <= restingSpeedSquared) {
        _ballTarget->setPosition(Vec3{0});
    } else {
        const Vec3 direction = normalized(velocity);
        const Vec3 normal = _endPoint->up();
        // Zero means that the ball flies parallel to the plane and never crosses it; dividing by
        // it below would give no usable distance.
        const float facing = glm::dot(direction, normal);
        if (facing != 0) {
            const float t = glm::dot(_endPoint->position() - at, normal) / facing;
            Vec3 crossing = at + direction * t;
            // A lifted ball falls on its way: the keeper reaches where it will cross, not where its line points.
            const float seconds = t / glm::length(velocity);
            // `t` is a distance, so dividing by the speed gives the time: 11 units at speed 22
            // take 0.5 s, and a gravity of -9.8 lowers the crossing by 1.225. Past the plane the
            // time is negative and no fall is added.
            if (seconds > 0 && _ballRigidBody->gravity()) {
                crossing += scene().physics().gravity() * (seconds * seconds / 2);
            }
            _ballTarget->setPosition(
                {std::clamp(crossing.x, -widest, widest), std::clamp(crossing.y, 0.0F, highest), crossing.z});
        } else {
            _ballTarget->setPosition({at.x, at.y, _endPoint->position().z});
        }
    }
    _previousPos = at;
    if (_ballTargetPrevious) {
        _ballTargetPrevious->setPosition(at);
    }
}

} // namespace chaman
