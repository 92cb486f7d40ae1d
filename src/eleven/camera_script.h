#pragma once

#include "platform/scene/object.h"

namespace chaman {

/// On the match camera, beside the referee: a smoothed follow in play, a nearer view of a throw-in's taker, and a
/// view from behind the corner taker.
class Camera_Script : public Component {
public:
    static constexpr float closing = 0.05F;
    static constexpr float cornerBehind = 15;
    static constexpr float cornerAbove = 3;
    /// Where the camera stands from a throw-in's taker: from the side it watches play from, near enough to see him.
    static constexpr Vec3 throwInView{16, 9, 0};
    static constexpr float throwInClosing = 0.08F;

    Ref<Object> target;
    Vec3 targetOffsetPos{0};
    Vec3 oldPos{0};

    void onLateUpdate() override;
};

/// Holds a player's shadow flat on the ground however he turns.
class Sombra_Script : public Component {
public:
    void onLateUpdate() override;
};

} // namespace chaman
