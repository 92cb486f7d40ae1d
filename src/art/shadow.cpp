/*
 * Puts soft dark blobs on the turf under moving things, each a flat quad filled with a radial
 * gradient. GroundShadow moves and sizes its own object from the one it follows, while ballShadow
 * only builds its object and leaves placing and flattening to the ball's rule.
 */
#include "art/shadow.h"

#include "art/stadium.h"
#include "art/svg_paint.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/scene/object.h"

namespace chaman::art {

namespace {
constexpr float lift = 0.01F;
/// The ball's rule squeezes its shadow's z to a thousandth.
constexpr float unsqueeze = 600;
constexpr float depthRatio = 0.55F;
} // namespace

MeshPtr shadowMesh() {
    return MeshBuilder().at(Vec3{0}, {90, 0, 0}).quad({1, 1}).mesh();
}

Material shadowMaterial() {
    return {.color = white,
            .texture = Picture::svg(
                "shadow/blob",
                [] {
                    return paint::open(64, 64) +
                           R"(<defs><radialGradient id="s"><stop offset="0" stop-color="#000000" stop-opacity="0.5"/>)"
                           R"(<stop offset="0.6" stop-color="#000000" stop-opacity="0.32"/>)"
                           R"(<stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient></defs>)"
                           R"svg(<rect width="64" height="64" fill="url(#s)"/>)svg" +
                           paint::close;
                }),
            .lit = false,
            .blend = Blend::transparent};
}

void GroundShadow::onLateUpdate() {
    // When the followed object is gone, the shadow stays where it last lay, at its last size.
    const Object* target = follows_.get();
    if (target == nullptr) {
        return;
    }
    const Vec3 at = target->drawnPosition();
    const float height = std::max(0.0F, at.y - pitchTop);
    // At height 4 this gives 1 - 4 / 8 * 0.6 = 0.7 of the width. The floor of 0.3 is reached a
    // little above 9.3, and a higher flight shrinks it no further.
    const float size = width_ * glm::clamp(1 - height / fadeHeight * 0.6F, 0.3F, 1.0F);
    object().setPosition({at.x, pitchTop + lift, 0});
    object().setLocalScale({size, 1, size * depthRatio});
}

Object& ballShadow(Object& parent) {
    Object& shadow = parent.addChild("BallShadow");
    Object& blob = shadow.addChild("blob", {0, lift, 0});
    blob.setLocalScale({1, 1, unsqueeze});
    blob.add<Renderer>(shadowMesh(), shadowMaterial());
    return shadow;
}

} // namespace chaman::art
