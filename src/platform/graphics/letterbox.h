#pragma once

#include "platform/graphics/camera.h"

#include <glm/vec2.hpp>

#include <algorithm>

namespace chaman {

/// Where the 16:9 picture lies in a target of another shape: as large as fits, centred between bars.
struct Letterbox {
    Vec2 origin{0}; ///< The picture's bottom left, from the target's bottom left.
    Vec2 size{0};

    static Letterbox in(Vec2 target) {
        const float width = std::min(target.x, target.y * Camera::aspect);
        const Vec2 size{width, width / Camera::aspect};
        return {(target - size) / 2.0F, size};
    }
};

} // namespace chaman
