#pragma once

#include "platform/math.h"

#include <string>

namespace chaman {

class Object;
class Scene;

/// The object whose collider a ray from the main camera through the pixel hits first, or null.
/// This is how the match's 3D buttons are pressed: they are recognised by name.
Object* objectUnder(Scene& scene, Vec2 pixel);

/// The name of that object, or empty.
std::string nameUnder(Scene& scene, Vec2 pixel);

} // namespace chaman
