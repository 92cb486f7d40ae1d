#pragma once

#include "platform/scene/object.h"

#include <optional>
#include <vector>

namespace chaman {

class Body;
class InGameState_Script;
class Player_Script;
namespace ui {
class Joystick;
class ScreenPicture;
} // namespace ui

/// The ball of the eleven-a-side match and the hub between the user and the home side: it gathers the stick and the
/// buttons, keeps the ball at the feet of its owner, and while play runs hands the user the home player nearest the
/// ball and sends the nearest away player after it.
class Sphere : public Component {
public:
    static constexpr float selectEvery = 0.5F;
    static constexpr float homeSearch = 1000000;
    static constexpr float awaySearch = 100000;
    static constexpr float shadowHeight = 0.35F;
    static constexpr float radius = 0.2F;
    static constexpr float ahead = 1 / 1.5F; ///< How far in front of his feet the ball runs at a holder's.

    Ref<Object> owner;
    Ref<Object> inputPlayer;
    std::vector<Ref<Object>> players;
    std::vector<Ref<Object>> oponents;
    Ref<Object> shadowBall;
    Ref<Object> blobPlayerSelected;
    float timeToSelectAgain = 0;
    Ref<Object> lastCandidatePlayer;
    float fHorizontal = 0;
    float fVertical = 0;
    bool bPassButton = false;
    bool bShootButton = false;
    bool bShootButtonFinished = false;
    bool pressTouchShootButton = false;
    bool pressTouchPassButton = false;
    bool pressTouchShootButtonEnded = false;
    Ref<ui::Joystick> joystick;
    Ref<InGameState_Script> inGame;
    float timeShootButtonPressed = 0;

    Body& body() const;
    /// The pass that was asked for has been used: a tap, or a hold of the key, acts once.
    void consumePass();

    /// The input of this frame; it runs before the referee and the players.
    void gatherInput();

    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void dribble();
    void ActivateNearestPlayer();
    void ActivateNearestOponent();
    float distanceTo(const Object& player) const;

    std::optional<Vec3> keptAt_;              ///< Where the latest frame put the ball at its holder's feet.
    bool passKeyUsed_ = false;                ///< The pass key's hold has already passed or tackled.
    std::vector<Player_Script*> homeScripts_; ///< Of `players` and `oponents`, which live as long as the scene.
    std::vector<Player_Script*> awayScripts_;
};

/// Runs the ball's gathering of input first in the frame.
class BallInput : public Component {
public:
    Ref<Sphere> sphere;

    void onUpdate() override;
};

/// The on-screen pass picture: a finger lifted from it asks for a pass.
class Pass_Script : public Component {
public:
    Ref<Sphere> sphere;

    void onUpdate() override;
};

/// The on-screen shoot picture: a finger resting on it holds shoot, one lifted from it lets go.
class Shoot_Script : public Component {
public:
    Ref<Sphere> sphere;

    void onUpdate() override;
};

} // namespace chaman
