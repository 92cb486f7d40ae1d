/*
 * Resolves a screen pixel to a scene object by a physics ray; a missing camera, a miss or a hit
 * without a collider gives null, which `nameUnder` turns into an empty string, so callers compare
 * names without a null check.
 */
#include "match/world_ray.h"

#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace chaman {

Object* objectUnder(Scene& scene, Vec2 pixel) {
    const Camera* camera = Camera::main(scene);
    if (camera == nullptr) {
        return nullptr;
    }
    const std::optional<RayHit> hit = scene.physics().castRay(camera->rayThrough(pixel));
    return hit && hit->collider != nullptr ? &hit->collider->object() : nullptr;
}

std::string nameUnder(Scene& scene, Vec2 pixel) {
    const Object* object = objectUnder(scene, pixel);
    return object != nullptr ? object->name() : std::string{};
}

} // namespace chaman
