/*
 * Moves the keeper through a shot: it places him between the ball and the posts, measures where
 * the ball is aimed, times the dive and draws his hands to the target. The shot event opens the
 * work done in onStep and the verdict closes it. Direction, distance and height go to his own
 * animator and to the clone's alike, and the clone's current clip gives the length used to time
 * the dive. Root motion is separate and slides him along x, held between the posts.
 */
#include "penalty/goal_keeper.h"

#include "penalty/ball_target.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper_level.h"
#include "penalty/keeper_moves.h"
#include "penalty/shoot.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace chaman {

namespace {
constexpr float tooHighToReach = 2.5F;
constexpr float centreDive = 0.1F;
} // namespace

GoalKeeper::Shared& GoalKeeper::shared(Game& game) {
    return game.state<Shared>();
}

GoalKeeper::GoalKeeper(Settings settings)
    : _weight(settings._weight), freeHitWeight(std::move(settings.freeHitWeight)),
      distanceWeight(std::move(settings.distanceWeight)), armLeft(settings.armLeft), armRight(settings.armRight),
      _minDistance(settings._minDistance), _maxDistance(settings._maxDistance), _minHeight(settings._minHeight),
      _maxHeight(settings._maxHeight), _predictFactor(settings._predictFactor), _goalKeeperZ(settings._goalKeeperZ),
      _matGK(std::move(settings._matGK)), _wardrobe(std::move(settings.wardrobe)) {}

void GoalKeeper::setUniform(Country country) {
    if (_matGK) {
        _matGK->texture = _wardrobe.kitOf(country);
    }
}

void GoalKeeper::onCreate() {
    shared(game()).share = this;
    _cachedTrans = object();
    _animator = object().find<StateAnimator>();
}

void GoalKeeper::onStart() {
    Shoot::shared(game()).EventShoot.subscribe(*this, [this] { eventShootBegin(); });
    GoalDetermine::shared(game()).EventFinishShoot.subscribe(
        *this, [this](bool isGoal, Area area) { eventShootFinish(isGoal, area); });
    if (BallTarget* target = BallTarget::shared(game()).share.get()) {
        _ballTarget = target->object();
    }
    if (GoalKeeperClone* clone = GoalKeeperClone::shared(game()).share.get()) {
        _animatorSave = clone->object().find<StateAnimator>();
    }
    if (Shoot* ball = Shoot::shared(game()).share.get()) {
        _ball = ball->object();
    }
    // No shot is running yet, so onStep stays idle until the first shot event.
    _isShootEnd = true;
    if (_animator) {
        _animator->onInverseKinematics = [this] {
            if (running()) {
                reachWithHands();
            }
        };
    }
    // Set last, so onStep does nothing before the references and subscriptions above are in place.
    ready_ = true;
}

// Null when there is no Shoot or it has no body, so callers must test the result.
Body* GoalKeeper::ballBody() const {
    const Shoot* ball = Shoot::shared(game()).share.get();
    return ball ? ball->_ball.get() : nullptr;
}

void GoalKeeper::reset() {
    _isTouchedTheBall = 1;
    // Counts as already jumped, which keeps checkJump() from starting a dive until
    // eventShootBegin() clears it.
    _isJumped = true;
    if (_animator) {
        _animator->play(keeper::idle);
    }
    placeGK();
}

// Stands the keeper on the line that halves the angle between the two posts as seen from the ball,
// so both sides are equally open. He is left where he was if the goal, a post or the ball is
// absent.
void GoalKeeper::placeGK() {
    const GoalDetermine* goal = GoalDetermine::shared(game()).share.get();
    const Body* body = ballBody();
    if (!goal || !body || !goal->s._poleLeft || !goal->s._poleRight) {
        return;
    }
    const Vec3 b = body->object().position();
    const Vec3 l = goal->s._poleLeft->position();
    const Vec3 r = goal->s._poleRight->position();
    const float dR = glm::length(Vec3{r.x - b.x, 0, r.z - b.z});
    const float dL = glm::length(Vec3{l.x - b.x, 0, l.z - b.z});
    const float k = dR / dL;
    // The bisector meets the goal line at a point that divides it in the ratio of the distances to
    // the posts. With dR = 20 and dL = 10, k is 2 and the point lies a third of the way from the
    // left post to the right, nearer the closer post.
    const Vec3 p{(r.x + l.x * k) / (1 + k), 0, (r.z + l.z * k) / (1 + k)};
    // The share of the way from ball to goal line at which z equals _goalKeeperZ. With the ball at
    // z = -20, the line at 0 and the keeper's z at -1, t is 0.95. The ball must be at another
    // depth than the line, as their difference is the divisor.
    const float t = (_goalKeeperZ - b.z) / (p.z - b.z);
    const Vec3 placed = lerp(Vec3{b.x, 0, b.z}, p, t);
    object().setPosition(placed);
    log().write(fmt::format("Place GK Pos = ({:.1f}, {:.1f}, {:.1f})", placed.x, placed.y, placed.z));
}

