#include "penalty/animated_atlas.h"

#include "platform/graphics/renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

#include <cmath>
#include <stdexcept>

namespace chaman {

AnimatedAtlas::AnimatedAtlas(int columns, int rows, float perSecond)
    : tileX(columns), tileY(rows), framesPerSecond(perSecond) {
    if (tileX < 1 || tileY < 1) {
        throw std::invalid_argument("a picture sheet needs at least one column and one row");
    }
}

void AnimatedAtlas::onCreate() {
    index = 0;
    startTime = static_cast<float>(clock().sinceLoad());
}

void AnimatedAtlas::onUpdate() {
    const int cells = tileX * tileY;
    const float elapsed = static_cast<float>(clock().sinceLoad()) - startTime;
    // A frame that skips the last cell wraps round, and the sheet plays on until a frame lands on it.
    index = static_cast<int>(std::fmod(elapsed * framesPerSecond, static_cast<float>(cells)));
    size = {1.0F / static_cast<float>(tileX), 1.0F / static_cast<float>(tileY)};
    uIndex = index % tileX;
    vIndex = index / tileX;
    offset = {size.x * static_cast<float>(uIndex), 1 - size.y - size.y * static_cast<float>(vIndex)};
    if (Renderer* renderer = object().find<Renderer>()) {
        Material& material = renderer->ownMaterial();
        // Our textures count rows from the top.
        material.textureOffset = Vec2{offset.x, 1 - size.y - offset.y};
        material.textureScale = size;
    }
    if (index == cells - 1) {
        object().destroy();
    }
}

} // namespace chaman
