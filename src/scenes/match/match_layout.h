#pragma once

#include "platform/math.h"
#include "platform/physics/collider.h"

// Where things stand in the one-against-one match, and which physical layers meet.
namespace chaman::match_layout {

namespace layer {
inline constexpr Layers world = 1U << 0;
inline constexpr Layers ball = 1U << 1;
inline constexpr Layers player = 1U << 2;
inline constexpr Layers pole = 1U << 3;
inline constexpr Layers button = 1U << 4;
inline constexpr Layers mascot = 1U << 5;
inline constexpr Layers trigger = 1U << 6;
inline constexpr Layers goal = 1U << 7;
} // namespace layer

/// The camera sees the play plane z = 0 from y = -3.5 to 10.5.
inline constexpr Vec3 cameraAt{0, 3.5F, -12.12F};
inline constexpr float fieldOfView = 60;

/// The point `z` deep that shows where the point (x, y) of the play plane shows.
constexpr Vec3 onPicture(float x, float y, float z) {
    const float f = (z - cameraAt.z) / -cameraAt.z;
    return {x * f, cameraAt.y + (y - cameraAt.y) * f, z};
}

} // namespace chaman::match_layout
