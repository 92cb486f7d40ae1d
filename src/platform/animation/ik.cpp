#include "platform/animation/ik.h"

#include <algorithm>
#include <cmath>

namespace chaman {

TwoBoneSolution solveTwoBone(Vec3 root, float upperLength, float lowerLength, Vec3 target, Vec3 pole) {
    const Vec3 toTarget = target - root;
    const float distance = glm::length(toTarget);
    const float reach = upperLength + lowerLength;
    Vec3 along = normalized(toTarget);
    if (glm::length(along) == 0) {
        along = normalized(pole - root);
    }
    if (distance >= reach || distance <= std::abs(upperLength - lowerLength)) {
        const bool tooFar = distance >= reach;
        const Vec3 middle = root + along * upperLength;
        const Vec3 end = middle + along * (tooFar ? lowerLength : -lowerLength);
        return {middle, end, false};
    }
    // The law of cosines gives how far along the line to the target the middle joint lies, and how far off it.
    const float alongMiddle =
        (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance);
    const float offLine = std::sqrt(std::max(0.0F, upperLength * upperLength - alongMiddle * alongMiddle));
    Vec3 bend = (pole - root) - along * glm::dot(pole - root, along);
    bend = normalized(bend);
    if (glm::length(bend) == 0) {
        // A pole on the line: any bend is as good as another.
        bend = normalized(glm::cross(along, std::abs(along.y) < 0.9F ? axis::up : axis::right));
    }
    return {root + along * alongMiddle + bend * offLine, target, true};
}

TwoBoneSolution blendLimb(Vec3 root, const TwoBoneSolution& posed, const TwoBoneSolution& solved, float weight,
                          float upperLength, float lowerLength) {
    const float w = clamp01(weight);
    if (w <= 0) {
        return posed;
    }
    const Vec3 goal = posed.end + (solved.end - posed.end) * w;
    const Vec3 pole = posed.middle + (solved.middle - posed.middle) * w;
    return solveTwoBone(root, upperLength, lowerLength, goal, pole + (pole - root) * 0.01F);
}

} // namespace chaman
