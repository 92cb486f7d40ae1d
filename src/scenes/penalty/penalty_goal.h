#pragma once

#include "platform/graphics/material.h"
#include "platform/graphics/picture.h"
#include "platform/math.h"
#include "platform/scene/ref.h"

namespace chaman {

class Object;
class Renderer;
class Scene;

namespace rig {

/// A box that the ball meets.
Object& solid(Scene& scene, const char* name, Vec3 at, Vec3 size, const char* tag, float restitution = 0.3F);

/// The goal as the judge and the keeper see it.
struct Goal {
    Ref<Object> poleLeft, poleRight;
    Ref<Object> pointLeft, pointRight, pointUp, pointDown, pointBack;
    Ref<Renderer> areas[5];   ///< Top, corner left, corner right, left, right.
    Ref<Renderer> effects[5]; ///< Top, left, corner left, corner right, right.
    MaterialPtr net;
    Ref<Object> icon;
    MaterialPtr iconTint;
    MaterialPtr centre; ///< The icon's centre, which shows one of the two pictures.
    Picture centreNormal, centreCritical;
};

/// The posts, the bar, the net, the points of the mouth, the high-score areas with their glows and the icon.
Goal buildGoal(Scene& scene);

/// The judge of each shot, with the goal's points, areas, glows, posts and icon.
void addGoalJudge(Scene& scene, const Goal& goal);

} // namespace rig
} // namespace chaman
