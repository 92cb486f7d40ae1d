#pragma once

#include <cmath>
#include <cstdint>

namespace chaman::sounds {

/// Random numbers from a fixed seed, so that the generator writes the same files every time that it runs.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}

    /// In [0, 1).
    float uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1ULL << 24);
    }
    float between(float low, float high) { return low + (high - low) * uniform(); }
    /// White noise in [-1, 1).
    float white() { return 2 * uniform() - 1; }
    /// Roughly normal, from the sum of four uniforms.
    float gaussian() { return (uniform() + uniform() + uniform() + uniform() - 2) * 1.732F; }
    int below(int count) { return static_cast<int>(uniform() * static_cast<float>(count)) % count; }

private:
    std::uint64_t state_;
};

} // namespace chaman::sounds
