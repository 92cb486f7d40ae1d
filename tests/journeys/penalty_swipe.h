#pragma once

#include "platform/graphics/camera.h"
#include "support/journey.h"

namespace chaman {

/// A quick swipe of finger 1 from below up to where the camera shows `aim`, a point in the goal's plane, and then
/// `settle` frames for the kick to leave.
inline void swipeAt(Journey& journey, Vec3 aim, int settle) {
    const Vec3 seen = Camera::main(journey.scene())->toScreen(aim);
    const Vec2 to{seen.x, seen.y};
    journey.touch(1, Touch::Phase::began, to - Vec2{0, 140});
    journey.runFrames(1);
    journey.touch(1, Touch::Phase::moved, to);
    journey.runFrames(1);
    journey.touch(1, Touch::Phase::ended, to);
    journey.runFrames(settle);
}

} // namespace chaman
