#pragma once

#include "penalty/area.h"
#include "penalty/country.h"
#include "penalty/level_gk.h"
#include "platform/animation/curve.h"
#include "platform/animation/state_animator.h"
#include "platform/graphics/material.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <optional>
#include <utility>

namespace chaman {

class Body;

/// The three bones of one of the keeper's arms.
struct ArmSystem {
    Ref<Object> bone1;
    Ref<Object> bone2;
    Ref<Object> bone3;
};

/// Decides when and how the keeper dives. Before each turn it stands him on the bisector of the angle that the ball
/// makes with the posts. During a shot it feeds the ball target to his animator as "direction", "distance" and
/// "height", dives when the ball is one dive away from the target, and reaches for the target with his hands.
class GoalKeeper : public Component {
public:
    struct Shared {
        Ref<GoalKeeper> share;
        Event<> EventBallHitGK;
    };
    static Shared& shared(Game& game);

    struct Settings {
        Curve freeHitWeight;
        Curve distanceWeight;
        ArmSystem armLeft;
        ArmSystem armRight;
        MaterialPtr _matGK;
        /// Keepers' kits, for `setUniform`.
        Wardrobe wardrobe;
        float _weight = 1;
        float _minDistance = 0.4F;
        float _maxDistance = 2.4F;
        float _minHeight = 0.3F;
        float _maxHeight = 1.8F;
        float _predictFactor = 2;
        float _goalKeeperZ = -0.5F;
    };

    explicit GoalKeeper(Settings settings);

    Ref<Object> _ball;
    Ref<Object> _ballTarget;
    float _weight;
    Ref<StateAnimator> _animator;
    Ref<StateAnimator> _animatorSave;
    Curve freeHitWeight;
    Curve distanceWeight;
    ArmSystem armLeft;
    ArmSystem armRight;
    bool isEvaluateTarget = true;
    bool updateParams = true;
    float hitWeight = 0;
    float _height = 0;
    float _distance = 0;
    float _direction = 0;
    float _minDistance;
    float _maxDistance;
    float _minHeight;
    float _maxHeight;
    Ref<Object> _cachedTrans;
    float _predictFactor;
    float _delayFactor = 1;
    float _goalKeeperZ;
    bool updateFrame = false;
    float _speedBall = 0;
    float _jumpDuration = 1;
    float _timeLeftForBallToReachEndPoint = 0;
    bool _isJumped = false;
    bool _updateDirection = false;
    bool _isShootEnd = false;
    int _isTouchedTheBall = 1;
    MaterialPtr _matGK;
    Wardrobe _wardrobe;

    void reset();
    /// Bind nothing to it: a reset of the keeper belongs to the turn, not to the end of an idle loop.
    void onAnimEnd_Idle() { reset(); }
    void placeGK();
    /// Puts the keeper in that nation's keeper kit; a nation that we have no colours for leaves his kit blank.
    void setUniform(Country country);
    void evaluateTarget();
    float GetHitWeight(const Curve& curve) const;
    void UpdateIK() { hitWeight = GetHitWeight(freeHitWeight); }
    void eventShootBegin();
    void eventShootFinish(bool isGoal, Area area);

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onContact(const Contact& contact) override;

private:
    void updateParamToAnimator();
    void checkJump();
    void doJump(float startTime);
    void reachWithHands();
    Body* ballBody() const;

    bool ready_ = false;
};

/// The keeper's invisible twin, held at full reach: its two points show how far the dive that the parameters
/// choose reaches to each side.
class GoalKeeperClone : public Component {
public:
    struct Shared {
        Ref<GoalKeeperClone> share;
    };
    static Shared& shared(Game& game);

    GoalKeeperClone(Ref<Object> pointLeft, Ref<Object> pointRight)
        : _pointLeft(std::move(pointLeft)), _pointRight(std::move(pointRight)) {}

    Ref<Object> _pointLeft;
    Ref<Object> _pointRight;
    float nearDistanceLeft = 0;
    float nearDistanceRight = 0;
    Ref<Object> cacheTrans;

    void onCreate() override;
    void onStep() override;
    /// Holds the two points at the reach of the dive that the clone's parameters choose.
    void onAnimate() override;
};

/// Steps the keeper sideways while his animator's "move" asks for it, at his level's speed. The animations never
/// move him by themselves.
class GoalKeeperRootMotion : public Component {
public:
    struct Shared {
        Ref<GoalKeeperRootMotion> share;
    };
    static Shared& shared(Game& game);

    float baseSpeed = 0.4F;
    bool _shouldMove = true;
    Ref<StateAnimator> _animator;
    std::optional<LevelGK> _levelGK;

    void OnChangeLevel(const LevelGK& newLevel, int level);
    /// Where a sideways move from `from` to `to` ends when it may not carry the keeper's body past a post: at the
    /// post's inner edge, or where he stands if a dive has already put him further out.
    static float withinPosts(Game& game, float from, float to);

    void onCreate() override;
    void onStart() override;

private:
    void step(float seconds);
};

} // namespace chaman
