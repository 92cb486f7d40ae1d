#pragma once

#include "platform/math.h"

namespace chaman {

/// Where the middle and the end joint of a two-bone limb go, such as an elbow and a hand.
struct TwoBoneSolution {
    Vec3 middle{0};
    Vec3 end{0};
    bool reached = false; ///< The end is at the target; otherwise the limb is stretched straight towards it.
};

/// Bends a limb of two bones that starts at `root` so that its end comes to `target`, keeping the bones' lengths.
/// The middle joint bends towards `pole`. A target out of reach gets the limb straight towards it.
TwoBoneSolution solveTwoBone(Vec3 root, float upperLength, float lowerLength, Vec3 target, Vec3 pole);

/// A limb's joints moved from where the pose put them towards a solution, by `weight` from 0 to 1.
TwoBoneSolution blendLimb(Vec3 root, const TwoBoneSolution& posed, const TwoBoneSolution& solved, float weight,
                          float upperLength, float lowerLength);

} // namespace chaman
