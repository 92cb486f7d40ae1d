#pragma once

namespace chaman {

/// The shape of a change over time.
enum class Ease {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inOutSine,
};

/// The eased share of the way at `t`, which is clamped to [0, 1]. Every ease gives 0 at 0 and 1 at 1.
float ease(Ease kind, float t);

/// From `from` to `to` by the eased share of `t`.
inline float eased(Ease kind, float from, float to, float t) {
    return from + (to - from) * ease(kind, t);
}

} // namespace chaman
