#pragma once

#include "platform/graphics/material.h"

#include <array>

namespace chaman {

class Scene;

/// The look of the match: the stadium and pitch, the figures in their sides' kits, the ball and the goals.
void dressMatch(Scene& scene, const std::array<MaterialPtr, 2>& kits);

} // namespace chaman
