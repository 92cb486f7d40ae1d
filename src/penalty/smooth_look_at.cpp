/*
 * Each late update turns the object part of the way to its target's drawn position; the share is
 * clamped, so a long frame cannot overshoot.
 */
#include "penalty/smooth_look_at.h"

#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace chaman {

void SmoothLookAt::onLateUpdate() {
    if (!target) {
        return;
    }
    const Vec3 towards = target->drawnPosition() - object().position();
    if (glm::length(towards) <= 0) {
        return;
    }
    object().setRotation(glm::slerp(object().rotation(), lookRotation(towards), clamp01(clock().delta() * damping)));
}

} // namespace chaman
