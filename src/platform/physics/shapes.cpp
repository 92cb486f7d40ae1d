/*
 * Turns collider shapes into Bullet's and measures them. makeShape works the object's scale into
 * the Bullet shape, so thinness and contains need no scale and work in the shape's own frame.
 * boundsOf takes the other route, straight from the settings and the object's matrix, without a
 * Bullet shape. capsuleSize serves both routes, which keeps a capsule's bounds in step with the
 * shape that collides.
 */
#include "platform/physics/shapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace chaman::bullet {

namespace {

// Bullet cannot work with a shape of no size; a flattened object keeps this much.
constexpr float smallest = 1e-4F;

// Relies on the enumerators standing in the order x, y, z: the result picks a vector's component
// or a matrix's column.
int axisIndex(CapsuleShape::Axis axis) {
    return static_cast<int>(axis);
}

/// The radius and the length between the centres of the two caps, after scaling.
std::pair<float, float> capsuleSize(const CapsuleShape& capsule, Vec3 scale) {
    const int along = axisIndex(capsule.along);
    // The caps must stay round, so the larger of the two scales across the axis counts.
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float radius = std::max(capsule.radius * across, smallest);
    // The height includes both caps: a radius of 0.5 and a height of 2 leave 2 - 1 = 1. Where the
    // caps alone are taller than the scaled height, the length is 0 and the capsule becomes a
    // ball.
    const float length = std::max(capsule.height * scale[along] - 2 * radius, 0.0F);
    return {radius, length};
}

struct Maker {
    Vec3 scale;

    std::unique_ptr<btConvexShape> operator()(const BoxShape& box) const {
        const Vec3 half = glm::max(box.size * scale / 2.0F, Vec3{smallest});
        return std::make_unique<btBoxShape>(btVector3{half.x, half.y, half.z});
    }
    std::unique_ptr<btConvexShape> operator()(const SphereShape& sphere) const {
        const float largest = std::max({scale.x, scale.y, scale.z});
        return std::make_unique<btSphereShape>(std::max(sphere.radius * largest, smallest));
    }
    std::unique_ptr<btConvexShape> operator()(const CapsuleShape& capsule) const {
        const auto [radius, length] = capsuleSize(capsule, scale);
        switch (capsule.along) {
        case CapsuleShape::Axis::x:
            return std::make_unique<btCapsuleShapeX>(radius, length);
        case CapsuleShape::Axis::y:
            return std::make_unique<btCapsuleShape>(radius, length);
        case CapsuleShape::Axis::z:
            break;
        }
        return std::make_unique<btCapsuleShapeZ>(radius, length);
    }
};

} // namespace

std::unique_ptr<btConvexShape> makeShape(const Shape& shape, Vec3 scale) {
    // A mirrored object has a negative scale. These shapes are symmetric, so only its size
    // matters.
    return std::visit(Maker{glm::abs(scale)}, shape);
}

float thinness(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        return half[half.minAxis()];
    }
    case SPHERE_SHAPE_PROXYTYPE:
        return static_cast<const btSphereShape&>(shape).getRadius();
    case CAPSULE_SHAPE_PROXYTYPE:
        return static_cast<const btCapsuleShape&>(shape).getRadius();
    default:
        return smallest;
    }
}

bool contains(const btCollisionShape& shape, const btVector3& point) {
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        // Strictly less, here and below: a point on the surface counts as outside.
        return btFabs(point.x()) < half.x() && btFabs(point.y()) < half.y() && btFabs(point.z()) < half.z();
    }
    case SPHERE_SHAPE_PROXYTYPE: {
        const btScalar radius = static_cast<const btSphereShape&>(shape).getRadius();
        return point.length2() < radius * radius;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        const int up = capsule.getUpAxis();
        btVector3 nearest{0, 0, 0};
        // The nearest point on the line between the centres of the caps; a point is inside if it
        // is closer to that than the radius.
        nearest[up] = btClamped(point[up], -capsule.getHalfHeight(), capsule.getHalfHeight());
        return point.distance2(nearest) < capsule.getRadius() * capsule.getRadius();
    }
    default:
        return false;
    }
}

Bounds boundsOf(const Shape& shape, Vec3 centre, const Mat4& world) {
    // The lengths of the columns give the scale without its sign, however the object is turned.
    const Vec3 scale{glm::length(Vec3{world[0]}), glm::length(Vec3{world[1]}), glm::length(Vec3{world[2]})};
    const Vec3 middle = world * glm::vec4{centre, 1};
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        // Starts as a point at the box's middle and grows to take in each corner, placed by the
        // full matrix.
        Bounds bounds{middle, middle};
        const Vec3 half = box->size / 2.0F;
        for (const float x : {-half.x, half.x}) {
            for (const float y : {-half.y, half.y}) {
                for (const float z : {-half.z, half.z}) {
                    const Vec3 corner = world * glm::vec4{centre + Vec3{x, y, z}, 1};
                    bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
                }
            }
        }
        return bounds;
    }
    if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        const float radius = sphere->radius * std::max({scale.x, scale.y, scale.z});
        return {middle - radius, middle + radius};
    }
    const auto& capsule = std::get<CapsuleShape>(shape);
    const auto [radius, length] = capsuleSize(capsule, scale);
    const Vec3 direction = normalized(Vec3{world[axisIndex(capsule.along)]});
    const Vec3 a = middle + direction * (length / 2);
    const Vec3 b = middle - direction * (length / 2);
    // The box around the two end balls. An upright capsule at the origin with radius 0.5 and
    // length 1 reaches from (-0.5, -1, -0.5) to (0.5, 1, 0.5).
    return {glm::min(a, b) - radius, glm::max(a, b) + radius};
}

} // namespace chaman::bullet
