/*
 * Answers two questions about the world: what a ray meets first, and what covers a point of the
 * plane. Both call prepare(), refresh the bounds, cast one Bullet ray and leave the choice to
 * Nearest, which applies the query's rules to each hit as it comes in. Positions are mirrored into
 * Bullet's frame on the way in, and a ray's hit is mirrored back on the way out.
 */
#include "platform/physics/convert.h"
#include "platform/physics/shapes.h"
#include "platform/physics/world.h"

#include <algorithm>

namespace chaman {

using namespace bullet;

namespace {

// A ray that runs out at the edge of everything still goes this much farther.
constexpr float beyond = 1;

/// Keeps the nearest hit of a collider that the query accepts.
class Nearest : public btCollisionWorld::RayResultCallback {
public:
    struct Rules {
        Layers layers;
        bool onlyCatching; ///< Only colliders that catch rays.
        bool skipInside;   ///< Not those that the ray starts in.
    };

    Nearest(const btVector3& from, const btVector3& to, Rules rules) : from_(from), to_(to), rules_(rules) {}

    const ColliderState* hit = nullptr;
    btVector3 normal{0, 0, 0};

    btVector3 point() const { return from_.lerp(to_, m_closestHitFraction); }

    // Lets everything through, so that Bullet's own groups and masks play no part; the layers are
    // checked hit by hit instead.
    bool needsCollision(btBroadphaseProxy* /*proxy*/) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderState* collider = colliderOf(result.m_collisionObject, child);
        // A refused hit leaves the fraction as it was, so a collider farther along the ray can
        // still win.
        if (!collider || result.m_hitFraction >= m_closestHitFraction || !accepts(*collider)) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hit = collider;
        normal = normalInWorld ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

private:
    bool accepts(const ColliderState& collider) const {
        const Collider::Settings& settings = collider.collider.settings();
        // The ray's start is taken into the collider's own frame, which is where contains() works.
        return (settings.layer & rules_.layers) != 0 && (!rules_.onlyCatching || settings.catchesRays) &&
               !(rules_.skipInside && contains(*collider.shape, collider.transform().invXform(from_)));
    }

    btVector3 from_;
    btVector3 to_;
    Rules rules_;
};

} // namespace

// The distance to the farthest corner of the broadphase's box, plus the margin. With corners (0,
// 0, 0) and (3, 4, 0) and a ray from the first, that is 5 + 1 = 6. It turns an unlimited range
// into a finite end point.
float Physics::World::reach(Vec3 origin) const {
    btVector3 min;
    btVector3 max;
    bullet->broadphase.getBroadphaseAabb(min, max);
    const btVector3 from = toBullet(origin);
    float farthest = 0;
    for (const float x : {min.x(), max.x()}) {
        for (const float y : {min.y(), max.y()}) {
            for (const float z : {min.z(), max.z()}) {
                farthest = std::max(farthest, from.distance(btVector3{x, y, z}));
            }
        }
    }
    return farthest + beyond;
}

std::optional<RayHit> Physics::World::castRay(const Ray& ray, float range, Layers layers) {
    // Written this way round, the test turns away a range of NaN as well.
    if (!prepare() || !(range > 0)) {
        return std::nullopt;
    }
    // Must come before reach(), which measures the box that these bounds make up.
    bullet->world.updateAabbs();
    const float length = std::min(range, reach(ray.origin));
    const btVector3 from = toBullet(ray.origin);
    const btVector3 to = toBullet(ray.at(length));
    Nearest nearest{from, to, {.layers = layers, .onlyCatching = true, .skipInside = true}};
    bullet->world.rayTest(from, to, nearest);
    if (!nearest.hit) {
        return std::nullopt;
    }
    // The fraction counts along the shortened ray, not the range asked for: 0.25 of a length of 8
    // is a distance of 2.
    return RayHit{&nearest.hit->collider, fromBullet(nearest.point()), fromBullet(nearest.normal.normalized()),
                  nearest.m_closestHitFraction * length};
}

Collider* Physics::World::colliderAt(Vec2 point, Layers layers) {
    if (!prepare()) {
        return nullptr;
    }
    bullet->world.updateAabbs();
    btVector3 min;
    btVector3 max;
    bullet->broadphase.getBroadphaseAabb(min, max);
    // Bullet's z runs the other way: its largest is the world's nearest.
    const btVector3 from{point.x, point.y, max.z() + beyond};
    const btVector3 to{point.x, point.y, min.z() - beyond};
    Nearest nearest{from, to, {.layers = layers, .onlyCatching = false, .skipInside = false}};
    bullet->world.rayTest(from, to, nearest);
    return nearest.hit ? &nearest.hit->collider : nullptr;
}

} // namespace chaman
