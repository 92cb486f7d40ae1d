#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace chaman {

/// A figure beside the pitch that jumps whenever the ball comes near its spot.
class WallPlayer : public Component {
public:
    Ref<Object> target; ///< The spot that it watches.
    Ref<Object> child;  ///< The animated figure.

    static constexpr float reach = 3;

    void onStart() override;
    void onUpdate() override;

private:
    Ref<Object> target1_;
    Ref<Animator> anim1_;
};

} // namespace chaman
