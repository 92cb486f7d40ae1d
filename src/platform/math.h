#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The world is left-handed: y is up and, looking along +z, +x is to the right.
// Angles are degrees.
namespace chaman {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979F;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
} // namespace axis

inline constexpr Quat noRotation{1, 0, 0, 0};

struct Pose {
    Vec3 position{0};
    Quat rotation = noRotation;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = axis::forward; ///< Of length 1.

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 centre() const { return (min + max) / 2.0F; }
    Vec3 size() const { return max - min; }
    bool contains(Vec3 point) const;
};

constexpr float clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

/// Clamps `t` to [0, 1], and gives exactly `to` at its end.
template <class T> constexpr T lerp(T from, T to, float t) {
    return t >= 1 ? to : from + (to - from) * clamp01(t);
}

/// Like lerp, starting and ending gently.
constexpr float smoothStep(float from, float to, float t) {
    const float s = clamp01(t);
    return lerp(from, to, s * s * (3 - 2 * s));
}

float moveTowards(float from, float to, float maxChange);

/// The unit vector along `v`, or zero if `v` is too short to have a direction.
Vec3 normalized(Vec3 v);

/// From 0 to 180; 0 if either vector is zero.
float angleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat euler(Vec3 degrees);
/// The inverse of euler(), each angle in [0, 360).
Vec3 eulerAngles(Quat rotation);
Quat rotationAbout(Vec3 unitAxis, float degrees);
/// The rotation that points +z along `forward`; no rotation if that is zero.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);

/// Scales, then rotates, then moves.
Mat4 transformation(Vec3 position, Quat rotation = noRotation, Vec3 scale = Vec3{1});

} // namespace chaman
