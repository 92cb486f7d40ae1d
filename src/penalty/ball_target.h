#pragma once

#include "penalty/area.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace chaman {

class Body;

/// Keeps a marker where the flying ball's straight line meets the goal plane, for the keeper to dive at.
/// The marker ignores gravity: it is where the ball is heading now, not where it will fall.
class BallTarget : public Component {
public:
    struct Shared {
        Ref<BallTarget> share;
    };
    static Shared& shared(Game& game);

    struct Settings {
        Ref<Object> _ball;
        Ref<Object> _ballTarget;
        Ref<Object> _ballTargetPrevious;
        Ref<Object> _endPoint; ///< Its position and its up axis give the plane.
    };

    explicit BallTarget(const Settings& settings);

    Ref<Object> _ball;
    Ref<Object> _ballTarget;
    Vec3 _previousPos{0};
    Ref<Object> _ballTargetPrevious;
    Ref<Object> _endPoint;
    Ref<Body> _ballRigidBody;
    bool _isShoot = false;

    void event_shoot() { _isShoot = true; }
    void shootFinish(bool /*isGoal*/, Area /*area*/) { _isShoot = false; }

    void onCreate() override;
    void onStart() override;
    void onStep() override;
};

} // namespace chaman
