#pragma once

#include "penalty/area.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <optional>
#include <string>

namespace chaman {

class Body;
class Camera;
class Trail;
struct Contact;
struct Touch;

/// The ball of the practice scenes. It places the ball for each turn, turns an upward swipe into a kick that passes
/// the goal line where the swipe ended on the screen, harder for a brisker swipe, lets a finger that stays down bend
/// the ball in flight until it nears the goal line, holds the forward speed during the flight, and says what happened
/// through the class-wide events. The shot frame, the ball's parent, stands at the goal's centre and is turned each
/// turn so that its z points from the spot to the goal.
class Shoot : public Component {
public:
    struct Shared {
        Ref<Shoot> share;
        Event<> EventShoot;
        Event<float> EventChangeSpeedZ;
        Event<float> EventChangeBallZ;
        Event<float> EventChangeBallX;
        Event<float> EventChangeBallLimit;
        Event<const Contact&> EventOnCollisionEnter;
        Event<> EventDidPrepareNewTurn;
    };
    static Shared& shared(Game& game);

    /// The widest aim off the shot frame's forward axis, in degrees. Beyond it the sideways speed grows without
    /// bound, so such a swipe launches nothing and such a steering frame is skipped.
    static constexpr float widestAim = 75;
    /// A swipe is done when its finger lifts, or rests this long: then the ball flies, and a finger still down may
    /// bend it.
    static constexpr float restSeconds = 0.3F;
    /// Swipe paces, in screen heights a second, of the softest and of the hardest kick. A kick at the turn's speed
    /// lies half-way.
    static constexpr float softestPace = 0.6F;
    static constexpr float hardestPace = 3.0F;
    /// The share of the turn's speed that the softest and the hardest swipe give, within the speeds' range.
    static constexpr float softestShare = 0.75F;
    static constexpr float hardestShare = 1.25F;

    struct Settings {
        float _ballControlLimit = 0;
        Ref<Object> _ballTarget;
        Ref<Body> _ball;
        Ref<Object> _ballShadow;
        Ref<Trail> _effect;
        bool _enableTouch = false;
        bool _isInTutorial = false;
        float factorLeftRightMultiply = 0.8F;
        float _speedMin = 18;
        float _speedMax = 30;
        float _distanceMinZ = 16.5F;
    };

    explicit Shoot(const Settings& settings);

    // What the scene sets.
    float _ballControlLimit;
    Ref<Object> _ballTarget;
    Vec3 beginPos{0};
    bool _isShoot = false;
    float minDistance = 100;
    Ref<Body> _ball;
    float factorUp = 0.012F;
    float factorDown = 0.003F;
    float factorLeftRight = 0.025F;
    float factorLeftRightMultiply;
    float _zVelocity = 24;
    Ref<Camera> _mainCam;
    static constexpr float factorUpConstant = 16.32F;
    static constexpr float factorDownConstant = 5.76F;
    static constexpr float factorLeftRightConstant = 15.04F;
    Ref<Object> _ballShadow;
    float _speedMin;
    float _speedMax;
    float _distanceMinZ;
    float _distanceMaxZ = 35;
    float _distanceMinX = -25;
    float _distanceMaxX = 25;
    bool _isShooting = false;
    bool _canControlBall = false;
    Ref<Object> _cachedTrans;
    bool _enableTouch;
    float screenWidth = 0;
    float screenHeight = 0;
    Vec3 _prePos{0};
    Vec3 _curPos{0};
    std::string orientation;
    Ref<Object> _ballParent;
    bool _isInTutorial;
    float _ballPostitionZ = -22;
    float _ballPostitionX = 0;
    Ref<Trail> _effect;
    std::optional<int> _swipeId; ///< The finger or the mouse that swipes this turn.
    float _kickSpeed = 0;        ///< The forward speed of the ball in flight, which the hold keeps.
    bool _speedChosen = false;   ///< The player set the speed or the spot on the card: every kick flies at it.
    long _swipeBegan = 0;        ///< The frame that the swipe's finger went down in.
    long _lastMoved = 0;         ///< The frame that it last moved in before the kick.

    float BallPositionX() const { return _ballPostitionX; }
    void setBallPositionX(float x) { _ballPostitionX = x; }
    float BallPositionZ() const { return _ballPostitionZ; }
    void setBallPositionZ(float z) { _ballPostitionZ = z; }

    virtual void reset();
    virtual void reset(float x, float z);
    virtual void goalEvent(bool isGoal, Area area);
    void calculateFactors();
    void mouseBegin(Vec3 pos);
    void mouseMove(Vec3 pos);
    /// The finger lifts: a swipe not yet kicked is kicked now.
    void mouseEnd();
    /// The forward speed that a swipe gives: the speed set on the card, or, while the player has set none, the turn's
    /// speed for a swipe of middling pace, more for a brisker one, less for a slower one, within the speeds' range.
    float swipeSpeed(Vec3 swipe, float seconds) const;
    /// A key's shot at the turn's speed, to the goal line where that pixel shows it: only while this turn's ball
    /// waits for a swipe.
    void kickTowards(Vec2 pixel);
    void enableTouch() { _enableTouch = true; }
    void disableTouch();
    void enableEffect();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onStep() override;
    void onLateUpdate() override;
    void onContact(const Contact& contact) override;

protected:
    /// Swipe input and the forward-speed hold: the base's own frame step.
    void swipeStep();
    /// The shot frame's axes for a vector given in the world, and back.
    Vec3 toShotFrame(Vec3 world) const;
    Vec3 fromShotFrame(Vec3 local) const;

private:
    /// The pointer of the swipe under way, or one that has just landed off the controls to begin one.
    const Touch* swipingPointer();
    void launch(Vec3 swipe, float speed);
    /// The swipe so far, kicked if it is one.
    void kickSwipe();
    void afterTouch();
};

/// The tag of the collider's object, or of its body's object when it has none of its own.
std::string_view tagOf(const class Collider& collider);

} // namespace chaman
