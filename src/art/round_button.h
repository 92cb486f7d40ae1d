#pragma once

#include "platform/color.h"
#include "platform/graphics/picture.h"
#include "platform/physics/collider.h"

#include <string>

namespace chaman::art {

struct RoundButtonLook {
    Color color;
    Picture icon; ///< A white glyph; it is drawn in cream.
    float radius = 0.55F;
};

/// A chunky round button standing in the world, facing the camera at -z, that the pointer's ray recognises by name.
/// Its collider lies in `layer` and meets nothing, so it never touches play.
Object& roundButton(Object& parent, std::string name, Vec3 at, const RoundButtonLook& look, Layers layer);

} // namespace chaman::art
