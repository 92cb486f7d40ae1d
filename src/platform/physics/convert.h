#pragma once

// The world is left-handed and Bullet's is right-handed; the two meet here and nowhere else.
// Mirroring z turns one into the other. A turn (a rotation, a spin, a torque) is mirrored as an axial
// vector: its x and y change sign and its z keeps it.

#include "platform/math.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace chaman::bullet {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, -v.z};
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), -v.z()};
}

inline btVector3 turnToBullet(Vec3 v) {
    return {-v.x, -v.y, v.z};
}

inline Vec3 turnFromBullet(const btVector3& v) {
    return {-v.x(), -v.y(), v.z()};
}

inline btQuaternion toBullet(Quat q) {
    return {-q.x, -q.y, q.z, q.w};
}

inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), -q.x(), -q.y(), q.z()};
}

inline btTransform toBullet(const Pose& pose) {
    return btTransform{toBullet(pose.rotation), toBullet(pose.position)};
}

inline Pose fromBullet(const btTransform& transform) {
    return {fromBullet(transform.getOrigin()), fromBullet(transform.getRotation())};
}

} // namespace chaman::bullet