void GoalKeeper::eventShootBegin() {
    _isJumped = false;
    _isShootEnd = false;
}

void GoalKeeper::eventShootFinish(bool /*isGoal*/, Area /*area*/) {
    _isShootEnd = true;
}

void GoalKeeper::onStep() {
    if (!ready_ || _isShootEnd) {
        return;
    }
    // Tells onLateUpdate that a step has run, so the hit weight is refreshed once a frame however
    // many steps there were.
    updateFrame = true;
    if (isEvaluateTarget) {
        evaluateTarget();
    }
    const Body* body = ballBody();
    // Once the ball reaches z = 0 the animators keep their last values, though the target is still
    // measured.
    if (updateParams && body && body->object().position().z < 0) {
        updateParamToAnimator();
    }
    if (!_isJumped) {
        checkJump();
    }
}

void GoalKeeper::evaluateTarget() {
    if (!_ballTarget) {
        return;
    }
    const Vec3 t = _ballTarget->position();
    const float dx = t.x - object().position().x;
    // Maps the sideways offset to 0..1, with 0.5 straight ahead. For a _minDistance of 0.5, an
    // offset of 0.25 gives 0.75, and 0.5 or more gives 1. _minDistance must be above zero.
    _direction = (std::clamp(dx, -_minDistance, _minDistance) + _minDistance) / (2 * _minDistance);
    // Offsets up to _minDistance give 0 and those from _maxDistance on give 1. With limits of 0.5
    // and 3, an offset of 1.75 to either side gives 0.5.
    _distance = (std::clamp(std::abs(dx), _minDistance, _maxDistance) - _minDistance) / (_maxDistance - _minDistance);
    _height = (std::clamp(t.y, _minHeight, _maxHeight) - _minHeight) / (_maxHeight - _minHeight);
}

void GoalKeeper::updateParamToAnimator() {
    if (!_animator || !_animator->enabled()) {
        return;
    }
    const auto feed = [this](std::string_view name, float value) {
        _animator->setFloat(name, value);
        if (_animatorSave) {
            _animatorSave->setFloat(name, value);
        }
    };
    // The side is fed only while he stands, so a dive under way cannot swing to the other side.
    // Distance still follows the target.
    if (_updateDirection) {
        feed("direction", _direction);
    }
    feed("distance", _distance);
    // After a touch by the keeper or the frame the height stays as it was.
    if (_isTouchedTheBall == 1) {
        feed("height", _height);
    }
}

void GoalKeeper::checkJump() {
    const float length = _animatorSave ? _animatorSave->current().length : keeper::diveSeconds;
    _jumpDuration = length * _delayFactor;
    const Body* body = ballBody();
    if (!body || !_ballTarget) {
        return;
    }
    const float vz = body->velocity().z;
    _speedBall = vz;
    // The ball is not yet moving towards the goal. This also keeps the division below from a zero
    // speed.
    if (vz <= 0) {
        return;
    }
    // Estimates the arrival from the present z speed alone. With a dive of 0.8 s, a ball 6 units
    // short at speed 10 arrives in 0.6 s, so he jumps now; a negative time means the ball is past
    // the target.
    const float t = (_ballTarget->position().z - body->object().position().z) / vz;
    _timeLeftForBallToReachEndPoint = t;
    if (t < 0 || t > _jumpDuration) {
        return;
    }
    _isJumped = true;
    // The part of the dive he is late by, 0.2 s in that example, is scaled by _predictFactor and
    // becomes the start time of the clip.
    doJump((_jumpDuration - t) * _predictFactor);
}

void GoalKeeper::doJump(float startTime) {
    if (_animator) {
        _animator->play(_distance < centreDive ? keeper::saveCenter : keeper::save, startTime);
    }
}

void GoalKeeper::onUpdate() {
    if (!_animator) {
        return;
    }
    const bool standing = keeper::standing(*_animator);
    const bool diving = keeper::diving(*_animator);
    // onStep reads these flags: values are fed only while he stands or dives, and the direction
    // only while he stands.
    updateParams = standing || diving;
    _updateDirection = standing;
}

float GoalKeeper::GetHitWeight(const Curve& curve) const {
    if (!_animator || !keeper::diving(*_animator) || !_ballTarget || !_ball) {
        return 0;
    }
    const Vec3 t = _ballTarget->position();
    if (t.y >= tooHighToReach) {
        return 0;
    }
    // The factors multiply, so any zero releases the hands: the curve over the dive's progress,
    // the touch flag, and the weight for the gap in z between target and ball.
    return curve(_animator->current().normalizedTime) * static_cast<float>(_isTouchedTheBall) *
           distanceWeight(std::abs(t.z - _ball->position().z));
}

