#pragma once

#include "match/status_image.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

#include <string_view>
#include <vector>

namespace chaman {

class Body;
struct Contact;

/// What the user's player and the computer's have alike: a row of avatars for the head, the head and shoe that turn
/// to show where it runs, the animated body, and a place on the pitch to start from. The callbacks stay with each
/// player, as the scene calls only those that a class has.
class MatchPlayer : public Component {
public:
    std::vector<StatusImage> availableAvatars;
    Ref<Object> myHead; ///< With a hinge that tilts it and a renderer whose texture is the face.
    Ref<Object> myShoe;
    bool canTurnHead;
    bool canTurnShoe = true;
    float startingX;
    Ref<Object> child; ///< The animated body.

    /// The hit face for a moment.
    Sequence changeFaceStatus();

    static constexpr float maxShoeTurn = 20;
    static constexpr float headTilt = 15;
    static constexpr float faceHitSeconds = 0.3F;

protected:
    MatchPlayer(float startingX, bool canTurnHead) : canTurnHead(canTurnHead), startingX(startingX) {}

    /// The face to wear, or none.
    virtual const StatusImage* avatar() const = 0;

    /// Takes the start and the body's animator; for onCreate.
    void prepare();
    Body& body() const;
    void setAnim(std::string_view name, bool value);
    void showFace(bool hit);
    /// At the start and at rest.
    void placeAtStart();
    /// Pushes away whatever body this one touches.
    void pushAway(const Contact& contact, float push);

    Vec3 startingPosition_{0};

private:
    Ref<Animator> anim1_;
};

/// Sets the head's face and the shoe's turn for both players.
namespace player_look {
void setFace(const Ref<Object>& head, const Picture& face);
void tiltHead(const Ref<Object>& head, float degrees);
void turnShoe(const Ref<Object>& shoe, float degrees);
} // namespace player_look

} // namespace chaman
