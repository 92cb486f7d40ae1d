/*
 * Does the arithmetic for directions, rotations and boxes, taking and giving degrees while glm
 * works in radians. Vectors too short to have a direction are caught before a division.
 * eulerAngles() reads its angles from the matrix that euler() would build, so the two must keep
 * the same order of turns.
 */
#include "platform/math.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace chaman {

namespace {
constexpr float tiny = 1e-5F;
}

bool Bounds::contains(Vec3 point) const {
    return glm::clamp(point, min, max) == point;
}

float moveTowards(float from, float to, float maxChange) {
    return std::abs(to - from) <= maxChange ? to : from + std::copysign(maxChange, to - from);
}

Vec3 normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > tiny ? v / length : Vec3{0};
}

float angleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can carry the cosine just past 1, where acos gives NaN.
    return lengths > tiny * tiny ? glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F))) : 0;
}

Quat rotationAbout(Vec3 unitAxis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), unitAxis);
}

Quat euler(Vec3 degrees) {
    return rotationAbout(axis::up, degrees.y) * rotationAbout(axis::right, degrees.x) *
           rotationAbout(axis::forward, degrees.z);
}

Vec3 eulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is where +z ends up, and its y is minus the sine of the x turn.
    const float sinX = std::clamp(-m[2].y, -1.0F, 1.0F);
    // Looking straight up or down, y and z turn about the same line; y takes all of the turn.
    const bool upright = std::abs(sinX) < 1 - tiny;
    const Vec3 radians = upright ? Vec3{std::asin(sinX), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)}
                                 : Vec3{std::asin(sinX), std::atan2(-m[0].z, m[0].x), 0};
    return glm::mod(glm::degrees(radians) + 360.0F, 360.0F);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3{0}) {
        return noRotation;
    }
    Vec3 x = normalized(glm::cross(up, z));
    if (x == Vec3{0}) {
        // `up` lies along the view, so another is chosen: looking straight up takes -z and
        // straight down +z, which both leave +x on the right.
        x = normalized(glm::cross(std::abs(z.y) > 0.5F ? axis::forward * -z.y : axis::up, z));
    }
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Mat4 transformation(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {glm::vec4{turn[0] * scale.x, 0}, glm::vec4{turn[1] * scale.y, 0}, glm::vec4{turn[2] * scale.z, 0},
            glm::vec4{position, 1}};
}

} // namespace chaman
