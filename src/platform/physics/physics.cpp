/*
 * Passes the scene's calls on to World, which the header only declares, so that users of the
 * header don't depend on its contents.
 */
#include "platform/physics/physics.h"

#include "platform/physics/world.h"

namespace chaman {

Physics::Physics(Scene& scene) : world_(std::make_unique<World>(scene)) {}

// Defaulted here, where World is a complete type, as unique_ptr needs to delete it.
Physics::~Physics() = default;

Vec3 Physics::gravity() const {
    return world_->gravity;
}

void Physics::setGravity(Vec3 gravity) {
    world_->setGravity(gravity);
}

std::optional<RayHit> Physics::castRay(const Ray& ray, float range, Layers layers) {
    return world_->castRay(ray, range, layers);
}

Collider* Physics::colliderAt(Vec2 point, Layers layers) {
    return world_->colliderAt(point, layers);
}

void Physics::step(float seconds) {
    world_->step(seconds);
}

void Physics::interpolate(float progress) {
    world_->interpolate(progress);
}

} // namespace chaman
