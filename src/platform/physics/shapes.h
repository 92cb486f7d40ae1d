#pragma once

#include "platform/physics/collider.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>

namespace chaman::bullet {

/// The Bullet shape of a collider whose object is scaled by `scale`, in Bullet's frame, about the collider's centre.
std::unique_ptr<btConvexShape> makeShape(const Shape& shape, Vec3 scale);

/// Half the shape's smallest extent: the farthest it may move in one go without passing through a thin wall.
float thinness(const btCollisionShape& shape);

/// Whether a point in the shape's own frame lies inside it.
bool contains(const btCollisionShape& shape, const btVector3& point);

/// The box along the world's axes around a collider whose object has the matrix `world`.
Bounds boundsOf(const Shape& shape, Vec3 centre, const Mat4& world);

} // namespace chaman::bullet
