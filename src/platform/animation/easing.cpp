/*
 * Turns a clamped share of the way into an eased one, with a closed formula for each kind.
 */
#include "platform/animation/easing.h"

#include "platform/math.h"

#include <cmath>

namespace chaman {

float ease(Ease kind, float t) {
    const float s = clamp01(t);
    switch (kind) {
    case Ease::linear:
        return s;
    case Ease::inQuad:
        return s * s;
    case Ease::outQuad:
        return s * (2 - s);
    case Ease::inOutQuad:
        return s < 0.5F ? 2 * s * s : 1 - 2 * (1 - s) * (1 - s);
    case Ease::inCubic:
        return s * s * s;
    case Ease::outCubic: {
        const float r = s - 1;
        return 1 + r * r * r;
    }
    case Ease::inOutCubic: {
        if (s < 0.5F) {
            return 4 * s * s * s;
        }
        // The second half mirrors the first: s = 0.75 gives r = -0.5 and 1 - 0.125 / 2 = 0.9375,
        // as far from 1 as s = 0.25 is from 0.
        const float r = 2 * s - 2;
        return 1 + r * r * r / 2;
    }
    case Ease::inOutSine:
        return (1 - std::cos(pi * s)) / 2;
    }
    return s;
}

} // namespace chaman
