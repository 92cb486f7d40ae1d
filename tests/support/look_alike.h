#pragma once

#include "platform/graphics/raster.h"

#include <cstdlib>

namespace chaman {

/// The share of pixels whose colour differs plainly between two pictures of one size, drawn small: a tint alone
/// changes nearly every pixel by a little, a new shape or pattern changes some by a lot.
inline float plainDifference(const Pixels& a, const Pixels& b) {
    int differing = 0;
    const std::size_t count = a.rgba.size() / 4;
    for (std::size_t i = 0; i < count; ++i) {
        int distance = 0;
        for (std::size_t channel = 0; channel < 4; ++channel) {
            distance += std::abs(a.rgba[4 * i + channel] - b.rgba[4 * i + channel]);
        }
        differing += distance > 96;
    }
    return static_cast<float>(differing) / static_cast<float>(count);
}

/// Above this share two pictures look like two things.
constexpr float plainlyDifferent = 0.05F;

} // namespace chaman
