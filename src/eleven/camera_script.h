#pragma once

#include "platform/scene/object.h"

namespace chaman {

/// On the match camera, beside the referee: a smoothed follow in play, and views from behind a throw-in's and a
/// corner's taker.
class Camera_Script : public Component {
public:
    static constexpr float closing = 0.05F;
    static constexpr float cornerBehind = 15;
    static constexpr float cornerAbove = 6; ///< High enough to see where the corner will land over the taker.
    static constexpr float throwInBehind = 10;
    static constexpr float throwInAbove = 6;
    static constexpr float throwInLook = 8; ///< How far before the taker the view looks: about where he throws.
    static constexpr float throwInClosing = 0.15F;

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
