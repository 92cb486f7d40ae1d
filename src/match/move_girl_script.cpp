/*
 * Samples the input axis in onUpdate and applies it in onStep as the body's whole velocity,
 * holding y and z at 0.
 */
#include "match/move_girl_script.h"

#include "platform/input/input.h"
#include "platform/physics/body.h"

namespace chaman {

void MoveGirlScript::onStart() {
    rb_ = object().find<Body>();
}

void MoveGirlScript::onUpdate() {
    dirX_ = input().axis("Horizontal");
}

void MoveGirlScript::onStep() {
    if (Body* body = rb_.get()) {
        body->setVelocity({dirX_ * speed, 0, 0});
    }
}

} // namespace chaman
