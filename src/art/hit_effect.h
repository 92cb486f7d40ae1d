#pragma once

#include "platform/scene/object.h"

namespace chaman::art {

/// A burst of light where the ball strikes: it swells and fades, then removes itself.
class HitEffect : public Component {
public:
    static constexpr float lifetime = 0.35F;

    void onUpdate() override;

private:
    float age_ = 0;
};

/// Makes one burst under `parent`; a template for the ball.
Object& makeHitEffect(Object& parent);

} // namespace chaman::art
