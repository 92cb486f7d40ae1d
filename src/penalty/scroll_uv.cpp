/*
 * Computes the texture offset afresh from the time since load, so frame rate adds no drift: speed
 * 0.5 gives 1.5 after 3 seconds.
 */
#include "penalty/scroll_uv.h"

#include "platform/graphics/renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace chaman {

void ScrollUV::onUpdate() {
    if (Renderer* renderer = object().find<Renderer>()) {
        const auto t = static_cast<float>(clock().sinceLoad());
        // Not wrapped: the texture repeats.
        renderer->ownMaterial().textureOffset = Vec2{t * scrollSpeed_X, t * scrollSpeed_Y};
    }
}

} // namespace chaman
