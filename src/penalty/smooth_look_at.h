#pragma once

#include "platform/scene/component.h"

namespace chaman {

/// Turns its object towards a target after all updates, a little each frame: by the share frame time x damping
/// of the way that is left.
class SmoothLookAt : public Component {
public:
    explicit SmoothLookAt(float damping = 6) : damping(damping) {}

    Ref<Object> target;
    float damping;

    void onLateUpdate() override;
};

} // namespace chaman
