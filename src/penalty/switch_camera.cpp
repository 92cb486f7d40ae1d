/*
 * Swaps the view by showing one camera and hiding the other, then sets the materials of keeper,
 * net and wall to match. An empty setting is skipped, and the wall is reached through its own
 * Shared entry.
 */
#include "penalty/switch_camera.h"

#include "penalty/wall.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"

namespace chaman {

SwitchCamera::Shared& SwitchCamera::shared(Game& game) {
    return game.state<Shared>();
}

void SwitchCamera::onCreate() {
    shared(game()).share = this;
}

void setSeeThrough(Material& material, bool opaque, float alpha) {
    material.blend = opaque ? Blend::opaque : Blend::transparent;
    material.color.a = alpha;
}

void SwitchCamera::setIsFront(bool front) {
    _isFront = front;
    if (s._cameraFront) {
        s._cameraFront->setShown(front);
    }
    if (s._cameraBack) {
        s._cameraBack->setShown(!front);
    }
    const float alpha = front ? 1 : seeThrough;
    // The keeper stays solid in either view: from behind the goal the ball is seen past him, not through him.
    if (s._matGK3) {
        setSeeThrough(*s._matGK3, true, 1);
    }
    // These two lose a transparent blend but keep any other, whereas _matGK3 becomes opaque
    // whatever it was.
    for (const MaterialPtr& material : {s._matGK1, s._matGK2}) {
        if (material) {
            material->color.a = 1;
            if (material->blend == Blend::transparent) {
                material->blend = Blend::opaque;
            }
        }
    }
    // The net changes its alpha alone, 1 from the front and 0.4 from behind; its blend stays as it
    // was set up.
    if (s._matNetGoal) {
        s._matNetGoal->color.a = alpha;
    }
    if (Wall* wall = Wall::shared(game()).share.get()) {
        wall->setWallAlpha(front);
    }
}

} // namespace chaman
