/*
 * Each draw takes one output of next(), which advances the state, so the order of calls decides
 * the results.
 */
#include "platform/scene/random.h"

namespace chaman {

std::uint64_t Random::next() {
    // SplitMix64: small, fast, and the same on every machine.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

int Random::integer(int low, int end) {
    if (end <= low) {
        return low;
    }
    // Widened first, as the distance between two ints can overflow an int.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(end) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % range));
}

float Random::real(float low, float high) {
    // 24 bits fit a float exactly; 0xFFFFFF gives t = 1.
    constexpr std::uint64_t steps = (1ULL << 24U) - 1;
    const float t = static_cast<float>(next() >> 40U) / static_cast<float>(steps);
    return low + (high - low) * t;
}

} // namespace chaman
