#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/object.h"

#include <array>
#include <vector>

namespace chaman {

class Body;
struct GameControllerState;

/// The match ball. It decides goals when it touches a goal's "Field" surface, keeps itself on the pitch,
/// reacts to the middle pole and the players' heads, throws a shadow and makes its sounds.
class BallController : public Component {
public:
    Clip ballHitGround;
    Clip ballHitMiddlePole;
    std::vector<Clip> ballHitHead;
    /// [0] at kick-off and after a goal of the computer; [1] after a goal of the player.
    std::array<Vec3, 2> ballStartingPosition{Vec3{-3, 4, 0}, Vec3{3, 4, 0}};
    Ref<Object> ballSpeedDebug;
    Template hitEffect;
    Ref<Object> ballShadow;
    Ref<Object> tr1; ///< Shown at every goal.
    Ref<Object> tr2; ///< Hidden at every goal of the player.
    /// Where the pitch ends: the ball is brought back from beyond these.
    float ceilingY = 10;
    float outerX = 16;

    /// Puts the ball at a starting position and holds it there until the restart releases it.
    Sequence resetBallPosition(int _posIndex);

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onContact(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;

    static constexpr float limitX = 14.4F;
    static constexpr float limitPush = 3;
    static constexpr Vec3 shadowScale{1.5F, 0.75F, 0.001F};
    static constexpr float groundY = -1;

private:
    Body& body() const;
    void keepOnPitch();
    void spawnHitEffect();
    void applyGoalRule();

    Ref<Object> gc_;
    Ref<Object> player_;
    Ref<Object> cpu_;
};

} // namespace chaman
