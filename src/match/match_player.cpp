/*
 * Places a player on the pitch, swaps its face, turns its head and shoe, and shoves the bodies it
 * touches. prepare has to run before placeAtStart and setAnim, because it fills the start position
 * and the animator they use. The player_look helpers do nothing when a reference is empty or the
 * renderer or hinge is absent.
 */
#include "match/match_player.h"

#include "platform/graphics/renderer.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge.h"

namespace chaman {

namespace {
constexpr float startingY = 0.5F;
constexpr float restingEnergy = 0.005F;
/// The shoe is modelled upside down about z, as the turn is given.
constexpr float shoeRoll = 180;
} // namespace

namespace player_look {

void setFace(const Ref<Object>& head, const Picture& face) {
    if (head) {
        if (Renderer* renderer = head->find<Renderer>()) {
            // The material is written only when it is absent or shows another face, so repeating a
            // face costs nothing.
            if (renderer->material() == nullptr || !(renderer->material()->texture == face)) {
                renderer->ownMaterial().texture = face;
            }
        }
    }
}

void tiltHead(const Ref<Object>& head, float degrees) {
    if (head) {
        if (Hinge* hinge = head->find<Hinge>()) {
            hinge->setTarget(degrees);
        }
    }
}

void turnShoe(const Ref<Object>& shoe, float degrees) {
    if (shoe) {
        shoe->setLocalEuler({0, degrees, shoeRoll});
    }
}

} // namespace player_look

void MatchPlayer::prepare() {
    startingPosition_ = {startingX, startingY, 0};
    if (child) {
        anim1_ = child->findBelow<Animator>();
    }
}

Body& MatchPlayer::body() const {
    return object().get<Body>();
}

void MatchPlayer::setAnim(std::string_view name, bool value) {
    if (Animator* animator = anim1_.get()) {
        animator->setBool(name, value);
    }
}

void MatchPlayer::showFace(bool hit) {
    if (const StatusImage* face = avatar()) {
        player_look::setFace(myHead, hit ? face->hit : face->normal);
    }
}

Sequence MatchPlayer::changeFaceStatus() {
    showFace(true);
    co_await seconds(faceHitSeconds);
    showFace(false);
}

void MatchPlayer::placeAtStart() {
    object().setPosition(startingPosition_);
    body().setSleepThreshold(restingEnergy);
    // Moving the object does not stop it: without these two lines it would carry its old motion
    // into the restart.
    body().setVelocity(Vec3{0});
    body().setAngularVelocity(Vec3{0});
}

void MatchPlayer::pushAway(const Contact& contact, float push) {
    if (Body* other = contact.other.body(); other != nullptr && other != &body()) {
        // Normalizing makes the strength independent of distance: a body 3 to the right and 4
        // above is pushed by (0.6, 0.8) times push.
        other->push(push * normalized(other->object().position() - object().position()), Push::impulse);
    }
}

} // namespace chaman
