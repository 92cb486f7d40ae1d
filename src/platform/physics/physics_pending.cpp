// Stands in for the physical world until it is written: a world with nothing in it.
#include "platform/physics/physics.h"

namespace chaman {

struct Physics::World {
    Vec3 gravity{0, -9.81F, 0};
};

Physics::Physics(Scene& /*scene*/) : world_(std::make_unique<World>()) {}
Physics::~Physics() = default;
Vec3 Physics::gravity() const {
    return world_->gravity;
}
void Physics::setGravity(Vec3 gravity) {
    world_->gravity = gravity;
}
std::optional<RayHit> Physics::castRay(const Ray& /*ray*/, float /*range*/, Layers /*layers*/) {
    return std::nullopt;
}
Collider* Physics::colliderAt(Vec2 /*point*/, Layers /*layers*/) {
    return nullptr;
}
void Physics::step(float /*seconds*/) {}
void Physics::interpolate(float /*progress*/) {}

} // namespace chaman

#include "platform/physics/body.h"

namespace chaman {

Body::Body(Settings settings) : settings_(settings) {}
Body::~Body() = default;
void Body::onAttach() {}
void Body::onRunningChanged() {}
void Body::setVelocity(Vec3 /*velocity*/) {}
void Body::setAngularVelocity(Vec3 /*velocity*/) {}

} // namespace chaman
