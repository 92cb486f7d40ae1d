/*
 * Carries the keeper's body sideways through one shot, frame by frame. While he stands, onUpdate
 * keeps measuring the gap to the ball target and plans a path from beginX to endX. Once the
 * animator enters the side dive, that plan stays fixed and the body follows it by the animation's
 * progress. Leaving the dive starts a short slide along the same path. The shoot event opens this
 * sequence; the finish event or the end of the slide closes it.
 */
#include "penalty/goal_keeper_horizontal_fly.h"

#include "penalty/goal_determine.h"
#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_level.h"
#include "penalty/keeper_moves.h"
#include "penalty/shoot.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"

#include <algorithm>
#include <cmath>

namespace chaman {

namespace {
constexpr float startingFlyDistance = 0.5F;
constexpr float sliderRange = 0.25F;
/// The computer keeper steps once the target lies beyond the reach and this share of the fly distance.
constexpr float stepBeyond = 0.3F;
} // namespace

GoalKeeperHorizontalFly::Shared& GoalKeeperHorizontalFly::shared(Game& game) {
    return game.state<Shared>();
}

bool userKeeps(Game& game) {
    const GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game).share.get();
    return fly && !fly->IsAIControl();
}

void GoalKeeperHorizontalFly::onCreate() {
    shared(game()).share = this;
    _isShoot = false;
    _cachedTrans = object();
}

void GoalKeeperHorizontalFly::onStart() {
    _goalKeeper = object().find<GoalKeeper>();
    _animator = object().find<StateAnimator>();
    setFlyDistance(startingFlyDistance);
    Shoot::shared(game()).EventShoot.subscribe(*this, [this] { eventShoot(); });
    GoalDetermine::shared(game()).EventFinishShoot.subscribe(
        *this, [this](bool isGoal, Area area) { finishShoot(isGoal, area); });
    // Waiting for the end of the frame lets other components run their own onStart first.
    // GoalKeeperLevel finds the clone's animator there, and without it setLevel would skip the
    // clone's controller.
    run([](GoalKeeperHorizontalFly& self) -> Sequence {
        co_await endOfFrame();
        self.setIsAIControl(true);
    }(*this));
}

void GoalKeeperHorizontalFly::setIsAIControl(bool value) {
    // Written before setLevel, because listeners to the level event may ask userKeeps and must get
    // the new side.
    _isAIControl = value;
    if (GoalKeeperLevel* levels = GoalKeeperLevel::shared(game()).share.get()) {
        levels->setLevel(value ? levels->_previousLevel : GoalKeeperLevel::getMaxLevel());
    }
    shared(game()).EventChangeIsAIControl.raise(value);
}

void GoalKeeperHorizontalFly::setMove(int move) {
    if (_animator) {
        _animator->setInt("move", move);
    }
}

void GoalKeeperHorizontalFly::MoveGKToLeft() {
    setMove(-1);
}

void GoalKeeperHorizontalFly::MoveGKToRight() {
    setMove(1);
}

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
    _deltaDistance = distance;
    shared(game()).EventChangeFlyDistance.raise(distance * sliderRange);
}

void GoalKeeperHorizontalFly::reset() {
    _postSaveMoveDurationDeltaTime = 0;
    justFinishSaving = false;
    _isShoot = false;
    isSaving = false;
    previousIsSaving = false;
}

void GoalKeeperHorizontalFly::calculateFlyingDistance() {
    GoalKeeper* keeper = _goalKeeper.get();
    const GoalKeeperClone* clone = GoalKeeperClone::shared(game()).share.get();
    if (!keeper || !keeper->_ballTarget || !clone) {
        return;
    }
    const float x = object().position().x;
    const float dx = keeper->_ballTarget->position().x - x;
    _sign = dx >= 0 ? 1.0F : -1.0F;
    const float reach = keeper->_direction == 0 ? clone->nearDistanceRight : clone->nearDistanceLeft;
    if (_isAIControl) {
        setMove(0);
        // With a reach of 1 and a fly distance of 0.5, he steps once the target is more than 1.15
        // away.
        if (std::abs(dx) > reach + _deltaDistance * stepBeyond) {
            setMove(static_cast<int>(-_sign));
        }
    }
    // The body travels what the hand's reach leaves over. With a reach of 1 and a fly distance of
    // 0.5, a gap of 2 is cut to 1.5 and gives 0.5 towards the ball. A gap of 0.6 gives -0.4: the
    // body draws back so that the hand still meets the target.
    deltaX = std::clamp(std::abs(dx), 0.0F, reach + _deltaDistance) - reach;
    beginX = x;
    endX = beginX + deltaX * _sign;
    _postSaveMoveSpeed = 2 * deltaX;
}

void GoalKeeperHorizontalFly::onUpdate() {
    if (!_animator) {
        return;
    }
    const StateAnimator& animator = *_animator;
    const bool standing = keeper::standing(animator);
    if (_isShoot) {
        if (standing) {
            calculateFlyingDistance();
        } else if (animator.isIn(keeper::save)) {
            // The middle dive does not enter this branch, so it leaves his x alone and starts no
            // slide.
            Vec3 at = object().position();
            at.x = lerp(beginX, endX, _curve(animator.current().normalizedTime));
            object().setPosition(at);
            isSaving = true;
            justFinishSaving = false;
        } else {
            isSaving = false;
        }
        // Catches the frame in which the dive is left: isSaving has dropped while previousIsSaving
        // still holds the last frame's value. Clearing that value makes the slide start once for
        // each dive.
        if (previousIsSaving && !isSaving) {
            justFinishSaving = true;
            previousIsSaving = false;
        } else {
            previousIsSaving = isSaving;
        }
    } else if (_isAIControl && animator.enabled()) {
        setMove(0);
    }
    if (justFinishSaving) {
        moveAfterSave();
    }
    // A user's step lasts while a finger or the mouse button is held.
    if (!_isAIControl && standing && input().touches().empty() && !input().mouseHeld() && animator.enabled()) {
        setMove(0);
    }
}

void GoalKeeperHorizontalFly::moveAfterSave() {
    const float dt = clock().delta();
    _postSaveMoveDurationDeltaTime += dt;
    if (_postSaveMoveDurationDeltaTime >= _postSaveMoveDuration) {
        _postSaveMoveDurationDeltaTime = 0;
        // The flags drop here, yet the position below is still written for this last frame.
        justFinishSaving = false;
        _isShoot = false;
    }
    Vec3 at = object().position();
    // The speed keeps the sign of deltaX, so the slide also runs backwards after a dive that drew
    // back.
    at.x = GoalKeeperRootMotion::withinPosts(game(), at.x, at.x + dt * _postSaveMoveSpeed * _sign);
    object().setPosition(at);
}

} // namespace chaman
