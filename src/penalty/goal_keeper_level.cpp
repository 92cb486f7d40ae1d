/*
 * Keeps the table of keeper levels and puts one of them in force. A level change checks the number
 * first, then hands the delay factor to the keeper and the fly distance to his sideways mover, and
 * swaps the animator controllers of the keeper and his clone. The change event comes last, so its
 * listeners find all of this in place.
 */
#include "penalty/goal_keeper_level.h"

#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "platform/scene/game.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"

#include <fmt/format.h>

namespace chaman {

// The row's index is the level, and getMaxLevel picks the last row, so the user's keeper must stay
// at the end.
const std::array<LevelGK, GoalKeeperLevel::levelCount> GoalKeeperLevel::_levels{{
    //   responsive  fly distance  move speed
    {1.2F, 0.5F, 0.2F},
    {1.5F, 0.9F, 0.5F},
    {1.8F, 1.1F, 0.8F},
    {2.1F, 1.2F, 1.1F},
    {2.4F, 1.3F, 1.4F},
    {2.7F, 1.4F, 1.7F},
    {3.0F, 1.5F, 2.0F},
    {3.0F, 1.6F, 2.3F},
    {3.2F, 1.7F, 2.6F},
    {3.4F, 1.8F, 2.9F},
    {3.6F, 1.9F, 3.0F},
    {3.8F, 2.0F, 3.0F},
    {4.0F, 2.1F, 3.0F},
    // The user's keeper.
    {3.0F, 1.1F, 2.6F},
}};

GoalKeeperLevel::Shared& GoalKeeperLevel::shared(Game& game) {
    return game.state<Shared>();
}

void GoalKeeperLevel::onCreate() {
    shared(game()).share = this;
}

void GoalKeeperLevel::onStart() {
    // Without a clone the animator stays empty, and swap passes over it.
    if (GoalKeeperClone* clone = GoalKeeperClone::shared(game()).share.get()) {
        _animatorClone = clone->object().find<StateAnimator>();
    }
}

float GoalKeeperLevel::delayFactorOf(int level) {
    return level == 0 ? 0.3F : (level == 1 ? 0.7F : 1.0F);
}

// A level outside the table gives null, which setLevel takes as no change; the log line is written
// just for one that is too high.
const LevelGK* GoalKeeperLevel::getLevelGK(int level) {
    if (level >= levelCount) {
        log().write(fmt::format("Level {} excceed tha max level : {}", level, levelCount));
        return nullptr;
    }
    return level < 0 ? nullptr : &_levels[static_cast<std::size_t>(level)];
}

void GoalKeeperLevel::swap(StateAnimator* animator, const std::vector<ControllerPtr>& controllers, int level) {
    const auto index = static_cast<std::size_t>(level);
    if (animator && index < controllers.size() && controllers[index]) {
        animator->setController(controllers[index]);
    }
}

void GoalKeeperLevel::setLevel(int level) {
    const LevelGK* record = getLevelGK(level);
    if (!record) {
        return;
    }
    // The user's level is not remembered here, so the computer gets its own back: going from 4 to
    // 13 stores 4, and going from 13 to 4 leaves it stored.
    if (_level != getMaxLevel()) {
        _previousLevel = _level;
    }
    _level = level;
    if (GoalKeeper* keeper = GoalKeeper::shared(game()).share.get()) {
        keeper->_delayFactor = delayFactorOf(level);
    }
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game()).share.get()) {
        fly->setFlyDistance(record->_flyDistance);
    }
    swap(s._animator.get(), s._animatorControllers, level);
    swap(_animatorClone.get(), s._animatorControllerClones, level);
    shared(game()).EventChangeLevel.raise(*record, level);
}

} // namespace chaman
