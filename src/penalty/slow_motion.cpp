/*
 * Counts kicks through EventShoot and marks some for slow motion, then each step compares the
 * ball's distance with _slowMotionRange and sets the clock. A marked kick is slowed once, as
 * _slowMotionActive stays set until reset.
 */
#include "penalty/slow_motion.h"

#include "penalty/goal_keeper.h"
#include "penalty/shoot.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"

namespace chaman {

SlowMotion::Shared& SlowMotion::shared(Game& game) {
    return game.state<Shared>();
}

void SlowMotion::onCreate() {
    shared(game()).share = this;
    _cachedTrans = object();
    object().setPosition(Vec3{0});
    _mode = "Sometimes";
}

void SlowMotion::onStart() {
    Shoot::shared(game()).EventShoot.subscribe(*this, [this] { eventShootStart(); });
}

void SlowMotion::eventShootStart() {
    ++_count;
    // 0 slows every kick in any mode and must not reach the divisions below.
    if (_slowMotionAfterCount == 0) {
        _count = 0;
        _slowMotion = true;
        return;
    }
    if (_mode == "Sometimes") {
        // With 4, kicks one to three give 0 and the fourth gives 1; the remainder below then
        // returns the count to 0.
        _slowMotion = _count / _slowMotionAfterCount == 1;
    } else {
        _slowMotion = _mode == "Always";
    }
    _count %= _slowMotionAfterCount;
}

void SlowMotion::reset() {
    _slowMotionActive = false;
    setEnabled(true);
    clock().setScale(1);
}

void SlowMotion::pause() {
    _currentTimeScale = clock().scale();
    setEnabled(false);
    clock().setScale(0);
}

void SlowMotion::unPause() {
    setEnabled(true);
    clock().setScale(_currentTimeScale);
}

void SlowMotion::onStep() {
    // Full speed is restored first in each step, so the slow scale must be set anew below; pause
    // disables the component because this line would undo its 0.
    clock().setScale(1);
    if (!_slowMotion) {
        return;
    }
    if (!_slowMotionActive) {
        const GoalKeeper* keeper = GoalKeeper::shared(game()).share.get();
        if (!keeper || !keeper->_ball) {
            return;
        }
        if (glm::length(keeper->_ball->position() - object().position()) >= _slowMotionRange) {
            return;
        }
        _slowMotionTimeCount = 0;
        _slowMotionActive = true;
    }
    if (_slowMotionTimeCount < _slowMotionTime) {
        _slowMotionTimeCount += clock().delta() / _slowMotionTimeScale;
        clock().setScale(_slowMotionTimeScale);
    }
}

} // namespace chaman
