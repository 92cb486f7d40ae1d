#pragma once

#include "platform/color.h"
#include "platform/graphics/picture.h"
#include "platform/math.h"

#include <memory>

namespace chaman {

enum class Blend {
    opaque,
    cutout,      ///< Opaque where the alpha is over a half, absent elsewhere.
    transparent, ///< Drawn after the opaque, far to near.
    additive,    ///< Light: glows and beams.
};

/// How a surface looks: the vertex colour, times `color`, times the texture.
/// Renderers of one mesh whose materials differ only in `color` are drawn in one call.
struct Material {
    Color color = white;
    Picture texture; ///< An SVG is rasterised at its own width and height. It repeats, and (0, 0) is its top left.
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    bool lit = true;
    Blend blend = Blend::opaque;
    bool twoSided = false;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

} // namespace chaman
