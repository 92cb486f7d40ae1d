#pragma once

#include "platform/graphics/renderer.h"

namespace chaman::art {

/// How a goal looks. The net cosmetics swap the net's picture and colour.
struct GoalLook {
    Color frame = white;
    Color net = white;
    Picture netPicture; ///< None for the plain mesh.
};

struct GoalFrame {
    Object& root;
    Object& netCalm;   ///< The back net at rest.
    Object& netBulged; ///< The back net stretched by a goal; hidden at first.
    Renderer& netSides;
};

/// A goal at `side` (-1 or +1): its mouth at x = ±6.4, 3.4 high from the turf at y = -1, its back at ±8.2, and as
/// wide along z as a goal looks from the side. Above the crossbar a pane of glass shows why the ball bounces there.
GoalFrame buildGoal(Object& parent, float side, const GoalLook& look = {});

/// A player standing at his start leaves little more than a ball's width behind him, so that a ball dropped over
/// his head seldom falls in behind him.
inline constexpr float goalMouthX = 6.4F;
/// Deep enough that a ball in the net lies there whole, in plain view, and never half in the mouth.
inline constexpr float goalBackX = 8.2F;
/// The one-against-one pitch's glass roof, up to which the glass above each goal reaches.
inline constexpr float pitchCeilingY = 6.3F;
/// A head's height and a little more: a ball that flies over a standing player hits the bar or the glass, and a goal
/// has to be got past him, or in while he is out of his goal.
inline constexpr float crossbarY = 2.4F;
inline constexpr float goalHalfWidth = 1.2F;

/// The default net: a fine white mesh on a clear ground.
Picture netPicture();

} // namespace chaman::art
