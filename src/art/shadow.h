#pragma once

#include "platform/graphics/renderer.h"

namespace chaman::art {

/// A soft dark blob lying on the turf, one unit across.
MeshPtr shadowMesh();
Material shadowMaterial();

/// Keeps a shadow under something that moves above the turf: it follows along x and fades and shrinks with height.
class GroundShadow : public Component {
public:
    explicit GroundShadow(Ref<Object> follows, float width) : follows_(std::move(follows)), width_(width) {}

    void onLateUpdate() override;

    static constexpr float fadeHeight = 8;

private:
    Ref<Object> follows_;
    float width_;
};

/// A shadow under the ball. The ball's rule places this object and flattens it to a sliver along z,
/// so the blob below it is stretched back to a round shape.
Object& ballShadow(Object& parent);

} // namespace chaman::art
