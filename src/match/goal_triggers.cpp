/*
 * Reacts to colliders entering trigger volumes by showing or hiding linked scenery; two of the
 * three handlers first ask isBall.
 */
#include "match/goal_triggers.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "shared/show.h"

namespace chaman {

bool isBall(Collider& collider) {
    if (collider.object().hasTag("Ball")) {
        return true;
    }
    // An untagged collider still counts when the body it belongs to carries the tag; one without a
    // body does not.
    const Body* body = collider.body();
    return body != nullptr && body->object().hasTag("Ball");
}

void Goal::onTriggerEnter(Collider& other) {
    if (isBall(other)) {
        setShown(tr1, false);
    }
}

void Goal2::onTriggerEnter(Collider& other) {
    if (isBall(other)) {
        setShown(tr1, false);
        setShown(tr2, true);
    }
}

void Obj::onTriggerEnter(Collider& /*other*/) {
    setShown(tr1, true);
    setShown(fa1, false);
}

} // namespace chaman
