/*
 * Looks up the animator and the ball once at the start, then compares their distance with `reach`
 * every frame and sets the Idle and Jump flags to opposite values; at exactly 3 the figure jumps.
 */
#include "match/wall_player.h"

#include "platform/scene/scene.h"

namespace chaman {

void WallPlayer::onStart() {
    if (child) {
        anim1_ = child->findBelow<Animator>();
    }
    target1_ = scene().findByTag("Ball");
}

void WallPlayer::onUpdate() {
    Animator* animator = anim1_.get();
    if (animator == nullptr || !target1_ || !target) {
        return;
    }
    const bool near = glm::distance(target1_->position(), target->position()) <= reach;
    animator->setBool("Idle", !near);
    animator->setBool("Jump", near);
}

} // namespace chaman
