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
    if (s._matGK3) {
        setSeeThrough(*s._matGK3, front, alpha);
    }
    for (const MaterialPtr& material : {s._matGK1, s._matGK2}) {
        if (material) {
            material->color.a = alpha;
            // Our painter blends only what is marked as see-through.
            if (!front) {
                material->blend = Blend::transparent;
            } else if (material->blend == Blend::transparent) {
                material->blend = Blend::opaque;
            }
        }
    }
    if (s._matNetGoal) {
        s._matNetGoal->color.a = alpha;
    }
    if (Wall* wall = Wall::shared(game()).share.get()) {
        wall->setWallAlpha(front);
    }
}

} // namespace chaman
