#pragma once

#include "penalty/shoot.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace chaman {

/// What the ball met first on its way to the goal. A player names a shot that missed by it: off the post and then
/// the keeper is the post's, a save pushed onto the post is the keeper's, and a ball the wall stopped is the wall's.
enum class FirstTouch { none, keeper, post, wall };

struct FlightTouches {
    FirstTouch first = FirstTouch::none;

    void note(FirstTouch touch) {
        if (first == FirstTouch::none) {
            first = touch;
        }
    }
    /// The ball's contact with the goal frame or the wall; the keeper's own touch comes by his event.
    void note(const Contact& contact) {
        if (contact.other.object().hasTag("Obstacle")) {
            note(FirstTouch::post);
        } else if (tagOf(contact.other) == "Wall") {
            note(FirstTouch::wall);
        }
    }
};

} // namespace chaman
