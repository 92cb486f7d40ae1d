#pragma once

#include "platform/scene/object.h"

namespace chaman {
class Body;
}

// How the match's figures turn and run: by setting their place, not through forces.
namespace chaman::steering {

/// A world point in his own frame (x to his right, y up, z ahead). The match's men and ball all have scale 1, so
/// turning the offset back by his rotation is the whole of it, without inverting his matrix.
Vec3 local(const Object& self, Vec3 point);
/// The sideways share of the way to `target`, from -1 (to his left) to 1; 0 at zero distance, so the heading stays.
/// With `behindRule`, a target straight behind gives 10, so that he turns about.
float value(const Object& self, Vec3 target, bool behindRule);
/// About his own vertical axis; positive turns him to his right.
void turn(Object& self, float degrees);
/// Turns him to look at the point at his own height.
void faceFlat(Object& self, Vec3 point);
void move(Object& self, Vec3 offset);
/// The ball lies on top of him, on his head or his shoulders, rather than bouncing off him.
bool liesOn(const Object& self, const Object& ball, const Body& body);
/// A ball that lies on top of him, on his head or his shoulders, is nodded off in front of him rather than carried
/// about; whether it was.
bool nodOff(const Object& self, Object& ball, Body& body);

} // namespace chaman::steering
