/*
 * Shows a short flash that grows, fades and destroys its own object. makeHitEffect puts the
 * HitEffect component on the outer object and the picture on a child, so scaling or destroying the
 * outer one takes the picture along.
 */
#include "art/hit_effect.h"

#include "art/svg_paint.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/clock.h"

namespace chaman::art {

namespace {

constexpr float startSize = 0.6F;
constexpr float endSize = 2.2F;

Picture burstPicture() {
    return Picture::svg("effect/burst", [] {
        return paint::open(128, 128) +
               R"(<path d="M64 2 L76 46 L122 30 L88 62 L124 96 L76 82 L64 126 L52 82 L4 96 L40 62 L6 30 L52 46 Z" )"
               R"(fill="#FFE9A8"/><circle cx="64" cy="64" r="20" fill="#FFFFFF"/>)" +
               paint::close;
    });
}

} // namespace

void HitEffect::onUpdate() {
    age_ += clock().delta();
    // Clamped, so the last frame is exactly full size and fully clear. Halfway, at 0.175 s, the
    // size is 1.4 and the opacity 0.5.
    const float t = clamp01(age_ / lifetime);
    const float size = smoothStep(startSize, endSize, t);
    object().setLocalScale({size, size, 1});
    // The renderer sits on the child, hence the search below this object; without one the effect
    // still ages and ends.
    if (Renderer* renderer = object().findBelow<Renderer>()) {
        renderer->ownMaterial().color = white.withAlpha(1 - t);
    }
    if (t >= 1) {
        object().destroy();
    }
}

Object& makeHitEffect(Object& parent) {
    Object& effect = parent.addChild("hitGfx");
    // The ball turns the effect half round about y; the burst inside turns back to face the camera.
    Object& burst = effect.addChild("burst");
    burst.setLocalEuler({0, 180, 0});
    burst.add<Renderer>(MeshBuilder().quad({1, 1}).mesh(),
                        Material{.texture = burstPicture(), .lit = false, .blend = Blend::additive});
    effect.add<HitEffect>();
    return effect;
}

} // namespace chaman::art
