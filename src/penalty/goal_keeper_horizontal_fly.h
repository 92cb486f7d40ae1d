#pragma once

#include "penalty/area.h"
#include "platform/animation/curve.h"
#include "platform/animation/state_animator.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace chaman {

class GoalKeeper;

/// Moves the keeper sideways around his dive: the computer keeper steps towards the ball target before it, a
/// "save" carries his body so that the hand, not the body, meets the target, and he slides on a moment after it.
/// It also says who keeps goal, the computer or the user, which sets the keeper's level.
class GoalKeeperHorizontalFly : public Component {
public:
    struct Shared {
        Ref<GoalKeeperHorizontalFly> share;
        Event<float> EventChangeFlyDistance;
        Event<bool> EventChangeIsAIControl;
    };
    static Shared& shared(Game& game);

    struct Settings {
        Curve _curve = Curve::line();
        float _postSaveMoveDuration = 1;
    };

    explicit GoalKeeperHorizontalFly(Settings settings)
        : _curve(std::move(settings._curve)), _postSaveMoveDuration(settings._postSaveMoveDuration) {}

    Ref<GoalKeeper> _goalKeeper;
    Ref<StateAnimator> _animator;
    float _deltaDistance = 1;
    bool _isShoot = false;
    Curve _curve;
    Ref<Object> _cachedTrans;
    bool _isAIControl = false;
    float deltaX = 0;
    float beginX = 0;
    float endX = 0;
    float _postSaveMoveSpeed = 1;
    float _postSaveMoveDuration;
    float _postSaveMoveDurationDeltaTime = 0;
    float _sign = 0;
    bool previousIsSaving = false;
    bool isSaving = false;
    bool justFinishSaving = false;

    bool IsAIControl() const { return _isAIControl; }
    void setIsAIControl(bool value);
    void MoveGKToLeft();
    void MoveGKToRight();
    void setFlyDistance(float distance);
    /// Ends the slide and the shot, and forgets the last dive, so that the keeper does not slide from the next ball.
    void reset();
    void eventShoot() { _isShoot = true; }
    void finishShoot(bool /*isGoal*/, Area /*area*/) { _isShoot = false; }
    void calculateFlyingDistance();
    void moveAfterSave();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void setMove(int move);
};

/// Whether the user keeps goal in this turn: the crowd, the fireworks and the verdict take his side.
bool userKeeps(Game& game);

} // namespace chaman
