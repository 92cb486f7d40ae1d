#pragma once

#include "platform/scene/object.h"

#include <vector>

namespace chaman {

namespace ui {
class ScreenPicture;
}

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

    static constexpr float clearMargin = 24; ///< Pixels kept free around a control.
    static constexpr float clearRelax = 0.03F;
    /// A goalmouth is kept clear only while the ball is this near it: the view is there for the ball, not the goal.
    static constexpr float goalReach = 30;
    static constexpr float ballInset =
        0.12F; ///< The share of the screen at each edge that a slide keeps the ball out of.

    Ref<Object> target;
    Vec3 targetOffsetPos{0};
    Vec3 oldPos{0};
    /// The controls drawn over the picture, and what must never lie under them: the ball and the goalmouths.
    std::vector<Ref<ui::ScreenPicture>> controls;
    Ref<Object> ball;
    std::vector<Vec3> goalPoints;

    void onLateUpdate() override;

private:
    void keepClearOfControls();
    /// How far the view must slide, sideways or up, to take a point from under the controls, if it is under one.
    Vec3 slideFor(Vec3 point, float margin) const;
    /// Whether the ball would still lie well inside the picture with the view slid so far.
    bool ballKeptInView(Vec3 slide) const;

    Vec3 clear_{0}; ///< How far the view stands aside to keep the play clear of the controls.
};

/// Holds a player's shadow flat on the ground however he turns.
class Sombra_Script : public Component {
public:
    void onLateUpdate() override;
};

} // namespace chaman
