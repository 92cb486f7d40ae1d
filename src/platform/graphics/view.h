#pragma once

#include "platform/graphics/camera.h"

namespace chaman {

/// Where an eye stands and what it sees, in the world's own terms. Points on the picture are given from -1 to 1,
/// with (-1, -1) at its bottom left.
struct View {
    Pose eye;
    Lens lens;
    float aspect = Camera::aspect;

    /// From an object's place, leaving out its scale.
    static View of(const Mat4& place, Lens lens, float aspect = Camera::aspect);
    static View looking(Vec3 from, Vec3 target, Lens lens, float aspect);

    /// The world as seen from the eye: +z ahead, +y up, +x to the right.
    Mat4 toEye() const;
    /// From the eye to GL's clip space, which keeps the world's handedness.
    Mat4 projection() const;
    Mat4 toClip() const { return projection() * toEye(); }

    Ray rayThrough(Vec2 onPicture) const;
    Vec3 toWorld(Vec2 onPicture, float depth) const;
    /// The point on the picture and, as z, the depth in front of the eye.
    Vec3 toPicture(Vec3 point) const;
};

} // namespace chaman
