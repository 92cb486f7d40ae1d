/*
 * Evaluates Bezier curves of any number of control points and samples them at eased parameters.
 */
#include "platform/animation/bezier.h"

namespace chaman {

Vec3 bezierPoint(std::span<const Vec3> controls, float t) {
    if (controls.empty()) {
        return Vec3{0};
    }
    // A copy, as each pass overwrites it: x values 0, 0, 4 at t 0.5 become 0, 2 and then 1.
    std::vector<Vec3> level(controls.begin(), controls.end());
    for (std::size_t count = level.size(); count > 1; --count) {
        for (std::size_t i = 0; i + 1 < count; ++i) {
            level[i] = lerp(level[i], level[i + 1], t);
        }
    }
    return level.front();
}

std::vector<Vec3> easedBezier(Ease kind, std::span<const Vec3> controls, int slices) {
    std::vector<Vec3> points;
    // Three slices give last = 4 and five points, at k / 4.
    const int last = slices + 1;
    points.reserve(static_cast<std::size_t>(last + 1));
    for (int k = 0; k <= last; ++k) {
        points.push_back(bezierPoint(controls, ease(kind, static_cast<float>(k) / static_cast<float>(last))));
    }
    return points;
}

} // namespace chaman
