#pragma once

#include "penalty/level_gk.h"
#include "platform/animation/state_animator.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <array>
#include <vector>

namespace chaman {

/// The fourteen keeper levels and the one in force. Levels 0 to 12 are the computer's, rising in reach and in
/// stepping speed; 13 is the keeper that the user moves.
class GoalKeeperLevel : public Component {
public:
    struct Shared {
        Ref<GoalKeeperLevel> share;
        Event<const LevelGK&, int> EventChangeLevel;
    };
    static Shared& shared(Game& game);

    static constexpr int levelCount = 14;
    static const std::array<LevelGK, levelCount> _levels;

    struct Settings {
        std::vector<ControllerPtr> _animatorControllers;      ///< One a level; a missing one keeps what plays.
        std::vector<ControllerPtr> _animatorControllerClones; ///< The clone's, likewise.
        Ref<StateAnimator> _animator;
    };

    explicit GoalKeeperLevel(Settings settings) : s(std::move(settings)) {}

    Settings s;
    Ref<StateAnimator> _animatorClone;
    int _level = 0;
    int _previousLevel = 0;

    void setLevel(int level);
    const LevelGK* getLevelGK(int level);
    static int getMaxLevel() { return levelCount - 1; }
    void setGKControlByHuman() { setLevel(getMaxLevel()); }
    void setGKPreviousLevel() { setLevel(_previousLevel); }

    /// The dive's delay factor that each level gives the keeper.
    static float delayFactorOf(int level);

    void onCreate() override;
    void onStart() override;

private:
    static void swap(StateAnimator* animator, const std::vector<ControllerPtr>& controllers, int level);
};

} // namespace chaman
