#include "platform/physics/convert.h"
#include "platform/physics/world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace chaman {

namespace {

/// Which pairs Bullet looks at closely. Triggers are looked at apart, after each step; of two colliders that
/// cannot move, neither can push the other.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
        if (!a->hasContactResponse() || !b->hasContactResponse() ||
            (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject())) {
            return false;
        }
        // A body of several colliders is sorted out part by part.
        const ColliderState* one = colliderOf(a->getCollisionShape());
        const ColliderState* other = colliderOf(b->getCollisionShape());
        return !one || !other || meet(*one, *other);
    }
};

bool partsMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderState* one = colliderOf(a);
    const ColliderState* other = colliderOf(b);
    return !one || !other || meet(*one, *other);
}

float bounce(const Collider::Settings& own, const Collider::Settings& other) {
    return (own.bouncesOff & other.layer) != 0 ? own.restitution : 0;
}

/// Gives a new contact the friction and restitution of the two colliders that made it.
bool mixMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*partA*/, int /*indexA*/,
                  const btCollisionObjectWrapper* b, int /*partB*/, int /*indexB*/) {
    const ColliderState* one = colliderOf(a->getCollisionShape());
    const ColliderState* other = colliderOf(b->getCollisionShape());
    if (one && other) {
        const Collider::Settings& first = one->collider.settings();
        const Collider::Settings& second = other->collider.settings();
        point.m_combinedFriction = first.friction * second.friction;
        point.m_combinedRestitution = bounce(first, second) * bounce(second, first);
    }
    return true;
}

} // namespace

BulletWorld::BulletWorld(Vec3 gravity)
    : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration),
      filter(std::make_unique<PairFilter>()) {
    // Bullet takes these from globals. They keep no state, so every world can share them.
    gContactAddedCallback = mixMaterials;
    gCompoundChildShapePairCallback = partsMeet;
    gCompoundCompoundChildShapePairCallback = partsMeet;

    world.getPairCache()->setOverlapFilterCallback(filter.get());
    world.setGravity(bullet::toBullet(gravity));
    // Only what moves needs its bounds redone each step; what is moved by hand is redone then.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_splitImpulse = 1;
    // Continuous bodies are stepped in pieces instead, which keeps their bounces.
    world.getDispatchInfo().m_useContinuous = false;
}

ColliderState* colliderOf(const btCollisionShape* shape) {
    return shape->isCompound() ? nullptr : static_cast<ColliderState*>(shape->getUserPointer());
}

ColliderState* colliderOf(const btCollisionObject* object, int child) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (child < 0 || child >= compound->getNumChildShapes()) {
            return nullptr;
        }
        shape = compound->getChildShape(child);
    }
    return colliderOf(shape);
}

bool meet(const ColliderState& a, const ColliderState& b) {
    const Collider::Settings& one = a.collider.settings();
    const Collider::Settings& other = b.collider.settings();
    return (one.meets & other.layer) != 0 && (other.meets & one.layer) != 0;
}

} // namespace chaman