void GoalKeeper::reachWithHands() {
    hitWeight = GetHitWeight(freeHitWeight);
    const Vec3 goal = _ballTarget ? _ballTarget->position() : Vec3{0};
    // The hands share the weight by direction. At 0.5 each gets the full hit weight; at 0.75 the
    // left gets 1.5 times and the right 0.5 times.
    _animator->setGoal(StateAnimator::Hand::left, {goal, _weight * hitWeight * 2 * _direction});
    _animator->setGoal(StateAnimator::Hand::right, {goal, _weight * hitWeight * 2 * (1 - _direction)});
}

void GoalKeeper::onLateUpdate() {
    if (updateFrame) {
        updateFrame = false;
        hitWeight = GetHitWeight(freeHitWeight);
    }
}

void GoalKeeper::onContact(const Contact& contact) {
    if (tagOf(contact.other) != "Ball") {
        return;
    }
    _isTouchedTheBall = 0;
    // A touch after the verdict still releases the hands, but is not announced.
    if (!_isShootEnd) {
        shared(game()).EventBallHitGK.raise();
    }
}

GoalKeeperClone::Shared& GoalKeeperClone::shared(Game& game) {
    return game.state<Shared>();
}

void GoalKeeperClone::onCreate() {
    shared(game()).share = this;
    cacheTrans = object();
}

void GoalKeeperClone::onStep() {
    const float x = object().position().x;
    if (_pointLeft) {
        nearDistanceLeft = std::abs(_pointLeft->position().x - x);
    }
    if (_pointRight) {
        nearDistanceRight = std::abs(_pointRight->position().x - x);
    }
}

void GoalKeeperClone::onAnimate() {
    const StateAnimator* animator = object().find<StateAnimator>();
    const float reach = keeper::reach(animator ? animator->getFloat("distance") : 0);
    const Vec3 at = object().position();
    if (_pointLeft) {
        // The keeper's left marker lies towards +x, opposite to the goal's own left point, which
        // has the smaller x.
        _pointLeft->setPosition(at + Vec3{reach, 0, 0});
    }
    if (_pointRight) {
        _pointRight->setPosition(at - Vec3{reach, 0, 0});
    }
}

GoalKeeperRootMotion::Shared& GoalKeeperRootMotion::shared(Game& game) {
    return game.state<Shared>();
}

void GoalKeeperRootMotion::onCreate() {
    shared(game()).share = this;
    GoalKeeperLevel::shared(game()).EventChangeLevel.subscribe(
        *this, [this](const LevelGK& level, int number) { OnChangeLevel(level, number); });
}

void GoalKeeperRootMotion::onStart() {
    _animator = object().find<StateAnimator>();
    if (_animator) {
        _animator->onRootMotion = [this](float seconds) { step(seconds); };
    }
}

// Until a level has been announced here, step() moves nothing.
void GoalKeeperRootMotion::OnChangeLevel(const LevelGK& newLevel, int /*level*/) {
    _levelGK = newLevel;
}

float GoalKeeperRootMotion::withinPosts(Game& game, float from, float to) {
    // Half the keeper's shoulders: his side stops at the post's inner edge.
    constexpr float halfBody = 0.35F;
    const GoalDetermine* goal = GoalDetermine::shared(game).share.get();
    if (!goal || !goal->s._poleLeft || !goal->s._poleRight) {
        return to;
    }
    const float a = goal->s._poleLeft->position().x;
    const float b = goal->s._poleRight->position().x;
    // The posts may come in either order. With posts at -3 and 3 he may stand from -2.65 to 2.65,
    // so a step from 2.5 to 2.8 ends at 2.65. From 3, a step to 2.9 is allowed and one to 3.1 is
    // refused.
    const auto inside = [&](float x) { return std::clamp(x, std::min(a, b) + halfBody, std::max(a, b) - halfBody); };
    if (inside(to) == to) {
        return to;
    }
    if (inside(from) == from) {
        return inside(to); // He stops at the edge.
    }
    // Out beyond a post already: he may come back in, but goes no further out.
    return std::abs(to - inside(to)) < std::abs(from - inside(from)) ? to : from;
}

void GoalKeeperRootMotion::step(float seconds) {
    if (!_animator || !_levelGK || !_shouldMove) {
        return;
    }
    Vec3 at = object().position();
    // The sign is turned round: a positive "move" goes towards -x, a negative one towards +x, and
    // zero stays put.
    const float step = _levelGK->_moveSpeed * baseSpeed * seconds * static_cast<float>(-_animator->getInt("move"));
    at.x = withinPosts(game(), at.x, at.x + step);
    object().setPosition(at);
}

} // namespace chaman
