#pragma once

#include "match/status_image.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

#include <vector>

namespace chaman {

class Body;
struct GameControllerState;

/// The user's player: moved by the arrows and the on-screen buttons, lifted by a jump, pushing whatever it touches.
/// It wears the face chosen in the start menu. Its object is tagged "PlayerHead".
class PlayerController : public Component {
public:
    /// In the order of the start menu's avatars.
    std::vector<StatusImage> availableAvatars;
    float startingX = -5; ///< From -7 to -3.
    Ref<Object> myShoe;
    Ref<Object> myHead; ///< With a hinge that tilts it and a renderer whose texture is the face.
    bool canTurnHead = true;
    bool canTurnShoe = true;
    Ref<Object> child; ///< The animated body.

    /// Back to the start, at rest.
    void resetPosition();
    /// The hit face for a moment.
    Sequence changeFaceStatus();

    bool canJump() const { return canJump_; }

    void onCreate() override;
    void onUpdate() override;
    void onStep() override;
    void onContact(const Contact& contact) override;

    static constexpr float moveSpeed = 7;
    static constexpr float jumpSpeed = 300;
    static constexpr float maxShoeTurn = 20;
    static constexpr float headTilt = 15;
    static constexpr float contactPush = 0.15F;
    static constexpr float faceHitSeconds = 0.3F;
    static constexpr float shoeTurnSpeed = 0.1F;

private:
    Body& body() const;
    void setAnim(std::string_view name, bool value);
    void readKeys();
    void readButtons();
    void pressButton(std::string_view name);
    void move(float direction);
    void jump();
    void tiltHead(float degrees);
    void shoot();
    /// The avatar that "selectedAvatar" names, or the first if it names none.
    const StatusImage* avatar() const;
    void showFace(bool hit);

    Vec3 startingPosition_{0};
    bool canJump_ = true;
    Ref<Animator> anim1_;
};

/// Sets the head's face and the shoe's turn for both players.
namespace player_look {
void setFace(const Ref<Object>& head, const Picture& face);
void tiltHead(const Ref<Object>& head, float degrees);
void turnShoe(const Ref<Object>& shoe, float degrees);
} // namespace player_look

} // namespace chaman
