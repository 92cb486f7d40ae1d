#pragma once

#include "platform/animation/easing.h"
#include "platform/math.h"

#include <span>
#include <vector>

namespace chaman {

/// The point of the Bezier curve through `controls` at the parameter `t`, by de Casteljau's construction.
Vec3 bezierPoint(std::span<const Vec3> controls, float t);

/// `slices + 2` points of the curve through `controls`, from the first control point to the last, at the eased
/// parameters ease(k / (slices + 1)). Uneven spacing along the curve is what the easing is for.
std::vector<Vec3> easedBezier(Ease kind, std::span<const Vec3> controls, int slices);

} // namespace chaman
